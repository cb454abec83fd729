// A profile whose numbers are out of their range, started as main() starts the program: the
// player is told once which values were corrected and to what, the table and the dialogs show
// the corrected values, and the record keeps them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "mainwindow/command_gate.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "records/record_list.h"
#include "shared/prefs_record.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/program_run.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// Fills the welcome window's name box with Ada and presses Command1, so the first run leaves a
// profile for Ada in Data/Prefs.sav.
void SignInAda(QWidget* w) {
    w->findChild<QComboBox*>("Combo1")->setEditText("Ada");
    w->findChild<QAbstractButton*>("Command1")->click();
}

}  // namespace

TEST(ProfileRanges, EveryValueOutOfRangeIsToldOnceWithWhatItBecame) {
    TestApp();
    QTemporaryDir home, config;
    // The runs' settings go to the scratch config folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string folder = home.path().toStdString() + "/Home";
    {
        ProgramRun first;
        first.OnWindow("frmWelcome", SignInAda);
        ASSERT_TRUE(first.Start(folder));
    }
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    auto records = ReadAllRecords<PrefsRecord>(prefs);
    // Exactly two records are required; the second is edited as Ada's.
    ASSERT_TRUE(records && records->size() == 2);
    PrefsRecord& ada = (*records)[1];
    // No file of this name is written anywhere, which is what the last case, whose spoil does
    // nothing, expects to be told as missing.
    ada.Seats[0].Avatar = "Gone.jpg";
    // Each field the profile's load corrects, and what the player reads of it.
    const struct {
        std::function<void(PrefsRecord&)> spoil;
        const char* told;
    } cases[] = {
        {[](PrefsRecord& p) { p.NumPlayers = 9; }, "the number of players was 9 and is now 2"},
        {[](PrefsRecord& p) { p.NumCenters = 7; }, "the number of center piles was 7 and is now 4"},
        {[](PrefsRecord& p) { p.Rules[0] = 5; }, "the side pile was 6 cards and is now 20 cards"},
        {[](PrefsRecord& p) { p.Rules[1] = 12; }, "the forced-cards rule was 12 and is now 0"},
        {[](PrefsRecord& p) { p.FontSize = 99; }, "the labels' font size was 99 and is now 12"},
        {[](PrefsRecord& p) { p.BackgroundChoice = -3; },
         "the background's number was -3 and is now 0"},
        {[](PrefsRecord& p) { p.SpeedLevel = 9; }, "the computer's speed was 9 and is now human"},
        {[](PrefsRecord& p) { p.AnimationSpeed = 7; },
         "the card-animation step was 7 and is now 45"},
        {[](PrefsRecord& p) { p.SoundMode = 5; }, "the sound level was 5 and is now all sounds"},
        {[](PrefsRecord& p) { p.CardSoundSet = 2; }, "the card sound set was 2 and is now Wood"},
        {[](PrefsRecord& p) { p.FaceDeck = -1; }, "the card faces' number was -1 and is now 6"},
        {[](PrefsRecord& p) { p.BackStyle = -2; }, "the card backs' number was -2 and is now 0"},
        {[](PrefsRecord& p) { p.HoldLeft = -50; },
         "the hold-cards window's place (-50, 3375) lay off the screen"},
        {[](PrefsRecord& p) { p.Seats[1].Level = 9; },
         "opponent 1's ability level was 9 and is now Average"},
        {[](PrefsRecord& p) { p.Seats[2].SoundSet = 4; },
         "opponent 2's sound set was 4 and is now Default"},
        {[](PrefsRecord&) {}, "the picture Avatars/Gone.jpg is missing"},
    };
    // All spoils go into the same record, so a single load has to find and report every one of
    // them together.
    for (const auto& c : cases) c.spoil(ada);
    ASSERT_TRUE(WriteAllRecords(prefs, *records));
    // Keeps the bytes as written, to compare with the .damaged copy the load sets aside.
    const auto asItWas = ReadWholeFile(prefs);

    ProgramRun run;
    std::string level;
    bool twoPlayers = false;
    // Registered before the start, but it answers only when Options row 5 opens frmMulti after the
    // checks of the table.
    run.OnWindow("frmMulti", [&](QWidget* w) {
        twoPlayers = Find<QRadioButton>(*w, "Option1_0")->isChecked();
        level = Find<QComboBox>(*w, "CboOppLevel")->currentText().toStdString();
        static_cast<QDialog*>(w)->reject();
    });
    ASSERT_TRUE(run.Start(folder));
    ASSERT_EQ(run.BoxesWith("Ada's profile held values out of range"), 1);
    // The first box is read whole, as the one that names every correction.
    const std::string told = run.boxes.front().text;
    for (const auto& c : cases) EXPECT_NE(told.find(c.told), std::string::npos) << c.told;
    // As with any other damage, the file as it was is kept beside it.
    EXPECT_NE(told.find("The damaged file is kept as Data/Prefs.sav.damaged."), std::string::npos)
        << told;
    EXPECT_EQ(ReadWholeFile(prefs + ".damaged"), asItWas);

    // The corrected counts reach the running game, not only the message.
    Game& g = run.root->CurrentGame();
    EXPECT_EQ(g.NumPlayers, 2);
    EXPECT_EQ(g.NumCenters, 4);
    auto* caption = run.root->Window().findChild<QLabel*>("lblLevel");
    ASSERT_TRUE(caption);
    // Seat 1's level of 9 is shown as Average in the table's caption.
    EXPECT_EQ(caption->text(), "Level: Average");
    run.root->Menus().Commands().Run(menu::kOptions, 5);
    QApplication::processEvents();
    EXPECT_TRUE(twoPlayers);
    EXPECT_EQ(level, "Average");
    run.Close();

    // Read after Close, so what is on disk is what the corrected load left there.
    const PrefsRecord kept = ReadAllRecords<PrefsRecord>(prefs)->at(1);
    EXPECT_EQ(kept.NumPlayers, 2);
    // Average is kept as level 0.
    EXPECT_EQ(kept.Seats[1].Level, 0);
    EXPECT_EQ(kept.FontSize, 12);
    // Told once: the record keeps the corrected values.
    ProgramRun again;
    ASSERT_TRUE(again.Start(folder));
    EXPECT_EQ(again.BoxesWith("out of range"), 0);
    EXPECT_FALSE(fs::exists(prefs + ".damaged2"));
}

// Values above what this machine has (backgrounds, installed decks and their backs) and a seat's
// picture that names no file of the Avatars folder: each is told once, with what took its place,
// the table shows that, and the record keeps it.
TEST(ProfileRanges, ChoicesOfPicturesThisMachineLacksAreToldOnceAndCorrected) {
    TestApp();
    QTemporaryDir home, config, share;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    // No deck installed for the player alone.
    const DesktopFolders desktop;
    // Points the user's data folder at an empty scratch folder, so that no deck installed for the
    // player alone counts as one this machine has.
    qputenv("XDG_DATA_HOME", share.path().toUtf8());
    const std::string folder = home.path().toStdString() + "/Home";
    {
        ProgramRun first;
        first.OnWindow("frmWelcome", SignInAda);
        ASSERT_TRUE(first.Start(folder));
    }
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    auto records = ReadAllRecords<PrefsRecord>(prefs);
    ASSERT_TRUE(records && records->size() == 2);
    // The missing picture is put into both records' seat 1, so neither profile can supply that
    // file.
    for (PrefsRecord& p : *records) p.Seats[1].Avatar = "q8#Zk!w.jpg";
    PrefsRecord& ada = (*records)[1];
    // 999 lies above any background, deck or back count here, so each falls back to the first
    // choice, and faces to 6.
    ada.BackgroundChoice = 999;
    ada.FaceDeck = 999;
    ada.BackStyle = 999;
    ASSERT_TRUE(WriteAllRecords(prefs, *records));

    ProgramRun run;
    ASSERT_TRUE(run.Start(folder));
    ASSERT_EQ(run.BoxesWith("Ada's profile held values out of range"), 1);
    for (const char* told : {"the background's number was 999 and is now 0",
                             "the card faces' number was 999 and is now 6",
                             "the card backs' number was 999 and is now 0"})
        EXPECT_EQ(run.BoxesWith(told), 1) << told;
    // Seat 1 falls back to Brivo's own picture, and that name is what the game and the record hold
    // afterwards.
    EXPECT_EQ(run.BoxesWith("The picture Avatars/q8#Zk!w.jpg is missing, so Brivo's own picture "
                            "is shown."),
              1);
    Game& g = run.root->CurrentGame();
    EXPECT_EQ(g.Opp[1].Avatar, "Brivo.jpg");
    run.Close();

    const PrefsRecord kept = ReadAllRecords<PrefsRecord>(prefs)->at(1);
    EXPECT_EQ(kept.BackgroundChoice, 0);
    EXPECT_EQ(kept.FaceDeck, 6);
    EXPECT_EQ(kept.BackStyle, 0);
    EXPECT_EQ(kept.Seats[1].Avatar, "Brivo.jpg");
    // A third start shows no box at all, because every correction and the replaced picture were
    // kept.
    ProgramRun again;
    ASSERT_TRUE(again.Start(folder));
    EXPECT_TRUE(again.boxes.empty()) << again.boxes.front().text;
}
