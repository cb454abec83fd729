/*
 * Checks the main window's helpers that turn plain inputs into texts, plans and sizes: the
 * system-information box, the startup messages, where a chosen avatar picture lands in the avatars
 * folder, how tall the card counter grows with the player count, and what each kind of resize
 * does. Each test builds its inputs by hand and compares the helper's answer with a fixed one.
 * Only the avatar tests touch disk, through one temporary folder standing for the program's and
 * one for a place outside it.
 */
#include <gtest/gtest.h>

#include "mainwindow/avatar_import.h"
#include "mainwindow/counter_layout.h"
#include "mainwindow/resize_rules.h"
#include "mainwindow/startup_texts.h"
#include "mainwindow/system_info.h"
#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "temp_folder.h"

// The expected text puts 19200 x 14400 twips at 1280 x 960 pixels, 15 twips a pixel, and
// SmallFonts false reads as Large Fonts.
TEST(SystemInfo, TheBoxNamesEveryFactOnItsOwnLine) {
    SystemFacts f;
    f.ScreenWidthTwips = 19200;
    f.ScreenHeightTwips = 14400;
    f.ColorDepth = 24;
    f.SmallFonts = false;
    f.WindowWidthPx = 1024;
    f.WindowHeightPx = 700;
    f.TitleBarHeight = 23;
    f.CpuMHz = 2400;
    EXPECT_EQ(DisplayStatsText(f),
              "Resolution: \n"
              " 1280 X  960 pixels\n"
              " 24 bits per pixel  (True Color)\n"
              "\n"
              "19200 X 14400\n"
              "Large Fonts\n"
              "\n"
              "This window:\n"
              " 1024 x  700\n"
              "Titlebar height:  23\n"
              "CPU Speed: 2400 MHz");
}

TEST(SystemInfo, ColourNames) {
    const std::pair<int, const char*> cases[] = {{4, "(16 Color)"},    {8, "(256 Color)"},
                                                 {16, "(High Color)"}, {24, "(True Color)"},
                                                 {32, "(True Color)"}, {30, ""}};
    // A depth with no name, such as 30, gives an empty string; 24 and 32 both read as True Color.
    for (auto [bits, name] : cases) EXPECT_EQ(ColorDepthName(bits), name) << bits;
}

TEST(StartupTexts, VersionWelcomeAndErrors) {
    EXPECT_EQ(SplashVersionText(8, 4, 0), "Version 8.4.0");
    EXPECT_EQ(WelcomeLine("Ada"), "\nWelcome Ada to Brivo's World");
    EXPECT_EQ(ColorsGreeting("A B C "), "Welcome to Quorvane: Brivo & Tessik!\n\nA B C ");
    EXPECT_EQ(UnexpectedStartupError("cannot read Data/scores.ran"),
              "Unexpected error while setting up Quorvane!\ncannot read Data/scores.ran");
}

namespace {
// Lays a file for a case; a failed write marks the test failed.
void Put(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
}
}  // namespace

TEST(AvatarImport, APictureIsNeverOverwritten) {
    TempProgramFolder folder, outside;
    const std::string avatars = folder.File("Avatars");
    Put(folder.File("Avatars/Brivo.jpg"), "shipped brivo");
    Put(folder.File("Avatars/me.png"), "first me");
    Put(outside.File("Brivo.jpg"), "my own brivo");
    // Same bytes as Avatars/me.png, unlike the outside Brivo.jpg, whose bytes differ from the
    // shipped one.
    Put(outside.File("ME.PNG"), "first me");
    Put(outside.File("new.gif"), "new");

    struct Case {
        std::string chosen;
        bool copy;
        std::string name;
    };
    const Case cases[] = {
        // Already in the avatars folder: used where it lies.
        {folder.File("Avatars/Brivo.jpg"), false, "Brivo.jpg"},
        // Another picture under a shipped avatar's name: the next free name.
        {outside.File("Brivo.jpg"), true, "Brivo (2).jpg"},
        // The same picture again (names differ only in case): the one already there.
        {outside.File("ME.PNG"), false, "me.png"},
        {outside.File("new.gif"), true, "new.gif"},
    };
    // Each plan is carried out before the next is made, so the folder grows as the cases run; the
    // reads after the loop show the shipped Brivo.jpg untouched and each copy holding its chosen
    // file's bytes.
    for (const Case& c : cases) {
        const AvatarImport plan = PlanAvatarImport(avatars, c.chosen);
        EXPECT_EQ(plan.Copy, c.copy) << c.chosen;
        EXPECT_EQ(plan.FileName, c.name) << c.chosen;
        std::string error;
        EXPECT_TRUE(ImportAvatar(avatars, c.chosen, plan, &error)) << error;
    }
    EXPECT_EQ(*ReadWholeFile(folder.File("Avatars/Brivo.jpg")), "shipped brivo");
    EXPECT_EQ(*ReadWholeFile(folder.File("Avatars/Brivo (2).jpg")), "my own brivo");
    EXPECT_EQ(*ReadWholeFile(folder.File("Avatars/new.gif")), "new");
}

// The profile keeps an avatar's name in 30 one-byte characters: a longer name is given a copy
// whose name it keeps whole, counted in characters however many bytes a letter takes in UTF-8.
TEST(AvatarImport, ALongNameIsCutToTheRecordFieldKeepingItsExtension) {
    TempProgramFolder folder, outside;
    const std::string zoe = "Zo\u00eb";  // three characters, four bytes
    std::string zoes;
    for (int i = 0; i < 10; ++i) zoes += zoe;
    Put(outside.File("a-very-long-picture-name-for-me.jpeg"), "x");  // 36 characters
    // The plain cut of the 36-character name, 25 characters plus .jpeg, is taken here, so the
    // first case gets " (2)" and gives up four more stem characters to stay at 30: 21 + 4 + 5.
    Put(folder.File("Avatars/a-very-long-picture-name-.jpeg"), "y");
    Put(outside.File(zoes + ".jpg"), "z");                                 // 34 characters
    Put(folder.File("Avatars/a-picture-already-in-the-folder.jpg"), "w");  // 35 characters
    struct Case {
        std::string chosen, name;
    };
    // Ten Zoës plus .jpg is 34 characters; the cut keeps eight Zoës and Zo, 26 characters, plus
    // .jpg: 30 characters though 38 bytes. A picture already in the folder is copied too when its
    // name is too long.
    const Case cases[] = {
        {outside.File("a-very-long-picture-name-for-me.jpeg"), "a-very-long-picture-n (2).jpeg"},
        {outside.File(zoes + ".jpg"), zoes.substr(0, 8 * zoe.size()) + "Zo.jpg"},
        {folder.File("Avatars/a-picture-already-in-the-folder.jpg"),
         "a-picture-already-in-the-f.jpg"},
    };
    // Only the plans are checked here; nothing is imported.
    for (const Case& c : cases) {
        const AvatarImport plan = PlanAvatarImport(folder.File("Avatars"), c.chosen);
        EXPECT_TRUE(plan.Copy) << c.chosen;
        EXPECT_EQ(plan.FileName, c.name) << c.chosen;
        EXPECT_EQ(StoredLength(plan.FileName), kAvatarNameLength) << c.chosen;
    }
}

TEST(CounterLayoutTest, ThreeAndFourPlayersGrowTheWindowByHalfAndAWholeGrid) {
    CounterDesign d;  // 8 lines of 15 pixels: a grid of 120
    const CounterLayout two = LayOutCounter(2, d), three = LayOutCounter(3, d),
                        four = LayOutCounter(4, d);
    EXPECT_EQ(two.WindowHeight, 176);
    EXPECT_FALSE(two.Picture1);
    // A third player adds half a grid (60) and a fourth a whole grid (120) to the 176 of two; the
    // third's picture starts one pixel below the 28 + 120 the grid reaches.
    EXPECT_EQ(three.WindowHeight, 176 + 60);
    EXPECT_EQ(four.WindowHeight, 176 + 120);
    EXPECT_EQ(three.Picture1Top, 28 + 120 + 1);
    EXPECT_EQ(three.Picture1Height, 60);
    EXPECT_EQ(four.Picture1Height, 120);
    EXPECT_TRUE(ClosesCounter(119));
    EXPECT_TRUE(ClosesCounter(13));
    EXPECT_FALSE(ClosesCounter(27));
}

TEST(CounterLayoutTest, EachCountStandsUnderItsValueAndNoLineIsWiderThanTheHeader) {
    // Seen: the Ace, Ten and King of the first suit; the second suit's Ace twice (two decks).
    const std::string grid =
        " 1  _  _  _  _  _  _  _  _  1   _  _  1 \n 2  _  _  _  _  _  _  _  _  "
        "_   _  _  _ \n ";
    EXPECT_EQ(std::string(kCounterHeader), "1  2  3  4  5  6  7  8  9 10 J  Q  K");
    // Each line loses its leading space and the ten's count closes up to one space before J's, so
    // every count sits under its value's last character and each line is 36 characters, the
    // header's width; the lone space after the last newline is dropped.
    EXPECT_EQ(AlignCounterGrid(grid),
              "1  _  _  _  _  _  _  _  _  1 _  _  1\n"
              "2  _  _  _  _  _  _  _  _  _ _  _  _");
    EXPECT_EQ(AlignCounterGrid(""), "");
}

TEST(ResizeRulesTest, WhatEachKindOfResizeDoes) {
    ResizeInputs in;
    in.StartingUp = true;
    EXPECT_TRUE(PlanResize(in).Nothing);

    in.StartingUp = false;
    in.ClientWidth = 1000;
    in.AvatarWidth = 120;
    in.ScreenWidthTwips = 15360;
    in.BackgroundPicture = true;
    ResizeActions a = PlanResize(in);
    EXPECT_TRUE(a.StopAnimation && a.StopIdleTimer && a.CloseMenus);
    EXPECT_TRUE(a.TakeSize && a.ReloadBackground && a.PlaceAvatars && a.MoveAvatar);
    EXPECT_FALSE(a.CloseSmallWindows);
    EXPECT_EQ(a.Chat, ChatFollows::Nothing);
    // The avatar stands flush with the right edge: 1000 - 120 = 880.
    EXPECT_NEAR(a.AvatarLeft, 1000 - 120, 1e-9);

    // Minimised: the small windows go, the remembered size stays.
    in.Show = WindowShow::Minimised;
    in.NetConnected = 1;
    a = PlanResize(in);
    EXPECT_TRUE(a.StopAnimation && a.CloseSmallWindows);
    EXPECT_FALSE(a.TakeSize || a.PlaceAvatars);
    EXPECT_EQ(a.Chat, ChatFollows::SameState);

    // Only Show changes: NetConnected stays 1 from the step before.
    in.Show = WindowShow::Maximised;
    EXPECT_EQ(PlanResize(in).Chat, ChatFollows::Restore);

    // The avatar's own place: two players always; three only on a wide screen; four never.
    const struct {
        int players;
        i32 screen;
        bool moves;
    } seats[] = {{2, 9000, true}, {3, 12000, false}, {3, 12001, true}, {4, 30000, false}};
    // These runs keep the window maximised and connected from the steps above; three players move
    // only past 12000 twips, so 12000 itself does not.
    for (auto s : seats) {
        in.NumPlayers = s.players;
        in.ScreenWidthTwips = s.screen;
        EXPECT_EQ(PlanResize(in).MoveAvatar, s.moves) << s.players << " " << s.screen;
    }
}
