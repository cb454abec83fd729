// A picture, sound or comment file the player picks, wherever the game takes one: one that cannot
// be shown, played or read whole is refused with a message naming it, and nothing is copied into
// the game's folders or chosen; a whole one is taken. The program is started as main() starts it
// and each file is picked through the program's own windows and file choosers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <random>

#include "board/qt/board_shell.h"
#include "board/qt/qt_board.h"
#include "engine/personality.h"
#include "engine/ports/dialog_host.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "records/comment_file.h"
#include "tests/qt/program_run.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// The file as the player has it: whole, or damaged one way.
std::string Content(const std::string& kind, const std::string& whole) {
    if (kind == "empty") return "";
    if (kind == "cut") return whole.substr(0, whole.size() / 2);
    if (kind == "whole") return whole;
    std::mt19937 bytes(7);
    std::string junk(whole.size(), '\0');
    for (char& c : junk) c = static_cast<char>(bytes());
    return junk;
}

ProgramRun::Answer Pick(const std::string& path) {
    return [path](QWidget* w) {
        auto* chooser = static_cast<QFileDialog*>(w);
        chooser->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(chooser)->accept();
    };
}

void PickedFilesClick(QWidget* w, const char* name) {
    auto* b = w->findChild<QAbstractButton*>(name);
    ASSERT_TRUE(b) << name;
    b->click();
}

std::string Staged(const char* rel) {
    return ReadWholeFile(JoinPath(StagedProgramFolder(), rel)).value_or("");
}

std::string WholeCommentFile(const std::string& scratch) {
    CommentLines lines;
    for (int i = 1; i <= kCommentLines; ++i) lines[i] = "Whole line " + std::to_string(i);
    const std::string path = JoinPath(scratch, "whole.cmt");
    EXPECT_TRUE(WriteCommentFile(path, lines, nullptr));
    return ReadWholeFile(path).value_or("");
}

struct Place {
    const char* name;
    const char* ext;
    std::string whole;       // a whole file of its kind
    std::string pickedFrom;  // the folder the player picks it from
    // Picks the file at the path where the player picks it; whether the window then holds it
    // as chosen.
    std::function<bool(const std::string& path)> pick;
    const char* copiedTo;  // the game's folder a taken file is copied into; "" none
    // What the player is told of each kind of damage, by the file's name.
    std::map<std::string, std::string> told;
};

}  // namespace

TEST(PickedFiles, AFileThatCannotBeShownPlayedOrReadWholeIsRefusedWhereverItIsPicked) {
    TestApp();
    QTemporaryDir home, config, downloads;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string folder = home.path().toStdString() + "/Quorvane";
    {
        ProgramRun first;
        first.OnWindow("frmWelcome", [](QWidget* w) {
            w->findChild<QComboBox*>("Combo1")->setEditText("Ada");
            PickedFilesClick(w, "Command1");
        });
        ASSERT_TRUE(first.Start(folder));
    }
    ProgramRun run;
    ASSERT_TRUE(run.Start(folder));
    const std::string elsewhere = downloads.path().toStdString();

    // Opponents Setup with the last opponent on its panel.
    const auto opponentsSetup = [&](std::function<void(QWidget*)> act) {
        run.OnWindow("frmMulti", [act](QWidget* w) {
            act(w);
            static_cast<QDialog*>(w)->reject();
        });
        run.root->Menus().Commands().Run(menu::kOptions, 5);
    };
    // Adds the picture: Save is offered for a picture taken, which the avatar box shows; else
    // the box shows what it showed.
    const auto addAvatar = [](QWidget* w) {
        auto* box = Find<QLabel>(*w, "imgOppAvatar");
        const QImage before = box->pixmap().toImage();
        PickedFilesClick(w, "Command1");
        const bool offered = Find<QPushButton>(*w, "CmdApply")->isEnabled();
        if (offered) {
            EXPECT_FALSE(box->pixmap().isNull());
        } else {
            EXPECT_EQ(box->pixmap().toImage(), before);
        }
        return offered;
    };
    QWidget* custom = nullptr;

    const std::string picture = Staged("Avatars/Ruun.jpg");
    const auto pictureTold = [](const std::string& n) {
        return std::map<std::string, std::string>{
            {"random bytes", "The picture random" + n +
                                 ".jpg cannot be shown whole, so it is not taken. Please choose "
                                 "another."},
            {"empty",
             "The picture empty" + n + ".jpg is empty, so it is not taken. Please choose another."},
            {"cut", "The picture cut" + n +
                        ".jpg cannot be shown whole, so it is not taken. Please choose another."}};
    };
    const Place places[] = {
        {"Opponents Setup, Add new Avatar", ".jpg", picture, elsewhere,
         [&](const std::string& path) {
             bool taken = false;
             run.OnWindow("Change/Import Avatar Pic", Pick(path));
             opponentsSetup([&](QWidget* w) { taken = addAvatar(w); });
             return taken;
         },
         "Avatars", pictureTold("1")},
        {"Internet Players Setup, Add new Avatar", ".jpg", picture, elsewhere,
         [&](const std::string& path) {
             bool taken = false;
             run.OnWindow("Change/Import Avatar Pic", Pick(path));
             run.OnWindow("frmMultiNET", [&](QWidget* w) {
                 taken = addAvatar(w);
                 static_cast<QDialog*>(w)->reject();
             });
             run.root->DialogWindows().Show(DialogForm::MultiNET);
             return taken;
         },
         "Avatars", pictureTold("2")},
        {"Options, Add Background", ".jpg", picture, elsewhere,
         [&](const std::string& path) {
             run.OnWindow("Add Background Picture", Pick(path));
             run.root->Menus().Commands().Run(menu::kOptions, 11);
             const BoardLooks& looks = run.root->Board().board->Inputs().looks;
             const size_t shown = static_cast<size_t>(looks.BackgroundIndex);
             return shown < looks.BackgroundFiles.size() &&
                    looks.BackgroundFiles[shown] == fs::path(path).filename().string();
         },
         "backgrounds", pictureTold("3")},
        // Chosen for Thanks, the sound a computer turn starts with, and saved with Save Custom.
        {"Opponents Setup, Get New Sound",
         ".wav",
         Staged("Sounds/slap.wav"),
         elsewhere,
         [&](const std::string& path) {
             std::string personality;
             run.OnWindow("Get New Sound", Pick(path));
             opponentsSetup([&](QWidget* w) {
                 personality = Find<QComboBox>(*w, "CboOpponent")->currentText().toStdString();
                 for (const char* b :
                      {"OptWav_1", "cmdSounds", "OptPlay_12", "CmdChangeSound", "CmdSaveSounds"})
                     PickedFilesClick(w, b);
             });
             PmsRecord pms;
             EXPECT_TRUE(ReadPersonalityFile(folder, personality, pms)) << personality;
             return pms.Sound(12, 1) == fs::path(path).filename().string();
         },
         "Sounds",
         {{"random bytes",
           "The sound random4.wav cannot be played whole, so it is not taken. Please choose "
           "another."},
          {"empty", "The sound empty4.wav is empty, so it is not taken. Please choose another."},
          {"cut",
           "The sound cut4.wav cannot be played whole, so it is not taken. Please choose "
           "another."}}},
        // A comment file put into the users folder while the program runs.
        {"Customize Comments, Open",
         ".cmt",
         WholeCommentFile(elsewhere),
         JoinPath(folder, "users"),
         [&](const std::string& path) {
             if (!custom) {
                 run.root->Menus().Commands().Run(menu::kOptions, 7);
                 QApplication::processEvents();
                 custom = run.root->Window().findChild<QWidget*>("frmCustom");
             }
             EXPECT_TRUE(custom);
             if (!custom) return false;
             auto* first = Find<QLineEdit>(*custom, "Text1_1");
             first->setText("Before");
             run.OnWindow("Open a comment file", Pick(path));
             PickedFilesClick(custom, "Command3_1");
             return first->text() == "Whole line 1";
         },
         "",
         {{"random bytes",
           "The comment file random5.cmt holds no line that can be read, so it is not opened."},
          {"empty", "The comment file empty5.cmt is empty, so it is not opened."},
          {"cut",
           "The comment file cut5.cmt is damaged: lines 11 to 20 (cut short) cannot be read, so "
           "it is not opened."}}},
    };

    int n = 0;
    for (const Place& place : places) {
        ++n;
        for (const std::string kind : {"random bytes", "empty", "cut", "whole"}) {
            SCOPED_TRACE(std::string(place.name) + ", " + kind);
            const std::string name = kind.substr(0, kind.find(' ')) + std::to_string(n) + place.ext;
            const std::string path = JoinPath(place.pickedFrom, name);
            ASSERT_TRUE(WriteFileAtomically(path, Content(kind, place.whole), nullptr));
            const bool whole = kind == "whole";

            EXPECT_EQ(place.pick(path), whole);
            EXPECT_EQ(run.BoxesWith(name), whole ? 0 : 1);
            if (!whole) {
                EXPECT_EQ(run.BoxesWith(place.told.at(kind)), 1) << run.boxes.back().text;
            }
            if (*place.copiedTo) {
                EXPECT_EQ(FileExists(JoinPath(JoinPath(folder, place.copiedTo), name)), whole);
            }
        }
    }
}
