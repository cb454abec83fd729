#pragma once
// The saved-games file "Data/backup.sav" checked at start-up, record by record: the player's
// saved games (slots 1-10), the automatic saves (11-14) and the tutorial's positions (31-38). A
// record cut short or whose game fails its checks is lost alone: the game's own record of that
// number takes its place (an empty slot, or the tutorial's position), and every other record is
// kept as it was.
#include <optional>
#include <string>

#include "records/score_files_mend.h"

// Nothing when the file is sound (or missing or empty: those are told otherwise). `shippedPath`
// is the game's own copy.
std::optional<MendedFile> MendSavedGamesFile(const std::string& path,
                                             const std::string& shippedPath);
