// The opponents setup window driven through its controls, against a scratch program folder.
#include "records/qt/frm_multi.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "engine/personality.h"
#include "platform/file_util.h"
#include "platform/record_file.h"
#include "shared/profile_state.h"
#include "shared/record_io.h"
#include "tests/core/temp_folder.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// Builds a program folder holding personality files for Brivo and Tessik and a 90 by 90 JPG avatar
// for each.
struct MultiWindow : ::testing::Test {
    QApplication& app = TestApp();
    TempProgramFolder folder;
    Game g;
    HeadlessServices h{g};
    ProfileState profile;
    std::string playerAvatar;
    std::vector<std::string> chosenSounds;

    MultiWindow() {
        g.AppFolder = folder.path();
        g.NumPlayers = 2;
        g.NumCenters = 3;
        for (const char* name : {"Brivo", "Tessik"}) {
            PmsRecord pms;
            pms.Comments[0] = std::string(name) + ", for the tests.";
            // Sound events run from 1 to kSoundEvents. Both slots of an event name the same file,
            // for example Brivo3.wav, and each file holds only "RIFF".
            for (int e = 1; e <= kSoundEvents; ++e) {
                pms.Sound(e, 0) = pms.Sound(e, 1) = name + std::to_string(e) + ".wav";
                WriteFileAtomically(folder.File("Sounds/" + pms.Sound(e, 0)), "RIFF", nullptr);
            }
            // Each personality is written as record 1 of its own .pms file, in records of
            // PmsRecord::kSize bytes.
            WriteRecord(
                RecordFile(folder.File(std::string("Data/PMS/") + name + ".pms"), PmsRecord::kSize),
                1, pms);
        }
        const std::pair<const char*, QColor> pictures[] = {{"Brivo.jpg", Qt::darkBlue},
                                                           {"Tessik.jpg", Qt::darkRed}};
        for (const auto& [file, colour] : pictures) {
            QImage img(90, 90, QImage::Format_RGB32);
            img.fill(colour);
            img.save(QString::fromStdString(folder.File(std::string("Avatars/") + file)), "JPG");
        }
    }
    OpponentsSetupParts Parts() {
        // The seats live in the profile, so a test can read back what Apply stored there.
        OpponentsSetupParts p{g, profile.PlayerPrefs.Seats, playerAvatar, h.dialogs, h.media};
        p.sounds = &h.sounds;
        p.lists.personalities = {"Brivo", "Tessik"};
        p.lists.descriptions = {"Brivo, for the tests.", "Tessik, for the tests."};
        p.lists.comments = {"Default Personality", "No Comments"};
        p.lists.avatars = {"", "Brivo.jpg", "Tessik.jpg"};
        p.saveProfile = [] { return true; };
        // Hands back the first queued path, or nullopt when the queue is empty, which acts like a
        // cancelled pick.
        p.chooseSound = [this](const std::string&) -> std::optional<std::string> {
            if (chosenSounds.empty()) return std::nullopt;
            return chosenSounds.front();
        };
        return p;
    }
};

TEST_F(MultiWindow, ASeatChosenThroughTheControlsIsSaved) {
    FrmMulti form(Parts());
    form.show();
    SaveRender(form.grab().toImage(), "frm_multi");
    EXPECT_EQ(form.windowTitle(), "Opponents Setup");
    EXPECT_EQ(Find<QGroupBox>(form, "Frame1")->title(), "Setup for Opponent 1");
    // With two players the centers choice shows, the sounds frame stays hidden, and Apply starts
    // off.
    EXPECT_TRUE(Find<QWidget>(form, "fraCenters")->isVisible());
    EXPECT_FALSE(Find<QGroupBox>(form, "Frame2")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(form, "CmdApply")->isEnabled());

    auto* opponent = Find<QComboBox>(form, "CboOpponent");
    opponent->setCurrentIndex(1);
    // setCurrentIndex alone never emits activated in Qt, so the test emits it as a player's pick
    // would. Index 1 selects Tessik, its description and its avatar.
    emit opponent->activated(1);
    EXPECT_EQ(Find<QLabel>(form, "lblDescription")->text(), "Tessik, for the tests.");
    EXPECT_FALSE(Find<QLabel>(form, "imgOppAvatar")->pixmap().isNull());
    auto* level = Find<QComboBox>(form, "CboOppLevel");
    emit level->activated(2);
    // Apply writes the seat's name and level into the profile and into the game's opponent 1, then
    // turns itself off again.
    Find<QPushButton>(form, "CmdApply")->click();
    EXPECT_EQ(profile.PlayerPrefs.Seats[1].Name, "Tessik");
    EXPECT_EQ(profile.PlayerPrefs.Seats[1].Level, 2);
    EXPECT_EQ(g.Opp[1].Name, "Tessik");
    EXPECT_FALSE(Find<QPushButton>(form, "CmdApply")->isEnabled());
}

TEST_F(MultiWindow, MoreOpponentsHideTheCentersAndDoneChangesTheTable) {
    FrmMulti form(Parts());
    form.show();
    // Option1_1 hides the centers choice, opens the second opponent's setup and turns its own seat
    // buttons on as far as CmdSetup_1. Done then sets 3 players and 4 centers.
    Find<QRadioButton>(form, "Option1_1")->click();
    EXPECT_FALSE(Find<QWidget>(form, "fraCenters")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(form, "CmdSetup_1")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(form, "CmdSetup_2")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>(form, "Frame1")->title(), "Setup for Opponent 2");
    Find<QPushButton>(form, "cmdDone")->click();
    EXPECT_FALSE(form.cancelFlag());
    EXPECT_EQ(g.NumPlayers, 3);
    EXPECT_EQ(g.NumCenters, 4);
}

TEST_F(MultiWindow, TheSoundPanelPlaysAndSavesCustomSounds) {
    TempProgramFolder home;
    WriteFileAtomically(home.File("Sounds/Hurrah.wav"), "hurrah", nullptr);
    // The path is queued before Parts is called, so the change-sound button gets it back from
    // chooseSound.
    chosenSounds = {home.File("Sounds/Hurrah.wav")};
    FrmMulti form(Parts());
    form.show();
    // The Wav option is picked and applied before the sounds frame is opened.
    Find<QRadioButton>(form, "OptWav_1")->click();
    Find<QPushButton>(form, "CmdApply")->click();
    Find<QPushButton>(form, "cmdSounds")->click();
    EXPECT_TRUE(Find<QGroupBox>(form, "Frame2")->isVisible());
    SaveRender(form.grab().toImage(), "frm_multi_sounds");
    auto* yeah = Find<QRadioButton>(form, "OptPlay_13");
    // Playing event 13 plays its sound once, clears its option again and shows the pointer image.
    yeah->click();
    EXPECT_EQ(h.sounds.played, 1);
    EXPECT_FALSE(yeah->isChecked());
    EXPECT_TRUE(Find<QLabel>(form, "imgPoint")->isVisible());
    // Change takes the queued file for the shown event, and Save closes the frame. The file name
    // is stored in slot 1 of event 13 in Brivo's personality file, and the file is copied into the
    // program's Sounds folder with its bytes unchanged.
    Find<QPushButton>(form, "CmdChangeSound")->click();
    Find<QPushButton>(form, "CmdSaveSounds")->click();
    EXPECT_FALSE(Find<QGroupBox>(form, "Frame2")->isVisible());
    PmsRecord pms;
    ASSERT_TRUE(ReadPersonalityFile(folder.path(), "Brivo", pms));
    EXPECT_EQ(pms.Sound(13, 1), "Hurrah.wav");
    EXPECT_EQ(ReadWholeFile(folder.File("Sounds/Hurrah.wav")), "hurrah");
}

TEST_F(MultiWindow, ThePlayerSeatShowsOnlyThePicture) {
    playerAvatar = "Tessik.jpg";
    FrmMulti form(Parts());
    form.show();
    Find<QPushButton>(form, "CmdSetup_3")->click();
    SaveRender(form.grab().toImage(), "frm_multi_player");
    EXPECT_EQ(Find<QGroupBox>(form, "Frame1")->title(), "Setup for Player");
    EXPECT_FALSE(Find<QComboBox>(form, "CboOpponent")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>(form, "ckNoPlayerAvatar")->isChecked());
    EXPECT_EQ(Find<QPushButton>(form, "CmdApply")->text(), "Save Player");
    // Value 2 is the list position of Tessik.jpg among the avatars, with the empty entry at 0.
    EXPECT_EQ(Find<QScrollBar>(form, "HScrollAvatar")->value(), 2);
    Find<QCheckBox>(form, "ckNoPlayerAvatar")->click();
    EXPECT_TRUE(Find<QLabel>(form, "imgOppAvatar")->pixmap().isNull());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape asks a question that is answered No, so the form cancels and the player's avatar is
    // left as it was.
    h.dialogs.answers = {mb::No};
    QApplication::sendEvent(&form, &esc);
    EXPECT_TRUE(form.cancelFlag());
    EXPECT_EQ(playerAvatar, "Tessik.jpg");
}

}  // namespace
