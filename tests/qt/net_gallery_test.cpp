// The Internet windows shown on a real screen for a person to look at, with the shipped program
// folder's files and some made-up games. Not run with the tests: start it by hand from the build
// folder, e.g. under the screenshot tool, with the window named in QUORVANE_GALLERY (chat,
// scores, rules, players, connection, sounds) and how long to stay in QUORVANE_GALLERY_SECONDS:
//   QUORVANE_GALLERY=chat ./qt_tests --gtest_also_run_disabled_tests
//       --gtest_filter=NetGallery.DISABLED_Show
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "net/qt/frm_chat.h"
#include "net/qt/frm_players.h"
#include "net/qt/frm_sounds.h"
#include "net/qt/net_windows.h"
#include "records/folder_lists.h"
#include "records/record_list.h"
#include "records/score_record.h"
#include "tests/core/fake_chat_link.h"
#include "tests/core/temp_folder.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// Builds one score row: the name, and the four numbers stored in `Numbers` in the order they are
// passed.
ScoreRecord NetGalleryRow(const std::string& name, i16 played, i16 won, i16 margin, i16 marker) {
    ScoreRecord r;
    r.Name = name;
    r.Numbers = {played, won, margin, marker};
    return r;
}

// Writes made-up score files under `users`: two `.ran` files for Ann, one `.rcm` file and one
// `.ran` file for Bob; Ann_3 repeats Ann's and zoe's names, so the window also shows several rows
// under one name.
void MakeScores(const TempProgramFolder& dir) {
    WriteAllRecords(dir.File("users/Ann_2.ran"),
                    std::vector<ScoreRecord>{
                        NetGalleryRow("Ann", 14, 9, 61, 4), NetGalleryRow("Bob", 6, 4, 23, 2),
                        NetGalleryRow("zoe", 5, 3, 30, 3), NetGalleryRow("Carl", 3, 2, 8, 4)});
    WriteAllRecords(dir.File("users/Ann_3.ran"),
                    std::vector<ScoreRecord>{
                        NetGalleryRow("Ann", 5, 2, 10, 5), NetGalleryRow("Ann", 3, 1, 4, 2),
                        NetGalleryRow("Bob", 3, 1, 0, 2), NetGalleryRow("zoe", 3, 1, -4, 2),
                        NetGalleryRow("Ann", 2, 1, 6, 5), NetGalleryRow("Dee", 2, 1, 1, 5),
                        NetGalleryRow("zoe", 2, 0, -7, 5)});
    WriteAllRecords(dir.File("users/Ann_2_Spring.rcm"),
                    std::vector<ScoreRecord>{NetGalleryRow("Ann", 2, 1, 3, 2),
                                             NetGalleryRow("Bob", 2, 1, 3, 2)});
    WriteAllRecords(dir.File("users/Bob_2.ran"),
                    std::vector<ScoreRecord>{NetGalleryRow("Bob", 1, 0, -3, 2),
                                             NetGalleryRow("Ann", 1, 1, 3, 2)});
}

}  // namespace

// Disabled, so the normal test run skips it; it returns only when the timer set below quits the
// event loop.
TEST(NetGallery, DISABLED_Show) {
    QApplication& app = TestApp();
    namespace fs = std::filesystem;
    TempProgramFolder dir;
    // The sources are relative to the current folder, so this must start from the build folder;
    // `fs::copy` throws if a source is missing there, and the overwrite option lets files already
    // in the temporary folder be replaced.
    for (const char* sub : {"Avatars", "Sounds", "Icons", "Data/PMS"})
        fs::copy("program/" + std::string(sub), dir.File(sub),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Puts the Tessik entry under `Sounds` as well, the name the sounds window below is given as
    // sound set 1.
    fs::copy("program/Data/PMS/Tessik", dir.File("Sounds"), fs::copy_options::overwrite_existing);
    MakeScores(dir);

    // A hosting game of three players with two connected, so the windows have two opponents to
    // show; Bob gets twenty remarks and an avatar, zoe has neither.
    Game g;
    HeadlessServices h{g};
    Engine e{g, h.services};
    g.AppFolder = dir.path();
    g.PlayerName = "Ann";
    g.NumPlayers = 3;
    g.NumCenters = 4;
    g.NetConnected = 2;
    g.IsHost = 1;
    g.PeerVersion = "84";
    g.Opp[1].Name = "Bob";
    g.Opp[1].Avatar = "Tessik.jpg";
    g.Opp[2].Name = "zoe";
    for (int i = 1; i <= 20; ++i) g.Opp[1].Comments[i] = "Remark number " + std::to_string(i);
    ProfileState profile;
    profile.PlayerPrefs.Seats[0].Name = "Ann";
    profile.PlayerPrefs.Seats[0].Avatar = "Ruun.jpg";
    profile.PlayerPrefs.Seats[0].Comments = kDefaultComments;
    BoardLooks looks;
    ChatSeq seq;
    std::string competition;
    QWidget main;
    main.resize(900, 640);
    NetWindows windows(NetWindowsParts{e, profile, looks, seq, competition, &main});
    FakeChatLink link;

    // With no variable set, the chat window is shown.
    const std::string which = qEnvironmentVariable("QUORVANE_GALLERY", "chat").toStdString();
    // `qEnvironmentVariableIntValue` gives 0 for an unset or non-numeric value, so the window
    // stays 8 seconds by default; QUORVANE_GALLERY_SECONDS=5 gives 13000 ms.
    QTimer::singleShot(qEnvironmentVariableIntValue("QUORVANE_GALLERY_SECONDS") * 1000 + 8000, &app,
                       &QApplication::quit);
    // Fills the chat with incoming lines, one sent line and a chosen icon, then leaves a line
    // typed but not sent, so one shot shows each kind of content.
    if (which == "chat") {
        FrmChat* chat = windows.OpenChat(link);
        chat->ShowLine("Bob: Hi Ann, ready for a rematch?");
        chat->ShowLine("Bob: PIC <Grinning> I've been practising.");
        chat->room().SetInput("Bring it on :-D");
        chat->Refresh();
        chat->room().Send();
        chat->ShowLine("zoe: <b>markup stays text</b>");
        chat->room().IconChosen(6);
        chat->room().SetInput("good luck");
        chat->Refresh();
        chat->move(60, 60);
    } else if (which == "scores") {
        windows.ShowScores();
    } else if (which == "rules") {
        // Deferred with a zero timer so that it is opened once `app.exec()` below is running.
        QTimer::singleShot(0, [&] { windows.ShowHostRules(); });
    } else if (which == "players") {
        QTimer::singleShot(0, [&] { windows.ShowPlayersSetup(); });
    } else if (which == "connection") {
        QTimer::singleShot(0, [&] { FrmPlayers::Run("Ann", 41001, h.dialogs, {}, &main); });
    } else if (which == "sounds") {
        windows.soundSets()[1] = "Tessik";
        // Created with `main` as parent, so Qt deletes it along with `main` at the end of the
        // test.
        auto* sounds = new FrmSounds(dir.path(), ListPersonalities(dir.path()), windows.soundSets(),
                                     h.dialogs, &main);
        sounds->show();
    }
    // Blocks here until the timer above calls `quit`.
    app.exec();
}
