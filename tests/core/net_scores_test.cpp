// The Internet score files: one row per opponent for two players, one group per set of
// opponents for three or four, the header's totals and marker, and writes that never tear.
#include "records/net_scores.h"

#include <gtest/gtest.h>

#include "platform/file_util.h"
#include "records/record_list.h"
#include "records/score_record.h"
#include "temp_folder.h"
#include "write_limit.h"

namespace {

// Ann is always the local player and the opponents fill slots from 1 up. An empty winner means Ann
// won; the margin is the game's single winning margin.
NetGameResult NetGame(int players, std::vector<std::string> opponents, std::string winner,
                      i16 margin) {
    NetGameResult g;
    g.playerName = "Ann";
    g.players = players;
    for (size_t k = 0; k < opponents.size(); ++k) g.opponents[k + 1] = opponents[k];
    g.humanWon = winner.empty();
    g.winner = std::move(winner);
    g.margin = margin;
    return g;
}

// One score record reduced to its name and its four numbers, so whole files can be compared with
// one equality check.
struct NetScoresRow {
    std::string name;
    std::array<i16, 4> numbers;
    bool operator==(const NetScoresRow&) const = default;
};

// The read result is unwrapped with value(), which throws if the file could not be read. That
// exception fails the test.
std::vector<NetScoresRow> Rows(const std::string& path) {
    std::vector<NetScoresRow> rows;
    const auto file = ReadAllRecords<ScoreRecord>(path);
    for (const ScoreRecord& r : file.value()) rows.push_back({r.Name, r.Numbers});
    return rows;
}

// gtest uses this to print rows readably when a comparison fails.
void PrintTo(const NetScoresRow& r, std::ostream* os) {
    *os << r.name << " " << r.numbers[0] << " " << r.numbers[1] << " " << r.numbers[2] << " "
        << r.numbers[3];
}

}  // namespace

TEST(NetScores, TwoPlayerGamesKeepOneRowPerOpponent) {
    TempProgramFolder f;
    const std::string path = f.File("users/Ann_2.ran");
    NetScoresOutcome out = Scores_Net(f.path(), NetGame(2, {"Zed"}, "", 4));
    EXPECT_TRUE(out.ok);
    EXPECT_TRUE(out.ranFileCreated);
    // After one game Ann won by 4, the header and Zed's row both read one game, one win, a margin
    // of +4.
    EXPECT_EQ(Rows(path),
              (std::vector<NetScoresRow>{{"Ann", {1, 1, 4, 2}}, {"Zed", {1, 1, 4, 2}}}));

    Scores_Net(f.path(), NetGame(2, {"Max"}, "Max", 6));
    EXPECT_FALSE(Scores_Net(f.path(), NetGame(2, {"zed"}, "zed", 2)).ranFileCreated);
    // Three games give Ann 4-6-2 = -4 with one win. "zed" matched the existing Zed row and took
    // over its name and place, ahead of the newer Max row. The second write found the file already
    // there, so it was not created again.
    EXPECT_EQ(Rows(path),
              (std::vector<NetScoresRow>{
                  {"Ann", {3, 1, -4, 3}}, {"zed", {2, 1, 2, 3}}, {"Max", {1, 0, -6, 3}}}));
}

TEST(NetScores, GroupsAreFoundWhateverTheSeatOrder) {
    TempProgramFolder f;
    const std::string path = f.File("users/Ann_3.ran");
    Scores_Net(f.path(), NetGame(3, {"Zed", "Max"}, "Max", 5));
    Scores_Net(f.path(), NetGame(3, {"Max", "Zed"}, "", 7));
    Scores_Net(f.path(), NetGame(3, {"Max", "Kim"}, "Kim", 3));
    // The first two games share a group, because the opponent set is compared without regard to
    // seat order. Zed's margin -5-7 = -12 and Max's +5-7 = -2, while Ann's total -5+7-3 = -1
    // covers every group.
    EXPECT_EQ(Rows(path), (std::vector<NetScoresRow>{{"Ann", {3, 1, -1, 5}},
                                                     {"Ann", {2, 1, 2, 2}},
                                                     {"Zed", {2, 0, -12, 2}},
                                                     {"Max", {2, 1, -2, 2}},
                                                     {"Ann", {1, 0, -3, 5}},
                                                     {"Max", {1, 0, -3, 5}},
                                                     {"Kim", {1, 1, 3, 5}}}));
}

TEST(NetScores, ACompetitionHasAFileOfItsOwn) {
    TempProgramFolder f;
    NetGameResult g = NetGame(2, {"Zed"}, "", 1);
    g.competition = "Cup";
    EXPECT_TRUE(Scores_Net(f.path(), g).ok);
    EXPECT_EQ(Rows(f.File("users/Ann_2.ran")), (std::vector<NetScoresRow>{{"Ann", {0, 0, 0, 1}}}));
    // With a competition set, the .ran file keeps only the header, at zero games, and the opponent
    // rows go to the competition's own .rcm file.
    EXPECT_EQ(Rows(f.File("users/Ann_2_Cup.rcm")).size(), 2u);
    g.competition = "../Cup";
    // A competition name holding a path step is refused, and the outcome reports failure.
    EXPECT_FALSE(Scores_Net(f.path(), g).ok);
}

TEST(NetScores, CountsStopAtTheLimitWithTheWarning) {
    TempProgramFolder f;
    const std::string path = f.File("users/Ann_2.ran");
    WriteAllRecords(
        path, std::vector<ScoreRecord>{{"Ann", {32767, 0, -32760, 2}}, {"Zed", {32000, 0, 0, 2}}});
    const NetScoresOutcome out = Scores_Net(f.path(), NetGame(2, {"Zed"}, "Zed", 20));
    EXPECT_TRUE(out.overflowing);
    // Ann's game count is already at the i16 top of 32767 and stays there. The margin -32760 - 20
    // stops at -32768, and the outcome warns that the counts are overflowing.
    EXPECT_EQ(Rows(path)[0], (NetScoresRow{"Ann", {32767, 0, -32768, 2}}));
}

TEST(NetScores, AnInterruptedWriteLeavesTheOldFile) {
    TempProgramFolder f;
    const std::string path = f.File("users/Ann_3.ran");
    Scores_Net(f.path(), NetGame(3, {"Zed", "Max"}, "", 5));
    const auto before = ReadWholeFile(path);
    NetScoresOutcome out;
    {
        // The existing file is a header plus a group of three rows. Adding a second group would
        // take it past the five-record limit, so the write is cut off partway.
        WriteLimit full(ScoreRecord::kSize * 5);
        out = Scores_Net(f.path(), NetGame(3, {"Kim", "Lou"}, "", 5));
    }
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.error.empty());
    // The file afterwards matches the bytes read before, byte for byte, so a failed write replaces
    // nothing.
    EXPECT_EQ(ReadWholeFile(path), before);
}

TEST(NetScores, PersonalityNamesCountTheThirdOpponentOnlyWithFourPlayers) {
    const std::array<std::string, 4> opps{"", "Zed", "Max", "Kim"};
    // Slot 3 holds Kim, who counts only at a four-player table. Names are matched as written, so
    // "zed" does not match "Zed".
    EXPECT_TRUE(IsPersonalityName("Max", opps, 3));
    EXPECT_FALSE(IsPersonalityName("Kim", opps, 3));
    EXPECT_TRUE(IsPersonalityName("Kim", opps, 4));
    EXPECT_FALSE(IsPersonalityName("zed", opps, 4));
}
