/*
 * Builds scoreboard views from the profile file and runs the maintenance commands that rewrite it.
 * Profile record 1 is a header, never a player. BuildScoreboard lists records from 2 on with their
 * record numbers and totals the computer's side as the mirror of every listed player's games.
 * StatsLinesOf, RunLinesOf and HighScoreLinesOf turn records into display lines. The maintenance
 * tests share ProfileFile, which holds the signed-in player as a record number and an in-memory
 * copy of its record; each command must keep that pair in step with the file, and leave both
 * untouched when the write fails.
 */
#include "records/scoreboard.h"

#include <gtest/gtest.h>

#include "records/high_score_record.h"
#include "records/record_list.h"
#include "records/score_record.h"
#include "records/scoreboard_maintenance.h"
#include "temp_folder.h"

namespace {

// Fills every entry of each counter array with the same value and every best-run row with 1, 2, 3,
// so a check of any one index stands for all of them.
PrefsRecord Player(const std::string& name, i16 games, i16 wins, i16 margin) {
    PrefsRecord p;
    p.Seats[0].Name = name;
    p.GamesPlayed.fill(games);
    p.GamesWon.fill(wins);
    p.MarginTotal.fill(margin);
    for (auto& row : p.BestRun) row = {1, 2, 3};
    return p;
}

// Record 1 the header (named after the last player signed in), then Ann, an empty record, Bob,
// Cy.
std::vector<PrefsRecord> ScoreboardProfiles() {
    // Record 2 is Ann with 10 games and 6 wins, record 3 is empty, record 4 is Bob with 5 and 1,
    // and record 5 is Cy with 3 and 3.
    return {Player("Bob", 0, 0, 0), Player("Ann", 10, 6, 40), PrefsRecord{},
            Player("Bob", 5, 1, -20), Player("Cy", 3, 3, 9)};
}

// recNum and prefs stand for the signed-in player; SignedIn hands their addresses to the commands,
// so the tests see those values change in place.
struct ProfileFile {
    TempProgramFolder dir;
    std::string path = dir.File("Data/Prefs.sav");
    i16 recNum = 4;  // Bob is signed in
    PrefsRecord prefs = Player("Bob", 5, 1, -20);

    ProfileFile() { WriteAllRecords(path, ScoreboardProfiles()); }
    SignedInProfile SignedIn() { return {&recNum, &prefs}; }
    std::vector<PrefsRecord> Read() const { return *ReadAllRecords<PrefsRecord>(path); }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const PrefsRecord& p : Read()) n.push_back(p.Seats[0].Name);
        return n;
    }
};

// Samples one entry of each counter array and one best-run cell; Player's uniform fills make that
// enough.
bool Cleared(const PrefsRecord& p) {
    return p.GamesPlayed[0] == 0 && p.GamesWon[6] == 0 && p.MarginTotal[3] == 0 &&
           p.BestRun[3][2] == 0;
}

}  // namespace

TEST(Scoreboard, ListsPlayersFromRecordTwoWithTheirRecordNumbers) {
    Scoreboard b = BuildScoreboard(ScoreboardProfiles(), false);
    ASSERT_EQ(b.players.size(), 3u);
    EXPECT_EQ(b.players[0].name, "Ann");
    EXPECT_EQ(b.players[0].record, 2);
    EXPECT_EQ(b.players[1].name, "Bob");
    EXPECT_EQ(b.players[1].record, 4);
    // Bob's losses are his 5 games minus his 1 win.
    EXPECT_EQ(b.players[1].losses, 4);
    EXPECT_EQ(b.players[2].record, 5);
    // The computer's side of every game: 18 games, 8 wins, 10 losses, margin -(40 - 20 + 9).
    EXPECT_EQ(b.computer.name, "Brivo");
    EXPECT_EQ(b.computer.games, 18);
    EXPECT_EQ(b.computer.wins, 8);
    EXPECT_EQ(b.computer.losses, 10);
    EXPECT_EQ(b.computer.margin, -29);
    EXPECT_EQ(BuildScoreboard(ScoreboardProfiles(), true).computer.name, "Brivo (& friends)");
}

// The added record counts as damaged: it is not listed, and its 7 games do not reach the
// computer's total of 18.
TEST(Scoreboard, ADamagedRecordIsNoPlayersAndAddsNothing) {
    auto profiles = ScoreboardProfiles();
    profiles.push_back(Player("\x01\xC2\x9D", 7, 1, 5));
    Scoreboard b = BuildScoreboard(profiles, false);
    EXPECT_EQ(b.players.size(), 3u);
    EXPECT_EQ(b.computer.games, 18);
}

// 18 games plus Dee's 32760 makes 32778, past the 32767 a 16-bit total can hold, so the overflow
// flag is set and the computer's totals stay 0.
TEST(Scoreboard, TotalsPastSixteenBitsStopTheListing) {
    auto profiles = ScoreboardProfiles();
    profiles.push_back(Player("Dee", 32760, 0, 0));
    Scoreboard b = BuildScoreboard(profiles, false);
    EXPECT_TRUE(b.overflow);
    EXPECT_EQ(b.players.size(), 4u);
    EXPECT_EQ(b.computer.games, 0);
}

// Losses per category are games minus wins, so category 2 gives 10 - 1 = 9. Each best-run row and
// each half of a six-number stats row becomes three figures followed by their sum: stats[4] splits
// into 1, 1, 1 with sum 3 and 3, 1, 0 with sum 4.
TEST(Scoreboard, StatisticsAndBestRunGrids) {
    PrefsRecord p = Player("Ann", 10, 6, 40);
    p.GamesWon[2] = 1;
    auto lines = StatsLinesOf(p);
    EXPECT_EQ(lines[0].losses, 4);
    EXPECT_EQ(lines[2].losses, 9);
    EXPECT_EQ(lines[6].margin, 40);

    BestRunTable best{{{1, 2, 3}, {4, 0, 1}, {2, 2, 2}, {5, 1, 0}}};
    GameStatsTable stats{};
    stats[2] = {0, 3, 1, 2, 0, 0};
    stats[4] = {1, 1, 1, 3, 1, 0};
    auto run = RunLinesOf(best, stats);
    EXPECT_EQ(run[0].allTime, (std::array<int, 4>{2, 2, 2, 6}));  // computer best run
    EXPECT_EQ(run[1].allTime, (std::array<int, 4>{5, 1, 0, 6}));  // computer best side
    EXPECT_EQ(run[2].allTime, (std::array<int, 4>{1, 2, 3, 6}));  // player best run
    EXPECT_EQ(run[3].allTime, (std::array<int, 4>{4, 0, 1, 5}));  // player best side
    EXPECT_EQ(run[0].current, (std::array<int, 4>{1, 1, 1, 3}));
    EXPECT_EQ(run[1].current, (std::array<int, 4>{3, 1, 0, 4}));
    EXPECT_EQ(run[2].current, (std::array<int, 4>{0, 3, 1, 4}));
    EXPECT_EQ(run[3].current, (std::array<int, 4>{2, 0, 0, 2}));
}

// Of the 20 records, kBestRunsFirst lists the first ten and kBestSidesFirst the next ten. Only
// entries with a nonzero When count as dated, and ranks run from 1.
TEST(Scoreboard, HighScoreListsShowOnlyDatedEntries) {
    std::vector<HighScoreRecord> file(20);
    file[0] = {45000, "Ann", 3, 4, 5, 12};
    file[10] = {45001, "Brivo", 9, 0, 1, 10};
    auto runs = HighScoreLinesOf(file, kBestRunsFirst);
    EXPECT_TRUE(runs[0].dated);
    EXPECT_EQ(runs[0].figures, (std::array<int, 4>{3, 4, 5, 12}));
    EXPECT_FALSE(runs[1].dated);
    EXPECT_EQ(runs[9].rank, 10);
    auto sides = HighScoreLinesOf(file, kBestSidesFirst);
    EXPECT_EQ(sides[0].name, "Brivo");
    EXPECT_FALSE(HighScoreLinesOf({}, kBestSidesFirst)[0].dated);
}

// Removing record 2 moves every later record up, so the signed-in Bob goes from record 4 to record
// 3 while his figures stay.
TEST(ScoreboardMaintenance, DeleteRemovesOnlyTheChosenRecordAndTheSignedInRecordFollows) {
    ProfileFile f;
    ASSERT_TRUE(DeletePlayer(f.path, 2, f.SignedIn()).ok);  // Ann
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Bob", "", "Bob", "Cy"}));
    EXPECT_EQ(f.recNum, 3);
    EXPECT_FALSE(Cleared(f.prefs));
    // The signed-in player is cleared, not removed.
    ASSERT_TRUE(DeletePlayer(f.path, 3, f.SignedIn()).ok);
    EXPECT_EQ(f.Read().size(), 4u);
    EXPECT_TRUE(Cleared(f.Read()[2]));
    EXPECT_TRUE(Cleared(f.prefs));
    // Record 9 does not exist and record 1 is the header, so both deletes fail.
    EXPECT_FALSE(DeletePlayer(f.path, 9, f.SignedIn()).ok);
    EXPECT_FALSE(DeletePlayer(f.path, 1, f.SignedIn()).ok);  // the header is no player
}

// Only the header and the signed-in player remain, the player cleared and moved to record 2.
TEST(ScoreboardMaintenance, DeleteAllKeepsTheSignedInPlayerOnceAsRecordTwo) {
    ProfileFile f;
    ASSERT_TRUE(DeleteAllPlayers(f.path, f.SignedIn()).ok);
    auto recs = f.Read();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[1].Seats[0].Name, "Bob");
    EXPECT_TRUE(Cleared(recs[1]));
    EXPECT_EQ(f.recNum, 2);
    EXPECT_TRUE(Cleared(f.prefs));
}

// Clearing Cy leaves the signed-in copy alone. With the run-only flag the games stay and the best
// runs go, and the in-memory copy follows only when the cleared record is the signed-in record 4.
TEST(ScoreboardMaintenance, ClearingActsOnTheChosenPlayerOnly) {
    ProfileFile f;
    ASSERT_TRUE(ClearPlayerValues(f.path, 5, false, f.SignedIn()).ok);  // Cy
    auto recs = f.Read();
    EXPECT_TRUE(Cleared(recs[4]));
    EXPECT_FALSE(Cleared(recs[3]));
    EXPECT_FALSE(Cleared(f.prefs));
    // Run stats only: the games stay, the best runs go.
    ASSERT_TRUE(ClearPlayerValues(f.path, 2, true, f.SignedIn()).ok);
    recs = f.Read();
    EXPECT_EQ(recs[1].GamesPlayed[0], 10);
    EXPECT_EQ(recs[1].BestRun[2][0], 0);
    EXPECT_EQ(f.prefs.BestRun[2][0], 1);
    ASSERT_TRUE(ClearPlayerValues(f.path, 4, true, f.SignedIn()).ok);
    EXPECT_EQ(f.prefs.BestRun[2][0], 0);
    EXPECT_EQ(f.prefs.GamesPlayed[0], 5);
}

// Every record from 2 on is cleared, the empty record 3 included, and every name stays.
TEST(ScoreboardMaintenance, ClearAllScoresKeepsEveryName) {
    ProfileFile f;
    ASSERT_TRUE(ClearAllScores(f.path, f.SignedIn()).ok);
    auto recs = f.Read();
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Bob", "Ann", "", "Bob", "Cy"}));
    for (size_t i = 1; i < recs.size(); ++i) EXPECT_TRUE(Cleared(recs[i])) << i;
    EXPECT_TRUE(Cleared(f.prefs));
}

// The file sits under a folder that does not exist, so each write fails with an error, and neither
// recNum nor prefs changes.
TEST(ScoreboardMaintenance, AFailedWriteChangesNothingInMemory) {
    ProfileFile f;
    const std::string nowhere = f.dir.File("gone/Prefs.sav");
    MaintenanceResult r = DeleteAllPlayers(nowhere, f.SignedIn());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(f.recNum, 4);
    EXPECT_FALSE(Cleared(f.prefs));
    EXPECT_FALSE(ClearAllScores(nowhere, f.SignedIn()).ok);
    EXPECT_FALSE(Cleared(f.prefs));
}

// All 20 high-score entries are emptied. Scores records 10 and 11 keep their names but lose their
// numbers, while record 1 and the file's length of 18 stay as they were.
TEST(ScoreboardMaintenance, ClearBestRunListsEmptiesTheListsAndKeepsTheScoreNames) {
    TempProgramFolder dir;
    const std::string high = dir.File("Data/highscore.ran"), scores = dir.File("Data/scores.ran");
    std::vector<HighScoreRecord> h(20);
    h[0] = {45000, "Ann", 1, 2, 3, 6};
    WriteAllRecords(high, h);
    std::vector<ScoreRecord> s(18);
    s[9] = {"Brivo", {4, 4, 4, 12}};
    s[10] = {"Brivo", {6, 1, 1, 8}};
    s[0] = {"settings", {1, 2, 3, 4}};
    WriteAllRecords(scores, s);
    ASSERT_TRUE(ClearBestRunLists(high, scores).ok);
    auto hb = *ReadAllRecords<HighScoreRecord>(high);
    ASSERT_EQ(hb.size(), 20u);
    EXPECT_EQ(hb[0].When, 0);
    EXPECT_EQ(hb[0].Name, "");
    auto sb = *ReadAllRecords<ScoreRecord>(scores);
    EXPECT_EQ(sb[9].Name, "Brivo");
    EXPECT_EQ(sb[9].Numbers, (std::array<i16, 4>{0, 0, 0, 0}));
    EXPECT_EQ(sb[10].Numbers, (std::array<i16, 4>{0, 0, 0, 0}));
    EXPECT_EQ(sb[0].Numbers, (std::array<i16, 4>{1, 2, 3, 4}));
    EXPECT_EQ(sb.size(), 18u);
}
