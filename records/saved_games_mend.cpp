/*
 * Rebuilds the saved-games file record by record from the file as read and from the game's own
 * copy. Each checked record that fails its checks or is cut short is replaced by the own copy's
 * record of the same number; every other record is kept byte for byte. Records past the file's end
 * come from the own copy. The result is a message naming the losses plus the new bytes, or nothing
 * when no checked record was lost.
 */
#include "records/saved_games_mend.h"

#include <algorithm>
#include <vector>

#include "platform/file_util.h"
#include "records/lost_records.h"
#include "records/record_list.h"
#include "records/save_slot_checks.h"
#include "records/save_slots.h"
#include "records/shipped_copies.h"

namespace {

using RawGame = RawRecord<GameStateRecord::kSize>;

constexpr long kLastAutoSave = 14;
constexpr long kFirstPosition = 31, kLastPosition = 38;

// The records whose damage the player is told of: the others are never read.
bool Checked(long n) {
    // Records 1-14 and 31-38 are checked; record 20, for example, is never judged and is copied as
    // read.
    return n <= kLastAutoSave || (n >= kFirstPosition && n <= kLastPosition);
}

std::string SlotsText(const std::vector<long>& slots, long cutSlot) {
    const bool one = slots.size() == 1;
    std::string text = "The saved " + std::string(one ? "game in slot " : "games in slots ") +
                       NumbersText(slots) + " cannot be restored";
    // Only a cut inside slots 1-9 adds this sentence about the slots after it.
    if (cutSlot > 0 && cutSlot < save_records::kSlots)
        text += ", and no game saved in a slot after slot " + std::to_string(cutSlot) +
                " is left, as the file ends there";
    return text + ". A game saved into " + (one ? "that slot" : "one of those slots") +
           " takes its place.";
}

}  // namespace

std::optional<MendedFile> MendSavedGamesFile(const std::string& path,
                                             const std::string& shippedPath) {
    const auto size = ReadableFileSize(path);
    const auto raw = ReadAllRecords<RawGame>(path);
    // An unknown size, a zero size or an unreadable file gives nothing.
    if (!size || *size == 0 || !raw) return std::nullopt;
    // A missing or unreadable own copy acts as an empty list, so each replacement is an empty
    // record.
    const auto shipped = ReadAllRecords<RawGame>(shippedPath).value_or(std::vector<RawGame>{});
    // The output is as long as the longer file, so a short file gets the own copy's tail appended.
    const long count = static_cast<long>(std::max(raw->size(), shipped.size()));
    // whole counts complete records: a size of 3.5 records gives whole 3, while raw holds 4.
    const long whole = static_cast<long>(*size / GameStateRecord::kSize);

    std::vector<RawGame> out;
    std::vector<long> slots, autoSaves, positions;
    long cutSlot = 0;
    bool ownDamaged = false;
    for (long n = 1; n <= count; ++n) {
        const size_t k = static_cast<size_t>(n - 1);
        RawGame own = k < shipped.size() ? shipped[k] : RawGame{};
        // The game's own record takes no lost one's place unless it passes the same checks.
        if (Checked(n) && !SavedGameDamage(own.As<GameStateRecord>(), true).empty()) {
            own = RawGame{};
            ownDamaged = true;
        }
        if (n > static_cast<long>(raw->size())) {
            // Past the file's end: the game's own records, the tutorial's positions among them.
            if (*size % GameStateRecord::kSize != 0 && Checked(n) && n > kLastAutoSave)
                positions.push_back(n);
            out.push_back(own);
            continue;
        }
        const RawGame& read = (*raw)[k];
        const std::string fault = SavedGameDamage(read.As<GameStateRecord>(), n <= whole);
        // A whole record equal byte for byte to the own copy is kept even when it fails its
        // checks, because replacing it would give the same bytes.
        const bool asShipped =
            n <= whole && std::ranges::equal(read.bytes.bytes(), own.bytes.bytes());
        // Unchecked records are kept as read, whatever their state.
        if (fault.empty() || !Checked(n) || asShipped) {
            out.push_back(read);
            continue;
        }
        // Only the last read record can be partial, so cutSlot names at most that one slot.
        if (n > whole && n <= save_records::kSlots) cutSlot = n;
        (n <= save_records::kSlots ? slots
         : n <= kLastAutoSave      ? autoSaves
                                   : positions)
            .push_back(n);
        out.push_back(own);
    }
    // If no checked record was lost, there is no message and no rewrite, even when unchecked
    // records fail their checks.
    if (slots.empty() && autoSaves.empty() && positions.empty()) return std::nullopt;

    std::string text = "The saved-games file Data/backup.sav is damaged.";
    std::vector<std::string> parts;
    if (!slots.empty()) parts.push_back(SlotsText(slots, cutSlot));
    if (!autoSaves.empty())
        parts.push_back(
            "The last game's automatic saves are lost, so Restart Current Game and "
            "the previous turn wait for the next game's.");
    if (!positions.empty())
        parts.push_back("The tutorial's positions are put back from the game's own copy.");
    for (const std::string& part : parts) text += " " + part;
    // This is added only when some slot survives and the file was not cut inside the slots, which
    // would leave later slots gone.
    if (static_cast<long>(slots.size()) < save_records::kSlots && cutSlot == 0)
        text += " The other saved games are kept.";
    if (ownDamaged && !positions.empty())
        text +=
            " The game's own copy of the file is damaged too, so the tutorial's positions it "
            "cannot give back are left empty. " +
            std::string(kInstallAgainText);
    std::string bytes;
    // Raw bytes are concatenated, so each kept record is written back exactly as read.
    for (const RawGame& r : out) bytes.append(r.bytes.bytes().begin(), r.bytes.bytes().end());
    return MendedFile{text, bytes};
}
