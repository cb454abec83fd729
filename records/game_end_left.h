#pragma once
// A game's end left part way by a stopped run (files_together.h): each file it was to replace is
// taken only as a sound copy of that file, checked as start-up checks the file itself; a set
// holding one that is not is dropped, and the player is told.
#include <optional>
#include <string>

#include "platform/files_together.h"

// Finishes or drops the game's end a run left in `appFolder`; what the player is told of a set
// dropped, or nothing. `shippedFolder` holds the game's own copies.
std::optional<std::string> FinishLeftGameEnd(const std::string& appFolder,
                                             const std::string& shippedFolder);

// The new copy of the game's-end file `name` at `temporary` holds whole records, each passing the
// checks the file's records pass at start-up.
bool GameEndCopyWhole(const std::string& name, const std::string& temporary,
                      const std::string& shippedFolder);

// What the player is told of a set dropped.
std::string GameEndDroppedText(const LeftSet& left);
