// The table of the whole program with the longest names a player can give (twenty of the widest
// letter) and every font size Preferences offers: every name, hold caption and message line shows
// all its lines in its own box, laid out with its own font, width and word wrap, in a face no
// smaller than the smallest Preferences offers, whole or shortened with an ellipsis and whole in
// its tool tip, and lies on no card, pile, frame or other text. The program is driven through
// its Opponents Setup, Preferences and Display Size rows, with two, three and four players.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/qt/board_shell.h"
#include "board/qt/hold_caption.h"
#include "board/qt/qt_board.h"
#include "board/qt/table_view.h"
#include "board/table_design.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_controller.h"
#include "tests/qt/dealt_program.h"
#include "tests/qt/long_names.h"
#include "tests/qt/offscreen_screen.h"
#include "tests/support/qt/window_fit.h"

namespace {

namespace fs = std::filesystem;

// The display modes a table of `players` offers through Options > Display Size: small cards
// with the rows moved up only for three and four players.
std::vector<int> DisplayModes(int players) {
    return players == 2 ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1, 2, 3};
}

// The lines the table writes at their longest, each with the names at their longest.
struct Lines {
    std::string notice, info, remark;
};

std::vector<Lines> LongestLines(const std::string& n) {
    const std::string won =
        "That was the last card, " + n +
        " WON with a margin of  24 ! Were you SLEEPING?\nYou had 24 cards left!";
    const std::string lost = "That was your LAST CARD! OK, so you won!!!  " + n +
                             " needs more memory...\n(" + n + " had 24 cards left.)";
    return {
        {" CLEARING Opponents's Cards ", "It was a tie...\nWe flipped for it.",
         n + " won the toss --\nSo " + n + " goes FIRST!"},
        {" CLEARING Player Hold ",
         "UNBELIEVABLY BRIVOUS!\nWe're out of cards.\nI can't deal anymore.",
         "You tossed the Stalemated game. Press F2 to start a new game or select New Game from the "
         "menu."},
        {"WAITING for Opponent", won, n + "\nGames Won: 0\nGames Lost: 1"},
        {"", lost, "\nWelcome " + n + " to Brivo's World"},
        {"", "\nMurphy's Law strikes again!", "Some people like to watch...\n\nCHEATER"},
        {"", n + " SIDE :  20", "Take your time. I'll just shuffle my thoughts."},
        {"", "You played a King there when your side card would have fit!",
         n + " has the highest card.\n" + n + " goes FIRST!"},
    };
}

// A first start on a screen of `size` by a player of the longest name, who has a personality of
// the longest name beside the shipped ones.
struct LongNames : DealtProgram {
    ScreenOfSize screen;

    explicit LongNames(QSize size) : screen(size) {
        modals.player = QString::fromStdString(LongName());
    }
    void SetUp() override {
        DealtProgram::SetUp();
        // Brivo's file, pictures, sounds and avatar under the long name.
        const std::string folder = home.path().toStdString() + "/Quorvane";
        for (const auto& e : fs::directory_iterator(folder + "/Data/PMS")) {
            const std::string file = e.path().filename().string();
            if (file.rfind("Brivo", 0) == 0)
                fs::copy(e.path(), folder + "/Data/PMS/" + LongName() + file.substr(5),
                         fs::copy_options::recursive);
        }
        fs::copy(folder + "/Avatars/Brivo.jpg", folder + "/Avatars/" + LongName() + ".jpg");
    }
    TableLayout& Layout() { return root->Board().layout; }
    QWidget& Table() { return *root->Board().view; }
    QLabel* TableLabel(const QString& key) {
        return Table().findChild<QLabel*>(key, Qt::FindDirectChildrenOnly);
    }

    // Opponents Setup: `players` - 1 opponents, each the personality of the longest name, and
    // `centers` centers for two players; the game Done deals, up to the player's turn.
    void PlayAgainstLongNames(int players, int centers = 3) {
        modals.Expect("frmMulti", [players, centers](QWidget& setup) {
            setup.findChild<QAbstractButton*>(QString("Option1_%1").arg(players - 2))->click();
            if (players == 2)
                setup.findChild<QAbstractButton*>(QString("optCenters_%1").arg(centers - 3))
                    ->click();
            for (int seat = 0; seat < players - 1; ++seat) {
                setup.findChild<QAbstractButton*>(QString("CmdSetup_%1").arg(seat))->click();
                auto* list = setup.findChild<QComboBox*>("CboOpponent");
                const int i = list->findText(QString::fromStdString(LongName()));
                ASSERT_GE(i, 0);
                list->setCurrentIndex(i);
                emit list->activated(i);
                setup.findChild<QAbstractButton*>("CmdApply")->click();
            }
            setup.findChild<QAbstractButton*>("cmdDone")->click();
        });
        Key(Qt::Key_F10);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] {
            return G().NumPlayers == players && (players > 2 || G().NumCenters == centers) &&
                   PlayersTurn();
        }));
    }
    // Options > Display Size: Make Display Smaller/Normal and Move Cards Up/Down, as needed.
    void ShowDisplayMode(int mode) {
        MenuCommands& menu = root->Menus().Commands();
        if (Layout().DisplayMode / 2 != mode / 2) menu.Run(menu::kOptions, 13, 1);
        if (Layout().DisplayMode % 2 != mode % 2) menu.Run(menu::kOptions, 13, 0);
        ASSERT_EQ(Layout().DisplayMode, mode);
    }
    // The table's texts: whole and clear of everything else, or shortened in the smallest face
    // and whole in their tool tips.
    void CheckTexts(const std::string& where, Findings& out) {
        CheckTextsFit(Main(), where, out);
        CheckTextOverlaps(Table(), Layout().Form(), where, out);
        CheckTableFaces(Table(), Layout().Form(), where, out);
    }
    // The table's texts with each of the longest lines.
    void CheckLines(const std::string& where, Findings& out) {
        BoardPort& board = *root->Board().board;
        for (int c = 1; c <= G().NumCenters; ++c) board.SetWildLabel(c, " 12 ");
        int set = 0;
        for (const Lines& l : LongestLines(LongName())) {
            ++set;
            board.SetMessage(0, l.notice);
            board.SetMessage(1, l.info);
            board.SetMessage(2, l.remark);
            QApplication::processEvents();
            CheckTexts(where + ", lines " + std::to_string(set), out);
        }
        for (int line = 0; line < 3; ++line) board.SetMessage(line, "");
        for (int c = 1; c <= G().NumCenters; ++c) board.SetWildLabel(c, "");
    }
};

struct LongNamesAt1024 : LongNames {
    LongNamesAt1024() : LongNames(QSize(1024, 768)) {}
};

// Two, three and four players, every display mode, every font size the Preferences' buttons
// offer (read off the page's sample as it grows, Apply pressed at each) and the table's lines at
// their longest with names of twenty W: each text shows all its lines whole in its box and lies
// on nothing else; the page's samples show theirs whole too. The remark is drawn in the chosen
// size where its lines fit its room ("Take your time. I'll just shuffle my thoughts." at 14 points
// beside the centers of four players with the rows up: four lines of 23 in 117), else smaller.
TEST_F(LongNamesAt1024, EveryTextShowsWholeAtEveryFontSize) {
    Findings found;
    std::vector<double> offered;
    for (int players : {2, 3, 4}) {
        PlayAgainstLongNames(players);
        for (int mode : DisplayModes(players)) {
            ShowDisplayMode(mode);
            const std::string table =
                std::to_string(players) + " players, display mode " + std::to_string(mode);
            offered.clear();
            modals.Expect("frmOptions", [&](QWidget& w) {
                w.findChild<QTabWidget*>("tbsOptions")->setCurrentIndex(2);
                auto* sample = w.findChild<QLabel*>("LblFont_0");
                for (int i = 0; i < 40; ++i) w.findChild<QAbstractButton*>("CmdSz_1")->click();
                while (offered.empty() || sample->font().pointSizeF() > offered.back()) {
                    offered.push_back(sample->font().pointSizeF());
                    w.findChild<QAbstractButton*>("CmdApply")->click();
                    const std::string where =
                        table + ", font " + std::to_string(int(offered.back()));
                    CheckTextsFit(w, where, found);
                    CheckLines(where, found);
                    w.findChild<QAbstractButton*>("CmdSz_0")->click();
                }
                static_cast<QDialog&>(w).reject();
            });
            root->Menus().Commands().Run(menu::kOptions, 2);
            ASSERT_TRUE(modals.Closed());
        }
    }
    EXPECT_EQ(offered.front(), 6);
    EXPECT_EQ(offered.back(), 14);
    for (const std::string& f : found) ADD_FAILURE() << f;
    // The last table: four players, small cards with the rows up, at 14 points.
    ShowDisplayMode(1);
    root->Board().board->SetMessage(2, "Take your time. I'll just shuffle my thoughts.");
    auto* remark = Table().findChild<QLabel*>("Label9_2", Qt::FindDirectChildrenOnly);
    EXPECT_EQ(remark->geometry(), QRect(295, 233, 131, 117));
    EXPECT_EQ(remark->font().pointSizeF(), 14);
}

// The windows a player makes on a screen of `screen`: the smallest the window allows, a few between
// it and the screen, and the whole screen. An empty size stands for the window maximised.
std::vector<QSize> WindowsOn(QSize screen) {
    std::vector<QSize> sizes{QSize(1, 1)};
    if (screen.width() == 800) {
        for (const QSize between : {QSize(720, 500), QSize(740, 540), QSize(760, 560)})
            sizes.push_back(between);
    } else if (screen.width() > 800) {
        sizes.push_back(QSize(900, 650));
    }
    sizes.push_back(QSize());
    return sizes;
}

// The longest names in every seat on every screen the table is laid out for, in the window as
// the program opens it and in every window of WindowsOn: two players with three and with four
// centers, three and four players (on the four centers Opponents Setup gives them; on a 640 x 480
// screen the table of two players, as it opens), every display mode, the table's lines at their
// longest, and the end of a game shown while the player changes the display or the window. Each
// text built from a name shows whole, or shortened with an ellipsis and whole in its tool tip, in
// a face that reads, and lies on nothing else.
class LongNamesOnScreen : public LongNames, public testing::WithParamInterface<QSize> {
  public:
    LongNamesOnScreen() : LongNames(GetParam()) {}

    // The window at `size`, or maximised for an empty size; its name in the findings.
    std::string ShowWindow(QSize size) {
        if (size.isEmpty()) {
            Main().showMaximized();
        } else {
            Main().showNormal();
            Main().resize(size);
        }
        QTest::qWait(20);
        const QSize got = Main().size();
        return "window " + std::to_string(got.width()) + "x" + std::to_string(got.height()) +
               (size.isEmpty() ? " maximised" : "");
    }
    // A game's end with the longest names stands on the table while `change` is made.
    void CheckEndThrough(const std::function<void()>& change, const std::string& where,
                         Findings& out) {
        root->Board().board->SetMessage(1, LongestLines(LongName())[3].info);
        change();
        QApplication::processEvents();
        CheckTexts(where + ", the game's end shown before", out);
        root->Board().board->SetMessage(1, "");
    }
};

TEST_P(LongNamesOnScreen, EveryTextReadsInEveryWindow) {
    const QSize screen = GetParam();
    const QSize opened = Main().isMaximized() ? QSize() : Main().size();
    const bool small = screen.width() < 800;
    struct Table {
        int players, centers;
    };
    std::vector<Table> tables{{2, 3}, {2, 4}};
    if (!small) tables.insert(tables.end(), {{3, 4}, {4, 4}});
    Findings found;
    for (const Table& t : tables) {
        PlayAgainstLongNames(t.players, t.centers);
        const std::vector<int> modes =
            small ? std::vector<int>{Layout().DisplayMode} : DisplayModes(t.players);
        for (int mode : modes) {
            const std::string table = std::to_string(t.players) + " players, " +
                                      std::to_string(t.centers) + " centers, display mode " +
                                      std::to_string(mode);
            CheckEndThrough([&] { ShowDisplayMode(mode); }, table, found);
            CheckLines(table + ", window as opened", found);
            for (const QSize window : WindowsOn(screen)) {
                std::string shown;
                CheckEndThrough([&] { shown = ShowWindow(window); }, table + ", window", found);
                CheckLines(table + ", " + shown, found);
            }
            ShowWindow(opened);
        }
    }
    for (const std::string& f : found) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Screens, LongNamesOnScreen,
                         testing::Values(QSize(640, 480), QSize(800, 600), QSize(1024, 768),
                                         QSize(1366, 768), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

// The first `n` letters of the long name and an ellipsis: the name shortened to its room.
std::string Shortened(size_t n) {
    const QString name = QString::fromStdString(LongName());
    return (name.left(static_cast<qsizetype>(n)) + QChar(0x2026)).toStdString();
}

// A tool tip asked for at `at` on the table, as the pointer resting there asks: the widget under
// it gets the question, and what it leaves to the table the table answers.
QString TipAt(QWidget& table, QPoint at) {
    QWidget* under = table.childAt(at);
    QWidget* target = under ? under : &table;
    const QPoint local = target->mapFrom(&table, at);
    QHelpEvent ask(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &ask);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    // A tip fades out: the next question must not read this one.
    QToolTip::hideText();
    EXPECT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }, 2000));
    return tip;
}

// The name under a small opponent row stands in the room from the left end of the side pile's
// band to 2 before the first card of the fanned hand: four players on a 1024-pixel table have
// the first row's side pile at 80, its band from 80 - 3 - 24 x 2.25 = 23 and the fan from
// (80 + 59 / 2 + 10) + 59 / 4 = 120 + 15 = 135, so 110 wide; three players from 250: 193 and
// 290 + 15 = 305, 110 wide too. Twenty of the widest letter (Œ, 8.55 pixels in the smallest face,
// 6 points) take 171 there: the name shows in that face, its first eleven letters and an
// ellipsis (102 pixels; twelve take 111), and whole in its tool tip. It was drawn whole in a
// face of 4 points, a stripe 4 pixels high. The player's own name and the opponent's on a
// two-player table keep the names' face, widened to the name.
TEST_F(LongNamesAt1024, TheNamesReadClearOfTheFannedHands) {
    ASSERT_EQ(WidestLetter(), "Œ");
    const struct {
        int players;
        QRect firstOpponent;
    } cases[] = {{2, QRect()}, {3, QRect(193, 85, 110, 17)}, {4, QRect(23, 85, 110, 17)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        PlayAgainstLongNames(c.players);
        for (int seat = 3; seat <= c.players + 2; ++seat) {
            QLabel* name = TableLabel(QString("Label9_%1").arg(seat));
            ASSERT_TRUE(name);
            const bool smallRow = seat > 3 && c.players > 2;
            EXPECT_EQ(name->text().toStdString(), smallRow ? Shortened(11) : LongName());
            EXPECT_EQ(name->font().pointSizeF(), smallRow ? 6 : 8);
            EXPECT_EQ(TipAt(Table(), name->geometry().center()).toStdString(),
                      smallRow ? LongName() : "");
            if (seat == 4 && smallRow) {
                EXPECT_EQ(name->geometry(), c.firstOpponent);
            }
        }
        Findings found;
        CheckTexts("names", found);
        for (const std::string& f : found) ADD_FAILURE() << f;
    }
}

// Two players, four centers, the rows moved up: the opponent's name under his side pile, 174, 102
// to 119, shows whole in the names' face, as wide as its letters up to 2 before the raised hold
// frame (from 475). The center block came up to 10 under the raised hold row, its picture from
// 210, 107 level with the name, which then had the 34 pixels before the picture; the block stands
// 2 under the name, its picture from 121.
TEST_F(LongNamesAt1024, TheOpponentsNameReadsWholeOverFourCentersWithTheRowsUp) {
    PlayAgainstLongNames(2, 4);
    ShowDisplayMode(1);
    QLabel* name = TableLabel("Label9_4");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text().toStdString(), LongName());
    EXPECT_EQ(name->font().pointSizeF(), 8);
    EXPECT_EQ(name->geometry().topLeft(), QPoint(174, 102));
    EXPECT_LE(name->geometry().right(), 475 - 2);
    EXPECT_EQ(Layout().Ctl("imgCenter").Top, 121);
    Findings found;
    CheckLines("rows up", found);
    for (const std::string& f : found) ADD_FAILURE() << f;
}

// The opponent's hold piles on a two-player table carry the opponent's name in their frame's
// caption, one line under the four cards: 1024 x 768, four centers, the rows down. The frame
// stands from 480 - 5 = 475 and 128 - 4 = 124, 324 x 112: 4 above the cards, 96 of the cards, 12
// under them. The line takes the frame's width less 6 at either rounded corner, 312, and the 11
// rows from the cards' foot (224) to the row above the frame's edge (235). "<twenty Œ>'s HOLD
// piles -right click to see hidden cards" needs 394 in the caption's 9-pixel face and 350 in the
// smallest (8 pixels): there the name gives up its last letters (8.55 pixels each) to the
// ellipsis, "…'s HOLD piles -right click to see hidden cards" taking 187, so that fourteen stay
// (307; fifteen take 315), and the frame's tool tip shows the caption whole. Before, the caption
// wrapped to two lines, the first under the cards. The player's own caption keeps its face.
TEST_F(LongNamesAt1024, TheOpponentsHoldCaptionStandsOnOneLineUnderTheCards) {
    PlayAgainstLongNames(2, 4);
    const ControlGeom& frame = Layout().Ctl("Label3", 1);
    EXPECT_EQ(QRectF(frame.Left, frame.Top, frame.Width, frame.Height), QRectF(475, 124, 324, 112));
    const HoldCaption caption = HoldCaptionOf(Layout().Form(), "Label3_1");
    EXPECT_EQ(caption.room, QRect(481, 224, 312, 11));
    EXPECT_EQ(caption.text.face.pointSizeF(), 6);
    const std::string whole = LongName() + "'s HOLD piles -right click to see hidden cards";
    EXPECT_EQ(caption.text.shown.toStdString(),
              Shortened(14) + "'s HOLD piles -right click to see hidden cards");
    EXPECT_EQ(TipAt(Table(), caption.room.center()).toStdString(), whole);
    // The player's own caption, whole in the caption's face.
    const HoldCaption own = HoldCaptionOf(Layout().Form(), "Label3_0");
    EXPECT_EQ(own.text.shown, "Your HOLD piles -right click to see hidden cards");
    EXPECT_EQ(own.text.face.pointSizeF(), 6.75);
    EXPECT_EQ(TipAt(Table(), own.room.center()), "");
}

struct LongNamesAt800 : LongNames {
    LongNamesAt800() : LongNames(QSize(800, 600)) {}
    QRect Shown(const char* key) {
        return Table().findChild<QWidget*>(key, Qt::FindDirectChildrenOnly)->geometry();
    }
};

// Two players, three centers, the window made smaller, where the rules and level captions
// (100 x 45 and 100 x 16) find no place at the table's left edge. The names of twenty Œ are
// drawn 237 wide in the names' face, the player's under his side pile from 77, 494, the
// opponent's under his hand from 94, 102. At 760 x 560 the captions stand under the player's row,
// 2 right of his name as drawn: 77 + 237 + 2 = 316, 490, the level 3 x 2 right of the rules at
// 422; they stood right of the name's designed 120 (at 199), over 88 of its letters. At 740 x 540
// the level stands alone at the table's left edge, 2 under the center picture (to 311): 3, 313;
// it stood at 280, 104, on the last 50 of the opponent's letters (94, 102, 237 wide).
TEST_F(LongNamesAt800, TheCaptionsStandClearOfTheNamesAsDrawnInASmallerWindow) {
    PlayAgainstLongNames(2);
    const struct {
        QSize window;
        QRect rules, level;
    } windows[] = {{{760, 560}, {316, 490, 100, 45}, {422, 490, 100, 16}},
                   {{740, 540}, {621, 109, 100, 45}, {3, 313, 100, 16}}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window.width());
        Main().showNormal();
        Main().resize(w.window);
        QTest::qWait(20);
        EXPECT_EQ(Shown("Label9_3"), QRect(77, 494, 237, 17));
        EXPECT_EQ(Shown("Label9_4"), QRect(94, 102, 237, 17));
        EXPECT_EQ(Shown("lblRules"), w.rules);
        EXPECT_EQ(Shown("lblLevel"), w.level);
    }
}

// Two players, three centers, the rows moved up: the player's side pile stands at 352, 41 rows
// under the information line's top (311), within the 50 the line is given. The end of a game
// with the longest names keeps to the 39 rows above the pile (352 - 2 - 311), in a face smaller
// than the line's 10 points, whether it is shown before the rows move up or after; it ran 7 rows
// onto the pile and its band either way.
TEST_F(LongNamesAt800, TheEndOfAGameStandsAboveTheRaisedSidePile) {
    PlayAgainstLongNames(2);
    BoardPort& board = *root->Board().board;
    const std::string end = LongestLines(LongName())[2].info;
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        ShowDisplayMode(0);
        if (before) board.SetMessage(1, end);
        ShowDisplayMode(1);
        if (!before) board.SetMessage(1, end);
        QApplication::processEvents();
        EXPECT_EQ(Shown("Label9_1"), QRect(6, 311, 260, 39));
        EXPECT_LT(TableLabel("Label9_1")->font().pointSizeF(), 10);
        Findings found;
        CheckTexts("the end of a game", found);
        for (const std::string& f : found) ADD_FAILURE() << f;
        board.SetMessage(1, "");
    }
}

}  // namespace
