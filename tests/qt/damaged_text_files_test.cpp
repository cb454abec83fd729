// The game's own text files damaged between two runs: the tips, the tutorial's steps and the
// texts of its windows. Each is told once, the game's own copy takes its place (the damaged file
// kept beside it) and is what the windows show; nothing else is told.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "engine/shared_helpers.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "records/text_lines.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace {

// A control byte as the second character of line `line` (from 1).
void SpoilLine(const std::string& path, int line) {
    std::string bytes = ReadWholeFile(path).value();
    size_t at = 0;
    for (int n = 1; n < line; ++n) at = bytes.find('\n', at) + 1;
    bytes[at + 1] = '\x07';
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
}

std::string Shipped(const char* rel) {
    return ReadWholeFile(JoinPath(StagedProgramFolder(), rel)).value_or("");
}

void IsTheGamesOwn(const std::string& folder, const char* rel) {
    EXPECT_EQ(ReadWholeFile(JoinPath(folder, rel)), Shipped(rel)) << rel;
}

std::string DamagedTextFilesLabel(QWidget* window, const char* name) {
    auto* label = window ? window->findChild<QLabel*>(name) : nullptr;
    return label ? label->text().toStdString() : "(no " + std::string(name) + ")";
}

}  // namespace

TEST(DamagedFiles, TheGamesOwnTextFilesAreToldOnceAndItsOwnCopiesShown) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const auto ownTips = ReadTextLines(JoinPath(StagedProgramFolder(), "TIPOFDAY.TXT")).value();
    const auto ownSteps = ReadTextLines(JoinPath(StagedProgramFolder(), "tutorial.txt")).value();
    const std::vector<DamagedFile> files = {
        // Cut inside line 16; line 3 with a control byte.
        {"TIPOFDAY.TXT",
         2000,
         [](const std::string& path) { SpoilLine(path, 3); },
         [&](ProgramRun& run, const std::string& folder, const std::string&) {
             IsTheGamesOwn(folder, "TIPOFDAY.TXT");
             // The tips window opens at start with one of the game's own tips.
             const std::string shown = DamagedTextFilesLabel(
                 run.root->Window().findChild<QWidget*>("frmTip"), "lblTipText");
             bool own = false;
             for (const std::string& tip : ownTips) own = own || ExpandParagraphs(tip) == shown;
             EXPECT_TRUE(own) << shown;
         },
         {{"missing",
           "A file of the game missing from its folder is put back from the game's "
           "own copies; nothing of yours was in it: TIPOFDAY.TXT."},
          {"empty", "The tips file TIPOFDAY.TXT is empty, so the game puts its own copy back."},
          {"cut",
           "The tips file TIPOFDAY.TXT is damaged: line 16 (cut short) is lost, so the "
           "game puts its own copy back."},
          {"random bytes", "The tips file TIPOFDAY.TXT is damaged: lines 1"},
          {kSpoilt,
           "The tips file TIPOFDAY.TXT is damaged: line 3 (its text is not text) is "
           "lost, so the game puts its own copy back."}}},
        // Cut inside step 15 of 36; step 3 with a control byte.
        {"tutorial.txt",
         2000,
         [](const std::string& path) { SpoilLine(path, 3); },
         [&](ProgramRun& run, const std::string& folder, const std::string&) {
             IsTheGamesOwn(folder, "tutorial.txt");
             // The Help menu's Tutorial starts at the game's own first step, which waits for
             // Next: nobody plays.
             run.root->Menus().Commands().Run(menu::kHelp, 1);
             QApplication::processEvents();
             const std::string first = ownSteps[0].substr(0, ownSteps[0].find('<'));
             EXPECT_EQ(DamagedTextFilesLabel(run.root->Window().findChild<QWidget*>("frmTutorial"),
                                             "lblTipText"),
                       ExpandParagraphs(first));
             EXPECT_EQ(run.root->CurrentGame().Pturn, 0);
         },
         {{"empty",
           "The tutorial's file tutorial.txt is empty, so the game puts its own copy "
           "back."},
          {"cut",
           "The tutorial's file tutorial.txt is damaged: lines 15 to 36 (cut short) are "
           "lost, so the game puts its own copy back."},
          {kSpoilt,
           "The tutorial's file tutorial.txt is damaged: line 3 (its text is not text) "
           "is lost, so the game puts its own copy back."}}},
        // Cut inside record 16 of 34; record 22, the About box's, with a control byte.
        {"Data/snack.ade",
         1550,
         [](const std::string& path) { SpoilText(path, 100, 22, 0); },
         [&](ProgramRun& run, const std::string& folder, const std::string&) {
             IsTheGamesOwn(folder, "Data/snack.ade");
             std::string label2, label3;
             run.OnWindow("frmAbout", [&](QWidget* w) {
                 label2 = DamagedTextFilesLabel(w, "Label2");
                 label3 = DamagedTextFilesLabel(w, "Label3");
                 w->close();
             });
             run.root->Menus().Commands().Run(menu::kHelp, 8);
             QApplication::processEvents();
             EXPECT_EQ(label2, ReadTextBlock(StagedProgramFolder(), 22, 22));
             EXPECT_EQ(label3, ReadTextBlock(StagedProgramFolder(), 19, 21));
         },
         {{"empty",
           "The file of the game's texts Data/snack.ade is empty, so the game puts its "
           "own copy back."},
          {"cut",
           "The file of the game's texts Data/snack.ade is damaged: records 16 to 34 (cut "
           "short) are lost, so the game puts its own copy back."},
          {kSpoilt,
           "The file of the game's texts Data/snack.ade is damaged: record 22 (its text "
           "is not text) is lost, so the game puts its own copy back."}}},
    };
    RunDamagedFiles(home.path().toStdString(), files);
}
