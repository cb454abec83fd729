// Whole games by calls: a scripted player 1 against the stand-in seats, every player count and
// rule combination, with the card-conservation check after every step.
#include <gtest/gtest.h>

#include "engine/conservation.h"
#include "engine/engine.h"
#include "engine_fixture.h"
#include "tests/support/headless_services.h"
#include "tests/support/standin_turns.h"

namespace {

// Answers the stalemate question as told (Yes to every other one) and counts the stalemates.
struct CountingDialogs : Dialogs {
    // Any box not titled Stalemate is answered Yes without being counted; each Stalemate box adds
    // one to the count and returns whatever answer the test has set, so one game can be made to
    // answer No.
    int MsgBox(const std::string&, int, const std::string& title) override {
        if (title != "Stalemate") return mb::Yes;
        ++stalemates;
        return stalemateAnswer;
    }
    // How many Stalemate boxes this table's game raised; the test only asks whether it is above
    // zero.
    int stalemates = 0;
    // Set per game before the deal; the test sets No for seeds ending in 9.
    int stalemateAnswer = mb::Yes;
};

// The members are built in the order declared, and each one after g is built from those before it,
// so reordering them would hand a member an unconstructed neighbour.
struct EngineSoakTable {
    Game g;
    HeadlessServices h{g};
    Engine e{g, h.services};
    StandInTurns seats{e};
    CountingDialogs dialogs;
    std::string fault;

    EngineSoakTable(int players, int centers) {
        h.log.enabled = false;
        h.services.turns = &seats;
        h.services.dialogs = &dialogs;
        SetPlayers(g, players, centers);
        seats.afterStep = [this] { Check("seat"); };
    }
    // Only the first fault is kept and later checks are skipped, so the message names the first
    // step that lost or doubled a card; an empty result from CheckConservation means the count
    // held.
    void Check(const char* where) {
        if (!fault.empty()) return;
        std::string f = CheckConservation(g);
        if (!f.empty()) fault = std::string(where) + ": " + f;
    }
    // True as soon as player 1 is no longer on turn, whether a seat has taken over or the game has
    // ended with Pturn 0.
    bool Over() const { return g.Pturn != 1; }
};

// Lays every card that fits, side card first, then hold tops, then the hand; then discards.
void PlayHumanTurn(EngineSoakTable& t) {
    Game& g = t.g;
    // The scan restarts from the front after each play, so a side card that a play has just
    // uncovered is tried before any hold or hand card.
    static const int kOrder[] = {1, 7, 8, 9, 10, 2, 3, 4, 5, 6};
    // The first center that accepts a card takes it; the 300-play cap only ends the loop, and a
    // pass that plays nothing ends it first.
    for (int plays = 0; plays < 300 && !t.Over(); ++plays) {
        bool played = false;
        for (int slot : kOrder) {
            for (int k = 1; k <= g.NumCenters && !played; ++k) {
                if (!CenterAccepts(g, g.HumanCards[kRank][slot], k)) continue;
                g.PickSlot = static_cast<i16>(slot);
                g.PileSel = static_cast<i16>(k);
                // CenterAccepts and the engine's own check must agree; an ASSERT here returns from
                // this helper and fails the test at once.
                ASSERT_TRUE(t.e.CheckCenterPlay());
                t.e.Player_Move();
                t.Check("play");
                played = true;
            }
            if (played) break;
        }
        if (!played) break;
    }
    // One discard ends the turn; the seats then play until the human is on turn again.
    const int seatTurns = t.seats.turnsPlayed;
    // Once a discard is accepted a seat plays, turnsPlayed changes and the loops stop, so at most
    // one discard is made; a refused one leaves the count as it was and the next pile is tried.
    auto turnGoesOn = [&] { return !t.Over() && t.seats.turnsPlayed == seatTurns; };
    for (int slot = kFirstHandSlot; slot <= kLastHandSlot && turnGoesOn(); ++slot) {
        for (int p = 1; p <= 4 && turnGoesOn() && g.HumanCards[kRank][slot] != 0; ++p) {
            g.PickSlot = static_cast<i16>(slot);
            // p from 1 to 4 gives DropSlot 7 to 10, the same hold-pile slots that kOrder tries
            // after the side card.
            g.DropSlot = static_cast<i16>(6 + p);
            t.e.Player_EndTurn();
            t.Check("discard");
        }
    }
}

}  // namespace

TEST(EngineSoak, SeededWholeGamesKeepEveryCardAndEnd) {
    static const i16 kSides[] = {9, 14, 19, 25};
    int humanWins = 0, seatWins = 0, stalemates = 0;
    int givenUp = 0;
    for (int seed = 0; seed < 300; ++seed) {
        // Seeds cycle through 2, 3 and 4 players; two-player games use 3 centers when seed / 3 is
        // odd (seed 3 gives 2 players on 3 centers), and every other game uses 4.
        const int players = 2 + seed % 3;
        const int centers = players == 2 && (seed / 3) % 2 ? 3 : 4;
        EngineSoakTable t(players, centers);
        Game& g = t.g;
        // rules runs from 0 to 99 and each rule reads its own bits. For seed 100, rules is 33:
        // ForcedCards 1, NoWildAce 0, ShuffleSeparately 0 and side pile kSides[1], which is 14. A
        // side pile of 25 only comes from rules 96 to 99.
        const int rules = seed / 3;
        g.ForcedCards = static_cast<i16>(rules % 8);
        g.NoWildAce = VbBool((rules / 8) % 2);
        g.ShuffleSeparately = VbBool((rules / 16) % 2);
        g.SidePileSize = kSides[(rules / 32) % 4];
        if (seed % 10 == 9) t.dialogs.stalemateAnswer = mb::No;
        // Rnd(-1) before Randomize(seed) follows the VB idiom for a repeatable sequence, so a seed
        // named in a failure deals the same game again.
        g.Rng.Rnd(-1);
        g.Rng.Randomize(seed);
        t.e.Game_New();
        t.Check("deal");
        int turns = 0;
        for (; turns < 3000 && g.Pturn == 1 && t.fault.empty(); ++turns) {
            const int before = t.seats.turnsPlayed;
            PlayHumanTurn(t);
            // If the human's discard was refused, the loop stops here and the Pturn check below
            // fails with the turn count.
            if (g.Pturn == 1 && t.seats.turnsPlayed == before) break;  // the discard was refused
        }
        ASSERT_EQ(t.fault, "") << "seed " << seed;
        ASSERT_EQ(g.Pturn, 0) << "seed " << seed << " did not end after " << turns << " turns";
        // Counts games with at least one stalemate, not the number of boxes.
        stalemates += t.dialogs.stalemates > 0;
        // A game given up is left out of both win counts and of the GamesPlayed check.
        if (g.AbortTurn == 1) {  // the stalemate was answered No
            ++givenUp;
            continue;
        }
        // An emptied human side pile counts as a human win; any other finish counts as a seat win.
        if (g.HumanSideCount == 0)
            ++humanWins;
        else
            ++seatWins;
        // Each table starts from fresh records, so one finished game leaves exactly 1.
        EXPECT_EQ(t.h.records.profile.PlayerPrefs.GamesPlayed[0], 1);
    }
    // Across the 300 seeds, both sides must win at least once, and the seeds answered No must give
    // up at least one game.
    EXPECT_GT(humanWins, 0);
    EXPECT_GT(seatWins, 0);
    RecordProperty("human_wins", humanWins);
    RecordProperty("stalemates", stalemates);
    EXPECT_GT(givenUp, 0);
    std::printf("human wins %d, seat wins %d, given up %d, games with a stalemate %d\n", humanWins,
                seatWins, givenUp, stalemates);
}
