/*
 * Endings of a game through Game_End. EndTest's Finish lays out side counts, loads the winning
 * seat or the last seat into the working copy, and calls Game_End. The tests then read the end
 * message, the margin, the reset turn state, the profile statistics and their 16-bit limits, and
 * the per-session counts of an Internet game. A table that Reset_Table cleared must end nothing at
 * all.
 */
#include "engine/opp_swap.h"
#include "engine_fixture.h"

namespace {

struct EndTest : EngineFixture {
    // Side counts: the human's, then the opponents'. The game ends with whoever has 0; an
    // opponent who won is the one on turn.
    void Finish(int players, std::vector<int> counts) {
        Fresh();
        Players(players);
        g.Opp[1].Level = 2;
        g.HumanSideCount = static_cast<i16>(counts[0]);
        int winner = 0;
        for (int k = 1; k < players; ++k) {
            g.Opp[k].SideCount = static_cast<i16>(counts[static_cast<size_t>(k)]);
            if (counts[static_cast<size_t>(k)] == 0) winner = k;
        }
        // Opponent k sits at seat k+1, so a winning opponent k makes Pturn k+1, and a human win
        // leaves Pturn at 1.
        g.Pturn = static_cast<i16>(winner ? winner + 1 : 1);
        OppSwap(g, winner ? winner : players - 1, false);
        if (!winner) OppSwap(g, players - 1, true);  // the last seat to play, stored back
        e.Game_End();
    }
};

}  // namespace

// The margin is the sum of the losers' side counts: {7, 3, 0, 4} with seat 2 winning gives 7+3+4 =
// 14.
TEST_F(EndTest, TheResultIsToldWithTheMargin) {
    struct Case {
        int players;
        std::vector<int> counts;
        i16 margin;
        const char* text;
    } cases[] = {
        {2,
         {0, 1},
         1,
         "That was your LAST CARD! OK, so you won!!!  You beat Seat1 by one card! I DEMAND a "
         "rematch!"},
        {2,
         {0, 12},
         12,
         "That was your LAST CARD! OK, so you won!!!  Seat1 needs more memory...\n(Seat1 had 12 "
         "cards left.)"},
        {3,
         {0, 2, 2},
         4,
         "That was your LAST CARD! OK, so you won!!!  Whew, that was close!\n(Your opponents "
         "had 4 cards left.)"},
        {4,
         {7, 3, 0, 4},
         14,
         "That was the last card, Seat2 WON with a margin of  14 ! \nYou had 7 cards left!"},
        {2,
         {1, 0},
         1,
         "That was the last card, Seat1 WON with a margin of  1 ! You ONLY had 1 card left! "
         "That was CLOSE!"},
        {2,
         {15, 0},
         15,
         "That was the last card, Seat1 WON with a margin of  15 ! Were you SLEEPING?\nYou "
         "had 15 cards left!"},
    };
    for (const auto& c : cases) {
        Finish(c.players, c.counts);
        EXPECT_EQ(g.EndMessage, c.text);
        EXPECT_EQ(g.LastMargin, c.margin);
        EXPECT_EQ(g.Pturn, 0);
        EXPECT_EQ(g.MoveCounter, 0);
        EXPECT_FALSE(g.ComputerBusy);
        EXPECT_FALSE(g.MenusLocked);
    }
}

// Only categories 0, 3 and 5 take this three-player level-2 win, each with a margin of 5+6 = 11.
TEST_F(EndTest, StatisticsGoToTheOverallLevelAndPlayerCountCategories) {
    Finish(3, {0, 5, 6});
    const PrefsRecord& p = h.records.profile.PlayerPrefs;
    for (int c = 0; c <= 6; ++c) {
        const bool counted = c == 0 || c == 3 || c == 5;
        EXPECT_EQ(p.GamesPlayed[c], counted ? 1 : 0) << c;
        EXPECT_EQ(p.GamesWon[c], counted ? 1 : 0) << c;
        EXPECT_EQ(p.MarginTotal[c], counted ? 11 : 0) << c;
    }
    EXPECT_TRUE(h.log.Contains("SaveGameEnd"));
    EXPECT_TRUE(h.log.Contains("ShowDeal"));
    EXPECT_TRUE(h.log.Contains("AnimateCardsFlow"));
    EXPECT_EQ(h.board.messages[2], "\nGames Won: 1\nGames Lost: 0");
}

// Counts clamp rather than wrap. GamesPlayed stays at 32767, and a 14-card loss would take
// MarginTotal from -32760 to -32774, which is held at -32768.
TEST_F(EndTest, CountsStopAtTheSixteenBitLimitWithAWarning) {
    h.records.profile.PlayerPrefs.GamesPlayed[0] = 32767;
    h.records.profile.PlayerPrefs.MarginTotal[0] = -32760;
    const PrefsRecord before = h.records.profile.PlayerPrefs;
    // Fresh would replace the preset counts, so they are saved before it and put back after.
    Fresh();
    h.records.profile.PlayerPrefs = before;
    Players(2);
    g.HumanSideCount = 14;
    g.Pturn = 2;
    OppSwap(g, 1, false);
    e.Game_End();
    EXPECT_EQ(h.records.profile.PlayerPrefs.GamesPlayed[0], 32767);
    EXPECT_EQ(h.records.profile.PlayerPrefs.MarginTotal[0], -32768);
    EXPECT_TRUE(h.log.Contains("[Score file overflowing]"));
}

TEST_F(EndTest, AnInternetGameCountsTheSessionNotTheProfile) {
    Fresh();
    Players(2);
    g.NetConnected = 1;
    g.IsHost = 1;
    g.NetSessionMargin = 5;
    g.HumanSideCount = 0;
    g.Opp[1].SideCount = 3;
    g.Pturn = 1;
    OppSwap(g, 1, false);
    OppSwap(g, 1, true);
    e.Game_End();
    // The profile is left alone; the win goes to the session counters and the session summary
    // message.
    EXPECT_EQ(h.records.profile.PlayerPrefs.GamesPlayed[0], 0);
    EXPECT_EQ(g.NetSessionWins, 1);
    EXPECT_EQ(g.NetSessionGames, 1);
    EXPECT_TRUE(h.log.Contains("Scores_Net "));
    EXPECT_EQ(h.board.messages[2],
              "Your scores this NET session:\n1 games played\n 1 wins,  5 margin");
}

// After Reset_Table, Game_End does nothing even with Pturn set: no statistics, no log lines, and
// Pturn stays 1.
TEST_F(EndTest, AResetTableHasNoGameToEnd) {
    Fresh();
    Players(2);
    e.Reset_Table();
    g.Pturn = 1;
    h.log.Clear();
    e.Game_End();
    EXPECT_EQ(h.records.profile.PlayerPrefs.GamesPlayed[0], 0);
    EXPECT_EQ(g.Pturn, 1);
    EXPECT_FALSE(g.ComputerBusy);
    EXPECT_TRUE(h.log.lines.empty());
}
