// A personality or comment file damaged while the program runs, after start-up has checked and
// mended the folder, and then read by the program through Opponents Setup: nothing that fails its
// checks is offered, said, shown or written back, and the player is told what gives way.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <filesystem>
#include <random>

#include "engine/personality.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

void RandomBytes(const std::string& path) {
    std::mt19937 bytes(11);
    std::string junk(fs::file_size(path), '\0');
    for (char& c : junk) c = static_cast<char>(bytes());
    ASSERT_TRUE(WriteFileAtomically(path, junk, nullptr));
}

std::vector<std::string> Items(QComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
}

}  // namespace

// Ada's first opponent is Zed, her own personality (a copy of Tessik's), with her comment file
// Custom. Each case damages one file with Opponents Setup open, then saves the seat or asks for
// its sounds.
TEST(DamagedFiles, FilesDamagedWhileTheProgramRunsAreNeverUsed) {
    const PreparedHome home;
    PmsRecord tessik, brivo;
    ASSERT_TRUE(ReadPmsFile(JoinPath(StagedProgramFolder(), "Data/PMS/Tessik.pms"), tessik));
    ASSERT_TRUE(ReadPmsFile(JoinPath(StagedProgramFolder(), "Data/PMS/Brivo.pms"), brivo));
    const struct {
        const char* what;
        const char* rel;
        std::function<void(const std::string&)> damage;
        const char* button;  // Save Opponent, or Change Sounds
        std::string told;
        std::string name, commentFile, remark5, remark6;  // of the first opponent after it
    } cases[] = {
        {"the personality given random bytes, then the seat saved", "Data/PMS/Zed.pms", RandomBytes,
         "CmdApply",
         "The personality file Data/PMS/Zed.pms is damaged, so Brivo plays in Zed's place.",
         "Brivo", "Custom", "Custom line 5", "Custom line 6"},
        {"the personality given random bytes, then its sounds asked for", "Data/PMS/Zed.pms",
         RandomBytes, "cmdSounds", "The sounds of Zed could not be read.", "Zed", "Custom",
         "Custom line 5", "Custom line 6"},
        {"a line of the comment file with a control byte", "users/Custom.cmt",
         [](const std::string& path) { SpoilText(path, 100, 5, 0); }, "CmdApply",
         "The comment file users/Custom.cmt is damaged, so the personality's own remarks take "
         "the places of its damaged lines.",
         "Zed", "Custom", tessik.Comments[5], "Custom line 6"},
        {"the comment file given random bytes", "users/Custom.cmt", RandomBytes, "CmdApply",
         "The comment file users/Custom.cmt is damaged, so the personality's own remarks are "
         "used.",
         "Zed", "Default Personality", tessik.Comments[5], tessik.Comments[6]},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = home.Copy(++n);
        ProgramRun run;
        ASSERT_TRUE(run.Start(folder));
        ASSERT_TRUE(run.boxes.empty()) << run.boxes.front().text;
        const auto before = ReadWholeFile(JoinPath(folder, c.rel));
        bool soundsShown = true;
        std::vector<std::string> offered;
        run.OnWindow("frmMulti", [&](QWidget* w) {
            c.damage(JoinPath(folder, c.rel));
            if (std::string(c.button) == "CmdApply")
                emit Find<QComboBox>(*w, "CboOppLevel")->activated(1);
            Find<QPushButton>(*w, c.button)->click();
            soundsShown = Find<QGroupBox>(*w, "Frame2")->isVisible();
            static_cast<QDialog*>(w)->reject();
        });
        run.root->Menus().Commands().Run(menu::kOptions, 5);
        QApplication::processEvents();
        const auto damaged = ReadWholeFile(JoinPath(folder, c.rel));
        // Opened again: a personality damaged now is not offered.
        run.OnWindow("frmMulti", [&](QWidget* w) {
            offered = Items(Find<QComboBox>(*w, "CboOpponent"));
            static_cast<QDialog*>(w)->reject();
        });
        run.root->Menus().Commands().Run(menu::kOptions, 5);
        QApplication::processEvents();
        EXPECT_EQ(run.BoxesWith(c.told), 1) << (run.boxes.empty() ? "" : run.boxes.back().text);
        EXPECT_EQ(run.boxes.size(), 1u);
        const OpponentRecord& first = run.root->CurrentGame().Opp[1];
        EXPECT_EQ(first.Name, c.name);
        EXPECT_EQ(first.CommentFile, c.commentFile);
        EXPECT_EQ(first.Comments[5], c.remark5);
        EXPECT_EQ(first.Comments[6], c.remark6);
        EXPECT_FALSE(soundsShown);
        const bool zedDamaged = std::string(c.rel) == "Data/PMS/Zed.pms";
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "Zed"), zedDamaged ? 0 : 1);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "Tessik"), 1);
        // Nothing of it was written back: the next start finds it as it was damaged.
        EXPECT_NE(ReadWholeFile(JoinPath(folder, c.rel)), before);
        run.Close();
        EXPECT_EQ(ReadWholeFile(JoinPath(folder, c.rel)), damaged);
        if (::testing::Test::HasFailure()) return;
    }
}
