/*
 * Opens the windows for saved games, scores, comments, tips, the tutorial and the about box, all
 * parented to the main window. SavedGames builds a fresh set of hooks for each Save or Restore
 * command: the dialog, reading a slot, the move-history file, auto-save and the turn-count
 * question. The comment editor and the tips are tracked by QPointer and delete themselves on
 * close, so Raise either brings back the open window or reports that a new one is needed. The
 * tutorial window is kept after it finishes, and the game's turn and card events are forwarded to
 * it.
 */
#include "records/qt/records_windows.h"

#include <QDateTime>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QWidget>

#include "platform/file_util.h"
#include "platform/qt/standing_window.h"
#include "platform/vb_strings.h"
#include "records/qt/frm_about.h"
#include "records/qt/frm_custom.h"
#include "records/qt/frm_save.h"
#include "records/qt/frm_score_stat.h"
#include "records/qt/frm_tip.h"
#include "records/qt/frm_tutorial.h"

namespace {

// A window that stays open: shown again (and raised) when it is already there.
template <class Window>
bool Raise(const QPointer<Window>& w) {
    // A QPointer becomes null once its window is deleted, for example by WA_DeleteOnClose; the
    // caller then builds a new one.
    if (!w) return false;
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

}  // namespace

RecordsWindows::RecordsWindows(RecordsWindowsParts parts) : p_(std::move(parts)) {}

RecordsWindows::~RecordsWindows() {
    // The windows are children of the main window, which deletes them; a tutorial still on
    // leaves the game out of tutorial mode.
    if (tutorial_ && tutorial_->running()) p_.g.TutorialOn = VbFalse;
}

// --- Saved games --------------------------------------------------------------------------

SavedGamesParts RecordsWindows::SavedGames() {
    // The empty braces are the date, the time and the two hooks, all set below.
    SavedGamesParts s{p_.g, p_.records, p_.sv, {}, {}, {}, {}};
    const QDateTime now = QDateTime::currentDateTime();
    // The date (locale short format) and the 24-hour time are taken when the parts are built, so
    // each command gets the current time.
    s.dateText = QLocale().toString(now.date(), QLocale::ShortFormat).toStdString();
    s.timeText = now.time().toString("hh:mm").toStdString();
    s.showDialog = [this](const SaveDialogState& state, const SaveContext& context) {
        SaveParts parts;
        parts.dialogs = p_.sv.dialogs;
        parts.sounds = p_.sv.sounds;
        // Reads `slot` from the saved-games file into a fresh record and returns that record.
        parts.readRecord = [this](int slot) {
            GameStateRecord rec;
            p_.records.ReadRecordAt(SnapshotFile::SavedGames, slot, rec);
            return rec;
        };
        parts.moveHistory = [this](bool on, std::string* error) {
            // Turning on counts as done when the game already has the temporary moves file open;
            // `||` then skips opening it again.
            if (on) return p_.g.TempMovesOpen != VbFalse || p_.records.TempMovesFile(true, error);
            return p_.records.TempMovesFile(false);
        };
        parts.autoSaveNow = [this] {
            // The move counter is set to 1 before the auto-save is written.
            p_.g.MoveCounter = 1;
            p_.records.AutoSave();
        };
        // A game counts as on when some player is on turn, meaning Pturn is nonzero.
        parts.gameOn = p_.g.Pturn != 0;
        return FrmSave::Run(state, context, std::move(parts), p_.window);
    };
    s.askTurnCount = [this]() -> std::optional<int> {
        bool ok = false;
        const int n =
            QInputDialog::getInt(p_.window, "Previous Turn", "TurnCount 1 or 2?", 1, 1, 2, 1, &ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    };
    return s;
}

bool RecordsWindows::SaveGame() {
    // Builds new parts for every call, so the date, time and hooks are fresh each time.
    SavedGamesParts s = SavedGames();
    return SaveGameCommand(s);
}

RestoreOutcome RecordsWindows::RestoreGame() {
    SavedGamesParts s = SavedGames();
    return RestoreGameCommand(s);
}

// --- Scores, comments, tips, about --------------------------------------------------------

void RecordsWindows::ShowScores(int statsMode) {
    // A new scores window each time; the result of `flowWaits` is passed to OpenWindow when the
    // window opens.
    OpenWindow(
        *new FrmScoreStat({p_.g, p_.profile, p_.sv.dialogs, p_.sv.sounds, statsMode}, p_.window),
        p_.flowWaits());
}

void RecordsWindows::ShowCustomComments() {
    if (Raise(custom_)) return;
    CustomParts parts{p_.g, p_.profile, p_.sv.dialogs, p_.sv.sounds};
    QWidget* parent = p_.window;
    // The file dialogs return an empty string when cancelled.
    parts.chooseOpen = [parent](const std::string& folder) {
        return QFileDialog::getOpenFileName(parent, "Open a comment file",
                                            QString::fromStdString(folder), "Comment Files (*.cmt)")
            .toStdString();
    };
    parts.chooseSave = [parent](const std::string& folder, const std::string& name) {
        return QFileDialog::getSaveFileName(parent, "Save the comment file",
                                            QString::fromStdString(JoinPath(folder, name)),
                                            "Comment Files (*.cmt)")
            .toStdString();
    };
    parts.commentFilesChanged = p_.commentFilesChanged;
    // Help is offered only when the main window provides `showHelp`; otherwise parts.showHelp
    // stays empty.
    if (p_.showHelp) parts.showHelp = [this] { p_.showHelp("customize"); };
    custom_ = new FrmCustom(std::move(parts), p_.window);
    // Deleted on close, so `custom_` becomes null and the next call builds a new editor.
    custom_->setAttribute(Qt::WA_DeleteOnClose);
    custom_->show();
}

void RecordsWindows::ShowTips(bool showAtStartup) {
    if (Raise(tips_)) return;
    TipParts parts{p_.g.AppFolder, p_.sv.settings, showAtStartup, {}, *p_.sv.media};
    if (p_.showHelp) parts.showHelp = [this] { p_.showHelp(""); };
    tips_ = new FrmTip(std::move(parts), p_.window);
    tips_->setAttribute(Qt::WA_DeleteOnClose);
    tips_->show();
}

void RecordsWindows::ShowAbout() {
    OpenWindow(*new FrmAbout({p_.g.AppFolder, p_.versionMajor, p_.versionMinor, p_.versionRevision,
                              p_.sv.sounds, *p_.sv.media},
                             p_.window),
               p_.flowWaits());
}

// --- The tutorial -------------------------------------------------------------------------

void RecordsWindows::ShowTutorial() {
    // A tutorial that is still running is only brought back to the front.
    if (tutorial_ && tutorial_->running()) {
        Raise(tutorial_);
        return;
    }
    // A finished tutorial's window is no longer in any handler: it goes, a new one starts.
    if (tutorial_) tutorial_->deleteLater();
    TutorialParts parts{p_.g, p_.records, p_.sv};
    parts.layout = p_.layout;
    parts.table = p_.table;
    parts.tableChanged = p_.repaintTable;
    parts.looks = p_.looks;
    parts.stagedFolder = p_.stagedFolder;
    parts.keyCommand = p_.keyCommand;
    tutorial_ = new FrmTutorial(std::move(parts), p_.window);
    tutorial_->show();
    // The window is shown before Start. If Start fails it is only hidden, so `tutorial_` still
    // points at it and the next call deletes it and builds a new one.
    if (!tutorial_->Start()) tutorial_->hide();
}

bool RecordsWindows::TutorialOn() const {
    return tutorial_ && tutorial_->running();
}

TutorialAsk RecordsWindows::Asked() const {
    // Without a running tutorial, a default TutorialAsk is returned.
    return TutorialOn() ? tutorial_->flow().Asked() : TutorialAsk{};
}

void RecordsWindows::TutorialTurnStarting() {
    // Events are forwarded whenever a tutorial window exists, running or not; FrmTutorial decides
    // what to do with them.
    if (tutorial_) tutorial_->TurnStarting();
}

void RecordsWindows::TutorialTurnOver() {
    if (tutorial_) tutorial_->TurnOver();
}

void RecordsWindows::TutorialCardPlayed() {
    if (tutorial_) tutorial_->CardPlayed();
}
