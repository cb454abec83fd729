/*
 * Checks the board's layout and choice helpers against fixed numbers: the background cycle, avatar
 * fitting and placing, the flash frame sequence and its place on the table, the hold-window row,
 * and the strips the end-of-game animation copies. Each helper takes plain numbers or a small
 * FormModel or Game and returns a value or struct. So every test calls it directly and compares
 * fields, with no window or picture file involved. A change to any helper's arithmetic shows up as
 * a changed number here.
 */
#include <gtest/gtest.h>

#include "board/avatar_fit.h"
#include "board/background_choice.h"
#include "board/flash_sequence.h"
#include "board/hold_row.h"

// The third argument picks the step: 40 and 32 move forward, 38 moves back. With 3 pictures the
// cycle runs 1, 2, 3, then 4 (the mat colour), then wraps to 1, and going back from 1 wraps to 4.
// With 0 pictures every step lands on 1.
TEST(Backgrounds, CycleWrapsThroughThePlainMatBothWays) {
    EXPECT_EQ(NextBackgroundIndex(3, 3, 40), 4);  // Down: the plain mat colour
    EXPECT_EQ(NextBackgroundIndex(4, 3, 40), 1);
    EXPECT_EQ(NextBackgroundIndex(2, 3, 32), 3);  // the menu's next background
    EXPECT_EQ(NextBackgroundIndex(1, 3, 38), 4);  // Up
    EXPECT_EQ(NextBackgroundIndex(0, 0, 40), 1);  // no pictures: only the mat colour
    EXPECT_EQ(NextBackgroundIndex(1, 0, 38), 1);
}

// Index 0 and the index just past the last picture (4 of 3, the mat colour) load no file; 1
// through the picture count do.
TEST(Backgrounds, OnlyIndexesOfPicturesLoadAFile) {
    EXPECT_FALSE(BackgroundIsPicture(0, 3));
    EXPECT_TRUE(BackgroundIsPicture(1, 3));
    EXPECT_TRUE(BackgroundIsPicture(3, 3));
    EXPECT_FALSE(BackgroundIsPicture(4, 3));
}

TEST(Avatars, FitKeepsProportionsWithTheThresholdAt082) {
    EXPECT_EQ(FitAvatar(120, 120, 64, 64), (AvatarSize{120, 120}));
    EXPECT_EQ(FitAvatar(120, 120, 100, 82), (AvatarSize{146, 120}));  // 120 * 100 / 82
    EXPECT_EQ(FitAvatar(120, 120, 200, 100), (AvatarSize{120, 60}));
    EXPECT_EQ(FitAvatar(120, 120, 0, 0), (AvatarSize{120, 120}));  // unreadable picture
}

// Four players get a 110-wide box at left 1 and three players a 120-wide box at left 28, with the
// top passed through as given. atRightEdge is set for four players at 15360 and two at 9600, but
// not for three or four at 12000.
TEST(Avatars, BoxByPlayersAndScreenWidth) {
    const AvatarBox four = AvatarBoxFor(4, 12000, 230, 400, 0);
    EXPECT_EQ(four.width, 110);
    EXPECT_EQ(four.left, 1);
    EXPECT_EQ(four.top, 230);
    EXPECT_FALSE(four.atRightEdge);
    const AvatarBox three = AvatarBoxFor(3, 12000, 230, 400, 0);
    EXPECT_EQ(three.width, 120);
    EXPECT_EQ(three.left, 28);
    EXPECT_FALSE(three.atRightEdge);
    EXPECT_TRUE(AvatarBoxFor(4, 15360, 230, 400, 0).atRightEdge);
    EXPECT_TRUE(AvatarBoxFor(2, 9600, 230, 400, 0).atRightEdge);
}

// Style 1 plays frames 1 to 7 twice. Style 0 plays 1 to 7 and then 6 back to 1, thirteen steps:
// the first holds 0.45 s, the seventh (frame 7) 0.75 s, and each return step 0.25 s. The frame
// file is the owner's name plus the frame number and .png.
TEST(Flash, StylesRunForwardTwiceOrForwardAndBack) {
    std::vector<int> frames;
    for (const auto& s : FlashSteps(1)) frames.push_back(s.frame);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
    frames.clear();
    const auto steps = FlashSteps(0);
    for (const auto& s : steps) frames.push_back(s.frame);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_DOUBLE_EQ(steps[0].seconds, 0.45);
    EXPECT_DOUBLE_EQ(steps[6].seconds, 0.75);
    EXPECT_DOUBLE_EQ(steps[7].seconds, 0.25);
    EXPECT_DOUBLE_EQ(steps[12].seconds, 0.25);
    EXPECT_EQ(FlashFramesOwner("Pellor"), "Ruun");
    EXPECT_EQ(FlashFrameFile("Tessik", 3), "Tessik3.png");
}

// Cards are indexed from 1, and each starts 55 to the right of the one before (the 59 card width
// less 4), so the tenth starts at 10 + 9 * 55 = 505. The window ends 59 + 7 past that, at 571. The
// hide button sits 95 in from that width, and the save button 90 left of the hide button.
TEST(HoldWindow, RowOverlapsEachCardAndSizesTheWindow) {
    const HoldRowLayout r = LayOutHoldRow(10, 59, 90, 4, 7, 5);
    EXPECT_EQ(r.cardLeft[1], 10);
    EXPECT_EQ(r.cardLeft[2], 65);
    EXPECT_EQ(r.cardLeft[10], 10 + 9 * 55);
    EXPECT_EQ(r.windowWidth, r.cardLeft[10] + 59 + 7);
    EXPECT_EQ(r.hideButtonLeft, r.windowWidth - 95);
    EXPECT_EQ(r.saveButtonLeft, r.hideButtonLeft - 90);
}

#include "board/flash_place.h"

// Only imgCenter and slot 2 of Label9 are in the model. Four and 4 put the flash at the centre's
// right edge (300 + 182 = 482), a fifteenth of 220 above the label's top, and name Picture7 as the
// control hidden. Two and 4 keep the centre's top and hide nothing. Two and 3 give x 0 and hide
// PicCenter.
TEST(Flash, PlaceAndHiddenBoxByTable) {
    FormModel f;
    ControlGeom center;
    center.Left = 300;
    center.Top = 120;
    center.Width = 182;
    f.Controls["imgCenter"] = center;
    ControlGeom remark;
    remark.Top = 200;
    f.Controls[ControlKey("Label9", 2)] = remark;
    const FlashPlace four = FlashPosition(f, 4, 4);
    EXPECT_EQ(four.x, 482);
    EXPECT_NEAR(four.y, 200 - 220 / 15.0, 1e-9);
    EXPECT_EQ(four.hiddenName, "Picture7");
    const FlashPlace twoFour = FlashPosition(f, 2, 4);
    EXPECT_EQ(twoFour.y, 120);
    EXPECT_EQ(twoFour.hiddenName, "");
    const FlashPlace twoThree = FlashPosition(f, 2, 3);
    EXPECT_EQ(twoThree.x, 0);
    EXPECT_EQ(twoThree.hiddenName, "PicCenter");
}

// A default Game is not interrupted; with CurSideCount at 20, Pturn 1 still is not, while Pturn 3
// is.
TEST(Flash, ANewGameWithAnotherPlayerOnTurnEndsTheShow) {
    Game g;
    EXPECT_FALSE(FlashInterrupted(g));
    g.CurSideCount = 20;
    g.Pturn = 1;
    EXPECT_FALSE(FlashInterrupted(g));
    g.Pturn = 3;
    EXPECT_TRUE(FlashInterrupted(g));
}

// The first case gives a 96-high strip; display mode 2 at 15360, or three players at 12000, drops
// it to 80. Four players at 15360 put the first row at x 150, 648 wide, and the second at y 400. A
// first argument of 7 copies onto the stock at 59 wide, while 0 spans the full 600 height.
TEST(AnimationBuffers, SidePileStripsAre80HighWithSmallCardsOrCrowdedNarrowTables) {
    EXPECT_EQ(BoardStrips(1, 0, 2, 12000, 5, 400, 800, 600)[0].height, 96);
    EXPECT_EQ(BoardStrips(1, 2, 2, 15360, 5, 400, 800, 600)[0].height, 80);
    EXPECT_EQ(BoardStrips(1, 0, 3, 12000, 5, 400, 800, 600)[1].height, 80);
    const auto rows = BoardStrips(1, 0, 4, 15360, 5, 400, 800, 600);
    EXPECT_EQ(rows[0].destX, 150);
    EXPECT_EQ(rows[0].width, 648);
    EXPECT_EQ(rows[1].destY, 400);
    EXPECT_TRUE(BoardStrips(7, 0, 3, 12000, 0, 0, 800, 600)[0].ontoStock);
    EXPECT_EQ(BoardStrips(7, 0, 3, 12000, 0, 0, 800, 600)[0].width, 59);
    EXPECT_EQ(BoardStrips(0, 0, 3, 12000, 0, 0, 800, 600)[0].height, 600);
}

// The end-of-game cards copied onto the stock fill its box and stop there: 59 x 80 with small
// cards or on a narrow screen (two players as well), 71 x 96 with normal cards on a wide one.
TEST(AnimationBuffers, TheCopyOntoTheStockIsTheStocksSize) {
    const struct {
        int displayMode, players, screenWidth, width, height;
    } cases[] = {
        {0, 4, 15360, 71, 96},
        {2, 4, 15360, 59, 80},
        {3, 2, 15360, 59, 80},
        {0, 2, 12000, 59, 80},
    };
    for (const auto& c : cases) {
        const StripCopy copy =
            BoardStrips(7, c.displayMode, c.players, c.screenWidth, 0, 0, 800, 600)[0];
        // The streamed fields name the failing row, since the loop gives no other sign of which
        // case broke.
        EXPECT_EQ(copy.width, c.width) << c.displayMode << " " << c.players << " " << c.screenWidth;
        EXPECT_EQ(copy.height, c.height) << c.displayMode << " " << c.players;
    }
}
