// The player's files damaged between two runs, each kind of damage on each file: the program,
// started as main() starts it, tells the player of each once, never uses what fails its checks
// and loses nothing else (a damaged file is left as it is).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <random>

#include "engine/personality.h"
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
#include "records/save_slots.h"
#include "records/score_record.h"
#include "shared/prefs_record.h"
#include "shared/record_io.h"
#include "tests/qt/program_run.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// Ada and Cy have played here; Ada, signed in last, plays Zed (a personality of the player's
// own) with the comment file Custom.
void PrepareHome(const std::string& folder) {
    {
        ProgramRun first;
        first.OnWindow("frmWelcome", [](QWidget* w) {
            w->findChild<QComboBox*>("Combo1")->setEditText("Ada");
            w->findChild<QAbstractButton*>("Command1")->click();
        });
        ASSERT_TRUE(first.Start(folder));
    }
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    auto records = ReadAllRecords<PrefsRecord>(prefs);
    ASSERT_TRUE(records && records->size() == 2);
    (*records)[1].Seats[1] = SeatRecord{"Zed", "", "Custom", 0, 0};
    records->push_back((*records)[1]);
    records->back().Seats[0].Name = "Cy";
    ASSERT_TRUE(WriteAllRecords(prefs, *records));
    fs::copy_file(JoinPath(folder, "Data/PMS/Tessik.pms"), JoinPath(folder, "Data/PMS/Zed.pms"));
    CommentLines lines;
    for (int i = 1; i <= kCommentLines; ++i) lines[i] = "Custom line " + std::to_string(i);
    ASSERT_TRUE(WriteCommentFile(JoinPath(folder, "users/Custom.cmt"), lines, nullptr));
    // Two saved games, in slots 1 and 2: the first of the tutorial's positions the game ships.
    const RecordFile saved(JoinPath(folder, "Data/backup.sav"), GameStateRecord::kSize);
    GameStateRecord game;
    long n = 13;
    while (ReadRecord(saved, n, game) && (!HoldsGame(game) || !ValidateRecord(game).empty())) {
        ASSERT_LT(++n, 40) << ValidateRecord(game);
    }
    for (int slot : {1, 2}) {
        game.Title = "Saved " + std::to_string(slot);
        ASSERT_TRUE(WriteRecord(saved, slot, game));
    }
    // The pictures Ada chose for three Internet opponents.
    const std::pair<const char*, const char*> kept[] = {
        {"Bob", "Brivo.jpg"}, {"Cy", "Tessik.jpg"}, {"Dee", "Ruun.jpg"}};
    for (const auto& [who, picture] : kept)
        ASSERT_TRUE(SaveNetAvatar(folder, "Ada", who, picture, "", nullptr));
    // The computer players' best run here, and a few entries in each high-score list.
    const RecordFile scores(JoinPath(folder, "Data/scores.ran"), ScoreRecord::kSize);
    ASSERT_TRUE(WriteRecord(scores, 10, ScoreRecord{"Brivo", {5, 3, 2, 10}}));
    std::vector<HighScoreRecord> high(20);
    for (size_t k = 0; k < 4; ++k) high[k] = {45000.0 + k, "Ada", 9, 5, 1, i16(15 - k)};
    for (size_t k = 10; k < 12; ++k) high[k] = {45100.0 + k, "Brivo", i16(14 - k), 2, 0, 6};
    ASSERT_TRUE(WriteAllRecords(JoinPath(folder, "Data/highscore.ran"), high));
}

struct Damage {
    const char* kind;
    std::function<void(const std::string& path, size_t cutAt)> apply;
};

const Damage kDamages[] = {
    {"missing", [](const std::string& path, size_t) { fs::remove(path); }},
    {"cut", [](const std::string& path, size_t cutAt) { fs::resize_file(path, cutAt); }},
    {"random bytes",
     [](const std::string& path, size_t) {
         std::mt19937 bytes(7);
         std::string junk(fs::file_size(path), '\0');
         for (char& c : junk) c = static_cast<char>(bytes());
         ASSERT_TRUE(WriteFileAtomically(path, junk, nullptr));
     }},
    {"empty", [](const std::string& path, size_t) { fs::resize_file(path, 0); }},
};

PrefsRecord ShippedTemplate() {
    auto shipped = ReadAllRecords<PrefsRecord>(JoinPath(StagedProgramFolder(), "Data/Prefs.sav"));
    return shipped && !shipped->empty() ? shipped->front() : PrefsRecord{};
}

void Spoil(const std::string& kind, const std::string& path, size_t cutAt) {
    for (const Damage& d : kDamages)
        if (d.kind == kind) d.apply(path, cutAt);
}

// A control byte in the text at `offset` of record `n` (records of `size` bytes).
void SpoilText(const std::string& path, size_t size, long n, size_t offset) {
    const RecordFile file(path, size);
    RecordBuffer record(size);
    ASSERT_TRUE(file.Read(n, record));
    record.bytes()[offset] = 0x07;
    ASSERT_TRUE(file.Write(n, record));
}

constexpr const char* kSpoilt = "a record failing its checks";

struct File {
    const char* rel;
    size_t cutAt;                                   // inside a record: the file ends there
    std::function<void(const std::string&)> spoil;  // one record made to fail its checks
    // What the program uses in place of the file, after the run (`kind` of damage).
    std::function<void(Game& g, const std::string& folder, const std::string& kind)> check;
    // What the box about the file names as lost, by kind of damage ("" nothing to look for).
    std::map<std::string, std::string> names = {};
    // The kinds of damage after which the file is written anew.
    std::string replacedWhen = "";
    // The kinds of damage that are no damage for this file: nothing is told.
    std::string silentWhen = "";
};

// The bytes of records `first` to `last` of the file `rel` in `folder`.
std::string Records(const std::string& folder, const char* rel, size_t size, size_t first,
                    size_t last) {
    const std::string bytes = ReadWholeFile(JoinPath(folder, rel)).value_or("");
    EXPECT_EQ(bytes.size() % size, 0u) << folder << "/" << rel;
    return bytes.substr(std::min(bytes.size(), (first - 1) * size), (last - first + 1) * size);
}

}  // namespace

TEST(DamagedFiles, EachIsToldOnceAndNeverUsedAndNothingElseIsLost) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string prepared = home.path().toStdString() + "/Prepared";
    PrepareHome(prepared);
    PmsRecord zed;
    ASSERT_TRUE(ReadPmsFile(JoinPath(prepared, "Data/PMS/Zed.pms"), zed));

    // Shutdown writes none of the score files' records compared here.
    auto scoresCheck = [prepared](Game&, const std::string& folder, const std::string& kind) {
        constexpr size_t k = ScoreRecord::kSize;
        const char* rel = "Data/scores.ran";
        const bool kept = kind == "cut" || kind == kSpoilt;
        EXPECT_EQ(Records(folder, rel, k, 2, 10),
                  Records(kept ? prepared : StagedProgramFolder(), rel, k, 2, 10));
        // Record 11 is the one spoilt: the game's own takes its place.
        EXPECT_EQ(Records(folder, rel, k, 11, 11),
                  Records(kind == "cut" ? prepared : StagedProgramFolder(), rel, k, 11, 11));
    };
    auto highCheck = [prepared](Game&, const std::string& folder, const std::string& kind) {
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
            EXPECT_EQ(Records(folder, rel, k, 1, 20),
                      Records(StagedProgramFolder(), rel, k, 1, 20));
        }
    };
    const File files[] = {
        {"Data/Prefs.sav",
         2 * PrefsRecord::kSize + PrefsRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, PrefsRecord::kSize, 3, 130 + 1); },
         [](Game& g, const std::string& folder, const std::string& kind) {
             const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
             auto records = ReadAllRecords<PrefsRecord>(prefs);
             ASSERT_TRUE(records && records->size() >= 2);
             if (kind == "cut" || kind == kSpoilt) {
                 // Ada is kept and signed in; Cy's record is never taken for whole: the file is
                 // still cut, or the record kept its place nameless.
                 EXPECT_EQ(g.PlayerName, "Ada");
                 EXPECT_EQ((*records)[1].Seats[0].Name, "Ada");
                 ASSERT_EQ(records->size(), 3u);
                 EXPECT_TRUE(fs::file_size(prefs) % PrefsRecord::kSize != 0 ||
                             (*records)[2].Seats[0].Name != "Cy");
                 return;
             }
             // Nobody is left to sign in: the new player starts from the game's own settings.
             EXPECT_EQ(g.PlayerName, "Bea");
             const PrefsRecord& bea = records->back();
             EXPECT_EQ(bea.Seats[0].Name, "Bea");
             EXPECT_EQ(bea.MatColor, ShippedTemplate().MatColor);
             EXPECT_EQ(bea.FontColor, ShippedTemplate().FontColor);
         },
         {{"cut", "record 3 (cut short)"},
          {kSpoilt, "record 3 (a text that is not text)"},
          {"random bytes", "records 1 to 3"}}},
        {"Data/PMS/Zed.pms",
         PmsRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, PmsRecord::kSize, 1, 5 * 100); },
         [](Game& g, const std::string&, const std::string&) {
             EXPECT_EQ(g.Opp[1].Name, "Brivo");
             EXPECT_EQ(g.Opp[1].CommentFile, "Custom");
             EXPECT_EQ(g.Opp[1].Comments[1], "Custom line 1");
         },
         {{"empty", "Zed.pms is empty"}, {"cut", "Zed.pms is damaged"}}},
        {"users/Custom.cmt",
         10 * 100 + 50,
         [](const std::string& path) { SpoilText(path, 100, 5, 0); },
         [&zed](Game& g, const std::string&, const std::string& kind) {
             EXPECT_EQ(g.Opp[1].Name, "Zed");
             if (kind == "cut" || kind == kSpoilt) {
                 // The lines kept are said; the personality's own take the lost ones' places.
                 const int lost = kind == "cut" ? 11 : 5;
                 EXPECT_EQ(g.Opp[1].CommentFile, "Custom");
                 EXPECT_EQ(g.Opp[1].Comments[1], "Custom line 1");
                 EXPECT_EQ(g.Opp[1].Comments[lost], zed.Comments[lost]);
                 EXPECT_EQ(g.Opp[1].Comments[lost + 1],
                           kind == "cut" ? zed.Comments[lost + 1] : "Custom line 6");
                 return;
             }
             EXPECT_EQ(g.Opp[1].CommentFile, "Default Personality");
             EXPECT_EQ(g.Opp[1].Comments[1], zed.Comments[1]);
         },
         {{"empty", "Custom.cmt is empty"},
          {"cut", "Custom.cmt is damaged: lines 11 to 20 (cut short) are lost"},
          {kSpoilt, "Custom.cmt is damaged: line 5 (its text is not text) is lost"}}},
        // Cut inside record 18, the last; a control byte in the name of record 11, the computer
        // players' best side run.
        {"Data/scores.ran",
         17 * ScoreRecord::kSize + ScoreRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, ScoreRecord::kSize, 11, 2); },
         scoresCheck,
         {{"cut", "record 18 (cut short) is lost"},
          {kSpoilt, "record 11 (its name is not text) is lost"},
          {"random bytes", "records 1 to 18 (its name is not text) are lost"}},
         "cut random bytes empty a record failing its checks"},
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
         highCheck,
         {{"cut", "best side run 10 (cut short) is lost"},
          {kSpoilt, "best run 1 (a count below zero) is lost"},
          {"random bytes", "best runs 1 to 10"}},
         "cut random bytes empty a record failing its checks"},
        // Cut inside record 3, Dee's; Cy's record 2 with a control byte in the name.
        {"users/Ada.avt",
         2 * SeatRecord::kSize + SeatRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, SeatRecord::kSize, 2, 1); },
         [](Game&, const std::string& folder, const std::string& kind) {
             auto picture = [&](const char* who) {
                 const auto kept = LoadNetAvatar(folder, "Ada", who);
                 return kept ? kept->avatar : std::string("none");
             };
             const bool cut = kind == "cut", spoilt = kind == kSpoilt;
             EXPECT_EQ(picture("Bob"), cut || spoilt ? "Brivo.jpg" : "none");
             EXPECT_EQ(picture("Cy"), cut ? "Tessik.jpg" : "none");
             EXPECT_EQ(picture("Dee"), spoilt ? "Ruun.jpg" : "none");
         },
         {{"empty", "Ada.avt is empty"},
          {"cut", "Ada.avt is damaged: record 3 (cut short) is lost"},
          {kSpoilt, "Ada.avt is damaged: record 2 (its text is not text) is lost"}},
         "",
         "missing"},
        // Cut inside slot 2: the game in slot 1 is kept.
        {"Data/backup.sav",
         GameStateRecord::kSize + GameStateRecord::kSize / 2,
         [](const std::string& path) { SpoilText(path, GameStateRecord::kSize, 2, 6008 + 1); },
         [](Game&, const std::string&, const std::string&) {},
         {{"cut", "saved game in slot 2 cannot be restored"},
          {kSpoilt, "saved game in slot 2 cannot be restored"}},
         "empty"},
    };

    int n = 0;
    for (const File& file : files) {
        for (const std::string kind : {"missing", "cut", "random bytes", "empty", kSpoilt}) {
            const std::string where = std::string(file.rel) + " " + kind;
            SCOPED_TRACE(where);
            const std::string folder = home.path().toStdString() + "/Case" + std::to_string(++n);
            fs::copy(prepared, folder, fs::copy_options::recursive);
            const std::string path = JoinPath(folder, file.rel);
            if (kind == kSpoilt)
                file.spoil(path);
            else
                Spoil(kind, path, file.cutAt);
            const auto damaged = ReadWholeFile(path);

            ProgramRun run;
            run.OnWindow("frmWelcome", [](QWidget* w) {
                w->findChild<QComboBox*>("Combo1")->setEditText("Bea");
                w->findChild<QAbstractButton*>("Command1")->click();
            });
            ASSERT_TRUE(run.Start(folder)) << where;
            QApplication::processEvents();
            const std::string name = fs::path(file.rel).filename().string();
            EXPECT_EQ(run.BoxesWith(name), file.silentWhen.find(kind) == std::string::npos)
                << where;
            if (auto names = file.names.find(kind); names != file.names.end()) {
                EXPECT_EQ(run.BoxesWith(names->second), 1)
                    << where << ": " << names->second << " in\n"
                    << (run.boxes.empty() ? "" : run.boxes.front().text);
            }
            Game& g = run.root->CurrentGame();
            file.check(g, folder, kind);
            run.Close();
            // A damaged personality or comment file is left as it was.
            if (damaged && file.replacedWhen.find(kind) == std::string::npos &&
                name != "Prefs.sav") {
                EXPECT_EQ(ReadWholeFile(path), damaged) << where;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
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

// A saved game that cannot be restored shows as damaged in Restore's list and in Save's, and a
// click on it chooses nothing; one reached otherwise (the game's start) is refused with what is
// wrong with it.
TEST(DamagedFiles, SavedGamesThatCannotBeRestoredShowAsDamagedAndCannotBeChosen) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string folder = home.path().toStdString() + "/Home";
    PrepareHome(folder);
    const RecordFile saved(JoinPath(folder, "Data/backup.sav"), GameStateRecord::kSize);
    RecordBuffer junk(GameStateRecord::kSize);
    std::mt19937 bytes(7);
    for (auto& b : junk.bytes()) b = static_cast<std::uint8_t>(bytes());
    ASSERT_TRUE(saved.Write(2, junk));
    GameStateRecord start;
    ASSERT_TRUE(ReadRecord(saved, 1, start));
    start.NumPlayers = -21877;
    ASSERT_TRUE(WriteRecord(saved, save_slot::kGameStart, start));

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
    EXPECT_EQ(run.BoxesWith("saved game in slot 2 cannot be restored"), 1);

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
// word, as the file itself is whole. Files only named alike are the player's and stay.
TEST(DamagedFiles, WhatAWriteThatNeverFinishedLeftBesideAFileGoesAtTheNextStart) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::string folder = home.path().toStdString() + "/Home";
    PrepareHome(folder);
    const struct {
        const char* rel;
        bool removed;
    } files[] = {
        {"Data/Prefs.sav.tmp-EgeD6L", true},   {"users/Ada.avt.tmp-0aZ9xQ", true},
        {"Data/PMS/Zed.pms.tmp-Ab12Cd", true}, {"users/notes.tmp-EgeD6", false},
        {"users/notes.tmp-EgeD6L7", false},    {"users/notes.tmp-EgeD6!", false},
        {"users/.tmp-EgeD6L", false},          {"users/notes.tmp", false},
    };
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    const auto whole = ReadWholeFile(prefs);
    for (const auto& f : files)
        ASSERT_TRUE(WriteFileAtomically(JoinPath(folder, f.rel), whole->substr(0, 100), nullptr));

    ProgramRun run;
    ASSERT_TRUE(run.Start(folder));
    EXPECT_TRUE(run.boxes.empty());
    for (const auto& f : files) EXPECT_EQ(fs::exists(JoinPath(folder, f.rel)), !f.removed) << f.rel;
    EXPECT_EQ(run.root->CurrentGame().PlayerName, "Ada");
}
