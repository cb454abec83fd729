// The Internet game put together with the main window: its link becomes the game's network port,
// the connection command opens through the dialog host, and the peers' lines reach the table,
// the status notice and the chat window.
#include <QPushButton>

#include "board/qt/board_shell.h"
#include "board/qt/card_looks_setup.h"
#include "board/qt/cls_dll.h"
#include "board/qt/qt_board.h"
#include "engine/personality.h"
#include "mainwindow/change_person.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/key_tables.h"
#include "mainwindow/qt/app_root.h"
#include "mainwindow/qt/avatar_remarks.h"
#include "mainwindow/qt/main_window_keys.h"
#include "net/net_opponents.h"
#include "net/number_cards.h"
#include "net/qt/internet_game.h"
#include "net/qt/net_windows.h"
#include "platform/qt/standing_window.h"
#include "records/profiles.h"
#include "records/qt/records_windows.h"

bool AppRoot::FlowWaits() {
    // Only an Internet game has other machines waiting on this one's flow; a window waited for
    // above the flow holds it already.
    return game_.NetConnected != 0 && (pump_.Pumping() || internet_->link().Waiting()) &&
           !WaitedForWindowOpen();
}

// Snapshot of the flow's flags. A game field counts as set whenever it differs from VbFalse, and
// the last three come from the Internet link's queue state.
AppRoot::FlowMarks AppRoot::Marks() const {
    FlowMarks m;
    m.computerBusy = game_.ComputerBusy != VbFalse;
    m.playRunning = game_.PlayRunning != VbFalse;
    m.dealing = game_.Dealing != VbFalse;
    m.flipping = game_.FlipInProgress != VbFalse;
    m.handlers = state_.HandlerDepth;
    m.pumping = pump_.Pumping();
    m.waiting = internet_->link().Waiting();
    m.handling = internet_->link().Handling();
    m.linesQueued = internet_->link().LinesQueued();
    return m;
}

// The parts take netWindows_ as it is when this runs, so the net windows must already be composed
// for the game to reach them. NetPlayPort is built on the game's link, so it follows internet_.
// services_.net then points at that port.
void AppRoot::ComposeInternetGame() {
    InternetGameParts p{engine_, chatSeq_, clock_};
    // The command that ends a game is the first row of the Internet menu.
    p.endGameKey = MenuRowKey(menu::kInternet, 0);
    p.windows = netWindows_.get();
    p.window = &window_;
    p.playerName = [this] { return game_.PlayerName; };
    // The new name goes into the game and into the Label9 caption together, and ApplyWidgets shows
    // it at once.
    p.setPlayerName = [this](const std::string& name) {
        game_.PlayerName = name;
        board_->layout.Ctl("Label9", 3).Caption = name;
        board_->ApplyWidgets();
    };
    p.statusMsg = [this](const std::string& text, bool visible) {
        board_->board->SetStatusNotice(text, visible);
    };
    p.showHelp = [this](const std::string& topic) {
        if (keys_) keys_->ShowHelp(topic);
    };
    p.showPlayerNames = [this] { ShowPlayerNames(); };
    p.moveFile = [this](bool open) { records_.TempMovesFile(open); };
    // The flow counts as busy while the computer is thinking or while any handler is still on the
    // stack (depth above 0).
    p.flowBusy = [this] { return game_.ComputerBusy != VbFalse || state_.HandlerDepth > 0; };
    p.avatarSlap = [this] {
        if (avatarRemarks_) avatarRemarks_->AvatarSlap();
    };
    p.resetNetPlayers = [this] {
        ResetNetPlayers(game_, records_.Profile().PlayerPrefs.Seats, board_->board.get());
        ChangePerson(game_, board_->layout);
        ShowPlayerNames();
    };
    // Only opponents 1 to 3 load an avatar, and the seat is read at the index equal to the
    // opponent number. Opponent 2, for example, reads Seats[2]; 0 or 4 return at once.
    p.loadNetAvatar = [this](int opp) {
        if (opp < 1 || opp > 3) return;
        const SeatRecord& seat = records_.Profile().PlayerPrefs.Seats[static_cast<size_t>(opp)];
        LoadNetAvatar(game_, opp, SeatAvatar(game_.AppFolder, seat));
    };
    // The save dialog opens in its network save mode when the player agrees to save.
    p.askSaveEndedGame = [this] {
        AskSaveEndedGame(game_, services_,
                         [this] { dialogHost_.Show(DialogForm::Save, save_mode::NetSave); });
    };
    // Returns when the switch to number cards does not happen. Otherwise the card looks are
    // reapplied from the installed decks, any message they produce is shown, and the table is
    // redrawn.
    p.numberCardsOnly = [this] {
        if (!net::SwitchToNumberCards(looks_.FaceDeck, dialogs_)) return;
        ClsDll decks = ClsDll::Installed();
        std::string told;
        ApplyCardLooks(looks_, board_->pictures, decks, told);
        if (!told.empty()) dialogs_.MsgBox(told, mb::Exclamation, kCardDecksTitle);
        board_->board->DrawTable();
    };
    internet_ = std::make_unique<InternetGame>(std::move(p));
    netPlay_ = std::make_unique<NetPlayPort>(game_, services_, computer_, internet_->link());
    // The chat window's send button, Command1, follows the turn state. Nothing happens when the
    // net windows, the chat window or the button are missing.
    netPlay_->turns.enableChatSend = [this](bool enabled) {
        FrmChat* chat = netWindows_ ? netWindows_->chat() : nullptr;
        if (auto* send = chat ? chat->findChild<QPushButton*>("Command1") : nullptr)
            send->setEnabled(enabled);
    };
    // Nothing of the program itself marks a replayed play; the measurements' machines do.
    netPlay_->turns.replayed = [] {};
    services_.net = netPlay_.get();
    // The dialog's arguments are ignored. The result is cancelled when SetupInternet left no
    // connection, so the caller sees a cancel for a failed or abandoned connection.
    dialogHost_.Register(DialogForm::Players, [this](int, const std::string&) {
        internet_->SetupInternet();
        DialogResult r;
        r.CancelFlag = game_.NetConnected == 0;
        return r;
    });
}
