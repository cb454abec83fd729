// Profiles: what a stored record turns into when it is applied (and written back), signing
// players in and out with their settings kept, and the player list read from the records.
#include <gtest/gtest.h>

#include <functional>

#include "profile_fixture.h"
#include "write_limit.h"

namespace {

// One stored value to spoil: store edits a record, read reduces the result to an int (true or
// false reads as 1 or 0), and expected is what both the loaded and the stored record must hold.
struct BadValue {
    const char* what;
    std::function<void(PrefsRecord&)> store;
    std::function<int(const PrefsRecord&)> read;
    int expected;
};

}  // namespace

TEST(ProfileLoad, EveryBadStoredValueIsCorrectedAndWrittenBack) {
    using P = PrefsRecord;
    // Worked ranges: 0 and 26 side-pile cards both become 19 while 14 is kept, and 9 or -1 forced
    // cards become 0. A stored 1 for shuffle becomes -1, the true value. Three players on three
    // centers are raised to 4, while two players keep 3. The hold window reads as left*10000+top,
    // so 720 and 3375 are its reset position.
    const BadValue cases[] = {
        {"players 7", [](P& p) { p.NumPlayers = 7; }, [](const P& p) { return p.NumPlayers; }, 2},
        {"players 0", [](P& p) { p.NumPlayers = 0; }, [](const P& p) { return p.NumPlayers; }, 2},
        {"centers 9", [](P& p) { p.NumCenters = 9; }, [](const P& p) { return p.NumCenters; }, 4},
        {"three players on three centers", [](P& p) { p.NumPlayers = 3, p.NumCenters = 3; },
         [](const P& p) { return p.NumCenters; }, 4},
        {"two players keep three centers", [](P& p) { p.NumCenters = 3; },
         [](const P& p) { return p.NumCenters; }, 3},
        {"side pile 0", [](P& p) { p.Rules[0] = 0; }, [](const P& p) { return p.Rules[0]; }, 19},
        {"side pile 26", [](P& p) { p.Rules[0] = 26; }, [](const P& p) { return p.Rules[0]; }, 19},
        {"side pile 14 kept", [](P& p) { p.Rules[0] = 14; }, [](const P& p) { return p.Rules[0]; },
         14},
        {"forced cards 9", [](P& p) { p.Rules[1] = 9; }, [](const P& p) { return p.Rules[1]; }, 0},
        {"forced cards -1", [](P& p) { p.Rules[1] = -1; }, [](const P& p) { return p.Rules[1]; },
         0},
        {"shuffle 1 is true", [](P& p) { p.Rules[2] = 1; }, [](const P& p) { return p.Rules[2]; },
         -1},
        {"font size 0", [](P& p) { p.FontSize = 0; }, [](const P& p) { return p.FontSize; }, 12},
        {"font size 300", [](P& p) { p.FontSize = 300; }, [](const P& p) { return p.FontSize; },
         12},
        {"speed 6", [](P& p) { p.SpeedLevel = 6; }, [](const P& p) { return p.SpeedLevel; }, 2},
        {"animation 0", [](P& p) { p.AnimationSpeed = 0; },
         [](const P& p) { return p.AnimationSpeed; }, 45},
        {"sound mode 3", [](P& p) { p.SoundMode = 3; }, [](const P& p) { return p.SoundMode; }, 0},
        {"card sounds 2", [](P& p) { p.CardSoundSet = 2; },
         [](const P& p) { return p.CardSoundSet; }, 0},
        {"face deck -3", [](P& p) { p.FaceDeck = -3; }, [](const P& p) { return p.FaceDeck; }, 6},
        {"an installed deck is kept", [](P& p) { p.FaceDeck = 9; },
         [](const P& p) { return p.FaceDeck; }, 9},
        {"a deck this machine lacks", [](P& p) { p.FaceDeck = 10; },
         [](const P& p) { return p.FaceDeck; }, 6},
        {"an installed deck's back is kept", [](P& p) { p.BackStyle = 3; },
         [](const P& p) { return p.BackStyle; }, 3},
        {"a back this machine lacks", [](P& p) { p.BackStyle = 4; },
         [](const P& p) { return p.BackStyle; }, 0},
        {"back style -1", [](P& p) { p.BackStyle = -1; }, [](const P& p) { return p.BackStyle; },
         0},
        {"background -5", [](P& p) { p.BackgroundChoice = -5; },
         [](const P& p) { return p.BackgroundChoice; }, 0},
        {"menu style 1", [](P& p) { p.MenuStyle = 1; }, [](const P& p) { return p.MenuStyle; }, -1},
        {"deck colour 0", [](P& p) { p.DeckColor = 0; }, [](const P& p) { return p.DeckColor; },
         0xC0E0FF},
        {"hold window at 100,100", [](P& p) { p.HoldLeft = 100, p.HoldTop = 100; },
         [](const P& p) { return p.HoldLeft * 10000 + p.HoldTop; }, 720 * 10000 + 3375},
        {"hold window off the screen", [](P& p) { p.HoldLeft = 30000; },
         [](const P& p) { return p.HoldLeft * 10000 + p.HoldTop; }, 720 * 10000 + 3375},
        {"hold window to the left", [](P& p) { p.HoldLeft = -40; },
         [](const P& p) { return p.HoldLeft; }, 720},
        {"seat level 5", [](P& p) { p.Seats[2].Level = 5; },
         [](const P& p) { return p.Seats[2].Level; }, 0},
        {"seat sound set 7", [](P& p) { p.Seats[3].SoundSet = 7; },
         [](const P& p) { return p.Seats[3].SoundSet; }, 0},
        {"blank seat", [](P& p) { p.Seats[2] = SeatRecord{}; },
         [](const P& p) { return p.Seats[2].Name == "Brivo" && p.Seats[2].Avatar == "Brivo.jpg"; },
         1},
        {"missing comment file", [](P& p) { p.Seats[0].Comments = "gone"; },
         [](const P& p) { return p.Seats[0].Comments == "Default Personality"; }, 1},
        {"missing avatar", [](P& p) { p.Seats[0].Avatar = "gone.jpg"; },
         [](const P& p) { return p.Seats[0].Avatar.empty(); }, 1},
    };
    for (const BadValue& c : cases) {
        ProfileFolder f("Ann", {"Ann"});
        f.target.env.deckCount = 3;  // faces 7 to 9, backs 1 to 3
        // Record 1 is the header, so record 2 is Ann's own record.
        f.Edit(2, c.store);
        ASSERT_TRUE(f.profiles.Get_Players()) << c.what;
        EXPECT_EQ(c.read(f.state.PlayerPrefs), c.expected) << c.what;
        // The same check against the file proves the corrected value was written back.
        EXPECT_EQ(c.read(f.Record(2)), c.expected) << c.what << " (stored)";
    }
}

TEST(ProfileLoad, DeckColourDependsOnTheScreensColours) {
    ProfileFolder f("Ann", {"Ann"});
    f.Edit(2, [](PrefsRecord& p) { p.DeckColor = 0; });
    // The low-colour screen chooses 0xC0FFFF instead of 0xC0E0FF for a zero deck colour.
    f.target.env.lowColour = true;
    ASSERT_TRUE(f.profiles.Get_Players());
    EXPECT_EQ(f.target.working.DeckColor, 0xC0FFFF);
}

TEST(ProfileLoad, ASoundRecordIsNotRewritten) {
    ProfileFolder f("Ann", {"Ann"});
    // A record that needs no correction is left alone: both its bytes and the file's write time
    // must be unchanged.
    const auto before = std::filesystem::last_write_time(f.Path());
    const std::string bytes = f.Bytes();
    ASSERT_TRUE(f.profiles.Get_Players());
    EXPECT_EQ(f.Bytes(), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(f.Path()), before);
}

TEST(ProfileLoad, AppliesInOrderAndPlaysTheIntroOnlyAtStartUp) {
    ProfileFolder f("Ann", {"Bob", "Ann"});
    f.target.env.startingUp = true;
    ASSERT_TRUE(f.profiles.Get_Players());
    // Header, then Bob, then Ann, so Ann is record 3.
    EXPECT_EQ(f.state.PlayerRecNum, 3);
    EXPECT_TRUE(f.state.ProfileLoaded);
    // The exact order of steps when a profile is applied; the intro appears only because
    // startingUp is set.
    EXPECT_EQ(f.target.log,
              (std::vector<std::string>{"TakeWorkingPrefs Ann", "PlayIntro", "ShowPlayerLooks",
                                        "PrepareBoard clear stacks", "SeatOpponents Brivo",
                                        "Level: Average", "PrepareTable", "LayOutTable 00>24",
                                        "ShowTableNames"}));
}

TEST(ProfileLoad, TheIntroFollowsEachPlayersOwnChoice) {
    ProfileFolder f("Ann", {"Ann", "Bob"});
    // Ann turns the intro off; Bob's record keeps the template's setting, so signing in as Bob
    // clears NoIntro again.
    f.Edit(2, [](PrefsRecord& p) { p.IntroMusic = 0; });
    ASSERT_TRUE(f.profiles.Get_Players());
    EXPECT_TRUE(f.target.working.NoIntro);
    ASSERT_EQ(f.profiles.SignIn("Bob"), SignInResult::Loaded);
    EXPECT_FALSE(f.target.working.NoIntro);
}

TEST(ProfileLoad, ABlankHeaderStillListsThePlayers) {
    ProfileFolder f("", {"Ann", "Bob"});
    ASSERT_TRUE(f.profiles.Get_Players());
    // Record 1 is the header, so with no one named there, nobody is loaded.
    EXPECT_EQ(f.state.PlayerRecNum, 1);
    EXPECT_FALSE(f.state.ProfileLoaded);
    EXPECT_EQ(f.state.KnownPlayers, (std::vector<std::string>{"Ann", "Bob"}));

    // The next new player is added after them, not over Ann.
    ASSERT_EQ(f.profiles.SignIn("Cleo"), SignInResult::Created);
    const auto file = f.Read();
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[1].Seats[0].Name, "Ann");
    // Cleo is appended as record 4 after Bob, and the header now names her.
    EXPECT_EQ(file[3].Seats[0].Name, "Cleo");
    EXPECT_EQ(file[0].Seats[0].Name, "Cleo");
    EXPECT_EQ(f.state.PlayerRecNum, 4);
}

// Garbage bytes where a name belongs: the record is damaged. It is neither offered nor
// matched, the player hears of it once, and every record stays in the file as it was.
TEST(ProfileLoad, ANameThatIsNotTextMarksADamagedRecordAndIsToldOnce) {
    const std::string garbage = "\x01\xC2\x9D\x7F";
    ProfileFolder f(garbage, {"Ann", garbage, "Bob"});
    // Keeps the damaged record's bytes (record 3, at offset 2*kSize) to check later that no write
    // touched them.
    const std::string damaged = f.Bytes().substr(2 * PrefsRecord::kSize, PrefsRecord::kSize);
    ASSERT_TRUE(f.profiles.Get_Players());
    EXPECT_EQ(f.state.LastPlayerName, "");
    EXPECT_EQ(f.state.PlayerRecNum, 1);
    EXPECT_FALSE(f.state.ProfileLoaded);
    // The damaged name is listed as an empty entry, so the positions of the other players stay the
    // same.
    EXPECT_EQ(f.state.KnownPlayers, (std::vector<std::string>{"Ann", "", "Bob"}));
    EXPECT_EQ(f.target.working.PlayerName, "");
    ASSERT_EQ(f.target.problems.size(), 1u);
    EXPECT_EQ(f.target.problems[0].rfind(
                  "Player Profile: The players' file Data/Prefs.sav is damaged: records 1 "
                  "and 3 (a text that is not text) are lost.",
                  0),
              0u)
        << f.target.problems[0];

    // Loading a second time must not report the same damage again.
    ASSERT_TRUE(f.profiles.Get_Players());
    EXPECT_EQ(f.target.problems.size(), 1u);
    ASSERT_EQ(f.profiles.SignIn("Bob"), SignInResult::Loaded);
    // Bob is matched past the damaged record and is found at record 4.
    EXPECT_EQ(f.state.PlayerRecNum, 4);
    const auto file = f.Read();
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[1].Seats[0].Name, "Ann");
    EXPECT_EQ(file[3].Seats[0].Name, "Bob");
    EXPECT_EQ(f.Bytes().substr(2 * PrefsRecord::kSize, PrefsRecord::kSize), damaged);
}

TEST(ProfileSignIn, ANewPlayerIsACopyOfTheTemplateWithTheirName) {
    ProfileFolder f("", {});
    ASSERT_TRUE(f.profiles.Get_Players());
    // Leading and trailing spaces are trimmed before the name is stored.
    ASSERT_EQ(f.profiles.SignIn("  Dora  "), SignInResult::Created);
    PrefsRecord expected = f.Record(1);
    EXPECT_EQ(expected.Seats[0].Name, "Dora");
    const PrefsRecord made = f.Record(2);
    RecordBuffer a(PrefsRecord::kSize), b(PrefsRecord::kSize);
    // The header now carries Dora's name; comparing both records byte for byte shows the new
    // record is the template with only the name changed.
    expected.Encode(a);
    made.Encode(b);
    EXPECT_TRUE(std::ranges::equal(a.bytes(), b.bytes()));
    EXPECT_EQ(f.state.KnownPlayers, (std::vector<std::string>{"Dora"}));
}

TEST(ProfileSignIn, ANameIsCutToItsFieldSoTheSamePlayerIsFoundAgain) {
    ProfileFolder f("", {});
    ASSERT_TRUE(f.profiles.Get_Players());
    const std::string longName = "Bartholomew Fitzgerald the Third";
    ASSERT_EQ(f.profiles.SignIn(longName), SignInResult::Created);
    // The name field holds 20 characters, so the stored name is cut to its first 20.
    EXPECT_EQ(f.state.LastPlayerName, "Bartholomew Fitzgera");
    ASSERT_EQ(f.profiles.SignIn("Eve"), SignInResult::Created);
    // The full name is cut the same way before matching, so it finds the stored record instead of
    // creating a second one.
    ASSERT_EQ(f.profiles.SignIn(longName), SignInResult::Loaded);
    EXPECT_EQ(f.Read().size(), 3u);
}

TEST(ProfileSignIn, ChangingPlayerBetweenGamesKeepsBothPlayersSettings) {
    ProfileFolder f("Ann", {"Ann", "Bob"});
    ASSERT_TRUE(f.profiles.Get_Players());
    f.target.env.gameOnTable = true;  // a game was played: the Deal button is showing
    f.target.working.SpeedLevel = 4;
    // The name is matched regardless of case, and the stored spelling, "Bob", is the one that is
    // kept.
    ASSERT_EQ(f.profiles.SignIn("bob"), SignInResult::Loaded);
    EXPECT_EQ(f.state.LastPlayerName, "Bob");
    EXPECT_EQ(f.target.working.SpeedLevel, 2);
    EXPECT_TRUE(f.target.Did("CloseMoveHistory"));
    f.target.working.SpeedLevel = 1;
    ASSERT_EQ(f.profiles.SignIn("Ann"), SignInResult::Loaded);
    // Ann's speed of 4 was saved when she signed out, and Bob's 1 was saved to record 3 when he
    // did.
    EXPECT_EQ(f.target.working.SpeedLevel, 4);
    EXPECT_EQ(f.Record(3).SpeedLevel, 1);
    EXPECT_EQ(f.Record(1).Seats[0].Name, "Bob");  // the header names who signed out last
}

TEST(ProfileSignIn, ThePlayerAlreadySignedInLoadsNothing) {
    ProfileFolder f("Ann", {"Ann"});
    ASSERT_TRUE(f.profiles.Get_Players());
    f.target.log.clear();
    // A name that matches the current player apart from case is treated as the same player, and
    // nothing is applied again.
    EXPECT_EQ(f.profiles.SignIn("ANN"), SignInResult::SameAsBefore);
    EXPECT_TRUE(f.target.log.empty());
}

TEST(ProfileSave, NothingIsWrittenAfterAFailedRead) {
    ProfileFolder f("Ann", {"Ann"});
    ASSERT_TRUE(f.profiles.Get_Players());
    std::filesystem::rename(f.Path(), f.Path() + ".away");
    // A directory now stands where the file was; the save fails, reports one problem and leaves
    // the directory in place.
    std::filesystem::create_directory(f.Path());  // the file cannot be read
    EXPECT_FALSE(f.profiles.OpenPlayerPrefs(false));
    EXPECT_EQ(f.target.problems.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(f.Path()));
}

TEST(ProfileSave, AnotherPlayersRecordIsNeverWrittenOver) {
    ProfileFolder f("Bob", {"Ann", "Bob"});
    ASSERT_TRUE(f.profiles.Get_Players());
    // With the header first, Bob is record 3.
    ASSERT_EQ(f.state.PlayerRecNum, 3);
    // Ann's record is removed meanwhile: Bob's record moves up to 2.
    auto file = f.Read();
    file.erase(file.begin() + 1);
    f.Write(file);
    f.target.working.SpeedLevel = 5;
    // The save finds Bob by name at his new record 2 instead of writing to record 3, which no
    // longer exists.
    ASSERT_TRUE(f.profiles.OpenPlayerPrefs(false));
    EXPECT_EQ(f.Read().size(), 2u);
    EXPECT_EQ(f.Record(2).Seats[0].Name, "Bob");
    EXPECT_EQ(f.Record(2).SpeedLevel, 5);
    EXPECT_EQ(f.state.PlayerRecNum, 2);
}

TEST(ProfileSave, TheSeatsTheSetupWindowsChangedAreWritten) {
    ProfileFolder f("Bob", {"Ann", "Bob"});
    ASSERT_TRUE(f.profiles.Get_Players());
    f.state.PlayerPrefs.Seats[2].Name = "Ruun";
    f.state.PlayerPrefs.Seats[2].Level = 2;
    f.state.PlayerPrefs.Seats[0].Comments = "Jokes";
    f.target.working.PlayerAvatar = "Me.jpg";
    // Seat edits made in PlayerPrefs and the working avatar go into Bob's record; seat 0's name
    // stays his own.
    ASSERT_TRUE(f.profiles.OpenPlayerPrefs(false));
    const PrefsRecord bob = f.Record(3);
    EXPECT_EQ(bob.Seats[2].Name, "Ruun");
    EXPECT_EQ(bob.Seats[2].Level, 2);
    EXPECT_EQ(bob.Seats[0].Comments, "Jokes");
    EXPECT_EQ(bob.Seats[0].Avatar, "Me.jpg");
    EXPECT_EQ(bob.Seats[0].Name, "Bob");
    // Ann's record still holds the template's seat 2.
    EXPECT_EQ(f.Record(2).Seats[2].Name, ProfileFolder::Template().Seats[2].Name);
}

TEST(ProfileSave, NobodySignedInWritesOnlyTheHeader) {
    ProfileFolder f("", {"Ann"});
    ASSERT_TRUE(f.profiles.Get_Players());
    const PrefsRecord before = f.Record(1);
    f.target.working.SpeedLevel = 5;
    f.state.PlayerPrefs.GamesPlayed[0] = 3;  // a game counted while nobody was signed in
    // With nobody signed in, neither the speed nor the game count reaches the header, and a beep
    // is sounded.
    ASSERT_TRUE(f.profiles.OpenPlayerPrefs(false));
    EXPECT_EQ(f.Record(1).SpeedLevel, before.SpeedLevel);
    EXPECT_EQ(f.Record(1).GamesPlayed[0], 0);
    EXPECT_TRUE(f.target.Did("Beep"));
}

TEST(ProfileSave, AnInterruptedSaveLeavesTheOldFile) {
    ProfileFolder f("Ann", {"Ann", "Bob", "Cleo"});
    ASSERT_TRUE(f.profiles.Get_Players());
    const std::string before = f.Bytes();
    f.target.working.SpeedLevel = 5;
    {
        // Writes are capped at two records' worth, less than this four-record file needs, so the
        // save stops partway.
        WriteLimit full(PrefsRecord::kSize * 2);
        EXPECT_FALSE(f.profiles.OpenPlayerPrefs(false));
    }
    // The failed save leaves the file byte for byte as it was and reports one problem.
    EXPECT_EQ(f.Bytes(), before);
    EXPECT_EQ(f.target.problems.size(), 1u);
}

// With count pictures, index count+1 is the plain mat. Choice 0 means the default picture, or
// picture 1 when there is no default; an empty list gives index 1 with no picture shown.
TEST(ProfileDisplay, TheBackgroundIndexNamesAPictureOrThePlainMat) {
    struct Case {
        int choice, count, defaultIndex;
        bool lowColour;
        int index;
        bool picture;
    } cases[] = {
        {0, 5, 3, false, 3, true},   // the default picture
        {0, 5, 0, false, 1, true},   // no GameBoard.gif: the first picture
        {0, 0, 0, false, 1, false},  // no pictures at all: the plain mat
        {0, 5, 3, true, 6, false},   // 256 colours: the plain mat
        {2, 5, 3, false, 2, true},   // a chosen picture
        {9, 5, 3, false, 6, false},  // beyond the list: the plain mat
    };
    for (const Case& c : cases) {
        ProfileFolder f("Ann", {"Ann"});
        ASSERT_TRUE(f.profiles.Get_Players());
        f.target.env.backgroundCount = c.count;
        f.target.env.defaultBackground = c.defaultIndex;
        f.target.env.lowColour = c.lowColour;
        f.target.working.BackgroundChoice = static_cast<i16>(c.choice);
        f.profiles.ApplyDisplayPrefs();
        EXPECT_EQ(f.target.display.backgroundIndex, c.index) << c.choice << " of " << c.count;
        EXPECT_EQ(f.target.display.showPicture, c.picture) << c.choice << " of " << c.count;
    }
}

TEST(ProfileDisplay, TheSpeedLevelSetsTheComputersPause) {
    const float pauses[] = {0.9f, 0.6f, 0.4f, 0.2f, 0.05f, 0.0f};
    // Speed levels 0 to 5 map to fixed pauses, from 0.9 down to 0.
    for (int level = 0; level <= 5; ++level) EXPECT_FLOAT_EQ(MovePauseFor(level, 7), pauses[level]);
    // Past level 5, the second argument, 7 here, is returned as the pause.
    EXPECT_FLOAT_EQ(MovePauseFor(6, 7), 7);
}
