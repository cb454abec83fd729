// The program asked to end (SIGTERM: a kill, the session ending) while a box of start-up's file
// checks stands, before the profile is read: the box goes, and the program ends the ordinary way
// once start-up has read the profile, keeping the player who signed in last.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <csignal>
#include <filesystem>

#include "platform/file_util.h"
#include "platform/qt/qt_settings_store.h"
#include "records/record_list.h"
#include "records/record_paths.h"
#include "shared/prefs_record.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

TEST(DamagedFiles, AProgramEndedWhileAStartUpBoxStandsKeepsWhoSignedInLast) {
    const PreparedHome home;
    const std::string folder = home.Copy(1);
    const std::string settings = QtSettingsStore::FilePath();
    fs::create_directories(fs::path(settings).parent_path());
    ASSERT_TRUE(
        WriteFileAtomically(settings, "[Options9]\nShow%20Tips%20at%20Startup=banana\n", nullptr));
    ProgramRun run;
    bool asked = false;
    // The signal once the box stands; should the box stay, it is answered on the next look.
    run.OnWindow("Quorvane", [&](QWidget* box) {
        if (asked) return static_cast<QMessageBox*>(box)->buttons().value(0)->click();
        asked = true;
        std::raise(SIGTERM);
    });
    ASSERT_TRUE(run.Start(folder));
    for (int i = 0; i < 400 && run.root->Window().isVisible(); ++i) QTest::qWait(10);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(run.root->WindowState().ShutDown);
    EXPECT_EQ(run.root->CurrentGame().PlayerName, "Ada");
    const auto now = ReadAllRecords<PrefsRecord>(PrefsFilePath(folder));
    ASSERT_TRUE(now && now->size() == 3);
    EXPECT_EQ((*now)[0].Seats[0].Name, "Ada") << "the player who signed in last";
    EXPECT_EQ((*now)[1].Seats[0].Name, "Ada");
}
