// The stock as the whole program paints it on a 1024 x 768 screen with four players: whatever
// draws it again (a reshuffle, a stalemate, going back a turn, a restart, a restored game, a
// display change, a new deal) shows the back of the display mode's card size filling its box,
// and every other card its picture filling its box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <functional>
#include <string>

#include "board/qt/board_shell.h"
#include "board/qt/card_pictures.h"
#include "board/qt/table_view.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_controller.h"
#include "records/qt/frm_save.h"
#include "tests/qt/dealt_program.h"
#include "tests/qt/drawn_picture.h"
#include "tests/qt/offscreen_screen.h"
#include "tests/support/qt/window_fit.h"

namespace {

std::string Text(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

struct StockAt1024 : DealtProgram {
    ScreenOfSize screen{QSize(1024, 768)};

    const TableLayout& Layout() { return root->Board().layout; }

    // The size of the back painted on the stock, read from the table as drawn: the normal back
    // whole from the box's corner, or else the small one; empty when it shows neither.
    QSize DrawnStockBack() {
        const ControlGeom& stock = Layout().Ctl("PicCenter", 0);
        if (!stock.Visible) return {};
        const QImage table = root->Board().view->Grab().convertToFormat(QImage::Format_ARGB32);
        const CardPictures& pictures = root->Board().pictures;
        for (const QImage& back : {pictures.LargeBack(), pictures.SmallBack()})
            if (ShowsPicture(table, QPointF(stock.Left, stock.Top), back))
                return back.deviceIndependentSize().toSize();
        return {};
    }

    // Four players (F10, three opponents), dealt up to the player's turn.
    void PlayFour() {
        modals.Expect("frmMulti", [](QWidget& setup) {
            setup.findChild<QAbstractButton*>("Option1_2")->click();
            setup.findChild<QAbstractButton*>("cmdDone")->click();
        });
        Key(Qt::Key_F10);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] { return G().NumPlayers == 4 && PlayersTurn(); }));
    }

    // The stock played out: its cards lie on the used pile, to be shuffled into a new stock at
    // the next deal of a card, or, with `lost`, gone too, so that the next deal is a stalemate.
    void EmptyStock(bool lost) {
        Game& g = G();
        for (int i = 1; i <= g.StockCount; ++i) {
            if (!lost) {
                ++g.UsedCount;
                for (int r : {kId, kRank}) g.UsedPile[r][g.UsedCount] = g.Deck[r][i];
            }
            for (int r : {kId, kRank}) g.Deck[r][i] = 0;
        }
        g.StockCount = 0;
    }

    // Slot 1 of the Saved Games window chosen and its button pressed (Save or Restore), after
    // `key` with Ctrl opened it.
    void UseSlotOne(Qt::Key key) {
        modals.Expect("frmSave", [](QWidget& w) {
            static_cast<FrmSave&>(w).SlotPressed(1);
            w.findChild<QAbstractButton*>("cmdSave")->click();
        });
        Key(key, Qt::ControlModifier);
        ASSERT_TRUE(modals.Closed());
    }

    // The keypad move that ends the turn: hand card 2 onto hold pile 7; then the computers play
    // up to the player's next turn, the first card dealt making a new stock.
    void DiscardAndWait() {
        Key(Qt::Key_2, Qt::KeypadModifier);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        Key(Qt::Key_7, Qt::KeypadModifier);
        ASSERT_TRUE(WaitFor([&] { return G().StockCount > 0 && PlayersTurn(); }, 60000));
    }
};

TEST_F(StockAt1024, EveryDrawingOfTheStockShowsTheBackOfTheDisplayModesCardSize) {
    PlayFour();
    auto display = [this](int value) {
        return [this, value] { root->Menus().Commands().Run(menu::kOptions, 13, value); };
    };
    // The stock played out onto the used pile (or lost, for a stalemate) and the turn ended.
    auto playOut = [this](bool lost) {
        return [this, lost] {
            EmptyStock(lost);
            DiscardAndWait();
        };
    };
    auto game = [this](int row) {
        return [this, row] { root->Menus().Commands().Run(menu::kGame, row); };
    };
    const QSize normal(71, 96), small(59, 80);
    const struct {
        const char* path;
        std::function<void()> act;
        QSize want;
    } paths[] = {
        {"reshuffle", playOut(false), normal},
        {"the turn restarted (Backspace)", [this] { Key(Qt::Key_Backspace); }, normal},
        {"Previous Turn", game(6), normal},
        {"Make Display Smaller", display(1), small},
        {"reshuffle with small cards", playOut(false), small},
        {"Make Display Larger", display(1), normal},
        {"Move Cards Up", display(0), normal},
        {"stalemate recovered", playOut(true), normal},
        {"Restart Game", game(7), normal},
        {"a saved game restored",
         [this] {
             UseSlotOne(Qt::Key_S);
             UseSlotOne(Qt::Key_R);
         },
         normal},
        {"new deal (F2)", [this] { Key(Qt::Key_F2); }, normal},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.path);
        p.act();
        ASSERT_TRUE(WaitFor([&] { return PlayersTurn(); }));
        const ControlGeom& stock = Layout().Ctl("PicCenter", 0);
        EXPECT_EQ(Text(QSize(int(stock.Width), int(stock.Height))), Text(p.want));
        EXPECT_EQ(Text(DrawnStockBack()), Text(p.want));
        // Every other card on the table shows whole in its box as well.
        Findings found;
        CheckCardPictures(Layout().Form(), root->Board().canvas, root->Board().pictures, p.path,
                          found);
        for (const std::string& f : found) ADD_FAILURE() << f;
    }
}

// A computer that lays the Queen on a center clears it, and the center shows the placeholder of
// its box: with normal cards the normal one, 71 x 96. On a computer's turn the small one (59 x 80)
// stood in the box's top-left corner, the felt showing right of it and below.
TEST_F(StockAt1024, ACenterAComputerClearsShowsThePlaceholderOfItsSize) {
    PlayFour();
    Game& g = G();
    // No Ace nor King where the computers play from or draw, so that the cleared center stays
    // empty: each becomes the Five of its suit.
    auto noAceNorKing = [](i16& id, i16& rank) {
        if (id == 0 || (rank != 1 && rank != kKing)) return;
        id = static_cast<i16>(id - rank + 5);
        rank = 5;
    };
    for (int i = 1; i <= g.StockCount; ++i) noAceNorKing(g.Deck[kId][i], g.Deck[kRank][i]);
    for (int p = 1; p < g.NumPlayers; ++p) {
        OpponentRecord& o = g.Opp[p];
        for (int s = kSideSlot; s <= kLastHoldSlot; ++s)
            noAceNorKing(o.Cards[kId][s], o.Cards[kRank][s]);
        for (int i = 1; i <= o.SideCount; ++i) noAceNorKing(o.Side[kId][i], o.Side[kRank][i]);
        for (int h = 1; h <= 4; ++h)
            for (int i = 1; i <= kHoldCapacity; ++i)
                noAceNorKing(o.Hold[kId][h][i], o.Hold[kRank][h][i]);
    }
    // Center 1 built up to the Jack (the Spades), the others empty; the first opponent's side
    // card the Queen of Spades.
    for (int k = 1; k <= g.NumCenters; ++k) g.CenterCount[k] = 0;
    for (int n = 1; n <= 11; ++n) {
        g.Center[kId][1][n] = static_cast<i16>(n);
        g.Center[kRank][1][n] = static_cast<i16>(n);
    }
    g.CenterCount[1] = 11;
    OpponentRecord& first = g.Opp[1];
    for (int r : {kId, kRank}) first.Cards[r][kSideSlot] = first.Side[r][first.SideCount] = 12;
    const int sideCards = first.SideCount;

    DiscardAndWait();
    ASSERT_EQ(first.SideCount, sideCards - 1);
    ASSERT_EQ(g.CenterCount[1], 0);
    const ControlGeom& center = Layout().Ctl("PicCenter", 1);
    const QImage table = root->Board().view->Grab().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(
        ShowsPicture(table, QPointF(center.Left, center.Top), root->Board().pictures.EmptyPic()));
}

}  // namespace
