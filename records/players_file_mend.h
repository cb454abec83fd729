#pragma once
// The players' file "Data/Prefs.sav" checked record by record: record 1 (the last player's name
// and the template new players start from) and each player's profile after it. A record cut
// short or holding a text that is not text is lost alone; every other record is kept as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/lost_records.h"
#include "records/score_files_mend.h"
#include "shared/prefs_record.h"

// Every text of the record is text; a record with one that is not is damaged.
bool ProfileIsReadable(const PrefsRecord& p);

// The records lost of a file of `size` bytes read as `records` (a record cut short at its end read
// as if padded), in order.
std::vector<LostRecord> LostPlayerRecords(const std::vector<PrefsRecord>& records,
                                          std::uint64_t size);
// What the player is told of them.
std::string LostPlayersText(const std::vector<LostRecord>& lost);

// The file as start-up writes it once the player has been told: a lost record 1 becomes the
// game's own template (from `shippedPath`) with no last player, a lost player's record a blank one
// that keeps its place and is never offered. Nothing when the file is sound, missing or empty
// (those are told otherwise).
std::optional<MendedFile> MendPlayersFile(const std::string& path, const std::string& shippedPath);
