// The records port's statistics hooks: the play counts of the game in progress, the status-bar
// texts they give and the all-time best runs entered into the high-score lists.
#include <algorithm>
#include <filesystem>

#include "engine/engine.h"
#include "platform/file_util.h"
#include "platform/files_together.h"
#include "platform/record_file.h"
#include "platform/vb_strings.h"
#include "records/game_records.h"
#include "records/high_scores.h"
#include "records/net_scores.h"
#include "records/record_paths.h"
#include "shared/prefs_record.h"

// In the field order StatsFacts takes: g.Pturn, whether HumanSideCount and CurSideCount are zero,
// and whether NetConnected is nonzero.
StatsFacts GameRecords::CurrentStatsFacts() const {
    return {g.Pturn, g.HumanSideCount == 0, g.CurSideCount == 0, g.NetConnected != 0};
}

// Panel texts need a status service, but the high-score runs are queued without one too, so they
// still reach SaveGameEnd.
void GameRecords::ShowStats(const StatsOutcome& outcome) {
    if (sv.status)
        for (const auto& [panel, text] : outcome.panels) sv.status->SetPanelText(panel, text);
    // Entered only with the game's end as a whole.
    for (const HighScoreEntry& run : outcome.highScores) pendingRuns_.push_back(run);
    if (outcome.notify && sv.status) sv.status->StatsNotify();
}

void GameRecords::SaveGameEnd() {
    // The runs are moved out and the member cleared first, so a failed write drops them instead of
    // entering them again with the next game's end; the failure text names them as not entered.
    const std::vector<HighScoreEntry> runs = std::move(pendingRuns_);
    pendingRuns_.clear();
    HighScoreFiles lists(g.AppFolder);
    std::string failed, error;
    bool ok = true;
    // The && stops at the first file that cannot be read, leaving `failed` and `error` naming that
    // file; nothing is written then.
    for (const HighScoreEntry& run : runs)
        ok = ok && lists.StatsHigh(run, g.PlayerName, TodayDayCount(), &failed, &error);
    std::vector<FileBytes> files;
    if (ok) files = lists.Changed();
    // A record number below 2 means nobody is signed in (record 1 is the header), so the profile
    // is only added for a real player.
    if (ok && profile_.PlayerRecNum >= 2) {
        RecordBuffer record(PrefsRecord::kSize);
        profile_.PlayerPrefs.Encode(record);
        // The profile file is not written here: its new bytes join the high-score files so that
        // all are written in one step.
        const auto prefs = RecordFile(PrefsPath(), PrefsRecord::kSize)
                               .WithRecord(profile_.PlayerRecNum, record, &error);
        if (prefs)
            files.push_back({PrefsPath(), *prefs});
        else
            ok = false, failed = PrefsPath();
    }
    // With no run entered and nobody signed in the set is empty: nothing is written and it counts
    // as success.
    if (ok && !files.empty())
        ok = WriteFilesTogether(JoinPath(g.AppFolder, kGameEndList), files, &failed, &error);
    // The statistics stay in the profile in memory and are saved with it when it can be.
    profile_.StatsUnsaved = !ok && profile_.PlayerRecNum >= 2;
    // Success clears the shown flag, so the next failure is reported again.
    if (ok) {
        gameEndFailureShown_ = false;
        return;
    }
    // Said once until the files can be written again, not after every game.
    if (!gameEndFailureShown_ && sv.dialogs)
        sv.dialogs->MsgBox(GameEndNotSavedText(failed, runs) + "\n\n" + error, mb::Exclamation,
                           "Results not saved");
    gameEndFailureShown_ = true;
}

std::string GameRecords::GameEndNotSavedText(const std::string& failed,
                                             const std::vector<HighScoreEntry>& runs) const {
    // Only the file name picks the wording; any other file is named by its full path.
    const std::string name = std::filesystem::path(failed).filename().string();
    const std::string file = name == "Prefs.sav"       ? "the players' file Data/Prefs.sav"
                             : name == "scores.ran"    ? "the statistics file Data/scores.ran"
                             : name == "highscore.ran" ? "the high-score file Data/highscore.ran"
                                                       : failed;
    std::string text = "The end of this game could not be saved, as " + file +
                       " could not be written. Nothing of it was written:";
    if (profile_.PlayerRecNum >= 2)
        text +=
            " your statistics are kept for now and will be saved with your profile when it "
            "can be written again;";
    // Both flags choose the wording: one run of the player's and one of the computer's gives "your
    // new best run and the computer players' are not entered in the high-score list."
    const bool mine = std::ranges::any_of(runs, [](const auto& r) { return !r.computer; });
    const bool theirs = std::ranges::any_of(runs, [](const auto& r) { return r.computer; });
    if (mine || theirs)
        text += std::string(mine && theirs ? " your new best run and the computer players'"
                            : mine         ? " your new best run"
                                           : " the computer players' new best run") +
                (mine && theirs ? " are" : " is") + " not entered in the high-score list.";
    // The profile clause ends in ';' so that a run clause can follow it; when none does, that
    // semicolon becomes the closing full stop.
    if (text.back() == ';') text.back() = '.';
    return text;
}

void GameRecords::StatsAdd(int slot, int who) {
    ShowStats(::StatsAdd(g.StatsTable, slot, who));
}

void GameRecords::StatsCk(int ckNew, int ckOld) {
    ShowStats(::StatsCk(g.StatsTable, ckNew, ckOld, CurrentStatsFacts()));
}

void GameRecords::StatsSave(int ckNew, int whoSaved) {
    ShowStats(::StatsSave(g.StatsTable, profile_.PlayerPrefs.BestRun, ckNew, whoSaved,
                          CurrentStatsFacts()));
}

void GameRecords::Scores_Net(const std::string& winner) {
    NetGameResult game;
    game.playerName = Trim(g.PlayerName);
    game.players = g.NumPlayers;
    game.competition = CompetitionFile;
    // Opponents 1 to 3 go to the same indices of `opponents`; index 0 is not set here.
    for (int k = 1; k <= 3; ++k) game.opponents[static_cast<size_t>(k)] = Trim(g.Opp[k].Name);
    game.winner = Trim(winner);
    game.humanWon = g.HumanSideCount == 0;
    game.margin = Engine(g, sv).DoTheMargin();
    g.LastMargin = game.margin;
    // A win adds the margin and a loss takes it away: a margin of 12 in a lost game lowers the
    // session's margin by 12, passed through Saturated16.
    g.NetSessionMargin =
        Saturated16(g.NetSessionMargin + (game.humanWon ? game.margin : -game.margin));

    const NetScoresOutcome out = ::Scores_Net(g.AppFolder, game);
    // Without a dialog service the result has still been written; it just goes unreported.
    if (!sv.dialogs) return;
    // The three messages are independent: damage found in the file and the overflow warning can
    // show even when the game was added.
    if (!out.damage.empty()) sv.dialogs->MsgBox(out.damage, mb::Exclamation, "Internet Scores");
    if (out.overflowing) sv.dialogs->MsgBox(kGamesWarningText, mb::Information, kGamesWarningTitle);
    if (!out.ok)
        sv.dialogs->MsgBox("This game could not be added to your Internet scores.\n\n" + out.error,
                           mb::Exclamation, "Internet Scores");
}
