#include "records/net_score_checks.h"

#include <filesystem>
#include <vector>

#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "records/record_list.h"
#include "records/score_record.h"

namespace {

using RawScore = RawRecord<ScoreRecord::kSize>;

constexpr long kFirstRow = 2;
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
    const bool onRow = marker == 1 || (marker >= kFirstRow && (marker - kFirstRow) % unit == 0);
    const long inUse = marker < kFirstRow ? 0 : (marker - kFirstRow) / unit + 1;
    return Named(h) && WinsFit(h) && onRow && h.Numbers[0] >= inUse;
}

// A row in use has been written by a game: a name and at least that game.
bool RowSound(const ScoreRecord& r) {
    return Named(r) && r.Numbers[0] >= 1 && WinsFit(r);
}

// The rows kept and lost of a file whose header is sound: a two-player file's rows one by one,
// a larger file's groups (the player's row and one per opponent) whole.
struct Sorted {
    std::vector<RawScore> kept;  // the header first, its marker set for the rows kept
    long keptUnits = 0, lostUnits = 0;
};

Sorted SortRows(const std::vector<RawScore>& records, int players) {
    Sorted s;
    s.kept.push_back(records[0]);
    const long marker = records[0].As<ScoreRecord>().Numbers[3];
    const long unit = players == 2 ? 1 : players;
    const long count = static_cast<long>(records.size());
    for (long first = kFirstRow; first <= marker; first += unit) {
        bool sound = first + unit - 1 <= count;
        for (long n = first; sound && n < first + unit; ++n)
            sound = RowSound(records[static_cast<size_t>(n - 1)].As<ScoreRecord>());
        if (!sound) {
            ++s.lostUnits;
            continue;
        }
        ++s.keptUnits;
        s.kept.insert(s.kept.end(), records.begin() + (first - 1),
                      records.begin() + (first + unit - 1));
    }
    const long last = s.keptUnits == 0 ? 1 : kFirstRow + (s.keptUnits - 1) * unit;
    s.kept[0].bytes.SetI16(kMarkerAt, static_cast<i16>(last));
    return s;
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
    auto records = ReadAllRecords<RawScore>(path);
    if (!size || !records) {
        check.usable = false;
        check.error = "cannot read " + path;
        return check;
    }
    const bool cut = *size % ScoreRecord::kSize != 0;
    if (cut) records->pop_back();  // the record cut short is never read as if whole
    const std::string file = "users/" + std::filesystem::path(path).filename().string();
    std::vector<RawScore> kept;
    if (records->empty() || !HeaderSound((*records)[0].As<ScoreRecord>(), players)) {
        check.told = "The Internet score file " + file +
                     (*size == 0 ? " is empty" : " is damaged") +
                     ", so every score it held is lost. It starts afresh; nothing else is lost.";
        RawScore header;
        FreshHeader(owner).Encode(header.bytes);
        kept.push_back(header);
    } else {
        Sorted s = SortRows(*records, players);
        if (!cut && s.lostUnits == 0) return check;
        check.told = RowsTold(file, s, players);
        kept = std::move(s.kept);
    }
    if (!WriteAllRecords(path, kept, &check.error)) check.usable = false;
    return check;
}
