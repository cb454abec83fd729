/*
 * Ranks new best runs into the two ten-entry lists of the high-score file and, for the computer
 * players, checks them first against their machine-wide records in the statistics file.
 * HighScoreFiles::StatsHigh loads the files on first need, lets a computer run go on only when it
 * beats its machine record, enters the run into a copy of its list with EnterHighScore and copies
 * the list back when it changed. Changed then yields the new bytes of only the files that were
 * touched, for the caller to write together.
 */
#include "records/high_scores.h"

#include <optional>

#include "records/record_list.h"
#include "records/record_paths.h"
#include "records/score_record.h"

namespace {

// 1-based record numbers of the statistics file: BeatsMachineRecord uses them as the size the file
// must have and reads index n - 1.
constexpr size_t kComputerRunRecord = 10;
constexpr size_t kComputerSideRecord = 11;

// The index in the file's records of the list's first entry.
size_t FirstOf(HighList which) {
    // The side-run list starts right after the ten runs, at index 10.
    return which == HighList::Runs ? 0 : kHighListSize;
}

bool HighScoresFailed(std::string* failed, std::string* error, const std::string& path) {
    if (failed) *failed = path;
    if (error) *error = "cannot read " + path;
    return false;
}

// Index of the first entry under the computer players' shared name, or -1 when there is none.
int BrivoPosition(const std::vector<HighScoreRecord>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == kComputerHighName) return static_cast<int>(i);
    return -1;
}

// The machine-wide record of the computer players in "Data/scores.ran": a run that does not
// rank at or above it enters nowhere; one that does becomes the new record.
bool BeatsMachineRecord(std::vector<ScoreRecord>& scores, const HighScoreEntry& run) {
    const size_t n = run.list == HighList::Runs ? kComputerRunRecord : kComputerSideRecord;
    // A short file is padded with default records so the index exists; the padding reaches disk
    // only if this run replaces the record.
    if (scores.size() < n) scores.resize(n);
    ScoreRecord& rec = scores[n - 1];
    // Numbers[0] and Numbers[3] hold side and total, the order the next line stores them in.
    if (!RanksAtOrAbove(run.list, run.side, run.total, rec.Numbers[0], rec.Numbers[3]))
        return false;
    rec.Numbers = {run.side, run.hand, run.hold, run.total};
    return true;
}

}  // namespace

bool RanksAtOrAbove(HighList list, i16 side, i16 total, i16 entrySide, i16 entryTotal) {
    // Equal counts rank at or above, so a new run with total 50 goes above an existing 50.
    if (list == HighList::Runs) return total >= entryTotal;
    return side > entrySide || (side == entrySide && total >= entryTotal);
}

int HighScoreRank(const std::vector<HighScoreRecord>& list, HighList which,
                  const HighScoreRecord& entry) {
    // The list is best first, so the first entry the new one ranks at or above is its place.
    for (size_t i = 0; i < list.size(); ++i)
        if (RanksAtOrAbove(which, entry.Side, entry.Total, list[i].Side, list[i].Total))
            return static_cast<int>(i);
    return -1;
}

bool EnterHighScore(std::vector<HighScoreRecord>& list, HighList which,
                    const HighScoreRecord& entry, bool computer) {
    const int k = HighScoreRank(list, which, entry);
    if (k < 0) return false;
    const int old = computer ? BrivoPosition(list) : -1;
    // For example, with the shared computer entry at 4, a computer run ranking at 2 is entered,
    // while one ranking at 6 is refused.
    if (old >= 0 && k > old) return false;  // the computer's listed entry ranks higher
    const size_t size = list.size();
    if (old >= 0) list.erase(list.begin() + old);
    list.insert(list.begin() + k, entry);
    // An insert without an erase makes the list one longer; resizing it back to its old size drops
    // the last entry.
    list.resize(size);
    return true;
}

// Each file is read at most once per object, the statistics file only when a computer run needs
// it; the high-score file is padded to twenty records so both list copies stay in range.
bool HighScoreFiles::Load(bool scores, std::string* failed, std::string* error) {
    if (scores && !scores_) {
        scores_ = ReadAllRecords<ScoreRecord>(ScoresFilePath(appFolder_));
        if (!scores_) return HighScoresFailed(failed, error, ScoresFilePath(appFolder_));
    }
    if (!high_) {
        high_ = ReadAllRecords<HighScoreRecord>(HighScoreFilePath(appFolder_));
        if (!high_) return HighScoresFailed(failed, error, HighScoreFilePath(appFolder_));
        if (high_->size() < 2 * kHighListSize) high_->resize(2 * kHighListSize);
    }
    return true;
}

bool HighScoreFiles::StatsHigh(const HighScoreEntry& run, const std::string& playerName,
                               double today, std::string* failed, std::string* error) {
    if (!Load(run.computer, failed, error)) return false;
    if (run.computer) {
        // A computer run that does not beat the machine record enters no list, but that is not a
        // failure.
        if (!BeatsMachineRecord(*scores_, run)) return true;
        scoresChanged_ = true;
    }
    const auto first = high_->begin() + static_cast<long>(FirstOf(run.list));
    std::vector<HighScoreRecord> list(first, first + kHighListSize);
    HighScoreRecord entry;
    entry.When = today;
    entry.Name = run.computer ? kComputerHighName : playerName;
    entry.Side = run.side;
    entry.Hand = run.hand;
    entry.Hold = run.hold;
    entry.Total = run.total;
    if (EnterHighScore(list, run.list, entry, run.computer)) {
        std::copy(list.begin(), list.end(), first);
        highChanged_ = true;
    }
    return true;
}

std::vector<FileBytes> HighScoreFiles::Changed() const {
    std::vector<FileBytes> files;
    if (highChanged_) files.push_back({HighScoreFilePath(appFolder_), RecordsBytes(*high_)});
    if (scoresChanged_) files.push_back({ScoresFilePath(appFolder_), RecordsBytes(*scores_)});
    return files;
}
