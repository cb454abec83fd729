// A game's end is written whole or not at all: the profile with the game counted in, the
// high-score lists and the computer players' machine-wide best run. A run stopped part way (killed,
// or the machine went down) leaves the files of one game's end new or as they were, never some of
// each: the next start, as main() starts the program, finishes a set whose list was written and
// drops one whose list was not, without a word.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <filesystem>

#include "platform/file_util.h"
#include "platform/record_file.h"
#include "records/high_score_record.h"
#include "records/record_paths.h"
#include "records/score_record.h"
#include "shared/prefs_record.h"
#include "shared/record_io.h"
#include "tests/core/write_limit.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/dealt_program.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// The three files of a game's end as the game writes them: Ada's profile with one more game
// played, the computer players' best run of 12 on this machine and Brivo's entry at the top of
// the best runs.
std::vector<std::pair<std::string, std::string>> GameEnd(const std::string& folder) {
    const RecordFile prefs(PrefsFilePath(folder), PrefsRecord::kSize);
    PrefsRecord ada;
    EXPECT_TRUE(ReadRecord(prefs, 2, ada));
    ada.GamesPlayed[0] += 1;
    RecordBuffer record(PrefsRecord::kSize);
    ada.Encode(record);
    const RecordFile scores(ScoresFilePath(folder), ScoreRecord::kSize);
    RecordBuffer best(ScoreRecord::kSize);
    ScoreRecord{"Brivo", {6, 4, 2, 12}}.Encode(best);
    const RecordFile high(HighScoreFilePath(folder), HighScoreRecord::kSize);
    RecordBuffer top(HighScoreRecord::kSize);
    HighScoreRecord{45300.0, "Brivo", 6, 4, 2, 12}.Encode(top);
    return {{HighScoreFilePath(folder), *high.WithRecord(1, top, nullptr)},
            {ScoresFilePath(folder), *scores.WithRecord(10, best, nullptr)},
            {PrefsFilePath(folder), *prefs.WithRecord(2, record, nullptr)}};
}

}  // namespace

TEST(GameEndFiles, AGameEndStoppedPartWayIsInEveryFileOrInNone) {
    const PreparedHome home;
    const struct {
        const char* what;
        bool listWritten;
        size_t renamed;  // the files already in place when the run stopped
    } cases[] = {
        {"stopped before its list was written", false, 0},
        {"stopped once its list was written", true, 0},
        {"stopped after the first file was put in place", true, 1},
        {"stopped after the second", true, 2},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = home.Copy(++n);
        const auto files = GameEnd(folder);
        std::vector<std::string> before;
        for (const auto& [path, bytes] : files) before.push_back(*ReadWholeFile(path));
        // What the run left: each file's new bytes in a temporary beside it, the list of them
        // once all were whole, and the first files renamed into place.
        std::string list;
        for (size_t i = 0; i < files.size(); ++i) {
            const auto& [path, bytes] = files[i];
            const std::string tmp = *WriteBeside(path, bytes, nullptr);
            list +=
                fs::path(tmp).filename().string() + " " + fs::path(path).filename().string() + "\n";
            if (i < c.renamed) fs::rename(tmp, path);
        }
        if (c.listWritten) {
            ASSERT_TRUE(WriteFileAtomically(JoinPath(folder, kGameEndList), list, nullptr));
        }

        ProgramRun run;
        ASSERT_TRUE(run.Start(folder));
        EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().text;
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(*ReadWholeFile(files[i].first),
                      c.listWritten || i < c.renamed ? files[i].second : before[i])
                << files[i].first;
        // Nothing is left beside the files.
        for (const auto& entry : fs::directory_iterator(JoinPath(folder, "Data")))
            EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
        EXPECT_FALSE(fs::exists(JoinPath(folder, kGameEndList)));
        EXPECT_EQ(run.root->CurrentGame().PlayerName, "Ada");
        run.Close();
        if (::testing::Test::HasFailure()) return;
    }
}

// The player's last side card played with the keypad while the disk has room for the statistics
// and high-score files (684 and 720 bytes) but not for the players' file (1512): no file changes,
// and the box names the file that could not be written and what of the game's end is lost, both
// the player's new best run and the computer players'.
TEST_F(DealtProgram, AGameEndOnAFullDiskChangesNoFileAndNamesTheFileThatFailed) {
    Game& g = G();
    const std::string folder = home.path().toStdString() + "/Quorvane";
    const char* files[] = {"Data/Prefs.sav", "Data/scores.ran", "Data/highscore.ran"};
    std::vector<std::optional<std::string>> before;
    for (const char* rel : files) before.push_back(ReadWholeFile(JoinPath(folder, rel)));
    // The side pile down to its top card, which center 1 takes next; the computer players' best
    // turn of the game was two cards from the hand and one from the side pile.
    const i16 rank = g.HumanCards[kRank][kSideSlot];
    g.HumanSideCount = 1;
    if (rank != 13) g.CenterCount[1] = static_cast<i16>(rank - 1);
    ASSERT_TRUE(CenterAccepts(g, rank, 1));
    g.StatsTable[4] = {1, 2, 0, 1, 2, 0};
    g.NoLoseAnimation = VbTrue;
    std::string told;
    modals.Expect("Results not saved", [&](QWidget& box) {
        auto& message = static_cast<QMessageBox&>(box);
        told = message.text().toStdString();
        message.buttons().value(0)->click();
    });
    {
        WriteLimit full(1000);
        Key(Qt::Key_1, Qt::KeypadModifier);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        Key(Qt::Key_1, Qt::KeypadModifier);
        ASSERT_TRUE(WaitFor([&] { return g.Pturn == 0 && modals.Closed(); }));
    }
    EXPECT_EQ(g.HumanSideCount, 0);
    for (size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(ReadWholeFile(JoinPath(folder, files[i])), before[i]) << files[i];
    EXPECT_FALSE(fs::exists(JoinPath(folder, kGameEndList)));
    EXPECT_EQ(told.substr(0, told.find("\n\n")),
              "The end of this game could not be saved, as the players' file Data/Prefs.sav could "
              "not be written. Nothing of it was written: your statistics are kept for now and "
              "will be saved with your profile when it can be written again; your new best run "
              "and the computer players' are not entered in the high-score list.");
}
