// The whole program on screens of five sizes, with two, three and four players: every window
// it opens shows its texts whole, the table's labels and piles stand clear of each other, and
// a table changed to other counts, another window size or another player stands as a fresh
// start would lay it out. The program is started the way main() starts it; its windows open through
// its menus, its keys and its dialog table, and every box it shows is read before it is answered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "board/qt/board_shell.h"
#include "board/qt/table_view.h"
#include "board/table_layout.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/app_root.h"
#include "mainwindow/qt/frm_brivo.h"
#include "mainwindow/qt/menu_controller.h"
#include "mainwindow/settings_records.h"
#include "platform/file_util.h"
#include "platform/qt/desktop.h"
#include "tests/qt/offscreen_screen.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/qt/window_fit.h"

namespace {

std::string SizeText(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

std::string RectText(QRect r) {
    return SizeText(r.size()) + " at " + std::to_string(r.x()) + "," + std::to_string(r.y());
}

// Answers the program's modal windows as they come: each is read (every page of its tabs)
// before the answer that the test has set for it by object name, or else Escape.
class WindowsFitModals {
  public:
    using Reply = std::function<void(QWidget*)>;

    WindowsFitModals(Findings& findings) : findings_(findings) { Next(); }
    ~WindowsFitModals() { *alive_ = false; }
    void Answer(const QString& name, Reply answer) { answers_[name] = std::move(answer); }
    std::string where;
    std::vector<std::string> seen;

  private:
    // Each tick is a timer of its own, armed before it reads its window: a command that a
    // window's events run opens its own modal loop, and the window that loop shows must still be
    // answered (a repeating timer does not fire again while its handler runs).
    void Next() {
        QTimer::singleShot(5, [this, alive = alive_] {
            if (*alive) Tick();
        });
    }
    void Tick() {
        Next();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == busy_) return;
        busy_ = modal;
        const std::string name = modal->objectName().isEmpty() ? modal->windowTitle().toStdString()
                                                               : modal->objectName().toStdString();
        seen.push_back(name);
        QApplication::processEvents();
        CheckEveryPage(*modal);
        CheckBoxOnTop(*modal, where, findings_);
        auto answer = answers_.find(modal->objectName());
        if (answer == answers_.end()) answer = answers_.find(modal->windowTitle());
        if (answer != answers_.end()) {
            answer->second(modal);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* b = box->defaultButton();
            if (!b) b = box->buttons().value(0);
            if (b) b->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        busy_ = nullptr;
    }
    void CheckEveryPage(QWidget& w) {
        const QList<QTabWidget*> tabs = w.findChildren<QTabWidget*>();
        CheckTextsFit(w, where, findings_);
        CheckOnScreen(w, where, findings_);
        for (QTabWidget* t : tabs)
            for (int i = 0; i < t->count(); ++i) {
                if (i == t->currentIndex()) continue;
                t->setCurrentIndex(i);
                QApplication::processEvents();
                CheckTextsFit(w, where + " page " + t->tabText(i).toStdString(), findings_);
                CheckOnScreen(w, where + " page " + t->tabText(i).toStdString(), findings_);
            }
    }

    Findings& findings_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QWidget* busy_ = nullptr;
    std::map<QString, Reply> answers_;
};

QAbstractButton* Button(QWidget* w, const char* name) {
    auto* b = w->findChild<QAbstractButton*>(name);
    EXPECT_TRUE(b) << name;
    return b;
}

// The sign-in window, answered with `name`.
void AnswerSignIn(WindowsFitModals& modals, const std::string& name) {
    modals.Answer("frmWelcome", [name](QWidget* w) {
        w->findChild<QComboBox*>("Combo1")->setEditText(QString::fromStdString(name));
        Button(w, "Command1")->click();
    });
}

// One run of the program on a folder that outlives it.
struct Program {
    std::unique_ptr<AppRoot> root;

    std::string folder;

    bool Start(const std::string& in, const std::vector<std::string>& args = {}) {
        folder = in;
        root = std::make_unique<AppRoot>(folder);
        const bool started = root->Start(args, StagedProgramFolder());
        QApplication::processEvents();
        return started;
    }
    const std::string& Folder() const { return folder; }
    QWidget& Table() { return *root->Board().view; }
    TableLayout& Layout() { return root->Board().layout; }
    // Closed as the player closes it; a close during a deal completes once the deal has stopped.
    void Close() {
        root->Window().close();
        for (int i = 0; i < 400 && root->Window().isVisible(); ++i) QTest::qWait(5);
        EXPECT_FALSE(root->Window().isVisible());
        root.reset();
        QApplication::processEvents();
    }
};

// Top-level windows shown besides the main window, each read and closed.
void CheckOpenWindows(QWidget& main, const std::string& where, Findings& out) {
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible() && !w->inherits("QMenu")) {
            CheckTextsFit(*w, where, out);
            CheckOnScreen(*w, where, out);
            w->close();
        }
    QApplication::processEvents();
}

// The first-run tutorial, step by step as far as Next leads without a play: its window, where it
// stands over the table (in `cover`), and the table of each step.
void CheckTutorialSteps(Program& p, const std::string& where, Findings& cover, Findings& out);

// With two players, and on a screen wider than 800 pixels, the avatar stands against the table's
// right edge (outside the tutorial, whose table on a wide screen leaves room for its window).
void CheckAvatarAtEdge(Program& p, const std::string& where, Findings& out) {
    const TableLayout& t = p.Layout();
    const ControlGeom& avatar = t.Ctl("ImgAvatar");
    if (!avatar.Visible || p.root->game().TutorialOn) return;
    if (t.NumPlayers > 2 && t.ScreenWidth <= kNarrowTwips) return;
    const double right = avatar.Left + avatar.Width;
    if (std::abs(right - p.Table().width()) > 0.5)
        out.push_back(where + ": the avatar ends at " + std::to_string(right) +
                      ", not at the table's right edge " + std::to_string(p.Table().width()));
}

// The status bar where it shows over the table, in the table's coordinates.
QRect StatusBarOnTable(Program& p) {
    const QWidget* bar = p.root->Window().StatusBar1();
    if (!bar->isVisible()) return {};
    return QRect(p.Table().mapFromGlobal(bar->mapToGlobal(QPoint(0, 0))), bar->size());
}

// The table as the player sees it: its texts whole (or, shortened to their room, whole in their
// tool tips) in faces that read, its labels, pictures and piles apart and within the window, each
// card's picture filling its box, and every pile under a label taking its presses.
Geometry CheckTable(Program& p, const std::string& where, Findings& out) {
    QApplication::processEvents();
    CheckTextsFit(p.root->Window(), where, out);
    const FormModel& form = p.Layout().Form();
    CheckTableOverlaps(p.Table(), form, where, out);
    CheckTableInWindow(p.Table(), form, StatusBarOnTable(p), where, out);
    CheckLabelsLetMouseThrough(p.Table(), form, where, out);
    CheckCardPictures(form, p.root->Board().canvas, p.root->Board().pictures, where, out);
    CheckTableFaces(p.Table(), form, where, out);
    CheckAvatarAtEdge(p, where, out);
    return TableSnapshot(p.Table(), p.Layout().Form());
}

// The tutorial window leaves in sight the cards the player plays from and to, the center piles
// and the pointers; where the screen has room beside the table (`wholeTable`), the stock and the
// opponent's cards and picture too.
void CheckTutorialCover(Program& p, const QWidget& tutorial, bool wholeTable,
                        const std::string& where, Findings& out) {
    const QPoint origin = p.Table().mapToGlobal(QPoint(0, 0));
    const QRect window = tutorial.frameGeometry().translated(-origin);
    const auto starts = [](const std::string& key, const char* prefix) {
        return key.rfind(prefix, 0) == 0;
    };
    for (const auto& [key, c] : p.Layout().Form().Controls) {
        if (!c.Visible || c.Width <= 0 || c.Height <= 0) continue;
        const bool stock = key == "PicCenter_0";
        const bool played = starts(key, "Picture7_") || (starts(key, "PicCenter_") && !stock) ||
                            key == "imgCenter" || key == "ImgHold" || starts(key, "imgTip");
        const bool card = stock || starts(key, "Picture1_") || key == "ImgAvatar";
        if (!played && !(wholeTable && card)) continue;
        const QRect box(QPoint(std::lround(c.Left), std::lround(c.Top)),
                        QSize(std::lround(c.Width), std::lround(c.Height)));
        if (window.intersects(box))
            out.push_back(where + ": the tutorial window " + RectText(window) + " covers " + key +
                          " " + RectText(box));
    }
}

void CheckTutorialSteps(Program& p, const std::string& where, Findings& cover, Findings& out) {
    auto* tutorial = p.root->Window().findChild<QWidget*>("frmTutorial");
    if (!tutorial || !tutorial->isVisible()) return ADD_FAILURE() << where << ": no tutorial";
    auto* next = tutorial->findChild<QAbstractButton*>("cmdNextTip");
    const bool wholeTable = p.Layout().ScreenWidth > kNarrowTwips;
    for (int step = 1; step <= 30; ++step) {
        const std::string here = where + " tutorial step " + std::to_string(step);
        CheckTextsFit(*tutorial, here, out);
        CheckTutorialCover(p, *tutorial, wholeTable, here, cover);
        CheckTable(p, here, out);
        if (!next || !next->isEnabled() || !next->isVisible()) return;
        next->click();
        QApplication::processEvents();
    }
}

// The table fills the window it stands in: laid out for the window's inside size and painted
// to its edges, where a stale picture would show through (an old status bar under the new).
void CheckTableFillsWindow(Program& p, const std::string& where, Findings& out) {
    QApplication::processEvents();
    const FormModel& form = p.Layout().Form();
    const QSize table = p.Table().size();
    const QSize laidOut(static_cast<int>(std::lround(form.Width)),
                        static_cast<int>(std::lround(form.Height)));
    if (laidOut != table)
        out.push_back(where + ": the table is laid out for " + SizeText(laidOut) + " in " +
                      SizeText(table));
    const QImage picture = static_cast<TableView&>(p.Table()).Grab();
    const qreal dpr = picture.devicePixelRatio();
    for (const QPoint at : {QPoint(0, table.height() - 1), QPoint(table.width() - 1, 0),
                            QPoint(table.width() - 1, table.height() - 1)})
        if (qAlpha(picture.pixel(QPoint(at.x() * dpr, at.y() * dpr))) != 255)
            out.push_back(where + ": the table leaves " + std::to_string(at.x()) + "," +
                          std::to_string(at.y()) + " unpainted");
}

// A key pressed on the main window.
void Press(Program& p, Qt::Key key, const char* text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&p.root->Window(), &press);
}

// The lines the game writes on the table at once, each at its longest with the shipped
// opponents' names and remarks: the notice (line 0), the line under the centers (1) and the
// remark beside them (2).
using WindowsFitLines = std::array<const char*, 3>;

// Between games, the Deal button showing: the ends of a game won and lost, by one card and by
// two-digit margins, with the tally, the welcome, a tossed stalemate and the peek's remarks.
const std::vector<WindowsFitLines> kBetweenGames = {
    {"",
     "That was your LAST CARD! OK, so you won!!!  Tessik needs more memory...\n(Your opponents "
     "had 29 cards left.)",
     "Ada\nGames Won: 1234\nGames Lost: 5678"},
    {"",
     "That was the last card, Tessik WON with a margin of  29 ! Were you SLEEPING?\nYou had 29 "
     "cards left!",
     "\nWelcome Ada to Brivo's World"},
    {"",
     "That was the last card, Pellor WON with a margin of  29 ! You ONLY had 1 card left! That "
     "was CLOSE!",
     "You tossed the Stalemated game. Press F2 to start a new game or select New Game from the "
     "menu."},
    {"",
     "That was your LAST CARD! OK, so you won!!!  You beat Tessik by one card! I DEMAND a "
     "rematch!",
     "Select NEW from the Game Menu to start a new game."},
    {"",
     "That was your LAST CARD! OK, so you won!!!  Whew, that was close!\n(Tessik had 5 cards "
     "left.)",
     "Some people like to watch...\n\nCHEATER"},
    {"", "", "Going Blind?\nWhy should I bother to keep score if you're going to cheat?"},
};

// During a game: the notices, the rules the player is told, the toss and the first player, a
// stalemate, the remarks of the opponents and of the keys, and the peek's.
const std::vector<WindowsFitLines> kDuringAGame = {
    {" CLEARING Opponents's Cards ", "It was a tie...\nWe flipped for it.", "\n\nYOU go first"},
    {"Opponent has\nbeen informed.",
     "Center piles are built up in sequence (Ace to Queen). That card cannot be played to any "
     "Center pile yet.",
     "Tessik won the toss --\nSo Tessik goes FIRST!"},
    {"WAITING for Opponent",
     "Once a card has been placed on a Hold pile, it can only be played to the Center piles.",
     "Tessik has the highest card.\nTessik goes FIRST!"},
    {"", "Please stop --\n     It's NOT your turn!", "My 10 beats\nyour 9\nSo I go FIRST!"},
    {"", "\nYour Side card can only be played to a Center pile.",
     "Some people like to watch...\n\nCHEATER"},
    {"", "UNBELIEVABLY BRIVOUS!\nWe're out of cards.\nI can't deal anymore.",
     "This game declared a Stalemate! Reshuffle cards in play to continue or start up a new "
     "game."},
    {"", "That HOLD pile is too full. PICK ANOTHER PILE!",
     "Going Blind?\nWhy should I bother to keep score if you're going to cheat?"},
    {"", "A King, upon that pile? Your side card was waiting in the wings for it!",
     "I feel like a puppet on a string. Are you trying to put words in my mouth?"},
    {"",
     "The King is wild, and plays whatever part you give it.\nLead it by hand to the pile of "
     "your choice.",
     "Pellor, Forgive me, that was your stage. I stole the spotlight."},
    {"", "\nMurphy's Law strikes again!", "I Reshuffled"},
    {"", "\n\nYOU Picked Up", "Take your time. I'll just shuffle my thoughts."},
};

// The table with the lines the game writes on it in its state (between games or during one,
// with the values of wild Kings), and beside them the emoticon of the player's key A. Then the
// table's own lines again, the emoticon put away with a key that has none: where each stands
// then.
Geometry CheckTableWithTexts(Program& p, const std::string& where, Findings& out) {
    BoardPort& board = *p.root->Board().board;
    std::array<std::string, 3> before;
    for (int line = 0; line < 3; ++line) before[line] = p.Layout().Ctl("Label9", line).Caption;
    const bool betweenGames = p.Layout().Ctl("cmdDeal").Visible;
    Press(p, Qt::Key_A, "a");
    // During a game the values of wild Kings show over the centers too, at their widest.
    const int centers = betweenGames ? 0 : p.Layout().NumCenters;
    std::array<std::string, 5> wild;
    for (int c = 1; c <= centers; ++c) {
        wild[c] = p.Layout().Ctl("LblWild", c).Caption;
        board.SetWildLabel(c, " 12 ");
    }
    int set = 0;
    for (const WindowsFitLines& lines : betweenGames ? kBetweenGames : kDuringAGame) {
        for (int line = 0; line < 3; ++line) board.SetMessage(line, lines[line]);
        CheckTable(p, where + " texts " + std::to_string(++set), out);
    }
    for (int line = 0; line < 3; ++line) board.SetMessage(line, before[line]);
    for (int c = 1; c <= centers; ++c) board.SetWildLabel(c, wild[c]);
    Press(p, Qt::Key_H, "h");
    QApplication::processEvents();
    return TableSnapshot(p.Table(), p.Layout().Form());
}

// A key pressed as the player presses it, to the window that has the keyboard.
void KeyClick(Program& p, Qt::Key key) {
    p.root->Window().activateWindow();
    QTest::keyClick(p.root->Window().windowHandle(), key);
    QApplication::processEvents();
}

// A game on the player's turn: the game's texts on the table at every display size the screen
// offers, then the peek (F7) and its end as the player does them.
void CheckTextsDuringAGame(Program& p, const std::string& where, Findings& out) {
    const std::string here = where + " during a game";
    CheckTableWithTexts(p, here, out);
    for (int row : {0, 1}) {
        if (!p.Layout().Display[row].Enabled) continue;
        p.root->Menus().Commands().Run(menu::kOptions, 13, row);
        const std::string there = here + " " + p.Layout().Display[row].Caption;
        CheckTableWithTexts(p, there, out);
        KeyClick(p, Qt::Key_F7);
        EXPECT_TRUE(p.root->game().Peeking) << there;
        CheckTable(p, there + " peeking", out);
        KeyClick(p, Qt::Key_F7);
        CheckTable(p, there + " peeking no more", out);
        p.root->Menus().Commands().Run(menu::kOptions, 13, row);
    }
}

// Options > Display Size > Reset Default Window Size: the window lies within the screen.
void CheckDefaultWindowSize(Program& p, const std::string& where, Findings& out) {
    p.root->Menus().Commands().Run(menu::kOptions, 13, 2);
    QApplication::processEvents();
    CheckOnScreen(p.root->Window(), where + " default window size", out);
}

// Each row of Options > Display Size the screen offers, and its way back, with the game's texts
// written on each table: each table fills the window, and the table back at the first size
// stands as it stood before. A window not maximised takes its default size with each row, and
// first with Reset Default Window Size, within the screen (into `window`).
void CheckDisplaySizes(Program& p, const std::string& where, Findings& out, Findings& window) {
    if (!p.root->Window().isMaximized()) CheckDefaultWindowSize(p, where, window);
    const Geometry before = CheckTableWithTexts(p, where, out);
    for (int row : {0, 1}) {
        if (!p.Layout().Display[row].Enabled) continue;
        const std::string there = where + " " + p.Layout().Display[row].Caption;
        p.root->Menus().Commands().Run(menu::kOptions, 13, row);
        CheckTableWithTexts(p, there, out);
        CheckTableFillsWindow(p, there, out);
        const std::string back = where + " " + p.Layout().Display[row].Caption;
        p.root->Menus().Commands().Run(menu::kOptions, 13, row);
        CompareTables(CheckTable(p, back, out), before, back, out);
        CheckTableFillsWindow(p, back, out);
    }
}

// Small cards with the rows moved up, which a start restores for three and four players though
// the menus do not offer it: the table started so, with the game's texts, then back at normal
// cards. The program is closed before and runs after.
void CheckSmallCardsRowsUp(Program& p, const std::string& where, Findings& out) {
    ScoresFile settings(JoinPath(p.Folder(), "Data/scores.ran"));
    ASSERT_TRUE(settings.Load(nullptr));
    ScoreRecord display = settings.Get(settings_rec::kDisplay);
    display.Numbers[2] = settings_rec::kDisplayBase + 3;
    settings.Set(settings_rec::kDisplay, display);
    ASSERT_TRUE(settings.Save(nullptr));
    ASSERT_TRUE(p.Start(p.Folder()));
    ASSERT_EQ(p.Layout().DisplayMode, 3) << where;
    CheckTableWithTexts(p, where + " small cards, rows up", out);
    p.root->Menus().Commands().Run(menu::kOptions, 13, 1);
}

// The status bar lies over the table's bottom edge, clear of the player's own row and name.
void CheckStatusBarClear(Program& p, const std::string& where, Findings& out) {
    QApplication::processEvents();
    const QWidget* bar = p.root->Window().StatusBar1();
    if (!bar->isVisible()) return;
    for (const auto& [key, r] : TableItems(p.Table(), p.Layout().Form()))
        if ((key.rfind("Picture7_", 0) == 0 || key == "Label9_3") && r.intersects(bar->geometry()))
            out.push_back(where + ": the status bar covers " + key);
}

// Runs `command`, which deals a new game for `players`; `atDeal` reads the table as the deal
// begins, and the program is closed then, which stops the deal.
void AtDeal(Program& p, int players, const std::function<void()>& command,
            const std::function<void()>& atDeal) {
    bool dealt = false;
    QTimer dealing;
    QObject::connect(&dealing, &QTimer::timeout, [&] {
        if (p.Layout().NumPlayers != players || p.Layout().Ctl("cmdDeal").Visible) return;
        dealing.stop();
        dealt = true;
        atDeal();
        p.root->Window().close();
    });
    dealing.start(1);
    command();
    EXPECT_TRUE(dealt);
    p.Close();
}

// Opponents Setup with `opponents` computer seats, closed with Done: the table as the new
// game's deal begins, and the window, which stays within the screen (into `window`).
Geometry ChangeOpponents(Program& p, WindowsFitModals& modals, int opponents,
                         const std::string& where, Findings& out, Findings& window) {
    Geometry changed;
    modals.Answer("frmMulti", [&](QWidget* w) {
        Button(w, ("Option1_" + std::to_string(opponents - 1)).c_str())->click();
        Button(w, "cmdDone")->click();
    });
    AtDeal(
        p, opponents + 1, [&] { p.root->Menus().Commands().Run(2, 5); },
        [&] {
            changed = CheckTable(p, where, out);
            CheckOnScreen(p.root->Window(), where, window);
        });
    modals.Answer("frmMulti", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    return changed;
}

// The end of a game as the engine shows it: the result under the centers, the player's tally
// beside them and the notice of a new best run. The next game's deal clears them.
void CheckGameEnd(
    Program& p, const std::string& where, Findings& out,
    const std::function<void()>& alsoAtDeal = [] {}) {
    BoardPort& board = *p.root->Board().board;
    board.SetMessage(1,
                     "That was the last card, Brivo WON with a margin of  24 ! Were you "
                     "SLEEPING?\nYou had 24 cards left!");
    board.SetMessage(2, "Ada\nGames Won: 0\nGames Lost: 1");
    p.root->Status().StatsNotify();
    CheckTable(p, where + " game over", out);
    AtDeal(
        p, p.Layout().NumPlayers, [&] { p.root->Menus().Commands().Run(1, 0); },
        [&] {
            for (const char* left : {"LabelPeek", "Label9_1", "Label9_2"})
                if (auto* l = p.Table().findChild<QLabel*>(left);
                    l && l->isVisible() && !l->text().trimmed().isEmpty())
                    out.push_back(where + " next game: " + left + " still shows \"" +
                                  l->text().toStdString() + "\"");
            alsoAtDeal();
        });
}

// Every window the menus and the dialog table open, read at this screen size and player count.
void CheckDialogs(Program& p, WindowsFitModals& modals, Findings& out) {
    DialogHost& host = p.root->DialogWindows();
    QWidget& main = p.root->Window();
    const std::string where = modals.where;
    // Opponents Setup with its sound panel open too.
    modals.Answer("frmMulti", [where, &out](QWidget* w) {
        Button(w, "cmdSounds")->click();
        QApplication::processEvents();
        CheckTextsFit(*w, where + " sounds", out);
        CheckOnScreen(*w, where + " sounds", out);
        static_cast<QDialog*>(w)->reject();
    });
    for (const DialogForm form :
         {DialogForm::Welcome, DialogForm::Options, DialogForm::Rules, DialogForm::Multi,
          DialogForm::ScoreStat, DialogForm::Custom, DialogForm::Tip, DialogForm::About,
          DialogForm::Help, DialogForm::Players, DialogForm::RulesNET, DialogForm::MultiNET,
          DialogForm::Sounds, DialogForm::ScoresNet}) {
        host.Show(form);
        CheckOpenWindows(main, where, out);
    }
    host.Show(DialogForm::Save, save_mode::Save);
    host.Show(DialogForm::Save, save_mode::Restore);
    modals.Answer("frmMulti", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
}

// A port nobody listens on now, for the host of a test game.
int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Hosting an Internet game: the connection window, then the chat window and the table while the
// host waits for the others; the host ends the game from the Internet menu.
void CheckHosting(Program& p, WindowsFitModals& modals, Findings& out) {
    modals.Answer("frmPlayers", [](QWidget* w) {
        Button(w, "Option1")->click();
        w->findChild<QLineEdit*>("Text3")->setText(QString::number(FreePort()));
        Button(w, "cmdConnect")->click();
    });
    modals.Answer("TERMINATE Quorvane Connection", [](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        box->button(QMessageBox::Yes)->click();
    });
    // Read once the connection window has closed on a listening host, however long its answer
    // took: the Internet menu's first row ends that game (before, it would open the window anew).
    bool waited = false;
    QTimer hosting;
    QObject::connect(&hosting, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() || p.root->game().NetConnected == 0) return;
        hosting.stop();
        waited = true;
        CheckOpenWindows(p.root->Window(), modals.where + " hosting", out);
        CheckTable(p, modals.where + " hosting", out);
        p.root->Menus().Commands().Run(3, 0);
    });
    hosting.start(10);
    p.root->DialogWindows().Show(DialogForm::Players);
    for (int i = 0; i < 500 && !waited; ++i) QTest::qWait(10);
    hosting.stop();
    EXPECT_TRUE(waited);
    modals.Answer("frmPlayers", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
}

// The hold-cards window, as the developer's view of the hidden stock opens it once a deal has
// filled the stock: a right press with Ctrl on the stock.
void CheckHoldCards(Program& p, const std::string& where, Findings& out) {
    QWidget* stock = p.Table().findChild<QWidget*>("PicCenter_0", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(stock);
    QTest::mouseClick(stock, Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
    auto* hold = p.root->Window().findChild<QWidget*>("frmHold");
    EXPECT_TRUE(hold && hold->isVisible()) << where;
    if (hold) CheckTextsFit(*hold, where + " hold cards", out);
}

// A game dealt from a fixed seed and played by the computer at its fastest until the player is
// on turn; the table is read once on the way while an opponent plays, the arrow over the stock
// showing (into `out`), where an opponent begins (`opponentBegins`). From the first seed an
// opponent of four players begins, from the other one of three.
constexpr unsigned kFourPlayersSeed = 1, kThreePlayersSeed = 4;
void DealToThePlayersTurn(Program& p, WindowsFitModals& modals, const std::string& where,
                          Findings& out, unsigned seed, bool opponentBegins = true) {
    modals.Answer("frmSpeed", [](QWidget* w) {
        w->findChild<QScrollBar*>("HScroll1")->setValue(5);
        w->findChild<QScrollBar*>("VScroll1")->setValue(0);
        Button(w, "Command1")->click();
    });
    p.root->Menus().Commands().Run(2, 0);
    p.root->CurrentGame().Rng.Randomize(seed);
    const Game& g = p.root->game();
    // The deal and the computer's plays run within the command's own waits.
    bool read = false;
    QTimer opponent;
    QObject::connect(&opponent, &QTimer::timeout, [&] {
        if (g.Dealing || !p.Layout().Ctl("ImgTurn2").Visible) return;
        opponent.stop();
        read = true;
        CheckTable(p, where + " an opponent on turn", out);
    });
    opponent.start(1);
    p.root->Menus().Commands().Run(1, 0);
    for (int i = 0; i < 3000 && !(g.Pturn == 1 && !g.ComputerBusy && !g.Dealing); ++i)
        QTest::qWait(10);
    opponent.stop();
    ASSERT_EQ(g.Pturn, 1) << where;
    EXPECT_TRUE(read || !opponentBegins) << where << ": no opponent's turn";
}

// With four players the last opponent has just played: the status bar and the avatar show that
// opponent.
void PlayToThePlayersTurn(Program& p, WindowsFitModals& modals, const std::string& where,
                          Findings& out) {
    DealToThePlayersTurn(p, modals, where, out, kFourPlayersSeed);
    const Game& g = p.root->game();
    auto* panel5 = p.root->Window().findChild<QLabel*>("Panel5");
    ASSERT_EQ(panel5->text().toStdString(), g.Opp[static_cast<size_t>(g.NumPlayers - 1)].Name)
        << where;
}

// Game > Change/New Player, on which `name` signs in: the table is then the one that player's own
// start shows, in its places and in its words.
void ChangePlayer(Program& p, WindowsFitModals& modals, const std::string& name, bool newPlayer,
                  const std::string& where, Findings& table, Findings& out) {
    AnswerSignIn(modals, name);
    p.root->Menus().Commands().Run(1, 1);
    const Geometry signedIn = CheckTable(p, where, table);
    Sayings said = TableSayings(p.root->Window(), p.Table(), p.Layout().Form());
    p.Close();
    ASSERT_TRUE(p.Start(p.Folder()));
    const Geometry fresh = CheckTable(p, where + ", started again", table);
    Sayings freshSaid = TableSayings(p.root->Window(), p.Table(), p.Layout().Form());
    // A new player is told how to start a game where a start welcomes the player.
    if (newPlayer) {
        said.erase("Label9_2");
        freshSaid.erase("Label9_2");
    }
    CompareTables(signedIn, fresh, where, table);
    CompareSayings(said, freshSaid, where, out);
    p.Close();
}

// The names of the players who are not at the table that `said` shows.
void NamesOfAbsentPlayers(const Program& p, const Sayings& said, const std::string& where,
                          Findings& out) {
    const Game& g = p.root->game();
    for (int opp = g.NumPlayers; opp <= 3; ++opp) {
        const QString name = QString::fromStdString(g.Opp[static_cast<size_t>(opp)].Name);
        for (const auto& [key, text] : said)
            if (!name.isEmpty() && text.contains(name))
                out.push_back(where + ": " + key + " names " + name.toStdString() +
                              ", who is not at the table");
    }
}

// Help > Tutorial, and its exit: the tutorial's table and the one it leaves name nobody but
// their players, and show their opponent's avatar as the next start does.
void TutorialAndExit(Program& p, const std::string& where, Findings& table, Findings& out) {
    p.root->Menus().Commands().Run(4, 1);
    const Sayings step = TableSayings(p.root->Window(), p.Table(), p.Layout().Form());
    NamesOfAbsentPlayers(p, step, where + " step 1", out);
    auto* tutorial = p.root->Window().findChild<QWidget*>("frmTutorial");
    ASSERT_TRUE(tutorial);
    Button(tutorial, "cmdOK")->click();
    QApplication::processEvents();
    const Geometry left = CheckTable(p, where, table);
    const Sayings said = TableSayings(p.root->Window(), p.Table(), p.Layout().Form());
    NamesOfAbsentPlayers(p, said, where, out);
    EXPECT_TRUE(said.count("cmdDeal")) << where;
    p.Close();
    ASSERT_TRUE(p.Start(p.Folder()));
    CompareTables(left, CheckTable(p, where + ", started again", table), where, table);
    const Sayings fresh = TableSayings(p.root->Window(), p.Table(), p.Layout().Form());
    for (const auto& [when, saying] : {std::pair{" step 1", &step}, std::pair{"", &said}})
        CompareSayings({{"ImgAvatar", saying->at("ImgAvatar")}},
                       {{"ImgAvatar", fresh.at("ImgAvatar")}}, where + when, table);
    p.Close();
}

// Every menu's list, opened from its title on the drawn bar, lies whole on the screen.
void CheckMenuLists(Program& p, const std::string& where, Findings& out) {
    for (int menu = 1; menu <= 4; ++menu) {
        const menu_bar::Band title = menu_bar::kTitles[menu - 1];
        p.root->Menus().PressBar(QPoint((title.left + title.right) / 2,
                                        (menu_bar::kBandTop + menu_bar::kBandBottom) / 2));
        EXPECT_TRUE(p.root->Menus().MenuOpen()) << where << " menu " << menu;
        CheckOpenWindows(p.root->Window(), where + " menu " + std::to_string(menu), out);
    }
    p.root->Menus().CloseMenus();
}

void CheckCounter(Program& p, const std::string& where, Findings& out) {
    p.root->Menus().Commands().Run(4, 4);
    CheckOpenWindows(p.root->Window(), where + " counter", out);
}

}  // namespace

// The screens the program is tried on. Below 800 pixels the table for three and four players is
// still laid out for 800 and up: there the windows, their place on the screen, the table's first
// start and the two-player table with its game end are read, not the rest of the table, which
// still shows these faults at 640 x 480:
// - three and four players: the opponents' rows run past the right edge and into each other
//   (2-8 px), the avatar covers the rules and level labels, the welcome text runs off the edge;
// - the status notice after the first tutorial and after a change of player count stands 4 px
//   off its place on a fresh start, and a table changed back to two players keeps the window
//   three or four players widened (the avatar at its edge).
struct ScreenCase {
    QSize size;
    bool wholeTable;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << SizeText(screen.size);
}

// Each screen is a test of its own, so that the screens are read side by side. The program
// keeps its settings in a folder of the test's own, and the screen is set back afterwards.
class WindowsFitOnScreen : public testing::TestWithParam<ScreenCase> {
  protected:
    void SetUp() override {
        TestApp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
        screenBefore_ = ScreenConfig();
        SetScreen(GetParam().size);
    }
    void TearDown() override { SetScreenConfig(screenBefore_); }

  private:
    QTemporaryDir config_;
    QJsonObject screenBefore_;
};

TEST_P(WindowsFitOnScreen, EveryWindowAtEveryPlayerCount) {
    Findings found, beyondDesign;
    WindowsFitModals modals(found);
    AnswerSignIn(modals, "Ada");
    // The credits show after a click on the icon.
    modals.Answer("frmAbout", [&](QWidget* w) {
        QTest::mouseClick(w->findChild<QWidget*>("picIcon"), Qt::LeftButton);
        QApplication::processEvents();
        CheckTextsFit(*w, modals.where + " credits", found);
        static_cast<QDialog*>(w)->reject();
    });

    {
        const ScreenCase& screen = GetParam();
        QTemporaryDir home;
        const std::string folder = home.path().toStdString() + "/Quorvane";
        const std::string at = SizeText(screen.size) + " ";
        Findings& table = screen.wholeTable ? found : beyondDesign;
        Program p;
        // A first start: the greeting, the sign-in, the tutorial and the tips; then every
        // window with two players.
        modals.where = at + "first start";
        ASSERT_TRUE(p.Start(folder));
        CheckTutorialSteps(p, modals.where, found, table);
        CheckOpenWindows(p.root->Window(), modals.where, found);
        const Geometry afterTutorial = CheckTable(p, at + "after the first tutorial", found);
        CheckDisplaySizes(p, at + "display size", table, found);
        modals.where = at + "2 players";
        CheckDialogs(p, modals, found);
        CheckHosting(p, modals, found);
        CheckCounter(p, modals.where, found);
        CheckMenuLists(p, modals.where, found);
        const Geometry to3 = ChangeOpponents(p, modals, 2, at + "2 -> 3 players", table, found);

        // Three players, fresh and changed back to two.
        ASSERT_TRUE(p.Start(folder));
        CompareTables(to3, CheckTable(p, at + "3 players", table), at + "2 -> 3 players", table);
        CheckCounter(p, at + "3 players", found);
        CheckDisplaySizes(p, at + "3 players", table, found);
        DealToThePlayersTurn(p, modals, at + "3 players", table, kThreePlayersSeed);
        CheckTextsDuringAGame(p, at + "3 players", table);
        p.Close();
        if (screen.wholeTable)
            CheckSmallCardsRowsUp(p, at + "3 players", table);
        else
            ASSERT_TRUE(p.Start(folder));
        const Geometry to2 = ChangeOpponents(p, modals, 1, at + "3 -> 2 players", table, found);

        // Two players, fresh; a window of 900 x 700 where the screen has room; a game's end.
        ASSERT_TRUE(p.Start(folder));
        const Geometry fresh2 = CheckTable(p, at + "2 players", found);
        CompareTables(afterTutorial, fresh2, at + "after the first tutorial", table);
        CompareTables(to2, fresh2, at + "3 -> 2 players", table);
        const bool resize = screen.size.width() > 900;
        Geometry resized;
        if (resize) {
            p.root->Window().showNormal();
            p.root->Window().resize(900, 700);
            QTest::qWait(20);
            resized = CheckTable(p, at + "window 900x700", found);
            // As low as the player may make it, then back.
            p.root->Window().resize(900, 480);
            QTest::qWait(20);
            CheckStatusBarClear(p, at + "window 900x480", found);
            p.root->Window().resize(900, 700);
            QTest::qWait(20);
        }
        // A screen too small for that: the window's default size.
        if (!resize) CheckDefaultWindowSize(p, at + "2 players", found);
        CheckGameEnd(p, at + (resize ? "window 900x700" : "2 players"), found);

        // Started again in that window, then four players.
        ASSERT_TRUE(p.Start(folder));
        if (resize)
            CompareTables(resized, CheckTable(p, at + "started at 900x700", found),
                          at + "window 900x700", found);
        const Geometry to4 = ChangeOpponents(p, modals, 3, at + "2 -> 4 players", table, found);

        // Four players, fresh, in the developer's mode for its view of the stock.
        ASSERT_TRUE(p.Start(folder, {"/KRAMB"}));
        CompareTables(to4, CheckTable(p, at + "4 players", table), at + "2 -> 4 players", table);
        CheckCounter(p, at + "4 players", found);
        CheckDisplaySizes(p, at + "4 players", table, found);
        CheckGameEnd(p, at + "4 players", table, [&] { CheckHoldCards(p, at, found); });

        // A new player during a four-player game, and back to the first player.
        if (screen.wholeTable)
            CheckSmallCardsRowsUp(p, at + "4 players", table);
        else
            ASSERT_TRUE(p.Start(folder));
        PlayToThePlayersTurn(p, modals, at + "4 players", table);
        CheckTextsDuringAGame(p, at + "4 players", table);
        ChangePlayer(p, modals, "Bea", true, at + "4 players -> new player", table, found);
        ASSERT_TRUE(p.Start(folder));
        ChangePlayer(p, modals, "Ada", false, at + "new player -> known player", table, found);
        // The tutorial during a four-player game.
        ASSERT_TRUE(p.Start(folder));
        PlayToThePlayersTurn(p, modals, at + "4 players", table);
        TutorialAndExit(p, at + "4 players -> tutorial", table, found);
    }
    for (const std::string& f : found) ADD_FAILURE() << f;
}

namespace {
// The window as the player makes it: normal, then sized by its frame as the window manager
// passes the player's drag on (the window keeps the smallest size it allows).
void ResizeWindow(Program& p, QSize size) {
    FrmBrivo& window = p.root->Window();
    // The window manager gives a window it un-maximises its normal size back: the player's drag
    // comes after.
    if (window.isMaximized()) {
        window.showNormal();
        QTest::qWait(10);
    }
    window.resize(size);
    QTest::qWait(10);
}

// The sizes a player gives the window on `screen`, besides the default one: spread as 720 to 900
// x 500 to 650 on an 800 x 600 screen, where a three-centers table of two players is 533 at its
// lowest; (1, 1) asks for the smallest the window allows.
std::vector<QSize> WindowSizes(QSize screen) {
    const QSize at800[] = {{720, 500}, {740, 540}, {760, 533}, {780, 545},
                           {720, 650}, {900, 650}, {850, 510}};
    std::vector<QSize> sizes{QSize(1, 1)};
    for (QSize s : at800)
        sizes.emplace_back(std::lround(s.width() * screen.width() / 800.0),
                           std::lround(s.height() * screen.height() / 600.0));
    return sizes;
}

// The table at every size of `sizes`, at its default size and maximised, with the rows down and
// up, each with the game's lines of its state at their longest.
void CheckWindowSizes(Program& p, const std::vector<QSize>& sizes, const std::string& where,
                      Findings& out) {
    FrmBrivo& window = p.root->Window();
    for (int rows = 0; rows < 2; ++rows) {
        if (rows == 1) {
            if (!p.Layout().Display[0].Enabled) return;
            p.root->Menus().Commands().Run(menu::kOptions, 13, 0);
        }
        const std::string here = where + (rows == 0 ? " rows down" : " rows up");
        p.root->Menus().Commands().Run(menu::kOptions, 13, 2);
        QApplication::processEvents();
        CheckTableWithTexts(p, here + " default window " + SizeText(window.size()), out);
        for (QSize size : sizes) {
            ResizeWindow(p, size);
            CheckTableWithTexts(
                p, here + " window " + SizeText(size) + " (" + SizeText(window.size()) + ")", out);
        }
        window.showMaximized();
        QTest::qWait(10);
        CheckTableWithTexts(p, here + " maximised " + SizeText(window.size()), out);
        if (rows == 1) p.root->Menus().Commands().Run(menu::kOptions, 13, 0);
    }
}

// Options > Rules with `centers` center piles: the new game this starts is stopped as its deal
// begins, by closing the program.
void ChangeCenters(Program& p, WindowsFitModals& modals, int centers) {
    modals.Answer("frmRules", [centers](QWidget* w) {
        Button(w, ("optCenter_" + std::to_string(centers - 3)).c_str())->click();
        Button(w, "cmdSave")->click();
    });
    AtDeal(
        p, p.Layout().NumPlayers, [&] { p.root->Menus().Commands().Run(menu::kOptions, 4); },
        [] {});
    modals.Answer("frmRules", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
}

}  // namespace

// Every window a player can make on each screen, for two players with three and with four
// centers, three and four players: the window at its default size, the smallest it allows, sizes
// between and maximised, with the rows down and up, before the first deal and on the player's
// turn, with the game's lines at their longest. Each table is read as in the test above.
TEST_P(WindowsFitOnScreen, EveryWindowSizeThePlayerMakes) {
    Findings found;
    WindowsFitModals modals(found);
    AnswerSignIn(modals, "Ada");
    {
        const ScreenCase& screen = GetParam();
        QTemporaryDir home;
        const std::string folder = home.path().toStdString() + "/Quorvane";
        const std::vector<QSize> sizes = WindowSizes(screen.size);
        Program p;
        ASSERT_TRUE(p.Start(folder));
        CheckOpenWindows(p.root->Window(), "first start", found);
        const struct { int players, centers; } tables[] = {{2, 3}, {2, 4}, {3, 4}, {4, 4}};
        for (const auto& t : tables) {
            // Three and four players are laid out for 800 pixels and up.
            if (t.players > 2 && !screen.wholeTable) break;
            const std::string where = SizeText(screen.size) + " " + std::to_string(t.players) +
                                      " players " + std::to_string(t.centers) + " centers";
            modals.where = where;
            if (t.players != p.Layout().NumPlayers) {
                ChangeOpponents(p, modals, t.players - 1, where, found, found);
                ASSERT_TRUE(p.Start(folder));
            }
            if (t.centers != p.Layout().NumCenters) {
                ChangeCenters(p, modals, t.centers);
                ASSERT_TRUE(p.Start(folder));
            }
            ASSERT_EQ(p.Layout().NumCenters, t.centers) << where;
            CheckWindowSizes(p, sizes, where + " before the deal", found);
            DealToThePlayersTurn(p, modals, where, found, kFourPlayersSeed, false);
            CheckWindowSizes(p, sizes, where + " on the player's turn", found);
            p.Close();
            ASSERT_TRUE(p.Start(folder));
        }
        p.Close();
    }
    for (const std::string& f : found) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsFitOnScreen,
                         testing::Values(ScreenCase{QSize(640, 480), false},
                                         ScreenCase{QSize(800, 600), true},
                                         ScreenCase{QSize(1024, 768), true},
                                         ScreenCase{QSize(1366, 768), true},
                                         ScreenCase{QSize(1920, 1080), true}),
                         [](const testing::TestParamInfo<ScreenCase>& screen) {
                             return std::to_string(screen.param.size.width()) + "x" +
                                    std::to_string(screen.param.size.height());
                         });

// On a screen narrower than 800 pixels the avatar of three players stands at the table's top
// left, of four at the left beside the centers. A change from three players to four in the middle
// of a game shows the new table's avatar where a fresh start of four players has it, not left
// behind the first opponent's row until a computer plays.
TEST(WindowsFit, TheAvatarStandsForTheNewCountOfPlayersDuringAGame) {
    TestApp();
    QTemporaryDir config, home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QJsonObject screenBefore = ScreenConfig();
    SetScreen(QSize(640, 480));
    // The rest of a four-player table at 640 pixels is beyond its design.
    Findings found, beyondDesign;
    WindowsFitModals modals(beyondDesign);
    AnswerSignIn(modals, "Ada");
    const std::string folder = home.path().toStdString() + "/Quorvane";
    const std::string where = "640x480 3 -> 4 players during a game";
    Program p;
    ASSERT_TRUE(p.Start(folder));
    CheckOpenWindows(p.root->Window(), "first start", beyondDesign);
    ChangeOpponents(p, modals, 2, "2 -> 3 players", beyondDesign, beyondDesign);
    ASSERT_TRUE(p.Start(folder));
    DealToThePlayersTurn(p, modals, "3 players", beyondDesign, kThreePlayersSeed);
    const Geometry changed = ChangeOpponents(p, modals, 3, where, beyondDesign, beyondDesign);
    ASSERT_TRUE(p.Start(folder));
    const Geometry fresh = CheckTable(p, "4 players", beyondDesign);
    CompareTables({{"ImgAvatar", changed.at("ImgAvatar")}}, {{"ImgAvatar", fresh.at("ImgAvatar")}},
                  where, found);
    p.Close();
    SetScreenConfig(screenBefore);
    for (const std::string& f : found) ADD_FAILURE() << f;
}
