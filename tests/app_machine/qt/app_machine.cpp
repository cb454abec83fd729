#include "tests/app_machine/qt/app_machine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "board/qt/board_shell.h"
#include "board/qt/table_view.h"
#include "board/table_layout.h"
#include "engine/engine.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/qt/app_root.h"
#include "mainwindow/qt/frm_menu.h"
#include "mainwindow/qt/menu_bar_panel.h"
#include "net/net_avatars.h"
#include "platform/file_util.h"
#include "tests/support/position_digest.h"
#include "tests/support/side_bands.h"

namespace {

constexpr int kTickMs = 15;
constexpr int kInternetMenu = 3;
// A player's pace: a move some time after the last, as the table has shown it, and the first
// move of a turn some time after the turn came round.
constexpr int kMoveGapMs = 60;
constexpr int kTurnLookMs = 300;
constexpr int kOfflineMs = 500;
// What an item of the menus or keys opened shows within this time, or it opened nothing.
constexpr int kItemShowsMs = 500;
// An item left open holds the game up when the player's own turn has not come this long after.
constexpr int kHeldUpMs = 60000;
// Lines queued while the program rests are left there when they stay through this many ticks
// at rest and this long: the idle drain, asked to take them, runs before the next tick.
constexpr int kQueuedAtRestTicks = 5;
constexpr int kQueuedAtRestMs = 250;
// The game given again is played on for this many turns before the host ends it.
constexpr int kTurnsAfterResume = 3;

std::string Hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

qint64 Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The game's own question at a stalemate, which the player answers whatever else stands.
bool IsStalemateQuestion(const QWidget& w) {
    const auto* box = qobject_cast<const QMessageBox*>(&w);
    return box && box->text().contains("Reshuffle cards and continue");
}

QWidget* MainWindowOf() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->findChild<TableView*>() && w->isVisible()) return w;
    return nullptr;
}

template <typename T>
T* AppMachineShown(const char* name = nullptr) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (T* w : top->findChildren<T*>())
            if (w->isVisible() && (!name || w->objectName() == name)) return w;
        if (auto* self = qobject_cast<T*>(top);
            self && self->isVisible() && (!name || self->objectName() == name))
            return self;
    }
    return nullptr;
}

// The status notice that names the player a long wait is held up by and the key that ends the
// game; empty while there is none.
std::string WaitNotice() {
    QWidget* main = MainWindowOf();
    auto* notice = main ? main->findChild<QLabel*>("StatusMsg") : nullptr;
    if (!notice || !notice->isVisible() || !notice->text().contains("END Internet Game ("))
        return "";
    return notice->text().toStdString();
}

// Where a person presses a button: an option button or a check box on its mark, as its caption
// fills only part of a wide one and a press beside the caption misses it.
QPoint PressPoint(const QAbstractButton& button) {
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    if (!radio && !qobject_cast<const QCheckBox*>(&button)) return button.rect().center();
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                         &option, &button)
        .center();
}

// Each player's side pile as the table shows it, by the copy's own seats: its cards, and the
// depth shapes drawn behind its top card.
std::string SidePilesText(const TableLayout& layout, const Game& G) {
    std::string text;
    for (int local = 1; local <= G.NumPlayers; ++local) {
        const int side =
            local == 1 ? G.HumanSideCount
                       : (G.WorkingOpp == local - 1 ? G.CurSideCount : G.Opp[local - 1].SideCount);
        int shapes = 0;
        for (int s = 25 * local - 24; s <= 25 * local; ++s)
            shapes += layout.Form().IsLoaded("Stack", s) && layout.Ctl("Stack", s).Visible;
        text += " side " + std::to_string(side) + " shapes " + std::to_string(shapes);
    }
    return text;
}

}  // namespace

AppMachine::AppMachine(MachineSetup setup, AppRoot& root)
    : s_(std::move(setup)), root_(root), fit_(s_.folder, root) {
    root_.WatchTurns([this](TurnMoment moment) { AtTurn(moment); });
}

// The program folder is there: the picture kept for an opponent, as Internet Players Setup keeps
// it, goes in before the player connects.
void AppMachine::Started() {
    started_ = true;
    const size_t colon = s_.keptAvatar.find(':');
    if (colon == std::string::npos) return;
    std::string error;
    if (!SaveNetAvatar(g().AppFolder, s_.name, s_.keptAvatar.substr(0, colon),
                       s_.keptAvatar.substr(colon + 1), "", &error))
        Note("steps", "picture not kept: " + error);
}

const Game& AppMachine::g() const {
    return root_.game();
}

// The main window as the player sees it, saved once under `name` in the machine's folder.
void AppMachine::Shot(const char* name) const {
    const std::string path = JoinPath(s_.folder, std::string(name) + ".png");
    if (QWidget* main = MainWindowOf(); main && !std::filesystem::exists(path))
        main->grab().save(QString::fromStdString(path));
}

void AppMachine::Note(const char* file, const std::string& text) const {
    std::ofstream(JoinPath(s_.folder, file), std::ios::app) << text << "\n";
}

void AppMachine::Begin() {
    QTimer::singleShot(kTickMs, this, [this] { Tick(); });
}

// Each tick is a timer of its own, so that ticks go on inside the waits the program runs from a
// press made by an earlier tick, as a person's clicks go on while the program waits: a message
// box raised there is answered, and the player's next turn is played.
void AppMachine::Tick() {
    QTimer::singleShot(kTickMs, this, [this] { Tick(); });
    CheckRest();
    WatchBands();
    Poll();
    if (started_) fit_.Look();
    if (s_.openAll && started_ && TendItem()) return;
    if (ChooseFromPopup()) return;
    // A tick that runs while the player is still choosing a row of the menus (the pointer's
    // moves there let the program run) answers a box but takes no step: a step taken there would
    // come between the choice and the command it was made for.
    if (QWidget* modal = QApplication::activeModalWidget())
        AnswerModal(modal);
    else if (started_ && step_ != Step::Done && !choosing_)
        Act();
    if (step_ != noted_) {
        noted_ = step_;
        Note("steps", "step " + std::to_string(static_cast<int>(step_)) + " games " +
                          std::to_string(games_) + " connected " +
                          std::to_string(g().NetConnected));
    }
}

// --- What the player reads ---------------------------------------------------------------------

void AppMachine::Poll() {
    // The table as it was last shown stays noted while the window closes.
    QWidget* main = MainWindowOf();
    if (!main || Now() < nextTableNote_) return;
    nextTableNote_ = Now() + 500;
    // A text the note names has been checked for lying on another.
    if (started_) fit_.Look();
    std::string text;
    for (QLabel* l : main->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            text += l->objectName().toStdString() + ": " + l->text().toStdString() + "\n";
    // The captions painted on the hold frames, which name their players.
    for (const auto& [key, c] : root_.tableLayout().Form().Controls)
        if (key.rfind("Label3_", 0) == 0 && c.Visible && !c.Caption.empty())
            text += key + ": " + c.Caption + "\n";
    // The picture in the avatar box, which shows a player too.
    text += "avatar: " + root_.Board().board->AvatarShown() + "\n";
    WriteFileAtomically(JoinPath(s_.folder, "table"), text, nullptr);
}

// The table is noted inside the program at the very moment a turn begins or the game ends: a
// note taken at a later tick could find the turn's first move made already, when the copy has
// waited for the processor while another copy played on.
void AppMachine::AtTurn(TurnMoment moment) {
    const Game& G = g();
    if (step_ != Step::Playing || G.NetConnected == 0) return;
    const bool remote = G.IsHost == 0;
    switch (moment) {
        case TurnMoment::Resumed:
            // The game given again is on the table: the host's restored one, a remote's taken.
            Note("digests", "resumed " + Hex(TextDigest(TurnStartText(G, remote))));
            Shot("resumed");
            Note("positions", "resumed " + TurnStartText(G, remote));
            Note("sidepiles", "resumed" + SidePilesText(root_.tableLayout(), G));
            resumeShots_ = 3;
            resumedGame_ = true;
            lastTurn_ = G.Pturn;
            return;
        case TurnMoment::GameOver:
            if (lastTurn_ != 0) GameEnded();
            return;
        case TurnMoment::Dealt:
            // A new game's turns are counted from its first, however it was dealt.
            turnEnds_ = 0;
            ++dealt_;
            resumedGame_ = false;
            [[fallthrough]];
        case TurnMoment::Passed:
            if (G.Pturn >= 1 && G.Pturn <= G.NumPlayers) TurnBegun(TurnStartText(G, remote));
            return;
    }
}

void AppMachine::TurnBegun(const std::string& table) {
    lastTurn_ = g().Pturn;
    if (resumeShots_ > 0 && --resumeShots_ == 0) Shot("after_resume");
    // The player looks at the new turn's table before the first move.
    nextMove_ = Now() + kTurnLookMs + qint64{1000} * s_.think;
    ++turnEnds_;
    if (lastTurn_ == 1) ++ownTurnsAll_;
    if (turnEnds_ >= 2) ++(lastTurn_ == 1 ? ownTurns_ : otherTurns_);
    Note("digests", std::to_string(turnEnds_) + " " + Hex(TextDigest(table)));
    Note("positions", std::to_string(turnEnds_) + " " + table);
}

// The game's end: nobody on turn, the winner's side pile empty.
void AppMachine::GameEnded() {
    const Game& G = g();
    int winner = 0, margin = 0;
    for (int local = 1; local <= G.NumPlayers; ++local) {
        const int side =
            local == 1 ? G.HumanSideCount
                       : (G.WorkingOpp == local - 1 ? G.CurSideCount : G.Opp[local - 1].SideCount);
        if (side == 0)
            winner = HostNumberOf(G, local, G.IsHost == 0);
        else
            margin += side;
    }
    Note("outcome", "won " + std::to_string(winner) + " margin " + std::to_string(margin));
    ++games_;
    lastTurn_ = 0;
    step_ = Step::GameOver;
}

// The Internet game is over for this player once the table has stayed out of it for a while:
// the program passes through it for a moment while a new game begins.
bool AppMachine::Disconnected() {
    if (g().NetConnected != 0) {
        offSince_ = 0;
        return false;
    }
    if (offSince_ == 0) offSince_ = Now();
    return Now() - offSince_ >= kOfflineMs;
}

bool AppMachine::Idle() const {
    const Game& G = g();
    return G.NetConnected != 0 && !G.ComputerBusy && !G.PlayRunning && !G.Dealing &&
           G.Dragging == 0 && G.NetResume == 0 && !G.FlipInProgress;
}

// The player's own turn has been handed over whole, as the player sees it: the turn logged, the
// program at rest, no move of the player's still being answered, and the player's cards taking a
// press (the hand refilled first). A command chosen now runs on this turn: it cannot pass before
// the player's own discard. A turn still being handed over may yet end the game or give it
// again, and what a command gave on it would not be what every copy logged.
bool AppMachine::OwnTurnOpen() const {
    const Game& G = g();
    if (G.Pturn != 1 || G.Pturn != lastTurn_ || !Idle() || dragTurn_ == turnEnds_) return false;
    const TableLayout& table = root_.tableLayout();
    for (int s = kSideSlot; s <= kLastHoldSlot; ++s)
        if (table.Form().IsLoaded("Picture7", s) && table.Ctl("Picture7", s).Enabled) return true;
    return false;
}

// --- Message boxes and dialogs, answered as a player does -----------------------------------

// A host that waits for more than one player, or plays by other rules, lays out its table in
// Host Setup before anything else.
bool AppMachine::NeedsTable() const {
    return s_.host && (s_.players > 2 || s_.side != 0);
}

// The window the setup names stays open, as a player reading it leaves it, until the test lets
// it go; the first one only.
bool AppMachine::Held(QWidget& modal) {
    // With an early command, what that command opens.
    if (s_.hold.empty() || released_ || (s_.early && !early_)) return false;
    // The window that lays out the table comes first, answered: the ticks running inside its
    // own choice may choose the early command while it is opening.
    if (NeedsTable() && !tableAnswered_) return false;
    auto* box = qobject_cast<QMessageBox*>(&modal);
    const std::string text = box ? box->text().toStdString() : modal.objectName().toStdString();
    if (text.find(s_.hold) == std::string::npos) return false;
    if (std::filesystem::exists(JoinPath(s_.folder, "release"))) {
        released_ = true;
        return false;
    }
    // A box whose text changes while it stands open is noted again as it reads now.
    if (text != heldText_) Note("steps", "held " + text);
    heldText_ = text;
    if (!held_) {
        // The table and the box as the player sees them, to be looked at.
        Shot("held");
        modal.grab().save(QString::fromStdString(JoinPath(s_.folder, "held_box.png")));
    }
    held_ = true;
    return true;
}

bool AppMachine::AnswerModal(QWidget* modal) {
    fit_.LookAtModal(*modal);
    if (Held(*modal)) return true;
    // What the player opened stands until its own turn.
    if (itemOpen_ &&
        std::find(itemWindows_.begin(), itemWindows_.end(), modal) != itemWindows_.end())
        return true;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        AnswerBox(*box);
    } else if (modal->objectName() == "frmWelcome") {
        if (auto* combo = modal->findChild<QComboBox*>("Combo1"))
            combo->setEditText(QString::fromStdString(s_.name));
        Press(modal->findChild<QAbstractButton*>("Command1"));
    } else if (modal->objectName() == "frmPlayers") {
        Note("steps", "connection dialog");
        dialogSeen_ = true;
        if (step_ == Step::LocalConnect) {
            step_ = Step::LocalDeal;
            Press(modal->findChild<QAbstractButton*>("CmdCancel"));
        } else {
            FillConnection(*modal);
        }
    } else if (modal->objectName() == "frmRulesNET") {
        // The host's rules first (their window is answered by the ticks that run inside it),
        // then its table for the number of players it waits for.
        if (s_.side != 0 && !rulesSet_) {
            rulesSet_ = true;
            Press(modal->findChild<QAbstractButton*>("cmdRules"));
        }
        // In the game's Host Setup, the players it names; two again take the other centers.
        const int players = setUp_ ? s_.setupPlayers : s_.players;
        Press(modal->findChild<QRadioButton*>(
            QString("Option1_%1").arg(std::clamp(players - 2, 0, 2))));
        if (setUp_ && players == 2 && g().NumPlayers == 2)
            Press(modal->findChild<QRadioButton*>(
                QString("optCenters_%1").arg(g().NumCenters == 3 ? 1 : 0)));
        Press(modal->findChild<QAbstractButton*>("cmdDone"));
        if (tableSet_) tableAnswered_ = true;
    } else if (modal->objectName() == "frmRules") {
        const int option = s_.side == 26 ? 1 : s_.side == 15 ? 2 : s_.side == 10 ? 3 : 0;
        Press(modal->findChild<QRadioButton*>(QString("optSide_%1").arg(option)));
        Press(modal->findChild<QAbstractButton*>("cmdSave"));
    } else if (modal->objectName() == "frmMultiNET") {
        ChooseCompetition(*modal);
    } else if (modal->objectName() == "frmSave") {
        ChooseSlot(*modal);
    } else {
        Note("boxes", "[window " + modal->objectName().toStdString() + "]");
        return false;
    }
    return true;
}

// Yes and OK go on with what was asked (a joiner accepted, the game ended, the game restarted);
// an ended game is not saved, and the joiner the setup names is refused.
void AppMachine::AnswerBox(QMessageBox& box) {
    const std::string text = box.text().toStdString();
    Note("boxes", "[" + box.windowTitle().toStdString() + "] " + text);
    Note("positions", "box " + PositionText(g(), g().IsHost == 0));
    if (AnswerStalemate(box)) return;
    QAbstractButton* button = box.button(QMessageBox::Yes);
    const bool refused =
        !s_.refuse.empty() && text.rfind(s_.refuse + " has requested to join", 0) == 0;
    if ((refused || text.find("save") != std::string::npos) && box.button(QMessageBox::No))
        button = box.button(QMessageBox::No);
    if (!button) button = box.button(QMessageBox::Ok);
    if (!button) button = box.defaultButton();
    if (!button && !box.buttons().isEmpty()) button = box.buttons().front();
    Press(button);
}

void AppMachine::FillConnection(QWidget& dialog) {
    Press(dialog.findChild<QRadioButton*>(s_.host ? "Option1" : "Option2"));
    if (auto* name = dialog.findChild<QLineEdit*>("txtPlayerName"))
        name->setText(QString::fromStdString(s_.name));
    if (auto* port = dialog.findChild<QLineEdit*>("Text3")) port->setText(QString::number(s_.port));
    if (auto* address = dialog.findChild<QLineEdit*>("Text2"); address && !s_.host)
        address->setText("127.0.0.1");
    Press(dialog.findChild<QAbstractButton*>("cmdConnect"));
}

// Internet Players Setup: the competition's option, its name typed in, and Done.
void AppMachine::ChooseCompetition(QWidget& dialog) {
    Press(dialog.findChild<QRadioButton*>("optNetScore_1"));
    auto* combo = dialog.findChild<QComboBox*>("Combo1");
    if (combo && combo->lineEdit()) {
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QString::fromStdString(s_.competition));
    }
    if (auto* label = dialog.findChild<QLabel*>("lblScoreFile"))
        Note("scorefile", label->text().toStdString());
    Press(dialog.findChild<QAbstractButton*>("cmdDone"));
}

// The first slot: the game is saved there, and restored from there.
void AppMachine::ChooseSlot(QWidget& dialog) {
    auto* slot = dialog.findChild<QLineEdit*>("Text1_1");
    if (slot) QTest::mouseClick(slot, Qt::LeftButton);
    auto* button = dialog.findChild<QAbstractButton*>("cmdSave");
    // The position saved, to be compared with the one the game is given again with.
    if (button && button->text() != "Restore")
        Note("saved", Hex(TextDigest(TurnStartText(g(), g().IsHost == 0))));
    Press(button);
}

// The chat window's line typed and its Send button pressed.
bool AppMachine::SendChat() {
    auto* chat = AppMachineShown<QWidget>("frmChat");
    auto* line = chat ? chat->findChild<QLineEdit*>("Text2") : nullptr;
    auto* send = chat ? chat->findChild<QAbstractButton*>("Command1") : nullptr;
    if (!line || !send || !send->isEnabled()) return false;
    QTest::keyClicks(line, QString::fromStdString(s_.chat));
    Press(send);
    Note("steps", "chat sent");
    return true;
}

// What the setup names, opened as a person does while another player is on turn.
void AppMachine::OpenOnTheirTurn() {
    opened_ = true;
    Note("steps", "open " + s_.open + " at turn " + std::to_string(turnEnds_));
    int menu = 0, row = 0;
    if (std::sscanf(s_.open.c_str(), "menu %d %d", &menu, &row) == 2) {
        opened_ = MenuCommand(menu, row);
        return;
    }
    if (s_.open.rfind("key ", 0) == 0) {
        if (QWidget* main = MainWindowOf())
            QTest::keySequence(main, QKeySequence(QString::fromStdString(s_.open.substr(4))));
        return;
    }
    // The chat's title takes a right press: its pop-up offers Start and Stop Logging.
    auto* chat = AppMachineShown<QWidget>("frmChat");
    auto* title = chat ? chat->findChild<QLabel*>("Label1") : nullptr;
    if (s_.open != "logging" || !title) return;
    QTest::mouseClick(title, Qt::RightButton);
}

// The chat title's pop-up, open: its Start Logging row is chosen, unless the setup holds the
// pop-up itself open.
bool AppMachine::ChooseFromPopup() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || menu->objectName() != "Chat") return false;
    if (Held(*menu)) return true;
    for (QAction* action : menu->actions())
        if (action->text() == "Start Logging")
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

// The player holds its turn until the test says go.
bool AppMachine::AwaitingGo() {
    if (!s_.awaitGo || turnEnds_ < 2 || g().Pturn != 1 || g().Pturn != lastTurn_) return false;
    if (std::filesystem::exists(JoinPath(s_.folder, "go"))) return false;
    if (!awaited_) Note("steps", "awaiting go at turn " + std::to_string(turnEnds_));
    awaited_ = true;
    return true;
}

void AppMachine::Press(QAbstractButton* button) {
    if (button && button->isVisible() && button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton, {}, PressPoint(*button));
}

// --- The player's steps ------------------------------------------------------------------------

// The drawn menu as a person opens it: the pointer to the window's top edge shows the bar, a
// press on the title opens the list, a press on the row chooses it.
bool AppMachine::OpenMenu(int menu) {
    QWidget* main = MainWindowOf();
    auto* view = main ? main->findChild<TableView*>() : nullptr;
    if (!view) return false;
    const menu_bar::Band title = menu_bar::kTitles[menu - 1];
    const int x = (title.left + title.right) / 2;
    // From the table up to the top edge: the bar shows on the way in.
    QTest::mouseMove(view, QPoint(x, 200));
    QTest::mouseMove(view, QPoint(x, 1));
    auto* bar = main->findChild<MenuBarPanel*>();
    if (!bar || !bar->isVisible()) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      QPoint(x, (menu_bar::kBandTop + menu_bar::kBandBottom) / 2));
    return true;
}

bool AppMachine::MenuCommand(int menu, int row) {
    const Choosing choosing(choosing_);
    if (!OpenMenu(menu)) return false;
    auto* list = AppMachineShown<FrmMenu>();
    if (!list || list->MenuNumber() != menu) return false;
    QListWidget* rows = list->List1();
    QListWidgetItem* item = rows->item(row);
    if (!item) return false;
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(item).center());
    Note("steps", "menu " + std::to_string(menu) + " row " + std::to_string(row) + " at turn " +
                      std::to_string(turnEnds_) + " level " +
                      std::to_string(QThread::currentThread()->loopLevel()));
    return true;
}

// A command chosen once: `done` is set before it, as the ticks that run inside the command's
// waits would otherwise choose it again, and then keeps whether the menu took the press.
void AppMachine::MenuOnce(bool& done, int menu, int row) {
    done = true;
    done = MenuCommand(menu, row);
}

void AppMachine::Drag(int slot, const char* toRow, int toIndex) {
    QWidget* main = MainWindowOf();
    auto* view = main ? main->findChild<TableView*>() : nullptr;
    if (!view) return;
    auto middle = [this](const char* row, int i) {
        const ControlGeom& c = root_.tableLayout().Ctl(row, i);
        return QPoint(int(c.Left + c.Width / 2), int(c.Top + c.Height / 2));
    };
    const QPoint from = middle("Picture7", slot), to = middle(toRow, toIndex);
    Note("positions", "drag " + PositionText(g(), g().IsHost == 0));
    Note("moves",
         std::to_string(turnEnds_) + " " + std::to_string(slot) + " r" +
             std::to_string(g().HumanCards[kRank][slot]) + " -> " + toRow +
             std::to_string(toIndex) + " busy " + std::to_string(g().PlayRunning) +
             std::to_string(g().ComputerBusy) + " centers " + std::to_string(g().CenterCount[1]) +
             "," + std::to_string(g().CenterCount[2]) + "," + std::to_string(g().CenterCount[3]) +
             "," + std::to_string(g().CenterCount[4]));
    // The program's answer to this drag may run on (the card's glide, the other players' turns)
    // while the ticks go on: the next move waits until it is over or the turn has come round.
    const int before = dragTurn_;
    dragTurn_ = turnEnds_;
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(view, from + (to - from) * i / 4);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    dragTurn_ = before;
}

// One move of the human's turn: a card that fits a center (side, hold tops, hand), else the
// first hand card onto the hold pile with the fewest cards beneath.
void AppMachine::PlayTurn() {
    const Game& G = g();
    if (dragTurn_ == turnEnds_ || G.Pturn != lastTurn_ || Now() < nextMove_) return;
    nextMove_ = Now() + kMoveGapMs;
    // Playing for a stalemate, no center pile is finished.
    const bool finishes = s_.stalemate && dealt_ <= 1;
    for (int s : {1, 7, 8, 9, 10, 2, 3, 4, 5, 6})
        for (int k = 1; k <= G.NumCenters; ++k)
            if (G.HumanCards[kRank][s] != 0 && CenterAccepts(G, G.HumanCards[kRank][s], k) &&
                !(finishes && G.CenterCount[k] >= kQueen - 1))
                return Drag(s, "PicCenter", k);
    int hand = 0;
    for (int s = kFirstHandSlot; s <= kLastHandSlot && hand == 0; ++s)
        if (G.HumanCards[kRank][s] != 0) hand = s;
    if (hand == 0) return;
    int hold = kFirstHoldSlot;
    for (int s = kFirstHoldSlot; s <= kLastHoldSlot; ++s)
        if (G.HumanHoldCount[s - 6] < G.HumanHoldCount[hold - 6]) hold = s;
    Drag(hand, "Picture7", hold);
}

void AppMachine::Act() {
    const Game& G = g();
    if (G.NetConnected != 0 && G.NetConnected != 99 && !everConnected_) {
        everConnected_ = true;
        if (!s_.host) Shot("greeted");
    }
    // A new player's tutorial: this player leaves it at once.
    if (QWidget* tutorial = AppMachineShown<QWidget>("frmTutorial"))
        return Press(tutorial->findChild<QAbstractButton*>("cmdOK"));
    auto* deal = AppMachineShown<QPushButton>("cmdDeal");
    switch (step_) {
        case Step::Connect:
            if (Now() < connectAfter_) return;
            everConnected_ = false;
            tableSet_ = rulesSet_ = false;
            dialogSeen_ = false;
            // The step moves on before the command: the connection dialog and the wait for the
            // host run inside the press, and the ticks that run there must not connect again.
            step_ = Step::Joining;
            if (!MenuCommand(kInternetMenu, 0)) step_ = Step::Connect;
            return;
        case Step::Joining: {
            // The command opens the connection dialog a moment after the menu's row.
            if (G.NetConnected == 0 && !dialogSeen_) return;
            if (G.NetConnected == 0 && s_.leaveIfCut) {
                games_ = s_.games;
                return ActHost();
            }
            if (G.NetConnected == 0) {
                // Not let in (yet): the player tries again a little later.
                connectAfter_ = Now() + 300;
                step_ = Step::Connect;
                return;
            }
            if (NeedsTable() && !tableSet_) {
                MenuOnce(tableSet_, kInternetMenu, 7);  // Host Setup and Rules
                return;
            }
            // A joiner greeted but not (yet) given a seat does not count.
            int seated = 0;
            for (int i = 1; i <= 4; ++i)
                seated += G.NetSeats[i].Kind != 0 && G.NetSeats[i].Seat != 0;
            if (s_.host && s_.early && !early_ && tableSet_ && tableAnswered_ && seated >= 1) {
                MenuOnce(early_, kInternetMenu, s_.early == 1 ? 10 : 7);
                return;
            }
            if (s_.host ? seated == s_.players - 1 : everConnected_) step_ = Step::Seated;
            return;
        }
        case Step::Seated:
        case Step::GameOver:
            if (Disconnected()) {
                if (step_ == Step::Seated && s_.leaveIfCut) games_ = s_.games;
                return ActHost();
            }
            if (s_.host && step_ == Step::GameOver && games_ >= s_.games) return ActHost();
            // The competition is chosen once the other players are known: by the host with
            // every seat taken, by a remote as the game is offered to it.
            if (!s_.competition.empty() && !competitionChosen_ &&
                (s_.host || (deal && G.NetCode != 0))) {
                MenuOnce(competitionChosen_, kInternetMenu, 3);  // Internet Players Setup
                return;
            }
            if (!s_.chat.empty() && !chatted_) {
                chatted_ = SendChat();
                return;
            }
            // The host deals a new game from the Internet menu (from the test's seed, when it
            // gives one); a remote answers with Deal.
            if (s_.host && s_.seed != 0) {
                root_.CurrentGame().Rng.Rnd(-1);
                root_.CurrentGame().Rng.Randomize(s_.seed);
            }
            if (s_.host || (deal && G.NetCode != 0)) {
                const Step before = step_;
                turnEnds_ = 0;
                lastTurn_ = 0;
                // A game saved in one game may be sent in the next.
                sent_ = restarted_ = ended_ = false;
                resumedAt_ = 0;
                // Playing before the command, whose waits run the ticks: they must not deal again.
                step_ = Step::Playing;
                if (!s_.host)
                    Press(deal);
                else if (!MenuCommand(kInternetMenu, 10))
                    step_ = before;
            }
            return;
        case Step::Playing:
            if (tossed_ && G.Pturn == 0) {
                // The stalemate tossed: the host deals the next game.
                tossed_ = false;
                ++games_;
                step_ = Step::GameOver;
                return;
            }
            if (const std::string notice = s_.endOnWait && !ended_ ? WaitNotice() : "";
                !notice.empty()) {
                Note("waits", notice);
                MenuOnce(ended_, kInternetMenu, 0);
                return;
            }
            if (Disconnected()) {
                ++games_;
                step_ = Step::GameOver;
                return;
            }
            if (s_.closeAt && !closed_ && turnEnds_ >= s_.closeAt && G.Pturn >= 2 &&
                G.Pturn == lastTurn_) {
                // The window's close box while another player is on turn.
                closed_ = true;
                Note("steps", "close box at turn " + std::to_string(turnEnds_));
                if (QWidget* main = MainWindowOf()) main->close();
                return;
            }
            if (!s_.host && s_.endAt && !ended_ && turnEnds_ >= s_.endAt && OwnTurnOpen()) {
                // A remote's player ends the game from its own menu at its turn.
                MenuOnce(ended_, kInternetMenu, 0);
                return;
            }
            if (deal && !s_.host) {
                if (G.NetResume == 1) Shot("resume_prompt");
                return Press(deal);  // the host's game to resume, or a new one
            }
            if (s_.host && s_.newGameInPlay && !newGameInPlay_ && games_ == 0 && G.Pturn == 1 &&
                G.PlayRunning) {
                // The player's play is on its way to the others: a new game is chosen meanwhile.
                Note("steps",
                     "new game while its play is answered at turn " + std::to_string(turnEnds_));
                MenuOnce(newGameInPlay_, kInternetMenu, 10);
                return;
            }
            if (s_.host && s_.setupAt && !setUp_ && games_ == 0 && turnEnds_ >= s_.setupAt &&
                OwnTurnOpen()) {
                // Host Setup and Rules on the host's own turn (on another's it is refused).
                Note("steps", "host setup at turn " + std::to_string(turnEnds_));
                MenuOnce(setUp_, kInternetMenu, 7);
                return;
            }
            if (!s_.open.empty() && !opened_ && turnEnds_ >= 2 && G.Pturn >= 2 &&
                G.Pturn == lastTurn_)
                return OpenOnTheirTurn();
            if (AwaitingGo() || AwaitingReady()) return;
            if (s_.host && G.Pturn == 1 && Idle()) return ActHost();
            if (G.Pturn == 1 && Idle()) PlayTurn();
            return;
        case Step::LocalConnect:
        case Step::LocalDeal:
            return ActLocal();
        default:
            return ActHost();
    }
}

// The host's menu commands at its own turn, and every machine's way out.
void AppMachine::ActHost() {
    const Game& G = g();
    // A command waits until the player's turn is open: every copy then logs the same turn starts
    // before the game is given again or ended.
    const bool settled = OwnTurnOpen();
    // The save and the restart belong to the first game of the copies, the send to the game
    // the setup names.
    const bool first = games_ == 0;
    if (step_ == Step::Playing && settled) {
        if (first && s_.saveAt && !saved_ && turnEnds_ >= s_.saveAt) {
            MenuOnce(saved_, kInternetMenu, 4);
        } else if (games_ + 1 == s_.sendGame && s_.sendAt && saved_ && !sent_ &&
                   turnEnds_ >= s_.sendAt) {
            resumedAt_ = turnEnds_;
            MenuOnce(sent_, kInternetMenu, 5);
        } else if (first && s_.restartAt && !restarted_ && turnEnds_ >= s_.restartAt) {
            resumedAt_ = turnEnds_;
            MenuOnce(restarted_, kInternetMenu, 9);
        } else if (s_.endAt && !ended_ &&
                   turnEnds_ >= std::max(s_.endAt, resumedAt_ + kTurnsAfterResume)) {
            MenuOnce(ended_, kInternetMenu, 0);
        } else {
            PlayTurn();
        }
        return;
    }
    if (step_ == Step::Playing) return PlayTurn();
    // The game is over, or the Internet game ended.
    if (G.NetConnected != 0) {
        if (s_.host) MenuCommand(kInternetMenu, 0);  // END Internet Game
        return;
    }
    if (games_ < s_.games) {
        connectAfter_ = Now() + (s_.host ? 0 : 500);
        step_ = Step::Connect;
        return;
    }
    if (s_.localAfter) {
        step_ = Step::LocalConnect;
        return;
    }
    step_ = Step::Done;
    if (QWidget* main = MainWindowOf()) main->close();
}

// The table after the Internet game, as a player finds it: F11 is pressed (again each second)
// until the connection dialog opens, then New Game of the Game menu is chosen (again each
// second) until a local game lies dealt; a box that refuses either is noted and answered.
void AppMachine::ActLocal() {
    const Game& G = g();
    QWidget* main = MainWindowOf();
    if (step_ == Step::LocalDeal && localTable_ >= 0 && G.NetTable != localTable_ &&
        G.NetConnected == 0 && G.HumanSideCount > 0 && G.Pturn >= 1 && !G.Dealing) {
        Note("steps", "local game dealt");
        step_ = Step::Done;
        if (main) main->close();
        return;
    }
    if (Now() < localTry_ || !main) return;
    localTry_ = Now() + 1000;
    if (step_ == Step::LocalConnect) {
        Note("steps", "F11");
        QTest::keyClick(main, Qt::Key_F11);
        return;
    }
    // The deal runs inside the menu's command, while the ticks go on.
    localTable_ = G.NetTable;
    MenuCommand(1, 0);  // the Game menu's New Game
}

// --- Everything the menus and keys offer, left open during other players' turns ---------------

// The stalemate's question, with `stalemate`: tossed with Esc, the key that closes boxes.
bool AppMachine::AnswerStalemate(QMessageBox& box) {
    if (!s_.stalemate || !IsStalemateQuestion(box)) return false;
    Note("steps", "stalemate tossed at turn " + std::to_string(turnEnds_));
    tossed_ = tossSeen_ = true;
    QTest::keyClick(&box, Qt::Key_Escape);
    return true;
}

// The next game after the tossed stalemate has gone some turns (the host's player tossed it).
bool AppMachine::StalemateOver() const {
    return (tossSeen_ || !s_.host) && dealt_ >= 2 && turnEnds_ >= 4;
}

// The item owed for another player's turn opened, watched and let go: true while a pop-up it
// opened stands, which takes every press and key until it closes, and as it opens.
bool AppMachine::TendItem() {
    const Game& G = g();
    if (itemOpen_) {
        for (const QPointer<QWidget>& w : NewWindows(beforeItem_))
            if (std::find(itemWindows_.begin(), itemWindows_.end(), w) == itemWindows_.end() &&
                !IsStalemateQuestion(*w)) {
                itemWindows_.push_back(w);
                Note("steps", "held " + std::to_string(itemsOwed_) + " " + Describe(*w));
            }
        if (!itemReady_ && (!itemWindows_.empty() || Now() - itemSince_ > kItemShowsMs)) {
            itemReady_ = true;
            if (itemWindows_.empty()) Note("steps", "nothing " + std::to_string(itemsOwed_));
            Note("ready", std::to_string(itemsOwed_) + " " + itemWhat_);
        }
        const bool ownTurn = ownTurnsAll_ > itemOwnTurns_;
        if (ownTurn) {
            ReleaseItem("its own turn began", false);
        } else if (step_ != Step::Playing || G.NetConnected == 0 || G.Pturn == 0) {
            ReleaseItem("the game stopped", true);
        } else if (Now() - itemSince_ > kHeldUpMs && !heldUp_) {
            heldUp_ = true;
            Note("steps", "held up by " + std::to_string(itemsOwed_) + " " + itemWhat_);
            ReleaseItem("held the game up", false);
        }
        return itemOpen_ && QApplication::activePopupWidget();
    }
    if (itemsOwed_ >= otherTurns_ || sessionOver_) return false;
    // A box the game raised (the stalemate's question) is answered first.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    if (itemsOwed_ + 1 == otherTurns_ && step_ == Step::Playing && G.Pturn >= 2 &&
        G.Pturn == lastTurn_) {
        // Opened once the copy waits for that player's play, the hand dealt (a deal under way
        // refuses some commands); what opens is taken up at the next tick, never answered now.
        if (G.AwaitingMoveOf != G.Pturn) return false;
        OpenNextItem();
        return true;
    }
    // The turn it was owed for is over.
    ++itemsOwed_;
    Note("steps", "passed over " + std::to_string(itemsOwed_));
    Note("ready", std::to_string(itemsOwed_) + " passed over");
    return false;
}

void AppMachine::OpenNextItem() {
    if (items_.empty()) items_ = EveryOpenItem(g());
    if (toOpen_.empty()) {
        // A round begins: every item once, in order.
        for (size_t i = 0; i < items_.size(); ++i) toOpen_.push_back(i);
        ++rounds_;
    }
    ++itemsOwed_;
    if (rounds_ > s_.openAll && (!s_.stalemate || StalemateOver())) {
        if (!sessionOver_) Note("steps", "session over at item " + std::to_string(itemsOwed_));
        sessionOver_ = true;
        Note("ready", std::to_string(itemsOwed_) + " over");
        return;
    }
    itemIndex_ = toOpen_.front();
    toOpen_.pop_front();
    const OpenItem& item = items_[itemIndex_];
    itemWhat_ = item.what;
    beforeItem_ = ShownWindows();
    itemWindows_.clear();
    itemOpen_ = true;
    itemReady_ = heldUp_ = false;
    itemSince_ = Now();
    itemOwnTurns_ = ownTurnsAll_;
    Note("steps", "open " + std::to_string(itemsOwed_) + " " + item.what + " at turn " +
                      std::to_string(turnEnds_));
    if (item.menu != 0 && item.row < 0) {
        OpenMenu(item.menu);
    } else if (item.menu != 0) {
        MenuCommand(item.menu, item.row);
    } else if (QWidget* main = MainWindowOf()) {
        QTest::keyClick(main, static_cast<Qt::Key>(item.qtKey), item.modifiers);
    }
}

void AppMachine::ReleaseItem(const std::string& why, bool again) {
    // Each closed as it stands now: closing one may close another with it.
    for (const QPointer<QWidget>& w : itemWindows_)
        if (w && w->isVisible()) CloseAsAPerson(*w);
    // An item the game's end let go before the player's own turn came is opened again later.
    if (again) toOpen_.push_back(itemIndex_);
    Note("steps", "released " + std::to_string(itemsOwed_) + " (" + why + ") at turn " +
                      std::to_string(turnEnds_));
    if (!itemReady_) Note("ready", std::to_string(itemsOwed_) + " " + itemWhat_);
    itemReady_ = true;
    itemOpen_ = false;
    itemWindows_.clear();
}

// From the game's second turn on, the player's own turn waits until the other copy's player has
// what it opened standing, until that player has opened all it opens.
bool AppMachine::AwaitingReady() {
    if (s_.readyFrom.empty() || turnEnds_ < 2 || g().Pturn != 1 || g().Pturn != lastTurn_)
        return false;
    const std::string ready = ReadWholeFile(s_.readyFrom).value_or("");
    if (std::count(ready.begin(), ready.end(), '\n') >= ownTurns_) return false;
    if (ready.find(" over\n") != std::string::npos) return false;
    if (awaitedReady_ != ownTurns_) Note("steps", "awaiting ready " + std::to_string(ownTurns_));
    awaitedReady_ = ownTurns_;
    return true;
}

// Each side card seen played in an Internet game goes to "<folder>/sideplays" as its seat by this
// copy's numbers (1 its own player), after "resumed " in a game given again. Whenever nothing of
// the program runs, the bands of card edges beside the side piles must follow the piles; each
// that does not goes to "<folder>/bands".
void AppMachine::WatchBands() {
    const Game& G = g();
    if (!started_ || G.NetConnected == 0 || G.NetConnected == 99 || G.Pturn == 0) {
        sides_.clear();
        return;
    }
    std::vector<int> sides;
    for (int seat = 0; seat < G.NumPlayers; ++seat) sides.push_back(side_bands::SideCount(G, seat));
    for (size_t seat = 0; seat < sides.size() && sides_.size() == sides.size(); ++seat)
        if (sides[seat] == sides_[seat] - 1 && G.Pturn == static_cast<int>(seat) + 1)
            Note("sideplays",
                 (resumedGame_ ? "resumed seat " : "seat ") + std::to_string(seat + 1));
    sides_ = sides;
    if (QThread::currentThread()->loopLevel() != 1 || bandsNoted_.size() >= 20) return;
    std::vector<std::string> found;
    side_bands::Compare(G, root_.tableLayout(), "turn " + std::to_string(turnEnds_), found);
    for (const std::string& f : found)
        if (bandsNoted_.insert(f).second) Note("bands", f);
}

// Whenever nothing of the program runs (no handler, pause, wait or box's loop: the event loop
// of the program itself runs this tick), nothing marks its flow as running, and no line waits
// to be handled; what is found is written to "<folder>/unrest".
void AppMachine::CheckRest() {
    if (!started_ || QThread::currentThread()->loopLevel() != 1) {
        queuedSince_ = 0;
        queuedTicks_ = 0;
        return;
    }
    const AppRoot::FlowMarks m = root_.Marks();
    std::string raised;
    for (const auto& [on, name] :
         {std::pair{m.computerBusy, "the flow busy"}, std::pair{m.playRunning, "a play running"},
          std::pair{m.dealing, "a card being dealt"}, std::pair{m.flipping, "a card flipping"},
          std::pair{m.handlers > 0, "a handler running"}, std::pair{m.pumping, "a pause pumping"},
          std::pair{m.waiting, "a wait for the peers"}, std::pair{m.handling, "a line handled"}})
        if (on) raised += std::string(raised.empty() ? "" : ", ") + name;
    if (!raised.empty() && raised != unrest_)
        Note("unrest", "at rest with " + raised + " at turn " + std::to_string(turnEnds_));
    unrest_ = raised;
    if (!m.linesQueued) {
        queuedSince_ = 0;
        queuedTicks_ = 0;
        queuedNoted_ = false;
        return;
    }
    if (queuedSince_ == 0) queuedSince_ = Now();
    if (++queuedTicks_ < kQueuedAtRestTicks || Now() - queuedSince_ < kQueuedAtRestMs ||
        queuedNoted_)
        return;
    queuedNoted_ = true;
    Note("unrest", "lines queued at rest through " + std::to_string(queuedTicks_) +
                       " ticks at turn " + std::to_string(turnEnds_));
}
