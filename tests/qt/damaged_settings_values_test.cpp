// The machine-wide settings file holding a line the game cannot take as it is: a setting of the
// game's whose value is not of its kind, or a value with no setting's name. Each such line is
// told once, kept aside with the file as it was and lost alone: what it held starts again as on
// the game's first run, and the tips window shows what the other lines say.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "mainwindow/command_gate.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "platform/qt/qt_settings_store.h"
#include "records/text_lines.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

void DamagedSettingsValuesSignInAda(QWidget* w) {
    w->findChild<QComboBox*>("Combo1")->setEditText("Ada");
    w->findChild<QAbstractButton*>("Command1")->click();
}

// The tip the tips window shows: the one open at start-up, or else the one Daily Tips opens.
std::string DamagedSettingsValuesTipShown(ProgramRun& run, bool openedAtStart) {
    auto tips = [&] { return run.root->Window().findChild<QWidget*>("frmTip"); };
    EXPECT_EQ(tips() != nullptr, openedAtStart);
    if (!tips()) {
        run.root->Menus().Commands().Run(menu::kHelp, 2);
        QApplication::processEvents();
    }
    auto* label = tips() ? tips()->findChild<QLabel*>("lblTipText") : nullptr;
    return label ? label->text().toStdString() : "(no tips window)";
}

}  // namespace

TEST(DamagedFiles, SettingsOfTheWrongKindAreToldOnceKeptAsideAndStartAgain) {
    TestApp();
    QTemporaryDir home;
    const DesktopFolders restored;
    const auto tips = ReadTextLines(JoinPath(StagedProgramFolder(), "TIPOFDAY.TXT")).value();
    auto tip = [&](size_t n) { return ExpandParagraphs(tips.at(n - 1)); };
    const struct {
        const char* file;
        const char* lost;  // the line lost and why, "" when the file is sound
        bool tipsAtStart;
        size_t tipShown;
    } cases[] = {
        {"[Options9]\nShow%20Tips%20at%20Startup=banana\nTip%20Number=4\n",
         "line 2 (its value is not 0 or 1) is lost", true, 5},
        {"[Options9]\nShow%20Tips%20at%20Startup=0\nTip%20Number=99999999999\n",
         "line 3 (its value is not a tip's number) is lost", false, 1},
        {"[Options9]\nShow%20Tips%20at%20Startup=0\nTip%20Number=-2\n",
         "line 3 (its value is not a tip's number) is lost", false, 1},
        {"[Options9]\nShow%20Tips%20at%20Startup=0\nTip%20Number=3\n[Settings9]\nTutorial=abc\n",
         "line 5 (its value is not a sample game's number) is lost", false, 4},
        {"[Options9]\n=1\nShow%20Tips%20at%20Startup=0\nTip%20Number=2\n",
         "line 2 (it holds a value without a setting's name) is lost", false, 3},
        // As the game writes them: a sample game's number with its leading blank, in quotes.
        {"[Options9]\nShow%20Tips%20at%20Startup=1\nTip%20Number=6\n\n[Settings9]\n"
         "Tutorial=\" 3\"\n",
         "", true, 7},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string root = home.path().toStdString() + "/Case" + std::to_string(++n);
        SettingsAndDesktopIn(root);
        const std::string folder = root + "/Home";
        {
            ProgramRun first;
            first.OnWindow("frmWelcome", DamagedSettingsValuesSignInAda);
            ASSERT_TRUE(first.Start(folder));
        }
        const std::string settings = QtSettingsStore::FilePath();
        fs::create_directories(fs::path(settings).parent_path());
        ASSERT_TRUE(WriteFileAtomically(settings, c.file, nullptr));
        const bool damaged = *c.lost != '\0';
        {
            ProgramRun run;
            ASSERT_TRUE(run.Start(folder));
            const std::string told = run.boxes.empty() ? "" : run.boxes.front().text;
            EXPECT_EQ(run.boxes.size(), damaged ? 1u : 0u) << told;
            if (damaged) {
                EXPECT_EQ(told, "The settings file " + settings + " is damaged: " + c.lost +
                                    ", so what it held starts again as on the game's first "
                                    "run. The other lines are kept. The damaged file is kept as " +
                                    settings + ".damaged.");
            }
            EXPECT_EQ(ReadWholeFile(settings + ".damaged"),
                      damaged ? std::optional<std::string>(c.file) : std::nullopt);
            EXPECT_EQ(DamagedSettingsValuesTipShown(run, c.tipsAtStart), tip(c.tipShown));
        }
        ProgramRun again;
        ASSERT_TRUE(again.Start(folder));
        EXPECT_TRUE(again.boxes.empty()) << again.boxes.front().text;
        EXPECT_FALSE(fs::exists(settings + ".damaged2"));
        if (::testing::Test::HasFailure()) return;
    }
}
