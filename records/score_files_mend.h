#pragma once
// The two machine-wide score files, "Data/scores.ran" and "Data/highscore.ran", checked record by
// record at start-up. A record cut short or failing its checks is lost alone: every other record
// is kept, and the game's own record takes the lost one's place (the high-score lists close up
// over a lost entry, so that they stay in rank order).
#include <optional>
#include <string>

struct MendedFile {
    std::string text;   // what the player is told: which records were lost, why, and what is kept
    std::string bytes;  // the file as it is to be written once the player has been told
};

// Nothing when the file is sound (or missing, empty or unreadable: those are told otherwise).
// `shippedPath` is the game's own copy of "Data/scores.ran".
std::optional<MendedFile> MendScoresFile(const std::string& path, const std::string& shippedPath);
std::optional<MendedFile> MendHighScoreFile(const std::string& path);
