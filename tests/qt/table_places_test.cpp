// The table of the whole program as the player meets it on the screens players have: what a key
// shows, the stock, the cards on the center piles and the texts stand where they cover nothing
// and are covered by nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <ranges>
#include <string>

#include "board/qt/board_art.h"
#include "board/qt/board_shell.h"
#include "board/qt/card_pictures.h"
#include "board/qt/table_view.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_controller.h"
#include "tests/qt/dealt_program.h"
#include "tests/qt/drawn_picture.h"
#include "tests/qt/offscreen_screen.h"
#include "tests/qt/program_run.h"
#include "tests/support/qt/window_fit.h"

namespace {

QRectF TablePlacesBox(const ControlGeom& c) {
    return QRectF(c.Left, c.Top, c.Width, c.Height);
}

// A first start on an 800 x 600 screen, dealt up to the player's turn.
struct TableAt800 : DealtProgram {
    ScreenOfSize screen{QSize(800, 600)};

    TableLayout& Layout() { return root->Board().layout; }
    // Opponents Setup with `opponents` computer seats, and the game it deals, up to the player's
    // turn.
    void PlayWithOpponents(int opponents) {
        modals.Expect("frmMulti", [opponents](QWidget& setup) {
            setup.findChild<QAbstractButton*>(QString("Option1_%1").arg(opponents - 1))->click();
            setup.findChild<QAbstractButton*>("cmdDone")->click();
        });
        Key(Qt::Key_F10);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] { return G().NumPlayers == opponents + 1 && PlayersTurn(); }));
    }
    // Options > Rules with `centers` center piles, and the new game this starts, up to the
    // player's turn.
    void PlayWithCenters(int centers) {
        modals.Expect("frmRules", [centers](QWidget& rules) {
            rules.findChild<QRadioButton*>(QString("optCenter_%1").arg(centers - 3))->click();
            rules.findChild<QAbstractButton*>("cmdSave")->click();
        });
        Key(Qt::Key_F6);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] { return G().NumCenters == centers && PlayersTurn(); }));
    }
};

// On the player's turn the arrow under the stock shows; the emoticon of key A stands in its
// designed place right of the menu picture (0 to 28), just above the remark, which lies on
// nothing here: the place beside the player's last hold pile, where it stood, held the bottom of
// the stock's frame and the arrow's tail.
TEST_F(TableAt800, TheEmoticonOfALetterKeyLiesClearOfTheStockAndItsArrow) {
    const struct {
        int centers;
        double left, top;
    } cases[] = {
        // The opponent's name under his side pile at 6 + 96, the remark 15 lower at 117.
        {3, 28, 117 - 32},
        // The remark 20 above the center block at 153.
        {4, 28, 153 - 20 - 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centers << " centers");
        if (G().NumCenters != c.centers) PlayWithCenters(c.centers);
        Key(Qt::Key_A);
        const TableLayout& t = Layout();
        const ControlGeom& icon = t.Ctl("imgIcon");
        EXPECT_TRUE(icon.Visible);
        EXPECT_FALSE(icon.Picture.empty());
        EXPECT_EQ(icon.Left, c.left);
        EXPECT_EQ(icon.Top, c.top);
        EXPECT_TRUE(t.Ctl("ImgTurn1").Visible);
        for (const char* other : {"ImgTurn1", "Label1", "PicCenter_0"})
            EXPECT_FALSE(
                TablePlacesBox(icon).intersects(TablePlacesBox(t.Form().Controls.at(other))))
                << other;
        Key(Qt::Key_H);
    }
}

// Make Display Smaller scales the two-player table to four fifths: the row of three centers
// from 33 x 0.8 = 26.4, 64 apart, at (202 + 5) x 0.8 = 165.6, on the stretched picture at
// 14.4,152.8 (208 x 100). Each center's box takes the small card whole (59 x 80, where 56.8 x
// 76.8 cut its right edge and its corner index off), and under each card (to 245.6) lies the lit
// edge of the picture's felt, not its wooden border, which began 1 higher.
TEST_F(TableAt800, SmallCardsStandWholeOnTheCenterPicture) {
    root->Menus().Commands().Run(menu::kOptions, 13, 1);
    const TableLayout& t = Layout();
    ASSERT_EQ(t.DisplayMode, 2);
    const QImage table = static_cast<TableView*>(root->Board().view)->Grab();
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        const ControlGeom& pile = t.Ctl("PicCenter", c);
        EXPECT_DOUBLE_EQ(pile.Left, 26.4 + 64 * (c - 1));
        EXPECT_DOUBLE_EQ(pile.Top, 165.6);
        EXPECT_EQ(pile.Width, 59);
        EXPECT_EQ(pile.Height, 80);
        const QRgb under = table.pixel(QPoint(int(pile.Left) + 30, 246) * table.devicePixelRatio());
        EXPECT_GT(qGreen(under), qRed(under));
    }
}

// An empty center shows the placeholder of its box's size, as a card laid there does: made
// smaller, the table drew the normal placeholder (71 x 96) from the corner of each 59 x 80 box,
// its right and lower edges and the outline of the card's place cut off, until a new deal.
TEST_F(TableAt800, EmptyCentersShowTheSmallPlaceholderWholeWithSmallCards) {
    // A computer that plays first may start every center before the player's turn: the game is
    // dealt again until a center is left empty.
    const auto started = [&] {
        return std::ranges::count_if(std::views::iota(1, G().NumCenters + 1),
                                     [&](int c) { return G().CenterCount[c] != 0; });
    };
    for (int deal = 0; deal < 10 && started() == G().NumCenters; ++deal) {
        Key(Qt::Key_F2);
        ASSERT_TRUE(WaitFor([&] { return PlayersTurn(); }));
    }
    root->Menus().Commands().Run(menu::kOptions, 13, 1);
    const TableLayout& t = Layout();
    ASSERT_EQ(t.DisplayMode, 2);
    const QImage table = static_cast<TableView*>(root->Board().view)->Grab();
    int empty = 0;
    for (int c = 1; c <= G().NumCenters; ++c) {
        if (G().CenterCount[c] != 0) continue;
        SCOPED_TRACE(c);
        ++empty;
        const ControlGeom& pile = t.Ctl("PicCenter", c);
        EXPECT_TRUE(
            ShowsPicture(table, QPointF(pile.Left, pile.Top), root->Board().pictures.EmptyPicSm()));
    }
    EXPECT_GT(empty, 0);
}

// Four players with the rows moved up, F7: the remark beside the centers (right of the center
// picture at 111 + 182, left of the player's hold frame at 428, under the notice line at 197 +
// 34, 2 clear of each) reaches down to 2 above the side pile at 352, behind the Deal button and
// the Peek notice: "Some people like to watch..." wraps to two lines in its 131 pixels, and
// "CHEATER" under the empty line stands whole, where the room ended at the button's top (288)
// and cut it. A wild King's value beside the fourth center (293, 315, 25 wide) moves the remark 2
// right of it, 106 wide, where the lines still stand whole, and back when it goes. The Peek
// notice, whose box lies over the player's first hold pile, lets the mouse through to the pile.
TEST_F(TableAt800, ThePeekRemarkStandsWholeWithTheRowsMovedUp) {
    PlayWithOpponents(3);
    // A computer that plays first may leave a King on a center, whose value the remark keeps
    // clear of: the game is dealt again until no value shows.
    const auto valueShown = [&] {
        return std::ranges::any_of(std::views::iota(1, G().NumCenters + 1),
                                   [&](int c) { return Layout().Ctl("LblWild", c).Visible; });
    };
    for (int deal = 0; deal < 20 && valueShown(); ++deal) {
        Key(Qt::Key_F2);
        ASSERT_TRUE(WaitFor([&] { return PlayersTurn(); }));
    }
    ASSERT_FALSE(valueShown());
    root->Menus().Commands().Run(menu::kOptions, 13, 0);
    ASSERT_EQ(Layout().DisplayMode, 1);
    Key(Qt::Key_F7);
    QWidget& view = *root->Board().view;
    auto* remark = view.findChild<QLabel*>("Label9_2", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(remark);
    EXPECT_EQ(remark->text(), "Some people like to watch...\n\nCHEATER");
    // Laid out as the label draws it, with its font and width: four lines, all in the room.
    const auto expectWholeIn = [&](const QRect& room) {
        EXPECT_EQ(remark->geometry(), room);
        const QFontMetrics font(remark->font());
        const QRect lines = font.boundingRect(QRect(0, 0, remark->contentsRect().width(), 1000),
                                              Qt::AlignLeft | Qt::TextWordWrap, remark->text());
        EXPECT_GE(lines.height(), 4 * font.height());
        EXPECT_LT(lines.height(), 5 * font.height());
        EXPECT_LE(lines.height(), remark->contentsRect().height());
    };
    expectWholeIn(QRect(295, 233, 131, 352 - 2 - 233));
    root->Board().board->SetWildLabel(4, "12 ");
    QApplication::processEvents();
    expectWholeIn(QRect(320, 233, 106, 352 - 2 - 233));
    root->Board().board->SetWildLabel(4, "");
    QApplication::processEvents();
    expectWholeIn(QRect(295, 233, 131, 352 - 2 - 233));
    const ControlGeom& hold = Layout().Ctl("Picture7", 7);
    const ControlGeom& peek = Layout().Ctl("LabelPeek");
    const QPoint onBoth(int(hold.Left) + 5, int(peek.Top) + 5);
    ASSERT_TRUE(QRectF(peek.Left, peek.Top, peek.Width, peek.Height).contains(onBoth));
    QWidget* under = view.childAt(onBoth);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->objectName().toStdString(), "Picture7_7");
}

// Two players, three centers, the player's turn; the window un-maximised and made 720 x 500 (it
// takes 720 x 533, the lowest it allows), 740 x 540 and 760 x 533. No place beside the piles has
// room for the rules and level captions' designed boxes (100 x 45 and 100 x 16): they stood over
// the information line's box (6 to 266 from 345, under the notice's box), "Level: Average" at 3,
// 359 written over the turn's text. The avatar keeps 2 right of the opponent's hand (to 631) where
// the window brings it over the hand: 87 x 87 at 720, 107 x 107 at 740. At 720 and 760 the captions
// take their texts' size (88 x 13, 82 x 13) and stand in their designed place under the menu
// picture, 3, 24 and 3, 70, 2 before the opponent's depth band (from 94). At 740 the smaller avatar
// leaves the rules caption room right of the hold frames (to 619), from 2 under the avatar to 2
// above the arrow over the stock (158): at 621, 109; the level stands alone at the table's left
// edge, 2 under the center row's picture (to 311), left of the notice (from 113) and above the
// information line: at 3, 313.
TEST_F(TableAt800, TheCaptionsAndTheAvatarStandClearInASmallerWindow) {
    const QRect rulesAtTheTop(3, 24, 88, 13), levelAtTheTop(3, 70, 82, 13);
    const struct {
        QSize asked, got;
        int avatar;
        QRect rules, level;
    } windows[] = {{{720, 500}, {720, 533}, 87, rulesAtTheTop, levelAtTheTop},
                   {{740, 540}, {740, 540}, 107, QRect(621, 109, 100, 45), QRect(3, 313, 100, 16)},
                   {{760, 533}, {760, 533}, 120, rulesAtTheTop, levelAtTheTop}};
    QWidget& table = *root->Board().view;
    const auto shown = [&](const char* name) {
        return table.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)->geometry();
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.asked.width());
        Main().showNormal();
        Main().resize(w.asked);
        QTest::qWait(20);
        ASSERT_EQ(table.size(), w.got);
        EXPECT_EQ(shown("lblRules"), w.rules);
        EXPECT_EQ(shown("lblLevel"), w.level);
        const ControlGeom& info = Layout().Ctl("Label9", 1);
        EXPECT_EQ(QRectF(info.Left, info.Top, info.Width, info.Height), QRectF(6, 345, 260, 45));
        EXPECT_EQ(shown("ImgAvatar"), QRect(w.got.width() - w.avatar, 0, w.avatar, w.avatar));
    }
}

// The same on a 1024 x 768 screen.
struct TableAt1024 : TableAt800 {
    ScreenOfSize wider{QSize(1024, 768)};
};

// Two players, three centers, 1024 x 768: the information line stands under the notice at 6,
// 345, as wide as the center row, 260, and is drawn 45 high, to 2 above the player's row (392).
// The player's side-pile band (from 392) lies under its foot, not beside it: taken at its designed
// 50 pixels the line was cut to end 2 before the band, 192.25 wide, and a long end text wrapped
// in that. A long text shows in the whole width, made smaller to fit its 45 pixels.
TEST_F(TableAt1024, TheInformationLineKeepsItsWidthAboveThePlayersBand) {
    const auto drawn = [&] {
        QApplication::processEvents();
        return root->Board()
            .view->findChild<QWidget*>("Label9_1", Qt::FindDirectChildrenOnly)
            ->geometry();
    };
    EXPECT_EQ(TablePlacesBox(Layout().Ctl("Label9", 1)), QRectF(6, 345, 260, 45));
    EXPECT_EQ(drawn(), QRect(6, 345, 260, 45));
    root->Board().board->SetMessage(
        1,
        "That was the last card, Brivo WON with a margin of  24 ! Were you SLEEPING?\nYou "
        "had 24 cards left!");
    EXPECT_EQ(drawn(), QRect(6, 345, 260, 45));
    EXPECT_EQ(Layout().Ctl("Stack", 1).Top, 392);
}

// Help > Tutorial on an 800 x 600 screen, at the step that asks for the side card: the red
// up-pointer under the side card stands on the player's name ("Tester", 6 under the card) and is
// drawn in front of it, as in front of every label of the table it meets. The table painted its
// pointers beneath the labels, which are widgets over it, and the name covered the pointer.
struct TutorialAt800 : TableAt800 {
    TutorialAt800() { modals.player = "Tester"; }
};

TEST_F(TutorialAt800, ThePointersStandInFrontOfTheTablesLabels) {
    root->Menus().Commands().Run(menu::kHelp, 1);
    QWidget* tutorial = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (tutorial = Shown("frmTutorial")) != nullptr; }));
    auto* next = tutorial->findChild<QAbstractButton*>("cmdNextTip");
    for (int step = 0; step < 30 && !Layout().Ctl("imgTipUp").Visible; ++step) {
        ASSERT_TRUE(WaitFor([&] { return next->isEnabled(); })) << step;
        next->click();
        QApplication::processEvents();
    }
    QWidget& view = *root->Board().view;
    auto* up = view.findChild<QWidget*>("imgTipUp", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(up && up->isVisible());
    auto* name = view.findChild<QLabel*>("Label9_3", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(name && name->isVisible());
    EXPECT_EQ(name->text(), "Tester");
    EXPECT_TRUE(name->geometry().intersects(up->geometry()));
    // As the window shows it, the pointer's every opaque pixel is its own.
    const QImage shown = view.grab(up->geometry()).toImage();
    const QImage pointer = TipPointer(true, 1.0);
    ASSERT_EQ(shown.size(), pointer.size());
    int covered = 0;
    for (int y = 0; y < pointer.height(); ++y)
        for (int x = 0; x < pointer.width(); ++x)
            covered += pointer.pixelColor(x, y).alpha() == 255 &&
                       shown.pixelColor(x, y).rgb() != pointer.pixelColor(x, y).rgb();
    EXPECT_EQ(covered, 0);
    // Siblings are drawn in the order of the parent's children: the last in front.
    const QObjectList& order = view.children();
    for (const QWidget* label : view.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && label->geometry().intersects(up->geometry())) {
            EXPECT_GT(order.indexOf(up), order.indexOf(label)) << label->objectName().toStdString();
        }
    }
}

// Two players, four centers, 1024 x 768: the center picture from 210 (the block from 225), the
// opponent's hold frame from 475, his name under his side pile at 174, 102 to 119. The notice
// stood over the block's right column at 306, 120, in one line's room between the opponent's
// row and the Kings' values over the centers: 220 wide it ran onto the hold frame ("
// CLEARING Opponents's Cards " 5 pixels), its second line lay on the block. It stands at the foot
// of the column left of the block, 2 under the Peek notice (3, 290.5, 34 high), 202 wide to 2
// before the picture. The rows moved up brought the block up to 10 under the raised hold row: its
// picture at 107 lay on the name's line (a long name ran onto its frame) and the Kings' values
// over the first two centers at 90, on the opponent's side pile (to 102). The block stands 2
// under the name, its picture at 121 and its first center at 137; the values of the first and
// third centers stand left of the block (185, 25 wide), level with their centers (137 and 239);
// the notice follows the Peek notice up 16.
TEST_F(TableAt1024, TheNoticeAndTheKingsValuesOfFourCentersStandClearOfTheOpponentsRow) {
    PlayWithCenters(4);
    const struct {
        int mode;
        QRectF notice;
        double picture;
        QPointF wild1, wild3;
    } tables[] = {{0, QRectF(6, 326.5, 202, 34), 137, {248, 120}, {248, 364}},
                  {1, QRectF(6, 310.5, 202, 34), 121, {185, 137}, {185, 239}}};
    BoardPort& board = *root->Board().board;
    for (const auto& t : tables) {
        SCOPED_TRACE(t.mode);
        if (Layout().DisplayMode != t.mode) root->Menus().Commands().Run(menu::kOptions, 13, 0);
        ASSERT_EQ(Layout().DisplayMode, t.mode);
        EXPECT_EQ(TablePlacesBox(Layout().Ctl("Label9", 0)), t.notice);
        EXPECT_EQ(Layout().Ctl("imgCenter").Top, t.picture);
        EXPECT_EQ(TablePlacesBox(Layout().Ctl("LblWild", 1)).topLeft(), t.wild1);
        EXPECT_EQ(TablePlacesBox(Layout().Ctl("LblWild", 3)).topLeft(), t.wild3);
        // As drawn, with the notices of two lines and the longest one and the Kings' values.
        for (int c = 1; c <= 4; ++c) board.SetWildLabel(c, " 12 ");
        Findings found;
        for (const char* notice :
             {" CLEARING Opponents's Cards ", "Opponent has\nbeen informed."}) {
            board.SetMessage(0, notice);
            QApplication::processEvents();
            CheckTextOverlaps(*root->Board().view, Layout().Form(), notice, found);
        }
        for (const std::string& f : found) ADD_FAILURE() << f;
    }
}

// Two players on an 800 x 600 screen. Three centers: the row's picture from 18, 186 to 311, the
// notice's box (two lines, 34 high) under it at 113, 311 and the information line under that at
// 6, 345, which stood 18 under the row inside the notice's box ("Opponent has / been informed."
// over its first line); down to 2 above the hand row (392), 45 high. With the rows moved up the
// notice goes over the row, above the Kings' values (169 to 186), which its lines covered: at
// 119, 135, ending 2 before the raised opponent's hold frame (from 295), 174 wide; the
// information line keeps 311, in the room to 2 above the raised hand row (352), 39 high: 50 high
// it reached 9 into the hand. Four centers: the block's picture from 151, 137 to 364, the
// information line under it at 3, 364 ends 2 before the player's side-pile band (from 120.25),
// 115.25 wide: 202 wide it ran onto the side pile (from 134, 392) and the Kings' value under the
// third center (189, 364). With the rows up the Deal button no longer stays where the hold frame
// comes up (339, 239 on the frame from 222): above it (192) it would lie on the opponent's frame
// (to 221), so it stands in the notice's place at the right end of its line, 6 + 143 - 75 = 74,
// 310.5, as with more players.
TEST_F(TableAt800, TheMessageLinesOfTwoPlayersStandClearOfTheRowsAndTheirValues) {
    const struct {
        int centers, mode;
        QRectF notice, info;
        QPointF deal;
    } tables[] = {
        {3, 0, QRectF(113, 311, 220, 34), QRectF(6, 345, 260, 45), {623, 336}},
        {3, 1, QRectF(119, 135, 174, 34), QRectF(6, 311, 260, 39), {623, 317.5}},
        // The information line's height follows its text here.
        {4, 0, QRectF(6, 326.5, 143, 34), QRectF(3, 364, 115.25, 0), {339, 239}},
        {4, 1, QRectF(6, 310.5, 143, 34), QRectF(3, 348, 115.25, 0), {74, 310.5}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(testing::Message() << t.centers << " centers, mode " << t.mode);
        if (G().NumCenters != t.centers) PlayWithCenters(t.centers);
        if (Layout().DisplayMode != t.mode) root->Menus().Commands().Run(menu::kOptions, 13, 0);
        ASSERT_EQ(Layout().DisplayMode, t.mode);
        EXPECT_EQ(TablePlacesBox(Layout().Ctl("Label9", 0)), t.notice);
        QRectF info = TablePlacesBox(Layout().Ctl("Label9", 1));
        if (t.info.height() == 0) info.setHeight(0);
        EXPECT_EQ(info, t.info);
        EXPECT_EQ(TablePlacesBox(Layout().Ctl("cmdDeal")).topLeft(), t.deal);
    }
}

// Four players with the rows moved up, a text of three lines on the information line, then the
// window made as low as it goes (493): the line left of the player's side pile, from 70.5, 424,
// ends 2 above the status bar (from 471), 45 high; it kept the 50 it had, and the bar covered its
// last lines.
TEST_F(TableAt800, TheInformationLineEndsAboveTheStatusBarInALowWindow) {
    PlayWithOpponents(3);
    root->Menus().Commands().Run(menu::kOptions, 13, 0);
    root->Board().board->SetMessage(
        1, "UNBELIEVABLY BRIVOUS!\nWe're out of cards.\nI can't deal anymore.");
    Main().showNormal();
    QTest::qWait(20);
    Main().resize(800, 493);
    QTest::qWait(20);
    ASSERT_EQ(root->Board().view->height(), 493);
    EXPECT_EQ(TablePlacesBox(Layout().Ctl("Label9", 1)), QRectF(70.5, 424, 214.75, 45));
}

// The program's first start in an empty home on a screen of `size`, signed in as "Tester" (after
// `atSignIn`) and the tutorial left.
struct FirstStart {
    QApplication& app = TestApp();
    ScreenOfSize screen;
    QTemporaryDir config, home;
    std::string folder = home.path().toStdString() + "/Quorvane";
    ProgramRun run;
    std::function<void()> atSignIn = [] {};

    explicit FirstStart(QSize size) : screen(size) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        run.OnWindow("frmWelcome", [this](QWidget* w) {
            atSignIn();
            w->findChild<QComboBox*>("Combo1")->setEditText("Tester");
            w->findChild<QAbstractButton*>("Command1")->click();
        });
    }
    bool Start() {
        if (!run.Start(folder)) return false;
        if (QWidget* tutorial = run.root->Window().findChild<QWidget*>("frmTutorial"))
            tutorial->findChild<QAbstractButton*>("cmdOK")->click();
        return true;
    }
};

// Four players, the rows moved up and kept by the next start, before its first deal; the window
// made 500 and 510 high (493 is the lowest it allows). The rules caption's designed box has no
// room there: it stood over the notice line (333 to 553 from 197). The captions take their texts'
// size (88 x 13, 82 x 13) and stand one under the other right of the notice line, 2 under the
// opponents' hold frames (to 189) and above the player's (from 222): at 555, 191 and 555, 204.
TEST(TableAt800Start, TheCaptionsStandClearOfTheNoticeInALowerWindow) {
    FirstStart start(QSize(800, 600));
    ProgramRun& run = start.run;
    const std::string& folder = start.folder;
    run.OnWindow("frmMulti", [](QWidget* setup) {
        setup->findChild<QAbstractButton*>("Option1_2")->click();
        setup->findChild<QAbstractButton*>("cmdDone")->click();
    });
    ASSERT_TRUE(start.Start());
    run.root->Menus().Commands().Run(menu::kOptions, 5);
    run.Close();
    ASSERT_TRUE(run.Start(folder));
    run.root->Menus().Commands().Run(menu::kOptions, 13, 0);
    run.Close();
    ASSERT_TRUE(run.Start(folder));
    const TableLayout& t = run.root->Board().layout;
    ASSERT_EQ(t.NumPlayers, 4);
    ASSERT_EQ(t.DisplayMode, 1);
    QWidget& table = *run.root->Board().view;
    const auto shown = [&](const char* name) {
        return table.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)->geometry();
    };
    const ControlGeom& n = t.Ctl("Label9", 0);
    const QRect notice(int(n.Left), int(n.Top), int(n.Width), int(n.Height));
    ASSERT_EQ(notice, QRect(333, 197, 220, 34));
    for (int height : {500, 510}) {
        SCOPED_TRACE(height);
        run.root->Window().showNormal();
        run.root->Window().resize(run.root->Window().width(), height);
        QTest::qWait(20);
        ASSERT_EQ(table.height(), height);
        // Beside the empty notice line, and there still while a notice of two lines shows and
        // once it has gone: the line counts with its whole box whether or not it holds a text.
        for (const char* text : {"", "Opponent has\nbeen informed.", ""}) {
            run.root->Board().board->SetMessage(0, text);
            QApplication::processEvents();
            EXPECT_EQ(shown("lblRules"), QRect(555, 191, 88, 13)) << text;
            EXPECT_EQ(shown("lblLevel"), QRect(555, 204, 82, 13)) << text;
        }
        for (const char* caption : {"lblRules", "lblLevel"})
            EXPECT_FALSE(shown(caption).intersects(notice)) << caption;
    }
}

// Three players: the opponents' rows start at 250 and 580, their hold piles from the left end
// of the side piles' depth bands (57 left of them) 10 apart, to 193 + 4 x 59 + 3 x 10 = 459 and
// 523 + 266 = 789. Each frame reaches 6 past its last pile: 5 + 266 + 6 = 277 wide, where as
// designed (256) the last pile ran 15 out of it.
TEST_F(TableAt800, TheOpponentsHoldFramesHoldTheirPiles) {
    modals.Expect("frmMulti", [](QWidget& setup) {
        setup.findChild<QAbstractButton*>("Option1_1")->click();
        setup.findChild<QAbstractButton*>("cmdDone")->click();
    });
    Key(Qt::Key_F10);
    ASSERT_TRUE(modals.Closed());
    ASSERT_TRUE(WaitFor([&] { return G().NumPlayers == 3 && G().Pturn == 1 && !G().Dealing; }));
    const TableLayout& t = Layout();
    const struct {
        const char* row;
        int frame;
        double left, lastRight;
    } rows[] = {{"Picture1", 1, 193, 459}, {"Picture2", 2, 523, 789}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const ControlGeom& last = t.Ctl(r.row, 10);
        EXPECT_EQ(t.Ctl(r.row, 7).Left, r.left);
        EXPECT_EQ(last.Left + last.Width, r.lastRight);
        const ControlGeom& frame = t.Ctl("Label3", r.frame);
        EXPECT_EQ(frame.Left, r.left - 5);
        EXPECT_EQ(frame.Width, 277);
    }
}

// The stock of a two-player table with four centers on a 640 x 480 screen: the opponent's hold
// frame ends at (400 - 5 + 324) x 0.8 = 575.2, 61 short of the table's right edge (636), and the
// stock stood 59 right of it at 634.2, all but 2 of its 59 off the table. It stands under the
// player's hold frame, which ends at (273 - 4 + 112) x 0.8 = 304.8, its frame (69 x 90) against
// the right edge: at 636 - 5 - 59 = 572 and 304.8 + 2 + 5 = 311.8, right of the hand's last card
// (527.8). The arrow above the frame (from 567 + 69 / 2 - 16 = 585.5) stands right of the hold
// frames, the one below it ends at 396.8 + 7 + 22 = 425.8, above the status bar.
void ExpectStockInTheCorner(const TableLayout& t, const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(t.NumCenters, 4);
    ASSERT_EQ(t.Form().Width, 636);
    const ControlGeom& stock = t.Ctl("PicCenter", 0);
    EXPECT_DOUBLE_EQ(stock.Left, 572);
    EXPECT_DOUBLE_EQ(stock.Top, 311.8);
    const ControlGeom& frame = t.Ctl("Label1");
    EXPECT_DOUBLE_EQ(frame.Left + frame.Width, 636);
    EXPECT_DOUBLE_EQ(t.Ctl("ImgTurn2").Left, 585.5);
    EXPECT_DOUBLE_EQ(t.Ctl("ImgTurn1").Top + t.Ctl("ImgTurn1").Height, 425.8);
    for (const char* other : {"Label3_0", "Label3_1", "Picture7_6", "ImgAvatar"})
        for (const char* mine : {"Label1", "ImgTurn1", "ImgTurn2"})
            EXPECT_FALSE(TablePlacesBox(t.Form().Controls.at(mine))
                             .intersects(TablePlacesBox(t.Form().Controls.at(other))))
                << mine << " on " << other;
}

// 640 x 480, two players, three and four centers: the stock stands under the player's hold frame
// and its arrow below it, to 402.4 + 22 = 424.4 with three centers, 403.8 + 22 = 425.8 with four.
// The window made as low as it goes kept the player's row and name over the status bar, 436 high,
// and the bar covered the arrow's foot; it now keeps the arrow too: 425 + 22 = 447 and 426 + 22 =
// 448.
struct DealtTableAt640 : TableAt800 {
    ScreenOfSize smaller{QSize(640, 480)};
};

TEST_F(DealtTableAt640, TheLowestWindowKeepsTheStocksArrowOverTheStatusBar) {
    const struct {
        int centers;
        double arrow;
        int window;
    } tables[] = {{3, 424.4, 447}, {4, 425.8, 448}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.centers);
        if (G().NumCenters != t.centers) PlayWithCenters(t.centers);
        Main().showNormal();
        QTest::qWait(20);
        Main().resize(Main().width(), 1);
        QTest::qWait(20);
        const ControlGeom& arrow = Layout().Ctl("ImgTurn1");
        EXPECT_DOUBLE_EQ(arrow.Top + arrow.Height, t.arrow);
        EXPECT_EQ(root->Board().view->height(), t.window);
    }
}

// The first start shows the template's four centers behind the sign-in; a start with four
// centers chosen in Rules shows the welcome before the first deal. In a window 450 high (a 480
// screen less a title bar) the table has no place for the rules and level captions' designed
// boxes (100 x 45 and 100 x 16): they take their texts' size (88 x 13, 82 x 13), one under the
// other, under the player's hand (to 393.6) right of his name (to 237.8), where they stood over
// the remark's box. The welcome has the remark's whole room, from 102.4 (the center pile's 122.4
// less 20) to the Peek notice's box at 231 (233.5 - 2), and its three lines (the first empty)
// show whole there.
TEST(TableAt640, TheStockAndTheWelcomeStandWholeWithFourCenters) {
    FirstStart start(QSize(640, 480));
    ProgramRun& run = start.run;
    const std::string& folder = start.folder;
    start.atSignIn = [&] { ExpectStockInTheCorner(run.root->Board().layout, "the first start"); };
    run.OnWindow("frmRules", [](QWidget* rules) {
        rules->findChild<QRadioButton*>("optCenter_1")->click();
        rules->findChild<QAbstractButton*>("cmdSave")->click();
    });
    ASSERT_TRUE(start.Start());
    run.root->Menus().Commands().Run(menu::kOptions, 4);
    ASSERT_EQ(run.root->game().NumCenters, 4);
    run.Close();
    ASSERT_TRUE(run.Start(folder));
    run.root->Window().resize(636, 450);
    QTest::qWait(20);
    const TableLayout& t = run.root->Board().layout;
    ASSERT_EQ(t.Form().Height, 450);
    ExpectStockInTheCorner(t, "before the first deal");
    QWidget& table = *run.root->Board().view;
    auto* remark = table.findChild<QLabel*>("Label9_2", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(remark->text().toStdString(), "\nWelcome Tester to Brivo's World");
    EXPECT_EQ(remark->geometry(), QRect(6, 103, 110, 128));
    EXPECT_EQ(table.findChild<QWidget*>("lblRules", Qt::FindDirectChildrenOnly)->geometry(),
              QRect(240, 396, 88, 13));
    EXPECT_EQ(table.findChild<QWidget*>("lblLevel", Qt::FindDirectChildrenOnly)->geometry(),
              QRect(240, 409, 82, 13));
    const QRect lines = remark->fontMetrics().boundingRect(
        remark->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, remark->text());
    EXPECT_TRUE(remark->contentsRect().contains(lines)) << lines.height();
    for (const char* caption : {"lblRules", "lblLevel"})
        EXPECT_FALSE(table.findChild<QWidget*>(caption, Qt::FindDirectChildrenOnly)
                         ->geometry()
                         .intersects(remark->geometry()))
            << caption;
}

}  // namespace
