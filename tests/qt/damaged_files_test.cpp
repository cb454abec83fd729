// The player's files damaged between two runs, each kind of damage on each file: the program,
// started as main() starts it, tells the player of each once, never uses what fails its checks,
// keeps what passes them and the damaged file beside it, and loses nothing else.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <random>

#include "engine/personality.h"
#include "engine/ports/dialog_host.h"
#include "engine/snapshot_codec.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_controller.h"
#include "net/net_avatars.h"
#include "platform/file_util.h"
#include "platform/record_file.h"
#include "records/comment_file.h"
#include "records/game_records.h"
#include "records/high_score_record.h"
#include "records/record_list.h"
#include "records/save_slot_checks.h"
#include "records/save_slots.h"
#include "records/score_record.h"
#include "shared/prefs_record.h"
#include "shared/record_io.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/program_run.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

PrefsRecord ShippedTemplate() {
    auto shipped = ReadAllRecords<PrefsRecord>(JoinPath(StagedProgramFolder(), "Data/Prefs.sav"));
    return shipped && !shipped->empty() ? shipped->front() : PrefsRecord{};
}

PmsRecord Personality(const std::string& folder, const char* name) {
    PmsRecord pms;
    EXPECT_TRUE(ReadPmsFile(JoinPath(folder, std::string("Data/PMS/") + name + ".pms"), pms));
    return pms;
}

// Shutdown writes none of the score files' records compared here.
void ScoresCheck(const std::string& prepared, const std::string& folder, const std::string& kind) {
    constexpr size_t k = ScoreRecord::kSize;
    const char* rel = "Data/scores.ran";
    const bool kept = kind == "cut" || kind == kSpoilt;
    EXPECT_EQ(Records(folder, rel, k, 2, 10),
              Records(kept ? prepared : StagedProgramFolder(), rel, k, 2, 10));
    // Record 11 is the one spoilt: the game's own takes its place.
    EXPECT_EQ(Records(folder, rel, k, 11, 11),
              Records(kind == "cut" ? prepared : StagedProgramFolder(), rel, k, 11, 11));
}

void HighScoresCheck(const std::string& prepared, const std::string& folder,
                     const std::string& kind) {
    constexpr size_t k = HighScoreRecord::kSize;
    const char* rel = "Data/highscore.ran";
    const std::string blank = Records(StagedProgramFolder(), rel, k, 20, 20);
    if (kind == "cut") {
        EXPECT_EQ(Records(folder, rel, k, 1, 19), Records(prepared, rel, k, 1, 19));
        EXPECT_EQ(Records(folder, rel, k, 20, 20), blank);
    } else if (kind == kSpoilt) {
        // The best runs below the lost first one move up.
        EXPECT_EQ(Records(folder, rel, k, 1, 9), Records(prepared, rel, k, 2, 10));
        EXPECT_EQ(Records(folder, rel, k, 10, 10), blank);
        EXPECT_EQ(Records(folder, rel, k, 11, 20), Records(prepared, rel, k, 11, 20));
    } else {
        EXPECT_EQ(Records(folder, rel, k, 1, 20), Records(StagedProgramFolder(), rel, k, 1, 20));
    }
}

}  // namespace

// The record files: a damaged record costs that record only, told by number and reason once; the
// file is written back with the records kept (the game's own in place of the lost ones) and kept
// as it was beside it.
TEST(DamagedFiles, RecordFilesAreToldOnceMendedAndKeptAsTheyWere) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string prepared = home.path().toStdString() + "/Prepared";
    const std::vector<DamagedFile> files = {
        {"Data/Prefs.sav",
         2 * PrefsRecord::kSize + PrefsRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, PrefsRecord::kSize, 3, 130 + 1); },
         [](ProgramRun& run, const std::string& folder, const std::string& kind) {
             Game& g = run.root->CurrentGame();
             const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
             auto records = ReadAllRecords<PrefsRecord>(prefs);
             ASSERT_TRUE(records && records->size() >= 2);
             EXPECT_EQ(fs::file_size(prefs) % PrefsRecord::kSize, 0u);
             if (kind == "cut" || kind == kSpoilt) {
                 // Ada is kept and signed in; Cy's record keeps its place, nameless.
                 EXPECT_EQ(g.PlayerName, "Ada");
                 EXPECT_EQ((*records)[1].Seats[0].Name, "Ada");
                 ASSERT_EQ(records->size(), 3u);
                 EXPECT_EQ((*records)[2].Seats[0].Name, "");
                 return;
             }
             // Nobody is left to sign in: the new player starts from the game's own settings.
             EXPECT_EQ(g.PlayerName, "Bea");
             const PrefsRecord& bea = records->back();
             EXPECT_EQ(bea.Seats[0].Name, "Bea");
             EXPECT_EQ(bea.MatColor, ShippedTemplate().MatColor);
             EXPECT_EQ(bea.FontColor, ShippedTemplate().FontColor);
         },
         {{"missing", "The players' file Data/Prefs.sav is missing"},
          {"cut", "The players' file Data/Prefs.sav is damaged: record 3 (cut short) is lost"},
          {kSpoilt, "record 3 (a text that is not text) is lost"},
          {"random bytes", "records 1 to 3 (a text that is not text) are lost"},
          {"empty", "The players' file Data/Prefs.sav is empty"}}},
        // Cut inside record 18, the last; a control byte in the name of record 11, the computer
        // players' best side run.
        {"Data/scores.ran",
         17 * ScoreRecord::kSize + ScoreRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, ScoreRecord::kSize, 11, 2); },
         [prepared](ProgramRun&, const std::string& folder, const std::string& kind) {
             ScoresCheck(prepared, folder, kind);
         },
         {{"cut", "record 18 (cut short) is lost"},
          {kSpoilt,
           "record 11 (its name is not text) is lost. With it goes the computer players' best "
           "side run."},
          {"random bytes", "records 1 to 18 (its name is not text) are lost"}}},
        // 700 bytes: cut inside record 20, the last best side run; the first best run's side
        // count below zero.
        {"Data/highscore.ran",
         700,
         [](const std::string& path) {
             const RecordFile file(path, HighScoreRecord::kSize);
             HighScoreRecord first;
             ASSERT_TRUE(ReadRecord(file, 1, first));
             first.Side = -5;
             ASSERT_TRUE(WriteRecord(file, 1, first));
         },
         [prepared](ProgramRun&, const std::string& folder, const std::string& kind) {
             HighScoresCheck(prepared, folder, kind);
         },
         {{"cut", "best side run 10 (cut short) is lost"},
          {kSpoilt, "best run 1 (a count below zero) is lost"},
          {"random bytes", "best runs 1 to 10"}}},
        // Cut inside record 3, Dee's; Cy's record 2 with a control byte in the name.
        {"users/Ada.avt",
         2 * SeatRecord::kSize + SeatRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, SeatRecord::kSize, 2, 1); },
         [](ProgramRun&, const std::string& folder, const std::string& kind) {
             auto picture = [&](const char* who) {
                 const auto kept = LoadNetAvatar(folder, "Ada", who);
                 return kept ? kept->avatar : std::string("none");
             };
             const bool cut = kind == "cut", spoilt = kind == kSpoilt;
             EXPECT_EQ(picture("Bob"), cut || spoilt ? "Brivo.jpg" : "none");
             EXPECT_EQ(picture("Cy"), cut ? "Tessik.jpg" : "none");
             EXPECT_EQ(picture("Dee"), spoilt ? "Ruun.jpg" : "none");
             // Only the records kept are left; a file with none left goes.
             const std::string path = JoinPath(folder, "users/Ada.avt");
             EXPECT_EQ(ReadableFileSize(path),
                       cut || spoilt ? std::optional<std::uint64_t>(2 * SeatRecord::kSize)
                                     : std::nullopt);
         },
         {{"empty", "Ada.avt is empty"},
          {"cut", "Ada.avt is damaged: record 3 (cut short) is lost"},
          {kSpoilt, "Ada.avt is damaged: record 2 (its text is not text) is lost"},
          {"random bytes", "Ada.avt is damaged: records 1 to 3 (its text is not text) are lost"}},
         "missing"},
        // Cut inside slot 2: the game in slot 1 is kept, and the tutorial's positions after the
        // cut are the game's own again.
        {"Data/backup.sav",
         GameStateRecord::kSize + GameStateRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, GameStateRecord::kSize, 2, 6008 + 1); },
         [](ProgramRun&, const std::string& folder, const std::string& kind) {
             constexpr size_t k = GameStateRecord::kSize;
             const char* rel = "Data/backup.sav";
             const std::string path = JoinPath(folder, rel);
             EXPECT_EQ(Records(folder, rel, k, 31, 38),
                       Records(StagedProgramFolder(), rel, k, 31, 38));
             EXPECT_TRUE(DamagedSaveSlots(path).empty());
             GameStateRecord slot;
             ASSERT_TRUE(ReadRecord(RecordFile(path, k), 1, slot));
             const bool kept = kind == "cut" || kind == kSpoilt;
             EXPECT_EQ(HoldsGame(slot) ? slot.Title : "", kept ? "Saved 1" : "");
             ASSERT_TRUE(ReadRecord(RecordFile(path, k), 2, slot));
             EXPECT_FALSE(HoldsGame(slot));
         },
         {{"missing", "The saved-games file Data/backup.sav is missing"},
          {"cut",
           "The saved game in slot 2 cannot be restored, and no game saved in a slot after slot "
           "2 is left, as the file ends there."},
          {kSpoilt,
           "The saved game in slot 2 cannot be restored. A game saved into that slot takes its "
           "place. The other saved games are kept."},
          {"random bytes", "The saved games in slots 1 to 10 cannot be restored."},
          {"empty", "The saved-games file Data/backup.sav is empty"}}},
    };
    RunDamagedFiles(home.path().toStdString(), files);
}

// A personality file loses only its damaged parts, which the game's own copy gives back (the
// default personality's for one of the player's own); a comment file only its damaged lines, in
// whose places Brivo's remarks are said. A missing one gives way to the default for good.
TEST(DamagedFiles, PersonalityAndCommentFilesKeepTheirSoundParts) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string staged = StagedProgramFolder();
    const PmsRecord brivo = Personality(staged, "Brivo"), tessik = Personality(staged, "Tessik");
    const std::vector<DamagedFile> files = {
        // Cut inside remark 22; remark 25 with a control byte.
        {"Data/PMS/Zed.pms",
         PmsRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, PmsRecord::kSize, 1, 25 * 100); },
         [&](ProgramRun& run, const std::string&, const std::string& kind) {
             const OpponentRecord& zed = run.root->CurrentGame().Opp[1];
             EXPECT_EQ(zed.Name, kind == "missing" ? "Brivo" : "Zed");
             EXPECT_EQ(zed.CommentFile, "Custom");
             EXPECT_EQ(zed.Comments[1], "Custom line 1");
             if (kind == "missing") return;
             const bool kept = kind == kSpoilt;
             EXPECT_EQ(zed.Comments[21],
                       kind == "cut" || kept ? tessik.Comments[21] : brivo.Comments[21]);
             EXPECT_EQ(zed.Comments[25], brivo.Comments[25]);
             EXPECT_EQ(zed.Comments[26], kept ? tessik.Comments[26] : brivo.Comments[26]);
         },
         {{"missing", "Zed.pms is missing, so Brivo plays in Zed's place."},
          {"empty",
           "Zed.pms is empty, so Zed takes Brivo's description, remarks, sounds and "
           "picture."},
          {"cut",
           "Zed.pms is damaged: remarks 22 to 35, its sounds and its picture (cut short) "
           "are lost, so Brivo's take their places. The rest of it is kept."},
          {kSpoilt,
           "Zed.pms is damaged: remark 25 (its text is not text) is lost, so Brivo's "
           "takes its place. The rest of it is kept."}},
         "",
         true,
         // A missing personality gives way to Brivo for good: the seat says so.
         "Data/Prefs.sav"},
        {"Data/PMS/Brivo.pms",
         PmsRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, PmsRecord::kSize, 1, 25 * 100); },
         [&](ProgramRun&, const std::string& folder, const std::string& kind) {
             // The sound chosen with Save Custom is kept while its part is whole.
             const PmsRecord now = Personality(folder, "Brivo");
             EXPECT_EQ(now.Sound(1, 1), kind == kSpoilt ? "slap.wav" : brivo.Sound(1, 1));
             EXPECT_EQ(now.Comments[25], brivo.Comments[25]);
             if (kind != kSpoilt) {
                 EXPECT_EQ(ReadWholeFile(JoinPath(folder, "Data/PMS/Brivo.pms")),
                           ReadWholeFile(JoinPath(StagedProgramFolder(), "Data/PMS/Brivo.pms")));
             }
         },
         {{"missing",
           "Brivo.pms is missing, so the game puts its own copy back: the sounds chosen "
           "for Brivo with Save Custom are back to Brivo's own."},
          {"empty",
           "Brivo.pms is empty, so the game puts its own copy back: the sounds chosen for "
           "Brivo with Save Custom are back to Brivo's own."},
          {"random bytes", "Brivo.pms is damaged, so the game puts its own copy back"},
          {"cut",
           "Brivo.pms is damaged: remarks 22 to 35, its sounds and its picture (cut short) "
           "are lost, so the game's own copy of Brivo gives them back. The sounds chosen "
           "for Brivo with Save Custom are back to Brivo's own. The rest of it is kept."},
          {kSpoilt,
           "Brivo.pms is damaged: remark 25 (its text is not text) is lost, so the "
           "game's own copy of Brivo gives it back. The rest of it is kept."}}},
        {"users/Custom.cmt",
         10 * 100 + 50,
         [](const std::string& path) { SpoilText(path, 100, 5, 0); },
         [&](ProgramRun& run, const std::string&, const std::string& kind) {
             const OpponentRecord& zed = run.root->CurrentGame().Opp[1];
             EXPECT_EQ(zed.Name, "Zed");
             if (kind == "missing") {
                 EXPECT_EQ(zed.CommentFile, "Default Personality");
                 EXPECT_EQ(zed.Comments[1], tessik.Comments[1]);
                 return;
             }
             // The lines kept are said; Brivo's remarks take the lost ones' places.
             const int lost = kind == "cut" ? 11 : kind == kSpoilt ? 5 : 1;
             EXPECT_EQ(zed.CommentFile, "Custom");
             EXPECT_EQ(zed.Comments[lost], brivo.Comments[lost]);
             EXPECT_EQ(zed.Comments[lost + 1],
                       kind == kSpoilt ? "Custom line 6" : brivo.Comments[lost + 1]);
             if (lost > 1) {
                 EXPECT_EQ(zed.Comments[1], "Custom line 1");
             }
         },
         {{"missing", "users/Custom.cmt is missing, so the personality's own remarks are used."},
          {"empty", "Custom.cmt is empty, so it now holds Brivo's remarks."},
          {"cut",
           "Custom.cmt is damaged: lines 11 to 20 (cut short) are lost, so Brivo's remarks "
           "take their places. The other lines are kept."},
          {kSpoilt,
           "Custom.cmt is damaged: line 5 (its text is not text) is lost, so Brivo's "
           "remark takes its place. The other lines are kept."}},
         "",
         true,
         // A missing comment file gives way to the personality's remarks for good.
         "Data/Prefs.sav"},
    };
    RunDamagedFiles(home.path().toStdString(), files);
}

namespace {

ScoreRecord Score(const std::string& name, i16 games, i16 wins, i16 margin, i16 marker) {
    ScoreRecord r;
    r.Name = name;
    r.Numbers = {games, wins, margin, marker};
    return r;
}

// An Internet score file of Ann's and what is left of it after each kind of damage.
struct NetFile {
    const char* rel;
    int players;
    const char* competition;  // chosen in the window's score-file box; "" the default file
    std::vector<ScoreRecord> records;
    long badRow;                                // the row spoilt to fail its checks
    std::vector<std::string> keptCut, keptBad;  // the names kept, as the table shows them
    std::array<i16, 3> counted;  // the totals counted again from the rows when the header is lost
};

const NetFile kNetFiles[] = {
    {"users/Ann_2.ran",
     2,
     "",
     {Score("Ann", 6, 3, 10, 4), Score("Bob", 2, 1, 5, 2), Score("Cy", 2, 1, 3, 3),
      Score("Dee", 2, 1, 2, 4)},
     3,
     {"Bob", "Cy"},
     {"Bob", "Dee"},
     {6, 3, 10}},
    {"users/Ann_3_Spring.rcm",
     3,
     "Spring",
     {Score("Ann", 2, 1, 4, 5), Score("Ann", 1, 1, 4, 2), Score("Bob", 1, 0, -4, 2),
      Score("Cy", 1, 0, -4, 2), Score("Ann", 1, 0, -3, 5), Score("Dee", 1, 1, 3, 5),
      Score("Eve", 1, 0, -3, 5)},
     3,
     {"Ann", "Bob", "Cy"},
     {"Ann", "Dee", "Eve"},
     {2, 1, 1}},
};

// The names the score window's table shows, in its order, without the separator rows.
std::vector<std::string> ShownNames(QWidget& window) {
    std::vector<std::string> names;
    auto* grid = Find<QTableWidget>(window, "GridNET");
    for (int r = 0; r < grid->rowCount(); ++r)
        if (auto* item = grid->item(r, 0); item && !item->text().trimmed().isEmpty())
            names.push_back(item->text().toStdString());
    return names;
}

// The Internet menu's Internet Game Scores, then the file's player count and score file.
QWidget* OpenScores(ProgramRun& run, const NetFile& file) {
    run.root->Menus().Commands().Run(menu::kInternet, 1);
    QApplication::processEvents();
    auto* window = run.root->Window().findChild<QWidget*>("frmScoresNet");
    if (!window || file.players == 2) return window;
    emit Find<QComboBox>(*window, "cboMulti")->activated(file.players - 2);
    auto* files = Find<QComboBox>(*window, "Combo1");
    const int chosen = files->findText(file.competition);
    emit files->activated(chosen);
    return window;
}

}  // namespace

// Damage found as the score window shows the file: told once, with what is kept; the table shows
// only the rows that pass their checks, which take the file's place in the same records; the
// other score file is untouched.
TEST(DamagedFiles, InternetScoreFilesShowOnlyTheirSoundRowsAndAreToldOnce) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string prepared = home.path().toStdString() + "/Prepared";
    {
        ProgramRun first;
        first.OnWindow("frmWelcome", [](QWidget* w) {
            w->findChild<QComboBox*>("Combo1")->setEditText("Ann");
            w->findChild<QAbstractButton*>("Command1")->click();
        });
        ASSERT_TRUE(first.Start(prepared));
    }
    for (const NetFile& file : kNetFiles)
        ASSERT_TRUE(WriteAllRecords(JoinPath(prepared, file.rel), file.records));

    const char* kinds[] = {"cut", "random bytes", "a row failing its checks", "empty",
                           "the header failing its checks"};
    int n = 0;
    for (const NetFile& file : kNetFiles) {
        for (const std::string kind : kinds) {
            const std::string where = std::string(file.rel) + " " + kind;
            SCOPED_TRACE(where);
            const std::string folder = home.path().toStdString() + "/Net" + std::to_string(++n);
            fs::copy(prepared, folder, fs::copy_options::recursive);
            const std::string path = JoinPath(folder, file.rel);
            const size_t size = file.records.size() * ScoreRecord::kSize;
            if (kind == "a row failing its checks") {
                std::vector<ScoreRecord> spoilt = file.records;
                // More games won than played, or a row in use without a game.
                spoilt[static_cast<size_t>(file.badRow - 1)].Numbers[file.players == 2 ? 1 : 0] =
                    file.players == 2 ? 5 : 0;
                ASSERT_TRUE(WriteAllRecords(path, spoilt));
            } else if (kind == "the header failing its checks") {
                SpoilText(path, ScoreRecord::kSize, 1, 1);
            } else {
                Spoil(kind, path, size - ScoreRecord::kSize / 2);
            }
            const bool headerLost = kind == "the header failing its checks";
            std::vector<std::string> kept;
            if (kind == "cut") kept = file.keptCut;
            if (kind == "a row failing its checks") kept = file.keptBad;
            for (size_t r = 1; headerLost && r < file.records.size(); ++r)
                kept.push_back(file.records[r].Name);
            if (headerLost && file.players == 2) std::sort(kept.begin(), kept.end());
            const std::string other =
                JoinPath(folder, kNetFiles[&file == &kNetFiles[0] ? 1 : 0].rel);
            const auto otherBefore = ReadWholeFile(other);
            const auto damaged = ReadWholeFile(path);

            ProgramRun run;
            run.OnWindow("frmWelcome", [](QWidget* w) {
                w->findChild<QComboBox*>("Combo1")->setEditText("Ann");
                w->findChild<QAbstractButton*>("Command1")->click();
            });
            ASSERT_TRUE(run.Start(folder));
            const std::string name = fs::path(file.rel).filename().string();
            EXPECT_EQ(run.BoxesWith(name), 0);
            for (int open = 1; open <= 2; ++open) {
                QWidget* window = OpenScores(run, file);
                ASSERT_TRUE(window);
                EXPECT_EQ(run.BoxesWith(name), 1) << "open " << open;
                EXPECT_EQ(ShownNames(*window), kept) << "open " << open;
                window->close();
                QApplication::processEvents();
            }
            const std::string told = run.boxes.empty() ? "" : run.boxes.back().text;
            EXPECT_NE(told.find(kept.empty() ? "every score it held is lost" : "are lost"),
                      std::string::npos)
                << told;
            // The file as it was stays beside it (an empty one held nothing to keep).
            const bool copied = kind != "empty";
            EXPECT_EQ(ReadWholeFile(path + ".damaged"),
                      copied ? damaged : std::optional<std::string>());
            EXPECT_EQ(told.find("The damaged file is kept as " + std::string(file.rel) +
                                ".damaged.") != std::string::npos,
                      copied)
                << told;

            // The rows kept stand as the file's records, the header's totals with them unless the
            // header itself was lost.
            const auto now = ReadAllRecords<ScoreRecord>(path);
            ASSERT_TRUE(now && !now->empty());
            EXPECT_EQ(fs::file_size(path) % ScoreRecord::kSize, 0u);
            const ScoreRecord& header = (*now)[0];
            EXPECT_EQ(header.Name, "Ann");
            const long rows = static_cast<long>(kept.size());
            const i16 marker = static_cast<i16>(rows == 0           ? 1
                                                : file.players == 2 ? 1 + rows
                                                                    : 2 + rows - file.players);
            const auto& numbers = file.records[0].Numbers;
            const std::array<i16, 3> totals =
                headerLost ? file.counted : std::array<i16, 3>{numbers[0], numbers[1], numbers[2]};
            EXPECT_EQ(header.Numbers,
                      rows == 0 ? (std::array<i16, 4>{0, 0, 0, 1})
                                : (std::array<i16, 4>{totals[0], totals[1], totals[2], marker}));
            EXPECT_EQ(now->size(), kept.size() + 1);
            EXPECT_EQ(ReadWholeFile(other), otherBefore);
            run.Close();
            if (::testing::Test::HasFailure()) return;
        }
    }
}

namespace {

struct SlotShown {
    std::string text;
    bool enabled;
    bool grey;  // its text is drawn in the colour of a disabled box's
};

std::vector<SlotShown> Slots(QWidget& window) {
    std::vector<SlotShown> shown;
    for (int k = 1; k <= save_records::kSlots; ++k) {
        auto* box = Find<QLineEdit>(window, QString("Text1_%1").arg(k));
        const QPalette& p = box->palette();
        const QColor drawn =
            p.color(box->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        shown.push_back({box->text().toStdString(), box->isEnabled(),
                         drawn == p.color(QPalette::Disabled, QPalette::Text)});
    }
    return shown;
}

}  // namespace

// A saved game damaged while the program runs (start-up mends the damage it finds) shows as
// damaged in Restore's list and in Save's, greyed in both, and a click on it chooses nothing;
// one reached otherwise (the game's start) is refused with what is wrong with it.
TEST(DamagedFiles, SavedGamesThatCannotBeRestoredShowAsDamagedAndCannotBeChosen) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string folder = home.path().toStdString() + "/Home";
    PrepareHome(folder);

    ProgramRun run;
    std::vector<SlotShown> restoreList, saveList;
    std::string hint;
    run.OnWindow("frmSave", [&](QWidget* w) {
        auto* button = Find<QPushButton>(*w, "cmdSave");
        if (button->text() != "Restore") {
            saveList = Slots(*w);
            static_cast<QDialog*>(w)->reject();
            return;
        }
        restoreList = Slots(*w);
        QTest::mouseClick(Find<QLineEdit>(*w, "Text1_2"), Qt::LeftButton);
        button->click();
        hint = Find<QLabel>(*w, "Label1")->text().toStdString();
        QTest::mouseClick(Find<QLineEdit>(*w, "Text1_1"), Qt::LeftButton);
        button->click();
    });
    ASSERT_TRUE(run.Start(folder));
    EXPECT_TRUE(run.boxes.empty());
    const RecordFile saved(JoinPath(folder, "Data/backup.sav"), GameStateRecord::kSize);
    RecordBuffer junk(GameStateRecord::kSize);
    std::mt19937 bytes(7);
    for (auto& b : junk.bytes()) b = static_cast<std::uint8_t>(bytes());
    ASSERT_TRUE(saved.Write(2, junk));
    GameStateRecord start;
    ASSERT_TRUE(ReadRecord(saved, 1, start));
    start.NumPlayers = -21877;
    ASSERT_TRUE(WriteRecord(saved, save_slot::kGameStart, start));

    run.root->Menus().Commands().Run(menu::kGame, 7);
    QApplication::processEvents();
    EXPECT_EQ(run.BoxesWith("cannot be restored (the number of players is -21877)."), 1);

    run.root->Menus().Commands().Run(menu::kGame, 4);
    QApplication::processEvents();
    ASSERT_EQ(restoreList.size(), 10u);
    EXPECT_EQ(restoreList[0].text, "Saved 1");
    EXPECT_TRUE(restoreList[0].enabled);
    EXPECT_FALSE(restoreList[0].grey);
    EXPECT_EQ(restoreList[1].text, kDamagedSlotText);
    EXPECT_FALSE(restoreList[1].enabled);
    EXPECT_TRUE(restoreList[1].grey);
    EXPECT_FALSE(restoreList[2].enabled);
    EXPECT_EQ(hint, "Select a game slot!");
    Game& g = run.root->CurrentGame();
    EXPECT_NE(g.Pturn, 0) << "slot 1 restored";

    run.root->Menus().Commands().Run(menu::kGame, 3);
    QApplication::processEvents();
    ASSERT_EQ(saveList.size(), 10u);
    EXPECT_EQ(saveList[0].text, "Saved 1");
    EXPECT_FALSE(saveList[0].grey);
    EXPECT_EQ(saveList[1].text, kDamagedSlotText);
    EXPECT_TRUE(saveList[1].grey);
    EXPECT_TRUE(saveList[1].enabled) << "a game saved there takes its place";
    EXPECT_FALSE(saveList[2].grey);
}

// A file of the game that went missing between two runs is put back from the game's own copy,
// and the player is told once: a personality file with the custom sounds it loses, the others
// in one note.
TEST(DamagedFiles, AFileOfTheGameThatWentMissingIsToldAsItIsPutBack) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string folder = home.path().toStdString() + "/Home";
    PrepareHome(folder);
    const char* gone[] = {"Data/PMS/Brivo.pms", "Avatars/Ruun.jpg", "Sounds/slap.wav"};
    for (const char* rel : gone) ASSERT_TRUE(fs::remove(JoinPath(folder, rel))) << rel;

    ProgramRun run;
    ASSERT_TRUE(run.Start(folder));
    EXPECT_EQ(run.BoxesWith("The personality file Data/PMS/Brivo.pms is missing, so the game "
                            "puts its own copy back: the sounds chosen for Brivo with Save Custom "
                            "are back to Brivo's own."),
              1);
    EXPECT_EQ(run.BoxesWith("Files of the game missing from its folder are put back from the "
                            "game's own copies; nothing of yours was in them: Avatars/Ruun.jpg, "
                            "Sounds/slap.wav."),
              1);
    EXPECT_EQ(run.boxes.size(), 2u);
    for (const char* rel : gone)
        EXPECT_EQ(ReadWholeFile(JoinPath(folder, rel)),
                  ReadWholeFile(JoinPath(StagedProgramFolder(), rel)))
            << rel;
    run.Close();

    ProgramRun again;
    ASSERT_TRUE(again.Start(folder));
    EXPECT_TRUE(again.boxes.empty());
}

// The program stopped between writing a file's new bytes beside it and putting them in its place
// (killed, or the machine went down): the next start removes what that write left, without a
// word, as the file itself is whole - in the program folder and in the desktop decks' cache.
// Files only named alike, or left for a kind of file the program never writes, are the player's
// and stay.
TEST(DamagedFiles, WhatAWriteThatNeverFinishedLeftBesideAFileGoesAtTheNextStart) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string folder = home.path().toStdString() + "/Home";
    const std::string cache = home.path().toStdString() + "/cache";
    const DesktopFolders restored;
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache));
    PrepareHome(folder);
    const std::string decks = cache + "/Quorvane/decks/";
    const struct {
        std::string path;
        bool removed;
    } files[] = {
        {folder + "/Data/Prefs.sav.tmp-EgeD6L", true},
        {folder + "/users/Ada.avt.tmp-0aZ9xQ", true},
        {folder + "/Data/PMS/Zed.pms.tmp-Ab12Cd", true},
        {folder + "/TIPOFDAY.TXT.tmp-a1B2c3", true},
        {folder + "/Avatars/Mine.jpg.tmp-Zz9Yy8", true},
        {folder + "/Sounds/Mine.wav.tmp-Qq1Ww2", true},
        {decks + "0123456789abcdef-faces@1.png.tmp-EgeD6L", true},
        {folder + "/Data/Prefs.sav.damaged.tmp-Kp3Lm4", true},
        {folder + "/Data/PMS/Zed.pms.damaged2.tmp-Rt5Yu6", true},
        {folder + "/users/notes.tmp-EgeD6", false},
        {folder + "/users/notes.tmp-EgeD6L7", false},
        {folder + "/users/notes.tmp-EgeD6!", false},
        {folder + "/users/.tmp-EgeD6L", false},
        {folder + "/users/notes.tmp", false},
        {folder + "/users/notes.tmp-EgeD6L", false},
        {folder + "/users/notes.txt.tmp-EgeD6L", false},
        {decks + "notes.txt.tmp-EgeD6L", false},
        {folder + "/users/notes.txt.damaged.tmp-EgeD6L", false},
        {folder + "/users/Ada.avt.damagedX.tmp-EgeD6L", false},
    };
    const auto whole = ReadWholeFile(JoinPath(folder, "Data/Prefs.sav"));
    fs::create_directories(decks);
    for (const auto& f : files)
        ASSERT_TRUE(WriteFileAtomically(f.path, whole->substr(0, 100), nullptr));

    ProgramRun run;
    ASSERT_TRUE(run.Start(folder));
    EXPECT_TRUE(run.boxes.empty());
    for (const auto& f : files) EXPECT_EQ(fs::exists(f.path), !f.removed) << f.path;
    EXPECT_EQ(run.root->CurrentGame().PlayerName, "Ada");
}

// A record of the Internet opponents file cut short, found at start or while the program runs:
// a picture saved for an opponent in Internet Players Setup writes the file back whole, with the
// records kept and the new one, and the next start says nothing.
TEST(DamagedFiles, APictureSavedForAnInternetOpponentLeavesTheOpponentsFileWhole) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string prepared = home.path().toStdString() + "/Prepared";
    PrepareHome(prepared);
    int n = 0;
    for (const bool whileRunning : {false, true}) {
        SCOPED_TRACE(whileRunning ? "cut while the program runs" : "cut before the start");
        const std::string folder = home.path().toStdString() + "/Case" + std::to_string(++n);
        fs::copy(prepared, folder, fs::copy_options::recursive);
        const std::string avt = JoinPath(folder, "users/Ada.avt");
        // Inside record 3, Dee's.
        auto cut = [&] { fs::resize_file(avt, 2 * SeatRecord::kSize + SeatRecord::kSize / 2); };
        if (!whileRunning) cut();
        {
            ProgramRun run;
            run.OnWindow("frmMultiNET", [](QWidget* w) {
                auto* name = Find<QLineEdit>(*w, "TxtOpponent_1");
                name->selectAll();
                QTest::keyClicks(name, "Eve");
                Find<QScrollBar>(*w, "HScrollAvatar")->setValue(2);
                Find<QPushButton>(*w, "CmdApply")->click();
                Find<QPushButton>(*w, "cmdDone")->click();
            });
            ASSERT_TRUE(run.Start(folder));
            EXPECT_EQ(run.BoxesWith("Ada.avt is damaged: record 3 (cut short) is lost"),
                      whileRunning ? 0 : 1);
            if (whileRunning) cut();
            run.root->DialogWindows().Show(DialogForm::MultiNET);
            run.Close();
            EXPECT_EQ(run.boxes.size(), whileRunning ? 0u : 1u);
        }
        EXPECT_EQ(fs::file_size(avt), 3 * SeatRecord::kSize);
        EXPECT_EQ(LoadNetAvatar(folder, "Ada", "Bob")->avatar, "Brivo.jpg");
        EXPECT_EQ(LoadNetAvatar(folder, "Ada", "Cy")->avatar, "Tessik.jpg");
        EXPECT_FALSE(LoadNetAvatar(folder, "Ada", "Dee"));
        EXPECT_EQ(LoadNetAvatar(folder, "Ada", "Eve")->avatar, "Pellor.jpg");
        ProgramRun again;
        ASSERT_TRUE(again.Start(folder));
        EXPECT_TRUE(again.boxes.empty()) << again.boxes.front().text;
    }
}

// The machine-wide settings lose only their damaged lines (a missing file is the first run's);
// the move history, the last turn's only, is never read by a later run, whatever became of it.
TEST(DamagedFiles, TheSettingsAndTheMoveHistoryAreNeverReadDamaged) {
    TestApp();
    QTemporaryDir home;
    const char* kSettings = "config/Quorvane/Quorvane.conf";
    const std::vector<DamagedFile> files = {
        // Tips not shown at start-up, tip 7 shown last, sample game 3 next; cut inside line 3,
        // or line 3 with a control byte.
        {kSettings,
         45,
         [](const std::string& path) {
             std::string bytes = ReadWholeFile(path).value();
             bytes[41] = '\x07';
             ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
         },
         [](ProgramRun& run, const std::string&, const std::string& kind) {
             const bool first = kind == "missing" || kind == "empty" || kind == "random bytes";
             EXPECT_EQ(run.root->Window().findChild<QWidget*>("frmTip") != nullptr, first);
             EXPECT_EQ(QSettings("Quorvane", "Quorvane").value("Settings9/Tutorial").toString(),
                       kind == kSpoilt ? "3" : "");
         },
         {{"empty",
           "Quorvane.conf is empty, so whether the tips show at start-up, the tip shown "
           "last and the next sample game start again as on the game's first run."},
          {"cut",
           "Quorvane.conf is damaged: line 3 (cut short) is lost, so what it held starts "
           "again as on the game's first run. The other lines are kept."},
          {"random bytes",
           "lost, so whether the tips show at start-up, the tip shown last and "
           "the next sample game start again as on the game's first run."},
          {kSpoilt,
           "Quorvane.conf is damaged: line 3 (its text is not text) is lost, so what "
           "it held starts again as on the game's first run. The other lines are kept."}},
         "missing"},
        // Two moves of a turn; cut inside the second, or the second with a control byte.
        {"~tempmoves.sav",
         GameStateRecord::kSize + GameStateRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, GameStateRecord::kSize, 2, 6008 + 1); },
         [](ProgramRun&, const std::string& folder, const std::string&) {
             EXPECT_FALSE(fs::exists(JoinPath(folder, "~tempmoves.sav")));
         },
         {},
         "missing cut random bytes empty one bad record"},
    };
    RunDamagedFiles(home.path().toStdString(), files, [&](const std::string& folder) {
        const std::string settings = JoinPath(folder, kSettings);
        fs::create_directories(fs::path(settings).parent_path());
        ASSERT_TRUE(WriteFileAtomically(settings,
                                        "[Options9]\nShow%20Tips%20at%20Startup=0\nTip%20Number=7\n"
                                        "\n[Settings9]\nTutorial=3\n",
                                        nullptr));
        const auto game =
            ReadFileRange(JoinPath(folder, "Data/backup.sav"), 0, GameStateRecord::kSize);
        ASSERT_TRUE(
            WriteFileAtomically(JoinPath(folder, "~tempmoves.sav"), *game + *game, nullptr));
    });
}
