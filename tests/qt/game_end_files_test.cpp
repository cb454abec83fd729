// A game's end is written whole or not at all: the profile with the game counted in, the
// high-score lists and the computer players' machine-wide best run. A run stopped part way (killed,
// or the machine went down) leaves the files of one game's end new or as they were, never some of
// each: the next start, as main() starts the program, finishes a set whose list was written and
// drops one whose list was not, without a word; a set whose new copy of a file is damaged is
// dropped too, and the player told.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <filesystem>
#include <functional>
#include <map>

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

// A disk that failed after a game's end was listed leaves a temporary that is not what the game
// wrote: each kind of damage on the new copy of each file, and one linked to a file elsewhere. The
// next start takes none of the set, keeps every file as it was, removes the temporaries and says
// so once; a start after it says nothing.
TEST(GameEndFiles, AGameEndWithADamagedFileIsDroppedWholeAndTold) {
    const PreparedHome home;
    const struct {
        const char* file;  // the file whose new copy is damaged
        size_t cutAt;      // inside its last record
        std::function<void(const std::string&)> spoil;
    } files[] = {
        {"Prefs.sav", 2 * PrefsRecord::kSize + PrefsRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, PrefsRecord::kSize, 2, 130 + 1); }},
        {"scores.ran", 17 * ScoreRecord::kSize + ScoreRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, ScoreRecord::kSize, 10, 2); }},
        {"highscore.ran", 700,
         [](const std::string& path) {
             const RecordFile file(path, HighScoreRecord::kSize);
             HighScoreRecord first;
             ASSERT_TRUE(ReadRecord(file, 1, first));
             first.Side = -5;
             ASSERT_TRUE(WriteRecord(file, 1, first));
         }},
    };
    const std::map<std::string, std::string> named = {
        {"Prefs.sav", "new players' file Data/Prefs.sav"},
        {"scores.ran", "new statistics file Data/scores.ran"},
        {"highscore.ran", "new high-score file Data/highscore.ran"},
    };
    int n = 0;
    for (const auto& f : files)
        for (const std::string kind : {"random bytes", "cut", "empty", kSpoilt, "a link"}) {
            SCOPED_TRACE(std::string(f.file) + ", " + kind);
            const std::string folder = home.Copy(++n);
            const auto set = GameEnd(folder);
            std::vector<std::string> before;
            std::string list, damaged;
            for (const auto& [path, bytes] : set) {
                before.push_back(*ReadWholeFile(path));
                const std::string tmp = *WriteBeside(path, bytes, nullptr);
                const std::string name = fs::path(path).filename().string();
                list += fs::path(tmp).filename().string() + " " + name + "\n";
                if (name == f.file) damaged = tmp;
            }
            // A link to a sound copy of the file, outside the folder: only the link is wrong.
            const std::string elsewhere = folder + "-elsewhere";
            if (kind == "a link") {
                fs::rename(damaged, elsewhere);
                fs::create_symlink(elsewhere, damaged);
            } else if (kind == kSpoilt) {
                f.spoil(damaged);
            } else {
                Spoil(kind, damaged, f.cutAt);
            }
            ASSERT_TRUE(WriteFileAtomically(JoinPath(folder, kGameEndList), list, nullptr));
            const std::string elsewhereBefore = ReadWholeFile(elsewhere).value_or("");

            ProgramRun run;
            ASSERT_TRUE(run.Start(folder));
            ASSERT_EQ(run.boxes.size(), 1u);
            EXPECT_EQ(run.boxes[0].text,
                      "The end of the last game was being saved when the game stopped, and its " +
                          named.at(f.file) +
                          " is damaged, so that game's end is not entered: the players' file, "
                          "the statistics and the high scores are kept as they were before it.");
            for (size_t i = 0; i < set.size(); ++i) {
                EXPECT_EQ(*ReadWholeFile(set[i].first), before[i]) << set[i].first;
                EXPECT_FALSE(fs::is_symlink(set[i].first)) << set[i].first;
            }
            for (const auto& entry : fs::directory_iterator(JoinPath(folder, "Data")))
                EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
            EXPECT_FALSE(fs::exists(JoinPath(folder, kGameEndList)));
            EXPECT_EQ(ReadWholeFile(elsewhere).value_or(""), elsewhereBefore);
            EXPECT_EQ(run.root->CurrentGame().PlayerName, "Ada");
            run.Close();

            ProgramRun again;
            ASSERT_TRUE(again.Start(folder));
            EXPECT_TRUE(again.boxes.empty()) << again.boxes.front().text;
            EXPECT_EQ(*ReadWholeFile(set.back().first), before.back());
            again.Close();
            if (::testing::Test::HasFailure()) return;
        }
}

// Stopped after the high-score file took its place, with the players' file's new copy damaged:
// what was placed stays, the rest is kept as it was, and the box says only that.
TEST(GameEndFiles, ADamagedFileAfterOneWasPlacedKeepsTheRestAsTheyWere) {
    const PreparedHome home;
    const std::string folder = home.Copy(1);
    const auto set = GameEnd(folder);
    std::vector<std::string> before;
    std::string list;
    for (size_t i = 0; i < set.size(); ++i) {
        const auto& [path, bytes] = set[i];
        before.push_back(*ReadWholeFile(path));
        const std::string tmp = *WriteBeside(path, bytes, nullptr);
        list += fs::path(tmp).filename().string() + " " + fs::path(path).filename().string() + "\n";
        if (i == 0) fs::rename(tmp, path);
        if (i == 2) Spoil("random bytes", tmp, 0);
    }
    ASSERT_TRUE(WriteFileAtomically(JoinPath(folder, kGameEndList), list, nullptr));

    ProgramRun run;
    ASSERT_TRUE(run.Start(folder));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text,
              "The end of the last game was being saved when the game stopped, and its new "
              "players' file Data/Prefs.sav is damaged, so that game's end is not entered: the "
              "files it had not yet replaced are kept as they were.");
    EXPECT_EQ(*ReadWholeFile(set[0].first), set[0].second);
    EXPECT_EQ(*ReadWholeFile(set[1].first), before[1]);
    EXPECT_EQ(*ReadWholeFile(set[2].first), before[2]);
    EXPECT_EQ(run.root->CurrentGame().PlayerName, "Ada");
}
