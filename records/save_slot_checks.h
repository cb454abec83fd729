#pragma once
// Which saved games of "Data/backup.sav" cannot be restored: a slot the file holds only part of,
// or whose game fails its checks. Start-up names them, and the slot lists show them as damaged.
#include <string>
#include <vector>

#include "shared/game_state_record.h"

// Why the game in a slot cannot be restored, or "" when it can (or the slot holds none).
// `whole` is false for a record the file holds only part of.
std::string SavedGameDamage(const GameStateRecord& rec, bool whole);

// The player's slots (1-10) of the store at `path` whose games cannot be restored, in order.
std::vector<int> DamagedSaveSlots(const std::string& path);
