/*
 * Finds which records of the players' file are lost and writes the file again with only those
 * records replaced. LostPlayerRecords decides record by record, LostPlayersText words the result,
 * and MendPlayersFile reads the file both as decoded records and as raw bytes, so that kept
 * records are written back byte for byte.
 */
#include "records/players_file_mend.h"

#include <algorithm>

#include "platform/file_util.h"
#include "records/record_list.h"
#include "records/sign_in.h"

namespace {

constexpr const char* kPlayersFileMendNotText = "a text that is not text";

using RawPrefs = RawRecord<PrefsRecord::kSize>;

}  // namespace

bool ProfileIsReadable(const PrefsRecord& p) {
    return std::ranges::all_of(p.Seats, [](const SeatRecord& s) {
        return NameIsText(s.Name) && NameIsText(s.Avatar) && NameIsText(s.Comments);
    });
}

std::vector<LostRecord> LostPlayerRecords(const std::vector<PrefsRecord>& records,
                                          std::uint64_t size) {
    std::vector<LostRecord> lost;
    if (records.empty()) return lost;
    // A size that is not a whole multiple of the record size means the last record is cut short.
    // For example, 2.5 records' worth of bytes reads as 3 records, and record 3 is lost as "cut
    // short".
    const bool cut = size % PrefsRecord::kSize != 0;
    // Record 1 is lost when it does not read as text, or when it is both cut short and the only
    // record.
    if (!ProfileIsReadable(records.front()) || (cut && records.size() == 1))
        lost.push_back({1, cut && records.size() == 1 ? "cut short" : kPlayersFileMendNotText});
    for (size_t i = 1; i < records.size(); ++i) {
        if (cut && i + 1 == records.size())
            lost.push_back({static_cast<long>(i + 1), "cut short"});
        else if (!ProfileIsReadable(records[i]))
            lost.push_back({static_cast<long>(i + 1), kPlayersFileMendNotText});
    }
    return lost;
}

std::string LostPlayersText(const std::vector<LostRecord>& lost) {
    // Counts the lost player records, leaving out record 1, and relies on `lost` holding at least
    // one record. For example, lost records 1 and 3 give one player.
    const size_t players = lost.size() - (lost.front().number == 1 ? 1 : 0);
    std::string text = "The players' file Data/Prefs.sav is damaged: " +
                       LostRecordsText(lost, "record", "records") +
                       (lost.size() == 1 ? " is lost." : " are lost.");
    if (players > 0)
        text += players == 1 ? " The player whose profile was lost is not offered."
                             : " The players whose profiles were lost are not offered.";
    if (lost.front().number == 1)
        text +=
            " Record 1 held the settings new players start with: they start with the game's own.";
    return text;
}

std::optional<MendedFile> MendPlayersFile(const std::string& path, const std::string& shippedPath) {
    const auto size = ReadableFileSize(path);
    const auto records = ReadAllRecords<PrefsRecord>(path);
    auto raw = ReadAllRecords<RawPrefs>(path);
    if (!size || *size == 0 || !records || !raw) return std::nullopt;
    const std::vector<LostRecord> lost = LostPlayerRecords(*records, *size);
    if (lost.empty()) return std::nullopt;
    for (const LostRecord& r : lost) {
        // Record numbers start at 1, so record n is at raw index n - 1.
        RawPrefs& out = (*raw)[static_cast<size_t>(r.number - 1)];
        out.bytes.Clear();
        // A lost player's record stays cleared. Record 1 is encoded again from the shipped file's
        // first record when that reads as text, or otherwise from a default PrefsRecord, and its
        // last-player name is emptied either way.
        if (r.number != 1) continue;
        const auto shipped = ReadAllRecords<PrefsRecord>(shippedPath);
        PrefsRecord fresh;
        if (shipped && !shipped->empty() && ProfileIsReadable(shipped->front()))
            fresh = shipped->front();
        fresh.Seats[0].Name.clear();
        fresh.Encode(out.bytes);
    }
    std::string bytes;
    for (const RawPrefs& r : *raw) bytes.append(r.bytes.bytes().begin(), r.bytes.bytes().end());
    return MendedFile{LostPlayersText(lost) + " Every other player is kept as before.", bytes};
}
