// The labels, the Deal button and the emoticon in the three arrangements: four centers with
// three or four players, four centers with two, three centers. The emoticon stands in its
// designed place where that lies on nothing, else right of the player's last hold pile, level
// with its top.
#include <gtest/gtest.h>

#include "tests/core/layout_fixture.h"

namespace {

struct Spot {
    const char* name;
    int index;
    double left, top, width;  // width < 0: not checked
};

struct LabelCase {
    const char* title;
    int players, centers, mode, screen;
    std::vector<Spot> spots;
};

class PlaceLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PlaceLabels, PutsEachControlInItsPlace) {
    const LabelCase& c = GetParam();
    const TableLayout t = FreshTable(c.players, c.centers, c.mode, c.screen);
    for (const Spot& s : c.spots) {
        SCOPED_TRACE(ControlKey(s.name, s.index));
        const ControlGeom& g = t.Ctl(s.name, s.index);
        EXPECT_NEAR(g.Left, s.left, 1e-9);
        EXPECT_NEAR(g.Top, s.top, 1e-9);
        if (s.width >= 0) {
            EXPECT_NEAR(g.Width, s.width, 1e-9);
        }
    }
}

std::string LayoutLabelsTitle(const ::testing::TestParamInfo<LabelCase>& info) {
    return info.param.title;
}

INSTANTIATE_TEST_SUITE_P(
    ThreeCases, PlaceLabels,
    ::testing::Values(
        // Center block at 126,213 behind the picture at 111,197 (182 x 227). The emoticon's
        // place left of the remark's (396,193) lies on the notice line (333 to 553 from 197): it
        // stands right of the last hold pile.
        LabelCase{"FourCentersFourPlayersWide",
                  4,
                  4,
                  0,
                  kScreen1024,
                  // The notice stands clear of the second center's King value (293 to 318).
                  // The information line, 1.75 x 182 = 318.5 as designed, ends 2 before the
                  // player's depth band at its deepest: the side pile at 433 - 1.25 x 71, its
                  // band from 3 + 24 x 2.25 further left, at 287.25.
                  {{"Label9", 0, 308 + 25, 197, -1},
                   {"LblWild", 2, 293, 213, -1},
                   {"Label9", 1, 3, 424, 287.25 - 2 - 3},
                   {"Label9", 2, 428, 193, 374},
                   {"imgIcon", -1, 673 + 71 + 12, 273, -1},
                   {"cmdDeal", -1, 299, 274, -1},
                   {"LabelPeek", -1, 299, 302, -1}}},
        // At 12000 twips the line follows the small stock's frame (20,332, 69 x 90) on the
        // left, right of the turn marker, and is narrower; it starts under the center block's
        // picture (to 424), which reaches lower than the frame, and ends 2 before the player's
        // side-pile band (from 287.25), which lies beside it.
        LabelCase{"FourCentersThreePlayersAt12000",
                  3,
                  4,
                  0,
                  kScreen800,
                  {{"Label9", 1, 20 + 34.5 - 16 + 32, 197 + 227, 287.25 - 2 - 70.5}}},
        LabelCase{"FourCentersThreePlayersAt12001",
                  3,
                  4,
                  0,
                  12001,
                  {{"Label9", 1, 3, 424, 287.25 - 2 - 3}}},
        // Rows moved up: the side pile at 352 still reaches below the line's top.
        LabelCase{"FourCentersFourPlayersRowsUp",
                  4,
                  4,
                  1,
                  kScreen1024,
                  {{"Label9", 1, 3, 424, 287.25 - 2 - 3}}},
        // Small cards: under the stretched picture (145.6 x 181.6 from 197) the line 1.75 x 145.6
        // wide ends at 257.8, before the band: it keeps its designed width.
        LabelCase{"FourCentersFourPlayersSmall",
                  4,
                  4,
                  2,
                  kScreen1024,
                  {{"Label9", 1, 3, 197 + 181.6, 1.75 * 145.6}}},
        // Center block at 225,153 behind the picture at 210,137. The notice stands left of it
        // under the Peek notice (34 high), as wide as the room before the picture. The emoticon
        // stands right of the menu picture (to 28), just above the remark.
        LabelCase{"FourCentersTwoPlayersWide",
                  2,
                  4,
                  0,
                  kScreen1024,
                  {{"Label9", 0, 6, 290.5 + 34 + 2, 210 - 2 - 6},
                   {"Label9", 1, 3, 392, 182},
                   {"LabelPeek", -1, 3, 290.5, -1},
                   {"Label9", 2, 6, 133, 200},
                   {"cmdDeal", -1, 398, 241, -1},
                   {"imgIcon", -1, 28, 133 - 32, -1}}},
        // The raised rows bring the center block up to 123 (the opponent's hold row at 113, and
        // 10): the emoticon's place above the remark (71 to 103) would lie on the level caption
        // (70 to 86), which keeps its place; the emoticon stands beside the last hold pile.
        LabelCase{"FourCentersTwoPlayersWideRowsUp",
                  2,
                  4,
                  1,
                  kScreen1024,
                  {{"imgIcon", -1, 720 + 71 + 12, 230, -1},
                   {"lblRules", -1, 3, 24, -1},
                   {"lblLevel", -1, 3, 70, -1}}},
        // Narrower than the wide arrangement: the information line under the center block ends 2
        // before the player's side-pile band (from 120.25), which reaches up beside it.
        LabelCase{"FourCentersTwoPlayersAt12287",
                  2,
                  4,
                  0,
                  12287,
                  {{"Label9", 1, 3, 137 + 227, 120.25 - 2 - 3}}},
        // Center block at 166,153 behind the picture at 151,137; the human's hold frame from
        // 395,269 (4 above its cards, which leave its caption room below them) reaches under the
        // Deal button beside the block, which stands just above it.
        LabelCase{"FourCentersTwoPlayersAt12000",
                  2,
                  4,
                  0,
                  kScreen800,
                  {{"cmdDeal", -1, 151 + 182 + 6, 269 - 2 - 28, -1}}},
        // Small cards: the two-player table is scaled to four fifths; the line goes under the
        // (stretched) center picture and ends 2 before the side-pile band (from 160.2).
        LabelCase{"FourCentersTwoPlayersSmallWide",
                  2,
                  4,
                  2,
                  kScreen1024,
                  {{"Label9", 1, 3, 137 * 0.8 + 181.6, 160.2 - 2 - 3}}},
        // Center row at 33,202 behind the picture at 18,186 (260 x 125); the notice's box (two
        // lines) first under it, then the information line, as wide as the row. The Deal button
        // stands right of the human's hold frame (295 to 619), not under the third center,
        // where the end-of-game text ran over it. The emoticon stands right of the menu picture
        // (to 28), just above the remark: beside the last hold pile it lay on the stock's frame
        // (624,187 to 693,277) and the arrow under it (from 284).
        LabelCase{"ThreeCentersNarrow",
                  2,
                  3,
                  0,
                  kScreen800,
                  {{"Label9", 0, 113, 186 + 125, -1},
                   {"Label9", 1, 6, 311 + 34, 260},
                   {"Label9", 2, 20, 6 + 96 + 15, 258},
                   {"LabelPeek", -1, 486 + 71, 392, -1},
                   {"cmdDeal", -1, 619 + 4, 392 - 56, -1},
                   {"imgIcon", -1, 28, 117 - 32, -1}}},
        // The raised rows keep the emoticon's place, which lies on nothing of theirs either.
        LabelCase{"ThreeCentersNarrowRowsUp",
                  2,
                  3,
                  1,
                  kScreen800,
                  {{"PicCenter", 0, 629, 192, -1}, {"imgIcon", -1, 28, 117 - 32, -1}}},
        // Four players with the rows moved up: the one clear place for the rules caption (100 x
        // 45), under the human's hand row (to 448) and right of his name (344.25 to 464.25), is
        // 58 high to the status bar (530 - 22), short of both captions one under the other, and
        // the status notice's box (from 576) leaves no room right of it; the level takes the
        // first place of its own at the table's left edge, under the avatar (197 + 83), where
        // it ends 2 before the value of a wild King on the first center (at 86 from 213) and
        // leaves 48 to the stock's frame (from 332).
        LabelCase{"FourPlayersRowsUpNarrow",
                  4,
                  4,
                  1,
                  kScreen800,
                  {{"lblRules", -1, 344.25 + 120 + 2, 352 + 96 + 2, -1},
                   {"lblLevel", -1, 3, 197 + 83 + 2, -1}}},
        // The smaller display: under the information line (to 450) the left edge has room for
        // the rules caption to the status bar (530 - 22), the level stands right of it.
        LabelCase{"FourPlayersSmallerNarrow",
                  4,
                  4,
                  2,
                  kScreen800,
                  {{"lblRules", -1, 3, 450 + 2, -1}, {"lblLevel", -1, 3 + 100 + 6, 450 + 2, -1}}},
        LabelCase{"ThreeCentersWide",
                  2,
                  3,
                  0,
                  kScreen1024,
                  // Level with the row of centers (202), right of the menu picture.
                  {{"imgIcon", -1, 28, 202, -1}, {"cmdDeal", -1, 168 + 160, 336, -1}}},
        // Small cards scale the two-player table to four fifths: the Deal button stays above
        // the scaled hand row (392 x 0.8, rounded) and the Peek label level with it.
        LabelCase{"ThreeCentersSmallWide",
                  2,
                  3,
                  2,
                  kScreen1024,
                  {{"cmdDeal", -1, (168 + 160) * 0.8, 314 - 2 * 28 * 0.8, -1},
                   {"LabelPeek", -1, (346 + 320) * 0.8 + 59, 314, -1}}}),
    LayoutLabelsTitle);

TEST(PlaceLabelsNames, OpponentNameUnderTheSidePile) {
    const TableLayout two = FreshTable(2, 3, 0, kScreen1024);
    EXPECT_DOUBLE_EQ(two.Ctl("Label9", 4).Top, 6 + 96);
    EXPECT_DOUBLE_EQ(two.Ctl("Label9", 3).Top, 392 + 96 + 6);
    for (int mode : {0, 1, 2, 3}) {
        const TableLayout four = FreshTable(4, 4, mode, kScreen1024);
        EXPECT_DOUBLE_EQ(four.Ctl("Label9", 4).Top, 5 + 80) << mode;
        EXPECT_DOUBLE_EQ(four.Ctl("Label9", 5).Top, 5 + 80) << mode;
        EXPECT_DOUBLE_EQ(four.Ctl("Label9", 6).Left, 664 - 57) << mode;
    }
}

// Each opponent's hold piles carry that player's name, also a player who joined over the
// Internet; a seat still waiting for its player has no name in the caption.
TEST(PlaceLabelsNames, EachOpponentsHoldPilesCarryItsName) {
    Game g;
    g.Opp[1].Name = "Ann";
    g.Opp[2].Name = "Bob";
    g.Opp[3].Name = "";
    TableLayout four = FreshTable(4, 4, 0, kScreen1024);
    four.Show_PlayerNames(g);
    EXPECT_EQ(four.Ctl("Label3", 0).Caption, "Your HOLD piles -right click to see hidden cards");
    EXPECT_EQ(four.Ctl("Label3", 1).Caption, "Ann's HOLD piles -right click to see hidden cards");
    EXPECT_EQ(four.Ctl("Label3", 2).Caption, "Bob's HOLD piles -right click to see hidden cards");
    EXPECT_EQ(four.Ctl("Label3", 3).Caption, "HOLD piles -right click to see hidden cards");
}

// The Internet game's notices stand in the corner over the status bar, 4 in from the window's
// right edge and the bar, clear of every name, message, frame and button shown before a deal.
void ExpectNoticeClear(int screen, int players, int centers, int mode, double left, double top) {
    SCOPED_TRACE(testing::Message() << screen << " twips, " << players << " players, " << centers
                                    << " centers, mode " << mode);
    const TableLayout t = FreshTable(players, centers, mode, screen);
    const ControlGeom& notice = t.Ctl("StatusMsg");
    EXPECT_EQ(notice.Left, left);
    EXPECT_EQ(notice.Top, top);
    EXPECT_EQ(notice.Width, 220);
    EXPECT_EQ(notice.Height, 112);
    const std::pair<const char*, int> others[] = {
        {"Label9", 0},  {"Label9", 1},    {"Label9", 2},     {"Label9", 3},   {"Label9", 4},
        {"Label9", 5},  {"Label9", 6},    {"Label3", 0},     {"Label3", 1},   {"Label3", 2},
        {"Label3", 3},  {"cmdDeal", -1},  {"LabelPeek", -1}, {"imgIcon", -1}, {"ImgAvatar", -1},
        {"Label1", -1}, {"lblRules", -1}, {"lblLevel", -1}};
    for (const auto& [name, index] : others) {
        if (!t.Form().IsLoaded(name, index)) continue;
        const ControlGeom& o = t.Ctl(name, index);
        const bool meets = notice.Left < o.Left + o.Width && o.Left < notice.Left + notice.Width &&
                           notice.Top < o.Top + o.Height && o.Top < notice.Top + notice.Height;
        EXPECT_FALSE(meets) << ControlKey(name, index);
    }
}

TEST(PlaceStatusNotice, StandsInTheCornerClearOfTheTableLabels) {
    // Window heights 570 with the rows down, 530 with them up; small cards shrink the
    // two-player table to 476 and the others to 527 (514 with the rows up).
    const int tops[3][4] = {{432, 392, 338, 338}, {432, 392, 389, 376}, {432, 392, 389, 376}};
    for (int players = 2; players <= 4; ++players) {
        for (int centers : {3, 4}) {
            for (int mode = 0; mode <= 3; ++mode) {
                const int top = tops[players - 2][mode];
                ExpectNoticeClear(kScreen1024, players, centers, mode, 800, top);
                ExpectNoticeClear(kScreen800, players, centers, mode, 576, top);
            }
        }
    }
}

// A window made smaller (or larger) than the default takes the notice to its own corner.
TEST(PlaceStatusNotice, FollowsAResizedWindowToItsCorner) {
    TableLayout t = FreshTable(2, 3, 0, kScreen1024);
    t.Form().Width = 900;
    t.Form().Height = 500;
    t.PlaceStatusNotice();
    EXPECT_EQ(t.Ctl("StatusMsg").Left, 900 - 220 - 4);
    EXPECT_EQ(t.Ctl("StatusMsg").Top, 500 - 22 - 112 - 4);
}

}  // namespace

// The remark box as the window shows it (drawn whole on the mat colour with the font backdrop)
// covers no pile, no center block and no hold frame on any table, whether laid out fresh or
// re-laid from another count of players, and keeps room for three lines of text ("YOU go first"
// under two empty ones, a player's tally).
TEST(RemarkBox, StandsClearOfThePilesOnEveryTable) {
    const auto covered = [](const TableLayout& t) {
        const BoxRect r = t.RemarkBox();
        std::string hit;
        for (const auto& [key, c] : t.Form().Controls) {
            const bool pile = key.rfind("Picture", 0) == 0 && key != "Picture1_0";
            const bool place = key.rfind("PicCenter_", 0) == 0 || key == "imgCenter" ||
                               key.rfind("Label3_", 0) == 0;
            if ((pile || place) && r.Overlaps({c.Left, c.Top, c.Width, c.Height})) hit += key + " ";
        }
        return hit;
    };
    ForEveryTable([&](const TableLayout& t) {
        EXPECT_EQ(covered(t), "");
        EXPECT_GE(t.RemarkBox().width, 110);
        EXPECT_GE(t.RemarkBox().height, 48);
    });
}

// A pile of a player at the table: the rows of players 3 and 4 and their depth shapes stay
// loaded, hidden, on a table for fewer.
bool InPlay(const TableLayout& t, const std::string& key) {
    const char* rows[] = {"Picture7_", "Picture1_", "Picture2_", "Picture3_"};
    for (int player = t.NumPlayers + 1; player <= 4; ++player)
        if (key.rfind(rows[player - 1], 0) == 0) return false;
    if (key.rfind("Stack_", 0) == 0) return std::stoi(key.substr(6)) <= 25 * t.NumPlayers;
    return true;
}

// The rules and level captions cover no card, stock, center block or hold frame on any table,
// fresh or re-laid from another count of players; where the table leaves the top left corner
// free (two and three players with normal cards), they stand there as designed, just under the
// menu picture.
TEST(RulesCaptions, CoverNoCardOnAnyTable) {
    const auto covered = [](const TableLayout& t) {
        std::string hit;
        for (const char* caption : {"lblRules", "lblLevel"}) {
            const ControlGeom& l = t.Ctl(caption);
            const BoxRect r{l.Left, l.Top, l.Width, l.Height};
            for (const auto& [key, c] : t.Form().Controls) {
                // A pile counts hidden too: the deal shows it.
                const bool pile = (key.rfind("Picture", 0) == 0 && key != "Picture1_0") ||
                                  key.rfind("PicCenter_", 0) == 0 ||
                                  (key.rfind("Stack_", 0) == 0 && key != "Stack_0");
                const bool place = key == "ImgHold" || key == "imgCenter" ||
                                   key.rfind("Label3_", 0) == 0 || key == "Label1" ||
                                   key == "imgMenu" || key == "ImgAvatar";
                const bool atTable = pile ? InPlay(t, key) : c.Visible;
                if ((pile || place) && atTable && r.Overlaps({c.Left, c.Top, c.Width, c.Height}))
                    hit += std::string(caption) + " on " + key + " ";
            }
        }
        return hit;
    };
    ForEveryTable([&](const TableLayout& t) {
        EXPECT_EQ(covered(t), "");
        if (t.NumPlayers < 4 && t.DisplayMode < 2 && t.ScreenWidth >= kScreen1024) {
            EXPECT_EQ(t.Ctl("lblRules").Left, 3);
            EXPECT_EQ(t.Ctl("lblRules").Top, 24);
            EXPECT_EQ(t.Ctl("lblLevel").Top, 70);
        }
    });
}

// The emoticon of a letter key lies within the table and on nothing on any table, fresh or
// re-laid from another count of players: no pile (hidden ones of the players at the table too),
// frame, arrow, picture, button, caption or text box. Three and four players are laid out for
// 800 pixels and up.
TEST(Emoticon, LiesOnNothingOnAnyTable) {
    const auto covered = [](const TableLayout& t) {
        const ControlGeom& i = t.Ctl("imgIcon");
        const BoxRect icon{i.Left, i.Top, i.Width, i.Height};
        std::string hit;
        const double bottom = t.Form().Height - t.Ctl("StatusBar1").Height;
        if (icon.left < 0 || icon.top < 0 || icon.Right() > t.Form().Width ||
            icon.Bottom() > bottom)
            hit += "outside the table ";
        for (const auto& [key, c] : t.Form().Controls) {
            const bool pile = (key.rfind("Picture", 0) == 0 && key != "Picture1_0") ||
                              key.rfind("PicCenter_", 0) == 0 ||
                              (key.rfind("Stack_", 0) == 0 && key != "Stack_0");
            bool other = key.rfind("Label3_", 0) == 0 || key.rfind("Label9_", 0) == 0 ||
                         key.rfind("LblWild_", 0) == 0;
            for (const char* fixed :
                 {"ImgHold", "imgCenter", "Label1", "ImgTurn1", "ImgTurn2", "imgMenu", "ImgAvatar",
                  "cmdDeal", "LabelPeek", "lblRules", "lblLevel", "StatusMsg"})
                other = other || key == fixed;
            if (((pile && InPlay(t, key)) || other) &&
                icon.Overlaps({c.Left, c.Top, c.Width, c.Height}))
                hit += key + " ";
        }
        return hit;
    };
    ForEveryTable([&](const TableLayout& t) {
        if (t.ScreenWidth >= kScreen800 || t.NumPlayers == 2) {
            EXPECT_EQ(covered(t), "");
        }
    });
}

// Four players on an 800-pixel screen with the rows moved up: the default window leaves the
// captions no place at the table's left edge, a maximised one does. The window's resize keeps
// the avatar of this table where it stands, and moves the captions to that place.
TEST(RulesCaptions, TakeTheLeftEdgeOfANarrowTableThatGrows) {
    TableLayout t = FreshTable(4, 4, 1, kScreen800);
    EXPECT_NE(t.Ctl("lblRules").Left, 3);
    const ControlGeom avatar = t.Ctl("ImgAvatar");
    t.Form().Height = 580;
    t.PlaceAvatars();
    EXPECT_EQ(t.Ctl("lblRules").Left, 3);
    EXPECT_EQ(t.Ctl("ImgAvatar").Left, avatar.Left);
    EXPECT_EQ(t.Ctl("ImgAvatar").Top, avatar.Top);
}

// Four players on an 800-pixel screen with the rows moved up, in a window 500 or 510 high: no
// place clear of the message lines holds the captions, so they take their designed boxes over
// those lines, at the first place clear of the cards, pictures and names: the rules at 320, 191
// (100 x 45, to 420, 236) and the level 46 under them, both over the notice line (333, 197,
// 220 x 34) while it is empty. A notice coming or going would otherwise move them, to 295, 233.
TEST(RulesCaptions, StayOverTheEmptyNoticeLineOfALowWindow) {
    for (int height : {500, 510}) {
        SCOPED_TRACE(height);
        TableLayout t = FreshTable(4, 4, 1, kScreen800);
        t.Ctl("Label9", 0).Caption = "";
        t.Form().Width = 800;
        t.Form().Height = height;
        t.PlaceAvatars();
        const ControlGeom& notice = t.Ctl("Label9", 0);
        EXPECT_EQ(notice.Left, 333);
        EXPECT_EQ(notice.Top, 197);
        EXPECT_EQ(notice.Width, 220);
        EXPECT_EQ(notice.Height, 34);
        EXPECT_EQ(t.Ctl("lblRules").Left, 320);
        EXPECT_EQ(t.Ctl("lblRules").Top, 191);
        EXPECT_EQ(t.Ctl("lblLevel").Left, 320);
        EXPECT_EQ(t.Ctl("lblLevel").Top, 237);
    }
}
