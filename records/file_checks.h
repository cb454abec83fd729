#pragma once
// The checks start-up makes on the player's files once the program folder exists: a file the
// game cannot start without that is missing or empty, and personality and comment files that
// are damaged. Each is told to the player once, before anything is written; a damaged file is
// left as it is and never used.
#include <optional>
#include <string>
#include <vector>

struct FileNote {
    std::string path;  // the file's full path
    std::string text;  // what the player is told: what is lost and what takes its place
    // The file once the player has been told: the records that passed their checks, the game's
    // own in place of the lost ones. Nothing: the file goes and the game's own copy takes its
    // place.
    std::optional<std::string> mended = std::nullopt;
};

// "Data/Prefs.sav", "Data/scores.ran", "Data/highscore.ran" and "Data/backup.sav" when missing
// or empty (an empty file is removed once told: it holds nothing), and the two score files when
// records of them are cut short or fail their checks (those records alone are lost).
// `shippedFolder` holds the game's own copies.
std::vector<FileNote> MissingStartFiles(const std::string& appFolder,
                                        const std::string& shippedFolder);

// The files of the game (paths relative to its folder) that the player's folder lacks on a later
// start and that are put back from the game's own copies: a personality file by name, with the
// custom sounds it loses; the rest in one note. The start files above are not told again.
std::vector<FileNote> PutBackFiles(const std::string& appFolder,
                                   const std::vector<std::string>& missing);

// The personality files ("Data/PMS/*.pms") that fail their checks, each with what plays in its
// place; the saved games of "Data/backup.sav" that are cut short or fail their checks (a saved
// game is checked again before it is restored); and the comment files ("users/*.cmt") and the
// files of Internet opponents' pictures ("users/*.avt") with lines or records that are lost.
std::vector<FileNote> DamagedFiles(const std::string& appFolder);
