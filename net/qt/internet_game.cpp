/*
 * Ties the connect dialog, the sockets, the net::NetLink and the notice boxes to the engine's
 * shared Game state g_. SetupInternet runs FrmPlayers, resets the table, starts the link with a
 * SessionConfig, then listens or connects and waits for an opponent. The link reports back through
 * the two callbacks given in the constructor. Carry turns each net::Action into a board, status,
 * chat, dialog or sound call, and Failed queues the failure boxes and cleans up. NetCleanUp puts
 * back the pre-Internet state and returns at once if it is called while it already runs.
 * g_.NetConnected is 0 outside Internet mode and is set to 99 when a connection starts.
 */
#include "net/qt/internet_game.h"

#include <filesystem>

#include "net/chat_effects.h"
#include "net/connection_checks.h"
#include "net/host_notice.h"
#include "net/qt/frm_chat.h"
#include "net/qt/frm_players.h"
#include "net/qt/net_windows.h"
#include "net/socket_failures.h"
#include "net/wire_format.h"
#include "platform/scoped_flag.h"

namespace {

// Returns bare file names, without folders, of regular files only; with the error_code overloads,
// a missing folder gives an empty list rather than an exception.
std::vector<std::string> FilesOf(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.is_regular_file(ec)) out.push_back(e.path().filename().string());
    return out;
}

}  // namespace

// Members are built in declaration order, so g_ can read p_, and link_ takes sockets_ (twice)
// after sockets_ exists. notices_ sends each join answer back through link_.JoinAnswer.
InternetGame::InternetGame(InternetGameParts parts)
    : p_(std::move(parts)),
      g_(p_.engine.g),
      link_(g_, sockets_, sockets_, p_.clock,
            net::LinkWindow{[this](const net::Action& a) { Carry(a); },
                            [this](int peer, net::SocketFault f, const std::string& what,
                                   bool ends) { Failed(peer, f, what, ends); },
                            p_.flowBusy, p_.endGameKey}),
      notices_(p_.engine.sv, [this](int peer, const std::string& name,
                                    bool accept) { link_.JoinAnswer(peer, name, accept); }),
      port_(net::kDefaultNetPort) {
    // The sockets post their events to the link from here on. The destructor clears this, since
    // link_ is destroyed before sockets_.
    sockets_.SetLink(&link_);
}

InternetGame::~InternetGame() {
    sockets_.SetLink(nullptr);
}

// --- Connecting ------------------------------------------------------------------------------

void InternetGame::SetupInternet() {
    // While a game runs, the same menu command offers to end it instead.
    if (g_.NetConnected != 0) {
        AskToEnd();
        return;
    }
    Dialogs& dialogs = *p_.engine.sv.dialogs;
    ShowStatus("", false);
    if (p_.engine.sv.window) p_.engine.sv.window->StopIdleTimer();
    const std::string name = p_.playerName();
    auto chosen = FrmPlayers::Run(name, port_, dialogs, p_.showHelp, p_.window);
    // A cancelled dialog leaves Internet mode off and gives the seats their own players and names
    // back.
    if (!chosen) {
        g_.NetConnected = 0;
        p_.resetNetPlayers();
        p_.showPlayerNames();
        return;
    }
    p_.setPlayerName(chosen->playerName);
    port_ = chosen->port;
    p_.engine.Reset_Table();
    g_.Pturn = 0;
    g_.NetCode = 0;
    // 99 marks a connection under way from here, before the link begins and before the socket
    // exists.
    g_.NetConnected = 99;
    g_.IsHost = chosen->host ? 1 : 0;

    net::SessionConfig config;
    config.host = chosen->host;
    config.playerName = chosen->playerName;
    // The peers' session is given the file names found in the Sounds and Icons folders.
    config.soundFiles = FilesOf(g_.AppFolder + "/Sounds");
    config.iconFiles = FilesOf(g_.AppFolder + "/Icons");
    config.chatSeq = &p_.chatSeq;
    link_.Begin(std::move(config));
    EnterInternetMode(chosen->host, chosen->ownAddresses);

    if (chosen->host) {
        // NetListen has already shown the reason boxes; this general message follows, and the
        // cleanup undoes EnterInternetMode.
        if (!NetListen()) {
            dialogs.MsgBox("Network connection failed.", mb::Exclamation, "Quorvane");
            g_.IsHost = 0;
            NetCleanUp();
            return;
        }
        // A host clears opponent names 1 to 3, so each seat's name comes only from a player who
        // joins.
        for (int k = 1; k <= 3; ++k) g_.Opp[static_cast<size_t>(k)].Name.clear();
    } else {
        NetConnect(chosen->hostAddress);
    }
    // The wait can end with NetConnected set to 0 by a failure handled during it; Connected runs
    // only when an opponent is in and the game is still on.
    if (!link_.WaitForOpponent() || g_.NetConnected == 0) return;
    Connected();
}

// The question stands while the game goes on behind it, as the player may ask it while the game
// waits for the other machines, which would otherwise wait for the answer too. A Yes ends the
// game if it is still on.
void InternetGame::AskToEnd() {
    p_.engine.sv.dialogs->ShowBox("Do you want to end this Quorvane Online Game?", mb::YesNo,
                                  "TERMINATE Quorvane Connection", [this](int answer) {
                                      // An answer that comes after the game has already ended does
                                      // nothing.
                                      if (answer != mb::Yes || g_.NetConnected == 0) return;
                                      SendFarewell();
                                      // While Pturn is not 0, saving is offered before NetCleanUp
                                      // sets Pturn to 0.
                                      if (g_.Pturn != 0) p_.askSaveEndedGame();
                                      NetCleanUp();
                                      g_.IsHost = 0;
                                  });
}

void InternetGame::EnterInternetMode(bool host, const std::vector<std::string>& ownAddresses) {
    // The player's move pause is kept in SavedPause and shortened for net play; NetCleanUp puts it
    // back.
    g_.SavedPause = g_.MovePause;
    g_.MovePause = 0.01f;
    if (p_.engine.sv.window) p_.engine.sv.window->ShowDealButton(false);
    if (p_.windows) {
        if (FrmChat* chat = p_.windows->OpenChat(*this)) {
            // A host's chat opens with its own addresses, for the player to pass on to the
            // remotes.
            if (host) chat->SetHistory(net::OwnAddressText(ownAddresses));
        }
    }
    if (p_.engine.sv.board) p_.engine.sv.board->SetMessage(2, "");
    g_.Peeking = VbFalse;
    p_.engine.ShowRulesCaption();
}

bool InternetGame::NetListen() {
    net::SocketFault fault{};
    std::string what;
    // Listen closes any earlier sockets first; a failure's fault and text choose the boxes shown.
    if (!sockets_.Listen(static_cast<quint16>(port_), &fault, &what)) {
        ShowBoxes(net::ListenFailureBoxes(fault, port_, what));
        return false;
    }
    if (p_.engine.sv.board) {
        p_.engine.sv.board->SetMessage(1, "");
        p_.engine.sv.board->SetMessage(2, "");
    }
    ShowStatus("Give your IP address to the player(s)\nwaiting to connect to your game.", true);
    if (p_.engine.sv.sounds) p_.engine.sv.sounds->Beep();
    return true;
}

void InternetGame::NetConnect(const std::string& address) {
    hostAddress_ = address;
    // The connection is made in the background; its result reaches the link later as an event.
    sockets_.Connect(QString::fromStdString(address), static_cast<quint16>(port_));
    ShowStatus("Waiting for Host confirmation...\n", true);
}

// The first peer is in: an older peer's game is dealt at once; a newer one starts through the
// layout and the host's new game.
void InternetGame::Connected() {
    // The move file is closed for the Internet game; movesSuspended_ makes NetCleanUp reopen it
    // only if it was open here.
    if (g_.TempMovesOpen && p_.moveFile) {
        p_.moveFile(false);
        movesSuspended_ = true;
    }
    if (g_.PeerVersion <= "74") {
        p_.engine.SetUp();
        if (g_.NetConnected != 0) p_.engine.GoDeal();
    }
}

// --- Ending ----------------------------------------------------------------------------------

void InternetGame::SendFarewell() {
    // The farewell is a chat line saying the player quit, followed by GO; a host sends it to every
    // peer, and a remote sends it to place 0, its connection to the host.
    if (!link_.Running()) return;
    const std::string name = p_.playerName();
    const std::string line = net::ChatLine(p_.chatSeq.Next(), name + " Quit!^");
    if (g_.IsHost == 1) {
        link_.SendNetAll(0, line);
        link_.SendNetAll(0, net::BareLine(net::GO));
    } else {
        link_.SendNet(0, line);
        link_.SendNet(0, net::BareLine(net::GO));
    }
}

void InternetGame::SignOff() {
    SendFarewell();
    // The link ends only after the farewell lines have been written.
    link_.End();
    g_.NetConnected = 0;
}

void InternetGame::NetCleanUp() {
    if (cleaning_) return;
    // cleaning_ stays raised until this call returns, so a nested call returns at once.
    const auto cleaning = RaiseWhile(cleaning_);
    link_.End();
    BoardPort* board = p_.engine.sv.board;
    ShowStatus("", false);
    // When SavedPause is 0, no pause was saved, so the current one is kept.
    g_.MovePause = g_.SavedPause != 0 ? g_.SavedPause : g_.MovePause;
    g_.NetConnected = 0;
    g_.SavedPause = 0;
    if (p_.windows) {
        // The emoticon and peek label are emptied before the chat window closes.
        p_.windows->ApplyChat({net::act::Emoticon{""}, net::act::PeekLabel{""}});
        p_.windows->CloseChat();
        p_.windows->netCommentFile().clear();
    }
    p_.resetNetPlayers();
    // The status bar names the seats' own players again, not the ones who played here.
    if (p_.engine.sv.status) p_.engine.sv.status->StatusBar_Clear();
    g_.PeerVersion.clear();
    if (board)
        for (int i = 0; i <= 2; ++i) board->SetMessage(i, "");
    g_.Peeking = VbFalse;
    g_.NetSessionGames = g_.NetSessionWins = g_.NetSessionMargin = 0;
    if (p_.engine.sv.window) p_.engine.sv.window->ShowDealButton(false);
    g_.NumberCards = VbFalse;
    if (movesSuspended_) {
        movesSuspended_ = false;
        p_.moveFile(true);
    }
    p_.engine.ShowRulesCaption();
    g_.HostPlayerName = "Brivo";
    g_.Pturn = 0;
    g_.MoveCounter = 0;
    g_.NetSeats = {};
    // A game given to resume that was never taken up ends with this Internet game.
    g_.NetResume = 0;
    if (board) board->EnableHumanPiles(false, 1, 10);
    p_.engine.MenuNotNowMsg(2);
}

void InternetGame::NetNewGame() {
    // Only a host with a running link starts a game.
    if (!link_.Running() || g_.IsHost != 1) return;
    link_.NewLayout();
    p_.showPlayerNames();
    ShowStatus(net::HostRulesNotice(g_.NumPlayers, g_.NumCenters), true);
    // Waits until NetCode is LO and at least NumPlayers answers are in, or GO arrives, or the game
    // ends. For example, with NumPlayers 3, two LO answers keep it waiting. A WaitNet that returns
    // false stops the wait.
    while (!(g_.NetCode == net::LO && g_.NetAnswers >= g_.NumPlayers) && g_.NetCode != net::GO &&
           g_.NetConnected != 0)
        if (!link_.WaitNet(0)) break;
}

// --- The chat's way to the peers ------------------------------------------------------------

ChatContext InternetGame::Context() const {
    return {p_.playerName(), g_.Opp[1].Name, g_.PeerVersion, g_.NetConnected};
}

bool InternetGame::SendChat(const std::string& line) {
    // Returns false when no link runs, so the chat knows the line was not sent.
    if (!link_.Running()) return false;
    if (g_.IsHost == 1)
        link_.SendNetAll(0, line);
    else
        link_.SendNet(0, line);
    return true;
}

void InternetGame::AvatarSlap() {
    p_.avatarSlap();
}

// --- What the peers' lines ask of the window --------------------------------------------------

void InternetGame::ShowBoxes(const std::vector<net::act::Box>& boxes) {
    for (const auto& b : boxes) p_.engine.sv.dialogs->MsgBox(b.text, b.style, b.title);
}

void InternetGame::ShowStatus(const std::string& text, bool visible) {
    p_.statusMsg(text, visible);
}

void InternetGame::Failed(int peer, net::SocketFault fault, const std::string& what, bool ends) {
    (void)peer;
    if (!ends) return;  // one remote's trouble is told as that player leaving
    for (const auto& b : net::SocketFailureBoxes(fault, g_.IsHost == 1, what)) notices_.Add(b);
    if (fault == net::SocketFault::Refused) g_.IsHost = 9;
    // The boxes queued above are answered first, in AskSaveEndedGame, and saving comes before the
    // cleanup clears the table.
    if (g_.Pturn != 0) AskSaveEndedGame();
    NetCleanUp();
}

void InternetGame::AskSaveEndedGame() {
    // The game that ended is still on the table while the player reads why, and is offered to
    // be saved after that.
    notices_.WaitAnswered();
    p_.askSaveEndedGame();
}

void InternetGame::Carry(const net::Action& a) {
    using namespace net::act;
    Engine& e = p_.engine;
    BoardPort* board = e.sv.board;
    // Chat effects go to the chat windows when these exist; without them, the action goes on to
    // the checks below.
    if (p_.windows && IsChatEffect(a)) {
        p_.windows->ApplyChat({a});
    } else if (const auto* l = std::get_if<Label>(&a)) {
        if (board) board->SetMessage(l->index, l->text);
    } else if (const auto* s = std::get_if<net::act::Status>(&a)) {
        ShowStatus(s->text, s->visible);
    } else if (const auto* panel = std::get_if<StatusPanel>(&a)) {
        if (e.sv.status) e.sv.status->SetPanelText(panel->panel, panel->text);
    } else if (const auto* b = std::get_if<Box>(&a)) {
        notices_.Add(*b);
    } else if (std::holds_alternative<Beep>(a)) {
        if (e.sv.sounds) e.sv.sounds->Beep();
    } else if (const auto* d = std::get_if<DataSound>(&a)) {
        if (e.sv.sounds)
            e.sv.sounds->PlaySound(g_.AppFolder + "/Data/~" + std::to_string(d->id) + ".tmp",
                                   false);
    } else if (std::holds_alternative<TableReset>(a)) {
        // A player left or the game was ended: the status bar keeps no figures of that game.
        e.Reset_Table();
        if (e.sv.status) e.sv.status->StatusBar_Clear();
    } else if (std::holds_alternative<Layout>(a) || std::holds_alternative<OlderPeerGame>(a) ||
               std::holds_alternative<Restore>(a)) {
        // The board layout is rebuilt only when the player or center count differs from the
        // previous one.
        if (board && (g_.PrevPlayers != g_.NumPlayers || g_.PrevCenters != g_.NumCenters))
            board->SetupLayout(g_.PrevPlayers, g_.PrevCenters);
        // The game the host gives again lies on the table with its side piles' depth shapes,
        // before the player takes it with Deal.
        if (std::holds_alternative<Restore>(a) && e.sv.window) e.sv.window->ShowSideStack(true);
        if (board) board->DrawTable();
    } else if (std::holds_alternative<EndInternetGame>(a)) {
        NetCleanUp();
    } else if (const auto* ask = std::get_if<AskJoin>(&a)) {
        // The join question waits in the notice boxes; its answer goes back through the callback
        // given to notices_ in the constructor.
        notices_.AskJoin(ask->peer, ask->name);
    } else if (std::holds_alternative<net::act::AskSaveEndedGame>(a)) {
        AskSaveEndedGame();
    } else if (const auto* av = std::get_if<LoadNetAvatar>(&a)) {
        p_.loadNetAvatar(av->opp);
    } else if (std::holds_alternative<ShowPlayerNames>(a)) {
        // The seats have their players' names now: the status bar names them too.
        p_.showPlayerNames();
        if (e.sv.status) e.sv.status->StatusBar_Clear();
    } else if (std::holds_alternative<ShowRulesCaption>(a)) {
        e.ShowRulesCaption();
    } else if (std::holds_alternative<ShowHostRules>(a)) {
        ShowStatus(net::HostRulesNotice(g_.NumPlayers, g_.NumCenters), true);
        const std::string rules = net::HostRulesList(g_);
        // The rules label is set only when the host's rules list is not empty.
        if (board && !rules.empty()) board->SetMessage(1, net::HostRulesLabel(rules));
    } else if (const auto* piles = std::get_if<HumanPiles>(&a)) {
        if (board) board->EnableHumanPiles(piles->enabled, 1, 10);
    } else if (const auto* deal = std::get_if<DealButton>(&a)) {
        if (e.sv.window) e.sv.window->ShowDealButton(deal->visible);
    } else if (std::holds_alternative<NumberCardsOnly>(a)) {
        p_.numberCardsOnly();
    }
}
