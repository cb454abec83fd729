// The table of the whole program as the player meets it on the screens players have: what a key
// shows, the stock, the cards on the center piles and the texts stand where they cover nothing
// and are covered by nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRadioButton>

#include "board/qt/board_shell.h"
#include "tests/qt/dealt_program.h"
#include "tests/qt/offscreen_screen.h"

namespace {

QRectF Box(const ControlGeom& c) {
    return QRectF(c.Left, c.Top, c.Width, c.Height);
}

// A first start on an 800 x 600 screen, dealt up to the player's turn.
struct TableAt800 : DealtProgram {
    ScreenOfSize screen{QSize(800, 600)};

    TableLayout& Layout() { return root->Board().layout; }
    // Options > Rules with `centers` center piles, and the new game this starts, up to the
    // player's turn.
    void PlayWithCenters(int centers) {
        modals.Expect("frmRules", [centers](QWidget& rules) {
            rules.findChild<QRadioButton*>(QString("optCenter_%1").arg(centers - 3))->click();
            rules.findChild<QAbstractButton*>("cmdSave")->click();
        });
        Key(Qt::Key_F6);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] {
            const Game& g = G();
            return g.NumCenters == centers && g.Pturn == 1 && !g.Dealing && !g.ComputerBusy &&
                   !g.PlayRunning;
        }));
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
            EXPECT_FALSE(Box(icon).intersects(Box(t.Form().Controls.at(other)))) << other;
        Key(Qt::Key_H);
    }
}

}  // namespace
