// The depth bands behind the side piles, the card back on the human's band and the table's
// look after the reset before a deal.
#include <gtest/gtest.h>

#include "tests/core/layout_fixture.h"

namespace {

// Collects, in ascending order, the "Stack" indices from first to last inclusive that are both
// loaded and visible; an index never loaded counts as hidden rather than failing.
std::vector<int> VisibleShapes(const TableLayout& t, int first, int last) {
    std::vector<int> v;
    for (int s = first; s <= last; ++s)
        if (t.Form().IsLoaded("Stack", s) && t.Ctl("Stack", s).Visible) v.push_back(s);
    return v;
}

// Inclusive run of indices; first greater than last gives an empty vector, so a firstVisible of 26
// expects no shape in any band.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int s = first; s <= last; ++s) v.push_back(s);
    return v;
}

// Each band holds 25 shapes, and the shapes shown are those after the pile's index, e.g. size 19
// gives index 25 - 19 = 6, so shapes 7 to 25 show.
struct BandCase {
    int sidePileSize;  // cards minus one
    int firstVisible;  // 26: none
};

class DepthBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(DepthBand, ShowsOneShapePerCardUnderTheTop) {
    const BandCase c = GetParam();
    TableLayout t = FreshTable(3, 4, 0, kScreen1024);
    Game g = TableGame(3, 4);
    g.SidePileSize = static_cast<i16>(c.sidePileSize);
    g.HumanSideShape = static_cast<i16>(25 - c.sidePileSize);
    // CurSideShape is given the same value as Opp[1]'s index, so the working copy and its opponent
    // agree on the second band.
    g.CurSideShape = static_cast<i16>(50 - c.sidePileSize);
    // Opponent k's band is offset by 25 * k: for size 19, Opp[1] gets 50 - 19 = 31 and Opp[2] gets
    // 75 - 19 = 56, expecting 32 to 50 and 57 to 75.
    for (int k = 1; k <= 2; ++k)
        g.Opp[k].SideShape = static_cast<i16>(25 * (k + 1) - c.sidePileSize);
    t.ShowSideStack(g, true);
    EXPECT_EQ(VisibleShapes(t, 1, 25), Range(c.firstVisible, 25));
    EXPECT_EQ(VisibleShapes(t, 26, 50), Range(c.firstVisible + 25, 50));
    EXPECT_EQ(VisibleShapes(t, 51, 75), Range(c.firstVisible + 50, 75));
    // Passing false must hide every band, whatever the indices still say.
    t.ShowSideStack(g, false);
    EXPECT_TRUE(VisibleShapes(t, 1, 75).empty());
}

// {25, 1} is an index of 0, which shows a full band; {9, 17} is an index of 16.
INSTANTIATE_TEST_SUITE_P(SidePileSizes, DepthBand,
                         ::testing::Values(BandCase{19, 7}, BandCase{25, 1}, BandCase{14, 12},
                                           BandCase{9, 17}));

TEST(DepthBandEdges, LastCardAndNoDealYet) {
    TableLayout t = FreshTable(2, 3, 0, kScreen1024);
    Game g = TableGame(2, 3);
    t.ShowSideStack(g, true);  // CurSideShape 99: nothing before the first deal
    EXPECT_TRUE(VisibleShapes(t, 1, 50).empty());
    // An index at the last shape of its band (25, 50) leaves no shape after it, so nothing shows.
    g.CurSideShape = 25;
    g.Opp[1].SideShape = 50;
    g.HumanSideShape = 25;
    t.ShowSideStack(g, true);
    EXPECT_TRUE(VisibleShapes(t, 1, 50).empty());
}

// The fourth seat's pile of two cards, loaded as the working opponent, has the index 99 of a
// table not dealt yet: every band still shows.
TEST(DepthBandEdges, TheFourthSeatsTwoCardsAreADeal) {
    TableLayout t = FreshTable(4, 4, 0, kScreen1024);
    Game g = TableGame(4, 4);
    g.HumanSideShape = 20;
    g.Opp[1].SideShape = 45;
    g.Opp[2].SideShape = 70;
    g.WorkingOpp = 3;
    g.CurSideShape = 99;
    g.CurSideCount = 2;
    g.HumanSideCount = 6;
    t.ShowSideStack(g, true);
    EXPECT_EQ(VisibleShapes(t, 1, 25), Range(21, 25));
    // The fourth band expects only its last shape, one shape for the one card under the top of a
    // two-card pile.
    EXPECT_EQ(VisibleShapes(t, 76, 100), Range(100, 100));
}

TEST(DepthBandEdges, ABadIndexStaysInsideItsGroup) {
    // A side-pile size of 30 from a damaged file: 25 - 30 and 50 - 30.
    TableLayout t = FreshTable(2, 3, 0, kScreen1024);
    Game g = TableGame(2, 3);
    // 20 lies below the second band's first index 26, and the whole band 26 to 50 is expected,
    // with nothing leaking into 1 to 25.
    g.CurSideShape = 20;
    g.Opp[1].SideShape = 20;
    g.HumanSideShape = 25;
    t.ShowSideStack(g, true);
    EXPECT_TRUE(VisibleShapes(t, 1, 25).empty());
    EXPECT_EQ(VisibleShapes(t, 26, 50), Range(26, 50));
    // -5 is below the first band, so all of 1 to 25 is expected.
    g.HumanSideShape = -5;
    t.ShowSideStack(g, true);
    EXPECT_EQ(VisibleShapes(t, 1, 25), Range(1, 25));
}

TEST(DepthBandEdges, WorkingCopyStandsForItsOpponent) {
    TableLayout t = FreshTable(2, 3, 0, kScreen1024);
    Game g = TableGame(2, 3);
    g.HumanSideShape = 25;
    // Opp[1] says 31, but with WorkingOpp 1 the band follows CurSideShape 45, giving 46 to 50.
    g.Opp[1].SideShape = 31;
    g.CurSideShape = 45;
    g.WorkingOpp = 1;
    t.ShowSideStack(g, true);
    EXPECT_EQ(VisibleShapes(t, 26, 50), Range(46, 50));
}

TEST(DepthBandPlace, BandRunsLeftFromThePile) {
    const TableLayout t = FreshTable(4, 4, 0, kScreen1024);
    const std::pair<const char*, int> rows[] = {
        {"Picture7", 25}, {"Picture1", 50}, {"Picture2", 75}, {"Picture3", 100}};
    for (const auto& [row, base] : rows) {
        const ControlGeom& side = t.Ctl(row, 1);
        EXPECT_DOUBLE_EQ(t.Ctl("Stack", base).Left, side.Left - 3) << row;
        // Shapes step 2.25 leftward from 3 left of the pile: index base - 18 sits at 3 + 18 * 2.25
        // = 43.5, and base - 24 at 3 + 24 * 2.25 = 57.
        EXPECT_DOUBLE_EQ(t.Ctl("Stack", base - 18).Left, side.Left - 43.5) << row;
        EXPECT_DOUBLE_EQ(t.Ctl("Stack", base - 24).Left, side.Left - 57) << row;
        EXPECT_DOUBLE_EQ(t.Ctl("Stack", base - 24).Top, side.Top) << row;
        if (base > 25) {
            // Opponent rows move one Label9 to their band's left edge: index 50 / 25 + 2 = 4, 75
            // gives 5, 100 gives 6; the human's row (25) moves none.
            EXPECT_DOUBLE_EQ(t.Ctl("Label9", base / 25 + 2).Left, side.Left - 57) << row;
        }
    }
    // The hold image lines up with the human's top shape.
    EXPECT_DOUBLE_EQ(t.Ctl("ImgHold").Left, t.Ctl("Stack", 25).Left);
    EXPECT_EQ(t.Ctl("ImgHold").Picture, "FilePic0");
}

TEST(DepthBandPlace, HumanBandMovesNoLabel) {
    TableLayout t = FreshTable(2, 3, 0, kScreen1024);
    const double before = t.Ctl("Label9", 4).Left;
    t.Ctl("Picture7", 1).Left = 10;
    // With the pile at 10, shape 25 lands 3 to its left, at 7.
    t.PlaceSideStack(25, "Picture7");
    EXPECT_DOUBLE_EQ(t.Ctl("Stack", 25).Left, 7);
    EXPECT_DOUBLE_EQ(t.Ctl("Label9", 4).Left, before);
}

TEST(HoldImage, ShownWhileACardLiesUnderTheTop) {
    TableLayout t = FreshTable(2, 3, 0, kScreen1024);
    Game g = TableGame(2, 3);
    // The image shows only from two cards up, when a card lies under the top.
    for (const auto& [count, shown] : {std::pair{0, false}, {1, false}, {2, true}, {20, true}}) {
        g.HumanSideCount = static_cast<i16>(count);
        t.ShowHoldImage(g);
        EXPECT_EQ(t.Ctl("ImgHold").Visible, shown) << count;
    }
}

TEST(ResetTable, EmptiesTheRowsOfThePlayersInTheGame) {
    TableLayout t = FreshTable(2, 3, 0, kScreen1024, false);
    Game g = TableGame(2, 3);
    t.Ctl("Picture7", 3).Visible = true;
    t.Ctl("Picture7", 3).Enabled = true;
    t.Ctl("Picture7", 8).Picture = "card";
    t.Ctl("Stack", 30).Visible = true;
    t.Ctl("cmdDeal").Visible = true;
    t.Ctl("Label9", 1).Caption = "Play a card";
    t.Reset_Table(g);
    EXPECT_FALSE(t.Ctl("Picture7", 3).Visible);
    EXPECT_FALSE(t.Ctl("Picture7", 3).Enabled);
    // Slot 8 is blanked to the empty picture yet stays visible, while slot 3 is hidden and
    // disabled.
    EXPECT_EQ(t.Ctl("Picture7", 8).Picture, "EmptyPic");
    EXPECT_TRUE(t.Ctl("Picture7", 8).Visible);
    EXPECT_FALSE(t.Ctl("Stack", 30).Visible);
    EXPECT_FALSE(t.Ctl("cmdDeal").Visible);
    EXPECT_EQ(t.Ctl("Label9", 1).Caption, "");
    // Three centers: the fourth pile is not there to show.
    EXPECT_FALSE(t.Form().IsLoaded("PicCenter", 4));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(t.Ctl("PicCenter", k).Visible);
    // Rows of absent players are left alone.
    EXPECT_FALSE(t.Form().IsLoaded("Picture2", 7));
    // The reset leaves its side requests queued, to be drained by TakeRequests.
    const LayoutRequests r = t.TakeRequests();
    EXPECT_TRUE(r.WildUpdate && r.StopIdleTimer && r.UnloadCounter);
}

TEST(ResetTable, UndoKeepsTheDrawnRows) {
    TableLayout t = FreshTable(4, 4, 0, kScreen1024);
    Game g = TableGame(4, 4);
    // A connected game with UndoMove set keeps drawn rows and captions, but the depth shapes are
    // still hidden and no counter unload is requested.
    g.NetConnected = 2;
    g.UndoMove = VbTrue;
    t.Ctl("Picture7", 3).Visible = true;
    t.Ctl("Picture7", 3).Enabled = true;
    t.Ctl("Label9", 2).Caption = "Your move";
    t.Ctl("Stack", 80).Visible = true;
    t.Reset_Table(g);
    EXPECT_TRUE(t.Ctl("Picture7", 3).Visible);
    EXPECT_TRUE(t.Ctl("Picture7", 3).Enabled);
    EXPECT_EQ(t.Ctl("Label9", 2).Caption, "Your move");  // an Internet game keeps its lines
    EXPECT_FALSE(t.Ctl("Stack", 80).Visible);
    EXPECT_FALSE(t.TakeRequests().UnloadCounter);
}

}  // namespace
