/*
 * Decides which of the player's ten saved games cannot be restored. DamagedSaveSlots reads the
 * store's size and its records, then hands each slot's record to SavedGameDamage, along with
 * whether the file reaches that record's end. If either read fails, no slot is named.
 */
#include "records/save_slot_checks.h"

#include <algorithm>

#include "engine/snapshot_codec.h"
#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "records/record_list.h"
#include "records/save_slots.h"

std::string SavedGameDamage(const GameStateRecord& rec, bool whole) {
    // A slot cut short before its turn's number would otherwise read as empty.
    if (!whole) return "cut short";
    if (!HoldsGame(rec)) return "";
    if (!IsReadableText(rec.Title)) return "its title is not text";
    return ValidateRecord(rec);
}

std::vector<int> DamagedSaveSlots(const std::string& path) {
    std::vector<int> slots;
    const auto size = ReadableFileSize(path);
    const auto records = ReadAllRecords<GameStateRecord>(path);
    if (!size || !records) return slots;
    for (size_t k = 1; k <= std::min<size_t>(save_records::kSlots, records->size()); ++k) {
        // Record k ends at byte k times kSize. With a size of 2.5 records, for example, slot 3 is
        // not whole.
        const bool whole = *size >= k * GameStateRecord::kSize;
        if (!SavedGameDamage((*records)[k - 1], whole).empty())
            slots.push_back(static_cast<int>(k));
    }
    return slots;
}
