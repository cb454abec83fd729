// The Internet players setup driven through its own controls.
#include "net/qt/frm_multi_net.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "net/net_avatars.h"
#include "platform/file_util.h"
#include "tests/core/temp_folder.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// Sets up two differently coloured avatar pictures and one score file for Ann, with Bob as
// opponent 1 using Bear.jpg.
struct PlayersWindow : ::testing::Test {
    QApplication& app = TestApp();
    TempProgramFolder dir;
    Game g;
    CallLog log;
    ScriptedDialogs dialogs{log};
    ScriptedMediaCheck media;
    SeatRecord own;
    std::string competition, netComments;
    int soundsOpened = 0;

    PlayersWindow() {
        QImage face(64, 64, QImage::Format_RGB32);
        for (const char* name : {"Ann.jpg", "Bear.jpg"}) {
            face.fill(name[0] == 'A' ? Qt::darkCyan : Qt::darkYellow);
            face.save(QString::fromStdString(dir.File(std::string("Avatars/") + name)));
        }
        // The window later lists this file's last name part, "Spring", as the only competition in
        // Combo1.
        WriteFileAtomically(dir.File("users/Ann_2_Spring.rcm"), "", nullptr);
        g.AppFolder = dir.path();
        g.PlayerName = "Ann";
        g.NumPlayers = 2;
        g.NetConnected = 1;
        g.Opp[1].Name = "Bob";
        g.Opp[1].Avatar = "Bear.jpg";
        own.Avatar = "Ann.jpg";
        own.Comments = kDefaultComments;
    }
    // Returns a bare new form, so each test wraps it in a unique_ptr. The profile callbacks are
    // no-ops that report success, and the sounds callback only counts how often it is opened.
    FrmMultiNET* Open() {
        NetPlayersParts parts(g, own, competition, netComments, dialogs);
        parts.lists.personalities = {"Brivo", "Tessik"};
        parts.lists.comments = {kDefaultComments, kNoComments};
        parts.lists.avatars = {"", "Ann.jpg", "Bear.jpg"};
        parts.saveProfile = [] { return true; };
        parts.showAvatar = [](bool) {};
        parts.redrawAvatars = parts.showPlayerNames = parts.chatLinesLoaded = [] {};
        return new FrmMultiNET(parts, media, [this](QWidget*) { ++soundsOpened; });
    }
};

}  // namespace

TEST_F(PlayersWindow, AnOpponentsNameAndPictureAreSavedForThisMachine) {
    std::unique_ptr<FrmMultiNET> form(Open());
    form->show();
    SaveRender(form->grab().toImage(), "frm_multi_net");
    EXPECT_EQ(form->windowTitle(), "Internet Players Setup");
    // The window opens on the opponent's setup with that seat's button off, and Apply stays off
    // until something changes.
    EXPECT_FALSE(Find<QPushButton>(*form, "CmdSetup_1")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>(*form, "Frame1")->title(), "Setup for Opponent");
    EXPECT_EQ(Find<QLineEdit>(*form, "TxtOpponent_1")->text(), "Bob");
    EXPECT_FALSE(Find<QPushButton>(*form, "CmdApply")->isEnabled());

    // Value 1 picks avatars[1], Ann.jpg, and turns Apply on. Apply saves the picture under player
    // Ann and opponent Bob, and also sets it on the game's opponent 1.
    Find<QScrollBar>(*form, "HScrollAvatar")->setValue(1);
    ASSERT_TRUE(Find<QPushButton>(*form, "CmdApply")->isEnabled());
    Find<QPushButton>(*form, "CmdApply")->click();
    EXPECT_EQ(LoadNetAvatar(dir.path(), "Ann", "Bob")->avatar, "Ann.jpg");
    EXPECT_EQ(g.Opp[1].Avatar, "Ann.jpg");

    Find<QPushButton>(*form, "cmdSounds")->click();
    EXPECT_EQ(soundsOpened, 1);
}

TEST_F(PlayersWindow, ThePlayerPanelAndTheCompetitionScoreFile) {
    std::unique_ptr<FrmMultiNET> form(Open());
    form->show();
    // CmdSetup_3 switches the panel to the player's own seat, and the Apply button's text changes
    // to match.
    Find<QPushButton>(*form, "CmdSetup_3")->click();
    EXPECT_EQ(Find<QPushButton>(*form, "CmdApply")->text(), "Save Player");
    EXPECT_TRUE(Find<QLineEdit>(*form, "TxtOpponent_0")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>(*form, "ckNoPlayerAvatar")->isChecked());
    EXPECT_TRUE(Find<QComboBox>(*form, "CboOpponent")->isVisible());

    // The label shows "Default" and Combo1 stays hidden until the second score option is chosen;
    // the combo then lists the one file found.
    EXPECT_EQ(Find<QLabel>(*form, "lblScoreFile")->text(), "Use Score File: Default");
    EXPECT_FALSE(Find<QComboBox>(*form, "Combo1")->isVisible());
    Find<QRadioButton>(*form, "optNetScore_1")->click();
    auto* combo = Find<QComboBox>(*form, "Combo1");
    EXPECT_TRUE(combo->isVisible());
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), "Spring");
    SaveRender(form->grab().toImage(), "frm_multi_net_player");
    // Editing the combo's text updates the label at once, and Done carries that name out into
    // competition.
    combo->setEditText("Autumn");
    EXPECT_EQ(Find<QLabel>(*form, "lblScoreFile")->text(), "Use Score File: Autumn");
    Find<QPushButton>(*form, "cmdDone")->click();
    EXPECT_TRUE(form->setupDone());
    EXPECT_EQ(competition, "Autumn");
}
