/*
 * Lets the player browse the Internet score files of the machine's users. Each listed entry is a
 * file name "<owner>_<n>" for n players, and showing one builds the list of that owner's
 * competition files and reads the chosen table. Open, Next and DeleteFile pick an entry, while
 * ChoosePlayers and ChooseCompetition change the table shown for the same owner. Every change goes
 * through Redraw, which mends and then reads the file at ShownPath. Grid clicks set selFirst_ and
 * selLast_, which DeleteOpponent uses to remove one opponent's row or a whole game group.
 */
#include "net/net_score_tables.h"

#include <algorithm>
#include <filesystem>

#include "net/competitions.h"
#include "net/name_compare.h"
#include "platform/file_util.h"
#include "platform/vb_strings.h"
#include "records/folder_lists.h"
#include "records/net_score_checks.h"

namespace {

constexpr const char* kDefaultScoreFile = "Default Score File";

// Drops the two-character player-count suffix and trims what is left: "Ann _3" gives "Ann".
// Callers must first make sure the entry is longer than two characters.
std::string OwnerOf(const std::string& entry) {
    return Trim(entry.substr(0, entry.size() - 2));
}

// A score file's name ends in "_2", "_3" or "_4", the player count of its games.
bool IsScoreEntry(const std::string& entry) {
    // The owner test turns away names such as " _2", whose owner part trims to nothing.
    return entry.size() > 2 && entry[entry.size() - 2] == '_' && entry.back() >= '2' &&
           entry.back() <= '4' && !OwnerOf(entry).empty();
}

}  // namespace

bool NetScoreTables::Open() {
    ListEntries();
    // False tells the caller there is no score file to show.
    if (entries_.empty()) return false;
    const std::string mine = Trim(player_) + "_2";
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const std::string& e) { return SameName(e, mine); });
    // Without a two-player entry of the player's own, as SameName judges it, the first listed
    // entry is shown.
    ShowEntry(it == entries_.end() ? 0 : static_cast<size_t>(it - entries_.begin()));
    return true;
}

void NetScoreTables::ListEntries() {
    entries_.clear();
    for (std::string& entry : ListScoreFiles(app_))
        if (IsScoreEntry(entry)) entries_.push_back(std::move(entry));
}

void NetScoreTables::ShowEntry(size_t entry) {
    entry_ = entry;
    owner_ = OwnerOf(entries_[entry]);
    // The entry's own table: the two-player one first when the owner has one (it is listed
    // first), else the table the entry holds, so that what is shown is what Delete File deletes.
    players_ = entries_[entry].back() - '0';
    ResetScoreFiles();
    Redraw();
}

void NetScoreTables::ResetScoreFiles() {
    // Index 0 stands for the owner's default file, so a competition's index in scoreFiles_ is its
    // place in GetCompetitionFiles plus one. A new owner or player count starts again at the
    // default.
    scoreFiles_ = {kDefaultScoreFile};
    for (std::string& name : GetCompetitionFiles(app_, owner_))
        scoreFiles_.push_back(std::move(name));
    scoreFile_ = 0;
}

std::string NetScoreTables::ShownPath() const {
    // For owner "Ann" with three players this gives "users/Ann_3.ran" for the default file, or
    // "users/Ann_3_<competition>.rcm" for a competition, both under app_.
    const std::string base = "users/" + owner_ + "_" + std::to_string(players_);
    if (scoreFile_ == 0) return JoinPath(app_, base + ".ran");
    return JoinPath(app_, base + "_" + scoreFiles_[static_cast<size_t>(scoreFile_)] + ".rcm");
}

void NetScoreTables::Redraw() {
    ClearSelection();
    // The label is set only for the two-player default table; in every other case it keeps what it
    // last showed.
    if (players_ == 2 && scoreFile_ == 0) label_ = "Quorvane Player: " + owner_;
    // A damaged file is told once: its sound rows take its place before it is read.
    const NetScoreCheck check = MendNetScoreFile(ShownPath(), players_, owner_);
    if (!check.told.empty()) dialogs_.MsgBox(check.told, mb::OkOnly | mb::Exclamation, "Quorvane");
    if (!check.usable) {
        rows_.clear();
        return Failed("This score file cannot be read.", check.error);
    }
    std::string error;
    auto rows = ReadNetScoreRows(ShownPath(), players_, &error);
    // A failed read leaves the grid empty rather than showing the previous table's rows.
    rows_ = rows ? std::move(*rows) : std::vector<NetScoreRow>{};
    if (!rows) Failed("This score file cannot be read.", error);
}

void NetScoreTables::Failed(const std::string& what, const std::string& error) {
    dialogs_.MsgBox(what + "\n\n" + error, mb::OkOnly | mb::Exclamation, "Quorvane");
}

void NetScoreTables::ChoosePlayers(int index) {
    // Indices 0-2 stand for two to four players, and the choice of file goes back to the default.
    if (index < 0 || index > 2) return;
    players_ = index + 2;
    ResetScoreFiles();
    Redraw();
}

void NetScoreTables::ChooseCompetition(int index) {
    if (index < 0 || index >= static_cast<int>(scoreFiles_.size())) return;
    scoreFile_ = index;
    Redraw();
}

void NetScoreTables::Next() {
    const size_t n = entries_.size();
    // Steps forward, wrapping round, to the first entry of a different owner, so all of an owner's
    // entries are passed over together. With [A_2, A_3, B_2] and entry 0 shown, B_2 comes next.
    // When every entry has the same owner, the current entry is shown again.
    for (size_t i = 1; i <= n; ++i) {
        const size_t e = (entry_ + i) % n;
        if (OwnerOf(entries_[e]) != owner_) return ShowEntry(e);
    }
    ShowEntry(entry_);
}

void NetScoreTables::GridClicked(int row, int column) {
    // Only clicks on the first column's data rows select. With two players each row is one
    // opponent, so the clicked row alone is selected.
    if (column != 0 || row < 1) return;
    if (players_ == 2) {
        selFirst_ = selLast_ = row;
        return;
    }
    if (row > static_cast<int>(rows_.size())) return;
    const NetScoreRow& clicked = rows_[static_cast<size_t>(row - 1)];
    if (clicked.separator || clicked.name.empty()) return;
    // Otherwise rows come in groups of players_ + 1: a game's player rows, then a separator. With
    // three players, row 6 falls in group 1, so rows 5 to 7 are selected.
    const int group = (row - 1) / (players_ + 1);
    selFirst_ = group * (players_ + 1) + 1;
    selLast_ = std::min(selFirst_ + players_ - 1, static_cast<int>(rows_.size()));
}

void NetScoreTables::DeleteOpponent() {
    // A selection counts only when it starts within the rows read and not on a separator.
    const bool selected = selFirst_ <= selLast_ && selFirst_ <= static_cast<int>(rows_.size()) &&
                          !rows_[static_cast<size_t>(selFirst_ - 1)].separator;
    if (!selected) {
        label_ = "Select a player";
        if (sounds_) sounds_->Beep();
        return;
    }
    if (dialogs_.MsgBox("Are you sure you want to delete this opponent?", mb::YesNo,
                        "DELETE OPPONENT") != mb::Yes)
        return;
    const NetScoreRow& row = rows_[static_cast<size_t>(selFirst_ - 1)];
    // Two-player files lose the opponent by name; larger games lose the whole group by the record
    // of its first row.
    const NetScoreChange change = players_ == 2 ? DeleteNetOpponent(ShownPath(), row.name)
                                                : DeleteNetGroup(ShownPath(), players_, row.record);
    if (!change.ok)
        Failed("The score file could not be changed; it is as it was.", change.error);
    else if (change.notFound)
        dialogs_.MsgBox("Opponent Not Found", mb::OkOnly | mb::Information, "DELETE OPPONENT");
    // The table is read again after every attempt, so the grid matches the file whether or not the
    // change went through.
    Redraw();
}

// True keeps the window in use in every case; false comes only when no score file is left to list.
bool NetScoreTables::DeleteFile() {
    const std::string path = ShownPath();
    if (!FileExists(path)) {
        dialogs_.MsgBox("There is no score file here to delete.", mb::OkOnly | mb::Information,
                        "DELETE Score File");
        return true;
    }
    if (dialogs_.MsgBox("Are you sure you want to delete this entire score file?", mb::YesNo,
                        "DELETE PLAYER") != mb::Yes)
        return true;
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) {
        Failed("The score file could not be deleted.", ec.message());
        return true;
    }
    rows_.clear();
    dialogs_.MsgBox("Score file eliminated.", mb::OkOnly | mb::Exclamation, "DELETE Score File");
    // Kept before ListEntries rebuilds entries_, because the deleted file's entry may be gone and
    // the indices may shift.
    const std::string shown = entries_[entry_];
    const size_t at = entry_;
    ListEntries();
    if (entries_.empty()) return false;
    // Step on from where the shown entry stood, as "Next ->" does: from the entry itself when
    // it is still listed (a competition file went), else from the one before its place.
    auto still = std::find(entries_.begin(), entries_.end(), shown);
    entry_ = still != entries_.end() ? static_cast<size_t>(still - entries_.begin())
                                     : (at + entries_.size() - 1) % entries_.size();
    // owner_ is still the deleted file's owner here, so Next passes over that owner's remaining
    // entries unless they are all that is left.
    Next();
    return true;
}
