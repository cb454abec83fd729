// Every decision of the computer on many positions dealt from seeded decks: each call ends, its
// results stay within their ranges, and every plan it accepts plays card by card.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "computer_fixture.h"
#include "engine/conservation.h"
#include "engine/opp_swap.h"

namespace {

// Deals a position: centers built in sequence, side piles, hands and hold piles (some of them
// descending runs), the computer seat on turn loaded into the working copy.
class Dealer {
  public:
    // The seed is spread before it seeds the generator: seed 1 gives state 1*7919+12345 = 20264,
    // seed 2 gives 28183.
    Dealer(Game& g, std::uint32_t seed) : g_(g) { rng_.set_state(seed * 7919u + 12345u); }

    // Order matters. The deck is filled and shuffled, and centers are dealt first, since they need
    // sequential ranks. Next come the human and each opponent into its own record. Only then is a
    // seat put on turn and loaded by OppSwap, so ShortenHand trims the working copy's CurCards.
    void Deal() {
        // 2 to 4 players with 52 cards each; four centers with more than two players, otherwise
        // three or four.
        g_.NumPlayers = static_cast<i16>(2 + R(3));
        g_.NumCards = static_cast<i16>(52 * g_.NumPlayers);
        g_.NumCenters = static_cast<i16>(g_.NumPlayers > 2 ? 4 : 3 + R(2));
        g_.NoWildAce = R(2) ? VbTrue : VbFalse;
        // ForcedCards is drawn from this list, so 0 is twice as likely as each other value and 4
        // never comes up.
        const i16 rules[] = {0, 0, 1, 2, 3, 5, 6, 7};
        g_.ForcedCards = rules[R(8)];
        // Deck is 1-based; card i gets id i and its rank from RankOf before the shuffle.
        for (int i = 1; i <= g_.NumCards; ++i) {
            g_.Deck[kId][i] = static_cast<i16>(i);
            g_.Deck[kRank][i] = RankOf(static_cast<i16>(i));
        }
        g_.StockCount = g_.NumCards;
        Shuffle(g_, rng_, 1, g_.NumCards, g_.NumCards);
        for (int k = 1; k <= g_.NumCenters; ++k) DealCenter(k);
        DealHuman();
        for (int k = 1; k < g_.NumPlayers; ++k) DealOpponent(g_.Opp[k]);
        g_.WorkingOpp = 0;  // the seats were dealt into their records, the working copy is empty
        // Pturn runs from 2 to NumPlayers, so an opponent seat is always on turn, and OppSwap
        // loads seat Pturn-1 into the working copy.
        g_.Pturn = static_cast<i16>(2 + R(g_.NumPlayers - 1));
        OppSwap(g_, g_.Pturn - 1, false);
        ShortenHand(static_cast<i16>(1 + R(5)));
    }

    // Maps the generator's 1-to-n draw to 0 to n-1; R(1) is always 0.
    int R(int n) { return rng_.Draw1To(n) - 1; }

  private:
    // Takes from the top of the stock at index StockCount. 0 means the stock is empty, and callers
    // treat it as no card.
    i16 Take() { return g_.StockCount > 0 ? g_.Deck[kId][g_.StockCount--] : i16{0}; }

    // Swaps the topmost card of the wanted rank up to the top before taking it, swapping the id
    // and rank rows together so they stay paired. When no such card is left, it takes whatever is
    // on top.
    i16 TakeRank(i16 rank) {
        for (int i = g_.StockCount; i >= 1; --i) {
            if (g_.Deck[kRank][i] != rank) continue;
            std::swap(g_.Deck[kId][i], g_.Deck[kId][g_.StockCount]);
            std::swap(g_.Deck[kRank][i], g_.Deck[kRank][g_.StockCount]);
            return Take();
        }
        return Take();
    }

    // Builds center k upward from rank 1 with up to R(12) cards. Each card is the next rank or,
    // one time in eight, a king in its place. A card that fits neither, or an empty stock, is put
    // back and ends the pile.
    void DealCenter(int k) {
        int v = R(12);
        for (int n = 1; n <= v; ++n) {
            i16 id = TakeRank(R(8) == 0 ? kKing : static_cast<i16>(n));
            i16 rank = RankOf(id);
            if (id == 0 || (rank != n && rank != kKing)) {
                PutBack(id);
                break;
            }
            g_.Center[kId][k][n] = id;
            g_.Center[kRank][k][n] = rank;
            g_.CenterCount[k] = static_cast<i16>(n);
        }
    }

    // Puts a card back on the stock top with its rank; id 0 is dropped, so an empty Take followed
    // by PutBack changes nothing.
    void PutBack(i16 id) {
        if (id == 0) return;
        ++g_.StockCount;
        g_.Deck[kId][g_.StockCount] = id;
        g_.Deck[kRank][g_.StockCount] = RankOf(id);
    }

    // A hold pile, bottom first: a descending run now and then, else cards as they come.
    std::vector<i16> HoldPile(int maxCards) {
        std::vector<i16> ids;
        // 0 to maxCards cards. One pile in three tries a run down from a start rank of 1 to 12.
        // Once want falls below 1, the remaining cards are kings one time in six, otherwise the
        // top of the stock.
        int n = R(maxCards + 1);
        bool run = R(3) == 0;
        i16 start = static_cast<i16>(1 + R(12));
        for (int i = 0; i < n; ++i) {
            i16 want = static_cast<i16>(start - i);
            i16 id = run && want >= 1 ? TakeRank(want) : (R(6) == 0 ? TakeRank(kKing) : Take());
            // An empty stock ends the pile early.
            if (id == 0) break;
            ids.push_back(id);
        }
        return ids;
    }

    // 1 to 20 side cards, with the top at index count and, when asked, forced to a king. The top
    // is mirrored into the side slot of the hand cards, and every hand slot is then filled from
    // the stock.
    void DealSide(SidePile& side, i16& count, PorC& cards, bool wildTop) {
        count = static_cast<i16>(1 + R(20));
        for (int i = 1; i <= count; ++i) {
            i16 id = i == count && wildTop ? TakeRank(kKing) : Take();
            side[kId][i] = id;
            side[kRank][i] = RankOf(id);
        }
        cards[kId][kSideSlot] = side[kId][count];
        cards[kRank][kSideSlot] = side[kRank][count];
        for (int s = kFirstHandSlot; s <= kLastHandSlot; ++s) {
            cards[kId][s] = Take();
            cards[kRank][s] = RankOf(cards[kId][s]);
        }
    }

    // Human hold pile p keeps all but its top card in HumanHold, and the top goes into HumanCards
    // slot 6+p. For example, 3 cards give count 2, ids[0] and ids[1] in the pile, and ids[2] in
    // the slot. An empty pile leaves count 0 and id 0.
    void DealHuman() {
        DealSide(g_.HumanSide, g_.HumanSideCount, g_.HumanCards, R(8) == 0);
        for (int p = 1; p <= 4; ++p) {
            std::vector<i16> ids = HoldPile(7);
            g_.HumanHoldCount[p] = static_cast<i16>(ids.empty() ? 0 : ids.size() - 1);
            for (size_t i = 0; i + 1 < ids.size(); ++i) {
                g_.HumanHold[kId][p][i + 1] = ids[i];
                g_.HumanHold[kRank][p][i + 1] = RankOf(ids[i]);
            }
            g_.HumanCards[kId][6 + p] = ids.empty() ? i16{0} : ids.back();
            g_.HumanCards[kRank][6 + p] = RankOf(g_.HumanCards[kId][6 + p]);
        }
    }

    // Unlike the human's, an opponent's Hold keeps the whole pile including its top, which is also
    // copied to slot 6+p. HoldPileInfo[p] holds the card count in [1] and, in [2], a pattern that
    // PatternOf rebuilds after each added card.
    void DealOpponent(OpponentRecord& r) {
        r.Level = static_cast<i16>(R(3));
        DealSide(r.Side, r.SideCount, r.Cards, R(4) == 0);
        for (int p = 1; p <= 4; ++p) {
            std::vector<i16> ids = HoldPile(9);
            std::vector<i16> ranks;
            for (size_t i = 0; i < ids.size(); ++i) {
                r.Hold[kId][p][i + 1] = ids[i];
                r.Hold[kRank][p][i + 1] = RankOf(ids[i]);
                ranks.push_back(RankOf(ids[i]));
                r.HoldPileInfo[p][2] = computer_test::PatternOf(ranks, r.HoldPileInfo[p][2]);
            }
            r.HoldPileInfo[p][1] = static_cast<i16>(ids.size());
            r.Cards[kId][6 + p] = ids.empty() ? i16{0} : ids.back();
            r.Cards[kRank][6 + p] = RankOf(r.Cards[kId][6 + p]);
        }
    }

    // The seat on turn has played some of its hand already this turn.
    void ShortenHand(i16 keep) {
        // Clears the slots from kFirstHandSlot+keep upward, putting each card back in the stock so
        // the deal loses no card.
        for (int s = kFirstHandSlot + keep; s <= kLastHandSlot; ++s) {
            PutBack(g_.CurCards[kId][s]);
            g_.CurCards[kId][s] = g_.CurCards[kRank][s] = 0;
        }
        g_.HandCount = keep;
    }

    Game& g_;
    VbRandom rng_;
};

// A copy of a position with its own services and computer player.
struct Copy {
    // Members are built in declaration order and that order is needed: h takes g, e takes g and
    // h's services, and cp takes e. Each Copy therefore tries a decision without touching the base
    // position or another try.
    Copy(const Game& from, const ComputerState& st) : g(from) {
        h.log.enabled = false;
        cp.st = st;
    }
    Game g;
    HeadlessServices h{g};
    Engine e{g, h.services};
    ComputerPlayer cp{e};
};

std::string Where(std::uint32_t seed, i16 level, const std::string& what) {
    return "seed " + std::to_string(seed) + " level " + std::to_string(level) + ": " + what;
}

// Plays the accepted plan of PileSel and says what stopped it when it stopped early.
std::string PlayAccepted(Copy& c) {
    // PileSel names the center and PlanState[center][1] the plan length; either one out of range
    // is reported as the fault.
    const int center = c.g.PileSel;
    if (center < 1 || center > c.g.NumCenters)
        return "accepted plan on center " + std::to_string(center);
    const int n = c.cp.st.PlanState[center][1];
    if (n < 1 || n > kMaxPlanSteps) return "accepted plan of " + std::to_string(n) + " steps";
    // Conservation is checked first. Then StepSlot tells where play stopped, and stopping past
    // step n or after a refill counts as a finished plan.
    c.cp.Comp_Play();
    std::string fault = CheckConservation(c.g);
    if (!fault.empty()) return fault;
    const i16 at = c.cp.st.StepSlot;
    if (at > n || c.cp.st.Refilled) return "";
    // Stopping on a side-slot step is accepted only when the side card is a king that may be
    // played; NoWildAce forbids that on an empty center.
    if (c.cp.st.PlanSlot[center][at] == kSideSlot) {
        bool usable = !(c.g.NoWildAce && c.g.CenterCount[center] == 0);
        if (c.g.CurCards[kRank][kSideSlot] == kKing && usable) return "";
        return "the payoff card in the plan cannot be played";
    }
    return "step " + std::to_string(at) + " of " + std::to_string(n) + " (slot " +
           std::to_string(c.cp.st.PlanSlot[center][at]) + ") does not fit";
}

// Each decision runs on a fresh Copy of the state that Ck_Player and Find_PayoffCenter left. The
// ASSERTs end the position early, because the later calls rely on those ranges.
void CheckPosition(std::uint32_t seed, i16 level, const Game& dealt, int& accepted) {
    Copy base(dealt, ComputerState{});
    Game& g = base.g;
    ComputerPlayer& cp = base.cp;
    g.CompLevel = level;
    cp.Ck_Player();
    ASSERT_GE(cp.st.EmptyCenter, 0);
    ASSERT_LE(cp.st.EmptyCenter, g.NumCenters);
    ASSERT_GE(g.HumanCenter, 0);
    ASSERT_LE(g.HumanCenter, g.NumCenters);
    cp.Find_PayoffCenter();
    ASSERT_GE(cp.st.PayoffCenter, 1);
    ASSERT_LE(cp.st.PayoffCenter, g.NumCenters);
    cp.st.WildPayoff = VbBool(g.CurCards[kRank][kSideSlot] == kKing);

    if (cp.st.WildPayoff) {
        Copy wild(g, cp.st);
        wild.cp.Find_BlockCenter();
        wild.cp.Move_Wild();
        EXPECT_GE(wild.g.PileSel, 1) << Where(seed, level, "wild center");
        EXPECT_LE(wild.g.PileSel, g.NumCenters) << Where(seed, level, "wild center");
        EXPECT_EQ(CheckConservation(wild.g), "") << Where(seed, level, "after the wild plan");
    }

    // Asks Move_Comp for a plan on every center. A refusal must leave PileSel at NumCenters, and
    // an accepted plan must play through.
    for (i16 target = 1; target <= g.NumCenters; ++target) {
        Copy plan(g, cp.st);
        plan.g.PileSel = target;
        plan.cp.st.MatchSlot = target;
        plan.cp.st.WildSlot = 2;
        plan.cp.st.TrimPhase = 0;
        plan.cp.Move_Comp();
        if (plan.cp.st.PlayFlag != 1) {
            EXPECT_EQ(plan.g.PileSel, g.NumCenters) << Where(seed, level, "no plan");
            continue;
        }
        ++accepted;
        EXPECT_EQ(PlayAccepted(plan), "")
            << Where(seed, level, "plan for " + std::to_string(target));
    }

    // The discard phase. A plan-mode-1 play or plan mode 2 after Comp_BeforeDrop is played by
    // Move_Plan. Otherwise, unless NoReplan is set, one more plan toward HumanCenter is tried.
    // Either way the discard itself then runs on drop with PlayFlag cleared.
    Copy drop(g, cp.st);
    drop.cp.Comp_BeforeDrop();
    // A snapshot, so the branch copies start from the state Comp_BeforeDrop left rather than one
    // changed later.
    ComputerState afterBefore = drop.cp.st;
    if ((drop.cp.st.PlayFlag == 1 && drop.cp.st.PlanMode == 1) || drop.cp.st.PlanMode == 2) {
        Copy forced(drop.g, afterBefore);
        forced.cp.Move_Plan();
        EXPECT_EQ(PlayAccepted(forced), "") << Where(seed, level, "forced card");
    } else if (drop.cp.st.NoReplan == 0) {
        Copy again(drop.g, afterBefore);
        again.g.PileSel = again.g.HumanCenter;
        again.cp.Move_Comp();
        if (again.cp.st.PlayFlag == 1) {
            EXPECT_EQ(PlayAccepted(again), "") << Where(seed, level, "plan before the discard");
        }
    }
    drop.cp.st.PlayFlag = 0;
    drop.cp.Comp_Drop();
    const i16 slot = drop.g.PileSel;
    // The discard must come from slot 2 to HandCount+1 and go to hold pile 1 to 4.
    EXPECT_GE(slot, 2) << Where(seed, level, "discard slot");
    EXPECT_LE(slot, drop.g.HandCount + 1) << Where(seed, level, "discard slot");
    EXPECT_GE(drop.cp.st.DropPile, 1) << Where(seed, level, "discard pile");
    EXPECT_LE(drop.cp.st.DropPile, 4) << Where(seed, level, "discard pile");
}

}  // namespace

// 1500 seeds times three levels. A failed ASSERT returns only from CheckPosition, so
// HasFatalFailure is what stops the whole run.
TEST(ComputerDecisions, HoldOnManyDealtPositions) {
    int accepted = 0;
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        computer_test::Table t;
        Dealer dealer(t.g, seed);
        dealer.Deal();
        ASSERT_EQ(CheckConservation(t.g), "") << "seed " << seed;
        for (i16 level = 0; level <= 2; ++level) {
            CheckPosition(seed, level, t.g, accepted);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(accepted, 1500);  // the run exercises the planner, not only its refusals
}
