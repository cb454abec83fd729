#pragma once
// The checks start-up makes on the files of the program folder: a file the game cannot start
// without that is missing or empty, files of the game that went missing, and files damaged:
// record files whose records are cut short or fail their checks, and the game's own text files.
// Each is told to the player once; a damaged file is then mended or goes, never read as if sound,
// and a copy of it as it was is kept beside it, so that the next start finds nothing to tell.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/shipped_copies.h"

struct FileNote {
    std::string path;  // the file's full path
    std::string text;  // what the player is told: what is lost and what takes its place
    // What becomes of the file once the player is told: it is read as it is, it is written anew
    // with `mended` (what passed its checks, the game's own in place of the rest), or it goes
    // (the game's own copy, where one ships, takes its place).
    enum class Then { Stays, Mended, Goes } then = Then::Stays;
    std::string mended = "";
};

// "Data/Prefs.sav", "Data/scores.ran", "Data/highscore.ran" and "Data/backup.sav" when missing
// or empty (an empty file goes once told: it holds nothing), and each of them whose records are
// cut short or fail their checks (those records alone are lost). `shippedFolder` holds the game's
// own copies.
std::vector<FileNote> CheckStartFiles(const std::string& appFolder,
                                      const std::string& shippedFolder);

// The files of the game (paths relative to its folder) that the player's folder lacks: on a later
// start those put back from the game's own copies, a personality file by name with the custom
// sounds it loses, the rest in one note (the start files above are not told again); on every
// start, once, those whose copies are damaged and are not put back.
std::vector<FileNote> PutBackFiles(const std::string& appFolder,
                                   const std::vector<std::string>& missing, ShippedCopies& shipped,
                                   bool laterStart);

// The personality files ("Data/PMS/*.pms"), comment files ("users/*.cmt") and files of Internet
// opponents' pictures ("users/*.avt") with parts, lines or records lost, the game's own text
// files that are empty or damaged, and the pictures and sounds that cannot be shown or played
// whole (`pictureWhole` says which pictures can).
std::vector<FileNote> DamagedFiles(const std::string& appFolder, ShippedCopies& shipped,
                                   const std::function<bool(const std::string&)>& pictureWhole);
