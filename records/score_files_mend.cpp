/*
 * Checks and rebuilds the two score files at start-up. Scan reads a file as raw records, drops a
 * trailing partial record while noting its number, and judges each whole record with a given fault
 * function. MendScoresFile replaces each faulty or cut record with the game's own copy of it.
 * MendHighScoreFile instead drops faulty entries from its two ten-entry lists, moves later entries
 * up and pads with blank ones. Each returns a message and the new bytes, or nothing when no record
 * was lost.
 */
#include "records/score_files_mend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "records/high_score_record.h"
#include "records/lost_records.h"
#include "records/record_list.h"
#include "records/score_record.h"
#include "records/shipped_copies.h"

namespace {

// A file's whole records as read, what is wrong with each ("" when sound), and the record the
// file ends inside of (0 when it holds whole records only).
template <class Record>
struct Scanned {
    // Holds whole records only; faults has one entry per record, in the same order.
    std::vector<RawRecord<Record::kSize>> records;
    std::vector<std::string> faults;
    // This is the 1-based number of the partial record: a size of 4.5 records gives 5.
    long cutInside = 0;
};

template <class Record>
std::optional<Scanned<Record>> Scan(const std::string& path,
                                    std::string (*fault)(const RawRecord<Record::kSize>&)) {
    const auto size = ReadableFileSize(path);
    auto records = ReadAllRecords<RawRecord<Record::kSize>>(path);
    // An unknown, zero or unreadable file gives nothing to mend.
    if (!size || *size == 0 || !records) return std::nullopt;
    Scanned<Record> s;
    if (*size % Record::kSize != 0) {
        s.cutInside = static_cast<long>(records->size());
        // ReadAllRecords padded the partial record with zeros; dropping it keeps that padding from
        // being judged or written back.
        records->pop_back();  // the record cut short is never read as if whole
    }
    for (const auto& r : *records) s.faults.push_back(fault(r));
    s.records = std::move(*records);
    return s;
}

// Raw bytes are concatenated, so kept records are written back byte for byte.
template <class Raw>
std::string Bytes(const std::vector<Raw>& records) {
    std::string bytes;
    for (const Raw& r : records) bytes.append(r.bytes.bytes().begin(), r.bytes.bytes().end());
    return bytes;
}

std::string IsAre(size_t n) {
    return n == 1 ? " is lost" : " are lost";
}

// --- scores.ran -----------------------------------------------------------------------------

using RawScore = RawRecord<ScoreRecord::kSize>;

bool NameField(const RecordBuffer& bytes, size_t at, size_t length) {
    return IsFieldText(bytes.GetRawText(at, length));
}

std::string ScoreFault(const RawScore& raw) {
    // Only the 30-byte name at offset 0 is checked; other fields are never judged.
    return NameField(raw.bytes, 0, 30) ? "" : "its name is not text";
}

// What the player notices of the lost settings records: most are written again at exit.
std::string ScoresLostMeaning(const std::vector<LostRecord>& lost) {
    std::vector<std::string> parts;
    auto has = [&](long n) {
        for (const LostRecord& r : lost)
            if (r.number == n) return true;
        return false;
    };
    // Only records 10, 11, 14 and 15 add words; other lost records add no sentence.
    if (has(10)) parts.push_back("the computer players' best run on this machine");
    if (has(11))
        parts.push_back(has(10) ? "their best side run" : "the computer players' best side run");
    if (has(14) || has(15)) parts.push_back("the window's size and place");
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    if (text.empty()) return "";
    // The singular or plural follows the number of lost records, not the number of parts named.
    return (lost.size() == 1 ? " With it goes " : " With them go ") + text + ".";
}

// --- highscore.ran --------------------------------------------------------------------------

using RawHigh = RawRecord<HighScoreRecord::kSize>;
constexpr long kListLength = 10;  // records 1-10 the best runs, 11-20 the best side runs

std::string HighScoreFault(const RawHigh& raw) {
    const HighScoreRecord r = raw.As<HighScoreRecord>();
    // A day count from 1899 to well past this century, in whole days.
    const bool date =
        std::isfinite(r.When) && r.When >= 0 && r.When < 1e6 && r.When == std::floor(r.When);
    if (!date) return "its date is not a date";
    // The name is the 20 bytes from offset 8.
    if (!NameField(raw.bytes, 8, 20)) return "its name is not text";
    if (r.Side < 0 || r.Hand < 0 || r.Hold < 0 || r.Total < 0) return "a count below zero";
    // A run's total is its cards', but for a sum beyond what the record holds.
    const int sum = r.Side + r.Hand + r.Hold;
    // Side 20000, Hand 15000 and Hold 0 sum to 35000, so Total must be 32767; a smaller sum must
    // equal Total exactly.
    if (r.Total != std::min(sum, 32767)) return "its total is not the sum of its cards";
    return "";
}

RawHigh BlankEntry() {
    // Padding entries are whatever a default record encodes to.
    RawHigh blank;
    HighScoreRecord{}.Encode(blank.bytes);
    return blank;
}

}  // namespace

std::optional<MendedFile> MendScoresFile(const std::string& path, const std::string& shippedPath) {
    const auto scan = Scan<ScoreRecord>(path, ScoreFault);
    if (!scan) return std::nullopt;
    // A missing or unreadable own copy acts as an empty list.
    const auto shipped = ReadAllRecords<RawScore>(shippedPath).value_or(std::vector<RawScore>{});
    // The game's own record takes a lost one's place only when it passes the same checks.
    bool ownDamaged = false;
    // Own records are judged by ScoreFault, including the empty one used past the copy's end. A
    // failing one yields an empty record and sets ownDamaged, which changes the message.
    auto own = [&](long n) {
        const RawScore r = n <= static_cast<long>(shipped.size()) ? shipped[n - 1] : RawScore{};
        if (ScoreFault(r).empty()) return r;
        ownDamaged = true;
        return RawScore{};
    };

    // Starts from the whole records as read; only faulty ones are overwritten, so the rest stay
    // byte for byte.
    std::vector<RawScore> out = scan->records;
    std::vector<LostRecord> lost;
    for (size_t k = 0; k < out.size(); ++k) {
        if (scan->faults[k].empty()) continue;
        const long n = static_cast<long>(k) + 1;
        lost.push_back({n, scan->faults[k]});
        out[k] = own(n);
    }
    // The record cut short and those cut away after it.
    if (scan->cutInside != 0) {
        // Refills from the cut record up to the own copy's last record, or only the cut one when
        // the copy is shorter: cutInside 5 with a 16-record copy adds records 5-16, each marked
        // lost.
        const long last = std::max(scan->cutInside, static_cast<long>(shipped.size()));
        for (long n = scan->cutInside; n <= last; ++n) {
            lost.push_back({n, "cut short"});
            out.push_back(own(n));
        }
    }
    if (lost.empty()) return std::nullopt;

    // True when any whole record passed; this chooses the closing phrase.
    const bool anyKept = std::ranges::any_of(scan->faults, &std::string::empty);
    const bool one = lost.size() == 1;
    MendedFile m;
    m.text = "The statistics file Data/scores.ran is damaged: " +
             LostRecordsText(lost, "record", "records") + IsAre(lost.size()) + "." +
             ScoresLostMeaning(lost) +
             (!ownDamaged ? std::string(" The game's own ") +
                                (one ? "record takes its place" : "records take their places")
              : one ? std::string(" The game's own copy of the file is damaged too, so the "
                                  "record starts empty")
                    : std::string(" The game's own copy of the file is damaged too, so the "
                                  "records it cannot give back start empty")) +
             (anyKept ? "; the other records are kept." : ".") +
             (ownDamaged ? std::string(" ") + kInstallAgainText : "");
    m.bytes = Bytes(out);
    return m;
}

std::optional<MendedFile> MendHighScoreFile(const std::string& path) {
    const auto scan = Scan<HighScoreRecord>(path, HighScoreFault);
    if (!scan) return std::nullopt;
    // whole counts the records left after the partial one was dropped.
    const long whole = static_cast<long>(scan->records.size());
    // A record the file does not reach is lost only when the file was cut.
    auto fault = [&](long n) -> std::string {
        // Past the whole records, a cut file marks every number as cut short, while an uncut file
        // just ends and loses nothing there.
        if (n <= whole) return scan->faults[static_cast<size_t>(n - 1)];
        return scan->cutInside != 0 ? "cut short" : "";
    };

    std::vector<RawHigh> out;
    std::vector<LostRecord> lostLists[2], lostAfter;
    long kept = 0;
    // List 0 covers records 1-10 and list 1 covers records 11-20.
    for (int list = 0; list < 2; ++list) {
        const long first = list * kListLength + 1;
        const size_t start = out.size();
        for (long n = first; n < first + kListLength; ++n) {
            const std::string why = fault(n);
            if (!why.empty())
                lostLists[list].push_back({n - first + 1, why});
            else if (n <= whole)
                out.push_back(scan->records[static_cast<size_t>(n - 1)]), ++kept;
        }
        // The entries below a lost one move up; the list is filled with empty entries.
        while (out.size() < start + kListLength) out.push_back(BlankEntry());
    }
    // Records after 20 are kept in place or lost alone; the loop runs to the last whole record or
    // the cut one, whichever is later.
    for (long n = 2 * kListLength + 1; n <= std::max(whole, scan->cutInside); ++n) {
        const std::string why = fault(n);
        if (why.empty())
            out.push_back(scan->records[static_cast<size_t>(n - 1)]);
        else
            lostAfter.push_back({n, why});
    }

    std::vector<std::string> parts;
    if (!lostLists[0].empty())
        parts.push_back(LostRecordsText(lostLists[0], "best run", "best runs"));
    if (!lostLists[1].empty())
        parts.push_back(LostRecordsText(lostLists[1], "best side run", "best side runs"));
    if (!lostAfter.empty()) parts.push_back(LostRecordsText(lostAfter, "record", "records"));
    // If nothing was lost there is no message and no rewrite, so the padding for a short uncut
    // file is never written.
    if (parts.empty()) return std::nullopt;
    const size_t count = lostLists[0].size() + lostLists[1].size() + lostAfter.size();
    std::string text;
    // Parts are joined with " and " alone, e.g. lost best runs and lost records.
    for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : " and ") + parts[i];

    MendedFile m;
    m.text = "The high-score file Data/highscore.ran is damaged: " + text + IsAre(count) + "." +
             (kept == 0 ? " The lists start empty."
                        : " The entries below a lost one move up; every other entry is kept.");
    m.bytes = Bytes(out);
    return m;
}
