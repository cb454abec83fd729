#include "records/net_score_checks.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "platform/damaged_copy.h"
#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "records/record_list.h"
#include "records/score_record.h"

namespace {

using NetScoreChecksRawScore = RawRecord<ScoreRecord::kSize>;

constexpr long kNetScoreChecksFirstRow = 2;
constexpr size_t kMarkerAt = 30 + 2 * 3;  // the fourth number of the header

bool Named(const ScoreRecord& r) {
    return !Trim(r.Name).empty() && IsReadableText(r.Name);
}

bool WinsFit(const ScoreRecord& r) {
    return r.Numbers[1] >= 0 && r.Numbers[1] <= r.Numbers[0];
}

// The header: the owner, the owner's games and wins, and a marker that stands on a row or group
// start (1 while no game is kept). Every row or group in use came with a game of its own, which
// the header counted too (a delete takes rows away, never games).
bool HeaderSound(const ScoreRecord& h, int players) {
    const long marker = h.Numbers[3];
    const long unit = players == 2 ? 1 : players;
    const bool onRow = marker == 1 || (marker >= kNetScoreChecksFirstRow &&
                                       (marker - kNetScoreChecksFirstRow) % unit == 0);
    const long inUse =
        marker < kNetScoreChecksFirstRow ? 0 : (marker - kNetScoreChecksFirstRow) / unit + 1;
    return Named(h) && WinsFit(h) && onRow && h.Numbers[0] >= inUse;
}

// A row in use has been written by a game: a name and at least that game.
bool RowSound(const ScoreRecord& r) {
    return Named(r) && r.Numbers[0] >= 1 && WinsFit(r);
}

// A row no game has written: a delete leaves one at the end of the file.
bool RowBlank(const ScoreRecord& r) {
    return Trim(r.Name).empty() && r.Numbers == std::array<i16, 4>{};
}

// The rows kept and lost: a two-player file's rows one by one, a larger file's groups (the
// player's row and one per opponent) whole. With a sound header the rows in use are those up to
// its marker; without one, every row or group the file holds that is not blank, a group
// starting with the owner's own row.
struct Sorted {
    std::vector<NetScoreChecksRawScore> kept;  // the header first, its marker set for the rows kept
    long keptUnits = 0, lostUnits = 0;
};

Sorted SortRows(const std::vector<NetScoreChecksRawScore>& records, int players,
                const NetScoreChecksRawScore& header, const std::string* owner) {
    Sorted s;
    s.kept.push_back(header);
    const long unit = players == 2 ? 1 : players;
    const long count = static_cast<long>(records.size());
    const long marker = owner ? count : header.As<ScoreRecord>().Numbers[3];
    for (long first = kNetScoreChecksFirstRow; first <= marker; first += unit) {
        auto row = [&](long n) { return records[static_cast<size_t>(n - 1)].As<ScoreRecord>(); };
        bool sound = first + unit - 1 <= count, blank = true;
        for (long n = first; n < first + unit && n <= count; ++n) {
            sound = sound && RowSound(row(n));
            blank = blank && RowBlank(row(n));
        }
        if (owner && sound && unit > 1) sound = UCase(Trim(row(first).Name)) == UCase(Trim(*owner));
        if (owner && blank) continue;
        if (!sound) {
            ++s.lostUnits;
            continue;
        }
        ++s.keptUnits;
        s.kept.insert(s.kept.end(), records.begin() + (first - 1),
                      records.begin() + (first + unit - 1));
    }
    const long last = s.keptUnits == 0 ? 1 : kNetScoreChecksFirstRow + (s.keptUnits - 1) * unit;
    s.kept[0].bytes.SetI16(kMarkerAt, static_cast<i16>(last));
    return s;
}

// A header made anew for the rows kept: the owner's games, wins and margin are the sums of the
// owner's rows (every row of a two-player file, the first row of each group of a larger one).
NetScoreChecksRawScore CountedHeader(const Sorted& s, int players, const std::string& owner) {
    const size_t unit = players == 2 ? 1 : static_cast<size_t>(players);
    std::array<long, 3> sums{};
    for (size_t i = 1; i < s.kept.size(); i += unit) {
        const ScoreRecord r = s.kept[i].As<ScoreRecord>();
        for (size_t k = 0; k < 3; ++k) sums[k] += r.Numbers[k];
    }
    ScoreRecord h;
    h.Name = owner;
    for (size_t k = 0; k < 3; ++k)
        h.Numbers[k] = static_cast<i16>(std::clamp<long>(sums[k], -32767, 32767));
    h.Numbers[3] = s.kept[0].As<ScoreRecord>().Numbers[3];
    NetScoreChecksRawScore raw;
    h.Encode(raw.bytes);
    return raw;
}

std::string Count(long n, int players, bool other) {
    const std::string what = players == 2 ? (n == 1 ? " opponent" : " opponents")
                                          : (n == 1 ? " set of opponents" : " sets of opponents");
    return (players == 2 ? "against " : "of ") + std::string(other ? "the other " : "") +
           std::to_string(n) + what;
}

std::string RowsTold(const std::string& file, const Sorted& s, int players) {
    const std::string start = "The Internet score file " + file + " is damaged, so ";
    if (s.lostUnits == 0)
        return start + "nothing is lost: it was cut after its last score, and every score is kept.";
    const std::string kept = s.keptUnits == 0 ? "Its totals are kept"
                                              : "Its totals and the scores " +
                                                    Count(s.keptUnits, players, true) + " are kept";
    return start + "the scores " + Count(s.lostUnits, players, false) + " are lost. " + kept +
           "; nothing else is lost.";
}

std::string HeaderTold(const std::string& file, const Sorted& s, int players) {
    const std::string start = "The Internet score file " + file + " is damaged";
    if (s.keptUnits == 0)
        return start + ", so every score it held is lost. It starts afresh; nothing else is lost.";
    std::string text = start + ": its totals (record 1) are lost";
    if (s.lostUnits > 0) text += ", and so are the scores " + Count(s.lostUnits, players, false);
    return text + ". The scores " + Count(s.keptUnits, players, s.lostUnits > 0) +
           " are kept and the totals are counted again from them; nothing else is lost.";
}

ScoreRecord FreshHeader(const std::string& owner) {
    ScoreRecord h;
    h.Name = owner;
    h.Numbers = {0, 0, 0, 1};
    return h;
}

}  // namespace

NetScoreCheck MendNetScoreFile(const std::string& path, int players, const std::string& owner) {
    NetScoreCheck check;
    if (!FileExists(path)) return check;
    const auto size = ReadableFileSize(path);
    auto records = ReadAllRecords<NetScoreChecksRawScore>(path);
    if (!size || !records) {
        check.usable = false;
        check.error = "cannot read " + path;
        return check;
    }
    const bool cut = *size % ScoreRecord::kSize != 0;
    if (cut) records->pop_back();  // the record cut short is never read as if whole
    const std::string file = "users/" + std::filesystem::path(path).filename().string();
    std::vector<NetScoreChecksRawScore> kept;
    if (records->size() <= 1 &&
        (records->empty() || !HeaderSound((*records)[0].As<ScoreRecord>(), players))) {
        check.told = "The Internet score file " + file +
                     (*size == 0 ? " is empty" : " is damaged") +
                     ", so every score it held is lost. It starts afresh; nothing else is lost.";
        NetScoreChecksRawScore header;
        FreshHeader(owner).Encode(header.bytes);
        kept.push_back(header);
    } else if (!HeaderSound((*records)[0].As<ScoreRecord>(), players)) {
        // The header alone is lost: the rows that pass their checks are kept, and the totals
        // are counted again from them.
        NetScoreChecksRawScore fresh;
        FreshHeader(owner).Encode(fresh.bytes);
        Sorted s = SortRows(*records, players, fresh, &owner);
        s.kept[0] = CountedHeader(s, players, owner);
        check.told = HeaderTold(file, s, players);
        kept = std::move(s.kept);
    } else {
        Sorted s = SortRows(*records, players, (*records)[0], nullptr);
        if (!cut && s.lostUnits == 0) return check;
        check.told = RowsTold(file, s, players);
        kept = std::move(s.kept);
    }
    // The file as it was stays beside it, as every damaged file does.
    std::optional<std::string> copy;
    if (*size > 0 && !(copy = KeepDamagedCopy(path, false, &check.error))) {
        check.usable = false;
        return check;
    }
    if (!WriteAllRecords(path, kept, &check.error)) {
        check.usable = false;
        std::error_code ec;
        if (copy) std::filesystem::remove(*copy, ec);
        return check;
    }
    if (copy)
        check.told += " The damaged file is kept as users/" +
                      std::filesystem::path(*copy).filename().string() + ".";
    return check;
}
