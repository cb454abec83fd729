/*
 * Carries out the rows of the Game, Options, Internet and Help menus once the command gate has
 * passed them. Run asks PassGate first, and only then does Dispatch route the row to one handler
 * per menu; each handler hides the menu bar before it acts. Some rows lead into others: Internet
 * rows 9 and 10 run Game rows 7 and 0. A host's restart sets state_.NetRestart and runs Internet
 * row 5, where SendSavedGame loads the start record instead of asking for a file. Peeking in an
 * Internet game asks its question without waiting, applies the answer later and tells the other
 * players.
 */
#include "mainwindow/menu_commands.h"

#include <optional>
#include <system_error>

#include "mainwindow/added_background.h"
#include "mainwindow/close_guard.h"
#include "mainwindow/command_gate.h"
#include "net/wire_format.h"
#include "platform/file_util.h"
#include "records/picked_files.h"
#include "records/saved_games.h"

namespace {

constexpr const char* kRestartTitle = "Restart Game";
// Only these rows of Options and Help read the value passed with the command; Dispatch passes 0 to
// every other row.
constexpr int kDisplaySizeRow = 13;
constexpr int kWebRow = 7;

bool MenuCommandsOnline(const Game& g) {
    return g.NetConnected != 0;
}
// A NetConnected of 99 means an Internet game is set up with nobody connected, so it counts as
// online but not as connected.
bool MenuCommandsConnected(const Game& g) {
    return g.NetConnected != 0 && g.NetConnected != 99;
}

}  // namespace

std::string SiteAddress(int choice) {
    switch (choice) {
        case 1:
            return "https://quorvane.example.org/";
        case 2:
            return "https://quorvane.example.org/online/";
        case 3:
            return "https://quorvane.example.org/myaddress/";
        default:
            return "";
    }
}

// Reads the leading digits of the peer's version, stopping at the first non-digit or once past
// 9999: "74" or "81x" gets the "$-" prefix, while "73" or an empty version does not.
std::string PeekNoticeText(bool peeking, const std::string& peerVersion) {
    const std::string text =
        peeking ? "BRIVO: You're being watched." : "BRIVO: Nobody's looking now.";
    int version = 0;
    for (char c : peerVersion) {
        if (c < '0' || c > '9') break;
        version = version * 10 + (c - '0');
        if (version > 9999) break;
    }
    return version >= 74 ? "$-" + text : text;
}

bool MenuCommands::Run(int menu, int row, int value) {
    // PassGate has already shown any refusal message or marked a deferred New Game. The bar is
    // hidden here because the handlers, which hide it themselves, are never reached.
    if (!PassGate(p_.g, p_.sv.dialogs, menu, row)) {
        p_.shell.HideMenuBar();
        return false;
    }
    Dispatch(menu, row, value);
    return true;
}

void MenuCommands::Dispatch(int menu, int row, int value) {
    switch (menu) {
        case menu::kGame:
            MenuGame(row);
            break;
        case menu::kOptions:
            MenuOptions(row, row == kDisplaySizeRow ? value : 0);
            break;
        case menu::kInternet:
            MenuInternet(row);
            break;
        case menu::kHelp:
            MenuHelp(row, row == kWebRow ? value : 0);
            break;
        default:
            break;
    }
}

void MenuCommands::Say(const std::string& text, int style, const std::string& title) const {
    if (p_.sv.dialogs) p_.sv.dialogs->MsgBox(text, style, title);
}

// ---- Game ----

void MenuCommands::MenuGame(int item) {
    Game& g = p_.g;
    p_.shell.HideMenuBar();
    // Rows past Exit do nothing, and so does any row while a New Game is waiting.
    if (g.NewGamePending || item > 11) return;
    switch (item) {
        case 0:
            if (!MenuCommandsOnline(g) && g.Pturn > 1) {
                // The computer players are moving: the deal comes when their loop ends.
                g.NewGamePending = VbTrue;
                return;
            }
            p_.window.AnimationStop = true;
            if (p_.sv.window) p_.sv.window->ShowDealButton(false);
            p_.engine.Game_New();
            break;
        case 1:
            p_.sv.dialogHost->Show(DialogForm::Welcome);
            break;
        case 3:
            Save();
            break;
        case 4:
            Restore();
            break;
        case 6:
            PreviousTurn();
            break;
        case 7:
            RestartGame();
            break;
        case 9:
            state_.StatsMode = 0;
            p_.sv.dialogHost->Show(DialogForm::ScoreStat, 0);
            break;
        // The close request itself waits for a computer turn in progress to end.
        case 11:
            p_.shell.CloseMainWindow();
            break;
        default:
            break;
    }
}

void MenuCommands::Save() {
    Game& g = p_.g;
    p_.window.AnimationStop = true;
    // A Pturn of 0 means no game is in progress. NetSaveFlag is set by the Internet menu's save
    // row just before this call, and it is cleared on both paths, so it only holds while the Save
    // dialog is up.
    if (g.Pturn == 0) {
        Say(kNoGameToSave, mb::OkOnly, "Brivo & Tessik");
        g.NetSaveFlag = VbFalse;
        return;
    }
    p_.sv.dialogHost->Show(DialogForm::Save,
                           MenuCommandsOnline(g) ? save_mode::NetSave : save_mode::Save);
    g.CancelFlag = VbFalse;
    g.NetSaveFlag = VbFalse;
}

void MenuCommands::Restore() {
    p_.g.CancelFlag = VbFalse;
    p_.window.AnimationStop = true;
    const DialogResult r = p_.sv.dialogHost->Show(DialogForm::Save, save_mode::Restore);
    // CancelFlag ends up true only when the dialog restored nothing.
    if (!r.Restored) p_.g.CancelFlag = VbTrue;
}

bool MenuCommands::RecordHoldsGame(int slot) {
    GameStateRecord rec;
    // A record that cannot be read, or that has no player on turn or no players, counts as holding
    // no game.
    return p_.records.ReadRecordAt(SnapshotFile::SavedGames, slot, rec) && rec.Pturn != 0 &&
           rec.NumPlayers != 0;
}

void MenuCommands::PreviousTurn() {
    // Odd and even move counts use separate slots: MoveCounter 7 reads kPreviousOdd and 8 reads
    // kPreviousEven.
    const int slot = p_.g.MoveCounter % 2 != 0 ? save_slot::kPreviousOdd : save_slot::kPreviousEven;
    if (!RecordHoldsGame(slot)) {
        Say(kNoMoveToRestore, mb::Critical, "Previous Turn");
        return;
    }
    p_.records.PreviousTurnRestore();
}

void MenuCommands::RestartGame() {
    Game& g = p_.g;
    if (g.AnimationRunning) {
        p_.window.AnimationStop = true;
        p_.shell.StopAnimation();
    }
    const bool host = IsHost(g);
    // Only a non-host needs the start record here; the host's restart goes through SendSavedGame,
    // which reads the record there.
    if (!host && !RecordHoldsGame(save_slot::kGameStart)) {
        Say(kNoMoveToRestore, mb::Critical, kRestartTitle);
        return;
    }
    auto asked = [&](const char* question) {
        // Without dialogs, the question counts as answered with OK.
        return !p_.sv.dialogs || p_.sv.dialogs->MsgBox(question, mb::OkCancel | mb::Question,
                                                       kRestartTitle) != mb::Cancel;
    };
    if (host) {
        if (!asked("Start the Internet game over from the beginning?")) return;
        // SendSavedGame reads this flag and then loads the start slot instead of asking for a
        // saved game; it clears the flag on every way out.
        state_.NetRestart = true;
    } else if (g.GameStarted) {
        if (!asked("Start this game over from the beginning?")) return;
    } else {
        // A game not yet started in this session is restarted without a question, with only this
        // notice.
        Say("Restarting game from last session.", mb::Information, kRestartTitle);
    }
    g.SaveSlot = save_slot::kGameStart;
    if (host) {
        MenuInternet(5);
        return;
    }
    // GameRestored is set only when the restart succeeded; from then on CardCounter refuses to
    // count.
    if (p_.records.RestartCurrentGame()) g.GameRestored = VbTrue;
}

// ---- Options ----

void MenuCommands::MenuOptions(int item, int value) {
    Game& g = p_.g;
    p_.shell.HideMenuBar();
    try {
        switch (item) {
            case 0:
                p_.sv.dialogHost->Show(DialogForm::Speed);
                break;
            case 1:
                p_.shell.ChangeNoise();
                break;
            case 2:
                // Repeats the gate's test for this row: in an Internet game with another player on
                // turn (Pturn 2 or more), only the message is shown.
                if (!MenuCommandsOnline(g) || g.Pturn < 2) {
                    p_.sv.dialogHost->Show(DialogForm::Options);
                    p_.shell.TakeFontSize();
                } else {
                    Say(gate_text::kWaitYourTurn, mb::Information, gate_text::kWaitYourTurnTitle);
                }
                break;
            case 4:
                Rules();
                break;
            case 5:
                p_.shell.SetupOpponents(false);
                break;
            case 7:
                p_.sv.dialogHost->Show(DialogForm::Custom);
                break;
            case 9:
                p_.shell.SetStretchBackground(false);
                p_.shell.CycleBackground(32);
                break;
            case 10:
                p_.shell.SetStretchBackground(true);
                p_.shell.LoadBackground();
                break;
            case 11:
                AddBackground();
                break;
            case 13:
                // A value of 0 or 1 goes to ChangeDisplay, 2 places the status area, and any other
                // value does nothing.
                if (value == 0 || value == 1)
                    p_.shell.ChangeDisplay(value);
                else if (value == 2)
                    p_.shell.PlaceStatusArea();
                break;
            default:
                break;
        }
    } catch (const std::system_error& e) {
        Say("Here's the problem:\nError " + std::to_string(e.code().value()) + ": " + e.what(),
            mb::Exclamation, "Quorvane");
    } catch (const std::exception& e) {
        Say(std::string("Here's the problem:\nError 5: ") + e.what(), mb::Exclamation, "Quorvane");
    }
}

void MenuCommands::Rules() {
    const DialogResult r = p_.sv.dialogHost->Show(DialogForm::Rules);
    p_.engine.ShowRulesCaption();
    // The caption is refreshed whatever the answer; only changed rules discard the game and deal a
    // new one.
    if (!r.RulesChanged) return;
    p_.g.GameStarted = VbFalse;
    if (p_.sv.window) p_.sv.window->ShowDealButton(false);
    p_.engine.Game_New();
}

void MenuCommands::AddBackground() {
    if (!p_.sv.dialogs) return;
    const std::string folder = JoinPath(p_.g.AppFolder, "backgrounds");
    const std::optional<std::string> chosen = p_.sv.dialogs->ChooseOpenFile(
        "Add Background Picture", folder, "Pictures (*.jpg *.gif *.bmp)");
    // A cancelled chooser adds nothing and says nothing.
    if (!chosen) return;
    if (!IsBackgroundPicture(*chosen)) {
        Say("Only JPG, GIF and BMP pictures can be table backgrounds.", mb::Information,
            "Add Background Picture");
        return;
    }
    if (const auto refused = PictureRefused(*p_.sv.media, *chosen)) {
        Say(*refused, mb::Exclamation, "Add Background");
        return;
    }
    const AddedBackground placed = PlaceAddedBackground(*chosen, folder);
    // An empty file name stops without a message. A copy is made only when PlaceAddedBackground
    // asks for one, and the picture is then shown unstretched.
    if (placed.fileName.empty()) return;
    if (placed.copy && !CopyFileTo(*chosen, JoinPath(folder, placed.fileName))) {
        Say("The picture could not be copied into the backgrounds folder.", mb::Exclamation,
            "Add Background Picture");
        return;
    }
    p_.shell.SetStretchBackground(false);
    p_.shell.ShowBackground(placed.fileName);
}

// ---- Internet ----

void MenuCommands::MenuInternet(int item) {
    Game& g = p_.g;
    p_.shell.HideMenuBar();
    switch (item) {
        case 0:
            p_.shell.SetupInternet();
            break;
        case 1:
            p_.sv.dialogHost->Show(DialogForm::ScoresNet);
            break;
        case 3:
            p_.shell.SetupOpponents(false);
            break;
        case 4:
            // This row needs both a game in progress and an Internet game; NetSaveFlag is raised
            // only for the duration of Save, which clears it again.
            if (g.Pturn != 0 && MenuCommandsOnline(g)) {
                g.NetSaveFlag = VbTrue;
                Save();
            } else {
                Say("There's no Internet game to save!", mb::Information, "Quorvane Online");
            }
            break;
        case 5:
            SendSavedGame();
            break;
        case 7:
            p_.shell.SetupOpponents(true);
            break;
        case 9:
            // The Internet menu's restart and new game rows run the Game menu's rows 7 and 0.
            MenuGame(7);
            break;
        case 10:
            MenuGame(0);
            break;
        default:
            break;
    }
}

void MenuCommands::SendSavedGame() {
    Game& g = p_.g;
    // Both a local game and the set-up-but-unconnected state are refused. NetRestart is cleared on
    // each way out, so a host restart never carries over to a later send.
    if (!MenuCommandsConnected(g)) {
        Say("You have to connect to another player first!", mb::Information, "Quorvane Not Online");
        state_.NetRestart = false;
        return;
    }
    g.NetResume = 1;
    bool restored = false;
    ResumeNote note;
    note.restarted = state_.NetRestart;
    // Without a restart, the player picks a saved game in the Restore dialog, and its secure flag
    // and title go into the note sent with it.
    if (!state_.NetRestart) {
        const DialogResult chosen = p_.sv.dialogHost->Show(DialogForm::Save, save_mode::Restore);
        restored = chosen.Restored;
        note.secure = chosen.SecureSave;
        note.title = g.Msg;  // the restored record's title
    } else {
        g.SaveSlot = save_slot::kGameStart;
        restored = p_.records.RecordToGame(SnapshotFile::SavedGames);
    }
    if (!restored) {
        g.CancelFlag = VbFalse;
        state_.NetRestart = false;
        return;
    }
    state_.NetRestart = false;
    p_.shell.SendRecover(note);
}

// ---- Help ----

void MenuCommands::MenuHelp(int item, int value) {
    p_.shell.HideMenuBar();
    switch (item) {
        case 0:
            p_.sv.dialogHost->ShowHelp("");
            break;
        case 1:
            p_.sv.dialogHost->Show(DialogForm::Tutorial);
            break;
        case 2:
            p_.sv.dialogHost->Show(DialogForm::Tip, static_cast<int>(p_.window.ShowTipsAtStartup));
            break;
        case 3:
            // Peeking does nothing while cards are being dealt.
            if (!p_.g.Dealing) Peek();
            break;
        case 4:
            CardCounter();
            break;
        case 5:
            p_.shell.ShowStatusBar(!p_.shell.StatusBarShown());
            break;
        case 7:
            if (const std::string address = SiteAddress(value); !address.empty())
                if (!p_.shell.OpenWeb(address))
                    Say("Unable to launch default browser", mb::Exclamation, "Quorvane");
            break;
        case 8:
            p_.sv.dialogHost->Show(DialogForm::About);
            break;
        default:
            break;
    }
}

void MenuCommands::CardCounter() {
    const Game& g = p_.g;
    // GameRestored is also set by every peek, so the counter is refused after any peek as well as
    // after a restore or restart.
    if (g.GameRestored) {
        Say("Sorry, I lost count when you restored the game!", mb::Exclamation, "Memory Failure");
        return;
    }
    // Developer mode lifts the Internet-game refusal.
    if (MenuCommandsOnline(g) && !g.DevMode) {
        Say("Count your own cards during a Net game!", mb::Exclamation, "Count by yourself");
        return;
    }
    p_.shell.ShowCounter();
}

void MenuCommands::Peek() {
    Game& g = p_.g;
    // In a local game, when turning a peek off, or with no dialog service, the peek toggles at
    // once without asking.
    if (!MenuCommandsOnline(g) || g.Peeking || !p_.sv.dialogs) return TogglePeek();
    // The question stands while the game goes on behind it: asked during another player's turn,
    // an answer waited for here would hold that turn up on every machine. A Yes peeks if the
    // Internet game is still on and nobody peeks yet.
    const int table = g.NetTable;
    p_.sv.dialogs->ShowBox(
        "Are you sure you want to peek at your opponent's cards? They will be notified!",
        mb::YesNo | mb::Question, "Cheater", [this, table](int answer) {
            Game& g = p_.g;
            if (answer != mb::Yes || !MenuCommandsOnline(g) || g.Peeking || g.Dealing ||
                g.NetTable != table)
                return;
            const HandlerScope handler(p_.window);
            TogglePeek();
        });
}

void MenuCommands::TogglePeek() {
    Game& g = p_.g;
    const bool online = MenuCommandsOnline(g);
    g.Peeking = g.Peeking ? VbFalse : VbTrue;
    BoardPort* board = p_.sv.board;
    auto label = [&](int index, const std::string& text) {
        if (board) board->SetMessage(index, text);
    };
    if (online) {
        SendPeekNotice();
        if (g.Peeking) {
            p_.shell.ShowPeekLabel("\nYou're PEEKING!", true);
            label(0, "Opponent\nALERTED");
        } else {
            label(0, "Opponent has\nbeen informed.");
            // When a peek ends, the label then shows whether the opponent is still peeking.
            const bool theyPeek = p_.oppPeeking();
            p_.shell.ShowPeekLabel(theyPeek ? "\nOpponent is PEEKING!" : "\n", theyPeek);
        }
    } else if (g.Peeking) {
        label(2, "Some people like to watch...\n\nCHEATER");
    } else {
        label(2, "Going Blind?\nWhy should I bother to keep score if you're going to cheat?");
    }
    if (board) board->Peek();
    // Only a local game refreshes a shown card counter.
    if (!online) p_.shell.RefreshCounterIfShown();
    if (online && g.Peeking && p_.sv.sounds)
        p_.sv.sounds->PlaySound(JoinPath(g.AppFolder, "Data/~105.tmp"), false);
    // Any peek, on or off, marks the game so that the card counter stops counting.
    g.GameRestored = VbTrue;
}

// Every other player hears of it: the host tells each of its remotes, a remote tells the host,
// which passes chat and peek lines on to the others.
void MenuCommands::SendPeekNotice() {
    Game& g = p_.g;
    NetPort* net = p_.sv.net;
    if (!net) return;
    const bool peeking = g.Peeking != VbFalse;
    auto send = [&](const std::string& line) {
        if (IsHost(g))
            net->SendNetAll(0, line);
        else
            net->SendNet(1, line);
    };
    // The chat line, numbered with the next chat sequence, goes out first, and the peek line
    // follows after Pause(0.2).
    const int seq = p_.nextChatSeq();
    send(net::ChatLine(seq, PeekNoticeText(peeking, g.PeerVersion)));
    p_.sv.Pause(0.2);
    send(net::PeekLine(peeking));
}
