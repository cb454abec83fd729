/*
 * Checks that every card of a game lies in exactly one place with its proper rank, returning an
 * empty string when it does and otherwise the first fault found. CheckConservation walks the
 * stock, the used pile, the center piles and each player's side pile, hand and hold piles, and
 * reports each card to a Census. PlayerView lets the human and each opponent be counted alike,
 * whether an opponent is read from its record or from the working copy. Census::Finish then names
 * any card id that was never reported.
 */
#include "engine/conservation.h"

#include <vector>

#include "engine/cards.h"

namespace {

// A number after a word, a blank between them whatever its sign: "count -3", not "count-3".
std::string Spaced(int n) {
    return " " + std::to_string(n);
}

class Census {
  public:
    // seen_ is indexed by card id, so its size is numCards + 1 and index 0 stays unused.
    explicit Census(int numCards)
        : seen_(static_cast<size_t>(numCards) + 1, 0), numCards_(numCards) {}

    // `where` names the place for the message; it is built only when something is wrong, since
    // self-play runs the check after every step.
    template <typename Where>
    void Add(i16 id, i16 rank, Where where) {
        // Only the first fault is kept; once one is recorded, every later Add does nothing.
        if (!error_.empty()) return;
        if (id < 1 || id > numCards_) {
            error_ = Name(where) + ": card id" + Spaced(id) + " out of range";
        } else if (rank != RankOf(id)) {
            error_ = Name(where) + ": card" + Spaced(id) + " has rank" + Spaced(rank);
        } else if (++seen_[static_cast<size_t>(id)] > 1) {
            error_ = Name(where) + ": card" + Spaced(id) + " is in two places";
        }
    }

    void Fail(const std::string& what) {
        if (error_.empty()) error_ = what;
    }

    std::string Finish() {
        // With 104 cards, ids 1 to 104 are checked, and the loop stops at the first one never
        // seen.
        for (int id = 1; error_.empty() && id <= numCards_; ++id)
            if (seen_[static_cast<size_t>(id)] == 0) error_ = "card" + Spaced(id) + " is lost";
        return error_;
    }

  private:
    // A plain string is used as given, while a lambda is called only here, so its text is built
    // only when a fault is reported.
    static std::string Name(const char* where) { return where; }
    template <typename F>
    static std::string Name(F where) {
        return where();
    }
    std::vector<int> seen_;
    int numCards_;
    std::string error_;
};

struct PlayerView {
    std::string name;
    const PorC& cards;
    const SidePile& side;
    i16 sideCount;
    const HoldPiles& hold;
    i16 holdCount[5];
    bool topInHold;  // a computer seat keeps its hold top at position count as well
};

void CheckSlotMatches(Census& c, const PlayerView& v, int slot, i16 id, const std::string& what) {
    if (v.cards[kId][slot] != id) c.Fail(v.name + ": " + what + " is not in slot" + Spaced(slot));
}

void CountPlayer(Census& c, const PlayerView& v) {
    // Fail returns nothing, so this return just stops counting this player once its count is out
    // of range.
    if (v.sideCount < 0 || v.sideCount > kMaxSidePile) return c.Fail(v.name + ": side count");
    for (int i = 1; i <= v.sideCount; ++i)
        c.Add(v.side[kId][i], v.side[kRank][i], [&] { return v.name + " side " + Spaced(i); });
    // The side slot must show the last side card, or 0 when the side pile is empty.
    CheckSlotMatches(c, v, kSideSlot, v.sideCount ? v.side[kId][v.sideCount] : 0, "side top");
    for (int s = kFirstHandSlot; s <= kLastHandSlot; ++s)
        if (v.cards[kId][s] != 0)
            c.Add(v.cards[kId][s], v.cards[kRank][s], [&] { return v.name + " hand"; });
    for (int p = 1; p <= 4; ++p) {
        int n = v.holdCount[p];
        if (n < 0 || n > kHoldCapacity) return c.Fail(v.name + ": hold count of pile" + Spaced(p));
        for (int i = 1; i <= n; ++i)
            c.Add(v.hold[kId][p][i], v.hold[kRank][p][i],
                  [&] { return v.name + " hold" + Spaced(p); });
        // Hold tops sit in slots 7 to 10; a computer seat's top is also the pile's last card, so
        // it must only match, while the human's top is a card of its own and is counted here.
        if (v.topInHold) {
            CheckSlotMatches(c, v, 6 + p, n ? v.hold[kId][p][n] : 0, "hold top");
        } else if (v.cards[kId][6 + p] != 0) {
            c.Add(v.cards[kId][6 + p], v.cards[kRank][6 + p], [&] { return v.name + " hold top"; });
        } else if (n != 0) {
            c.Fail(v.name + ": hold pile" + Spaced(p) + " has cards under an empty top");
        }
    }
}

PlayerView HumanView(const Game& g) {
    PlayerView v{"player 1", g.HumanCards, g.HumanSide, g.HumanSideCount, g.HumanHold, {}, false};
    for (int p = 1; p <= 4; ++p) v.holdCount[p] = g.HumanHoldCount[p];
    return v;
}

PlayerView OpponentView(const Game& g, int k) {
    const std::string name = "player" + Spaced(k + 1);
    // The opponent on turn is read from the working copy, since its record may still hold the
    // position from before its turn.
    if (g.WorkingOpp == k) {
        PlayerView v{name, g.CurCards, g.CurSide, g.CurSideCount, g.HoldCards, {}, true};
        for (int p = 1; p <= 4; ++p) v.holdCount[p] = g.HoldPileInfo[p][1];
        return v;
    }
    const OpponentRecord& r = g.Opp[k];
    PlayerView v{name, r.Cards, r.Side, r.SideCount, r.Hold, {}, true};
    for (int p = 1; p <= 4; ++p) v.holdCount[p] = r.HoldPileInfo[p][1];
    return v;
}

// The last side card of a game may finish a center pile, which then stays on the table.
bool GameIsWon(const Game& g) {
    if (g.HumanSideCount == 0) return true;
    for (int k = 1; k < g.NumPlayers; ++k)
        if ((g.WorkingOpp == k ? g.CurSideCount : g.Opp[k].SideCount) == 0) return true;
    return false;
}

void CountCenters(Census& c, const Game& g) {
    if (g.NumCenters < 3 || g.NumCenters > kMaxCenters) return c.Fail("NumCenters");
    // A center normally holds at most 11 cards, but once a side pile is empty a twelfth may
    // remain, for example a pile finished by the last side card.
    const int most = GameIsWon(g) ? 12 : 11;
    for (int k = 1; k <= g.NumCenters; ++k) {
        int n = g.CenterCount[k];
        if (n < 0 || n > most) return c.Fail("center" + Spaced(k) + " count" + Spaced(n));
        for (int i = 1; i <= n; ++i) {
            i16 rank = g.Center[kRank][k][i];
            // Position i must hold rank i unless the card is a wild King.
            if (rank != i && rank != kKing) c.Fail("center" + Spaced(k) + " out of sequence");
            c.Add(g.Center[kId][k][i], rank, [&] { return "center" + Spaced(k); });
        }
    }
}

}  // namespace

std::string CheckConservation(const Game& g) {
    if (g.NumPlayers < 2 || g.NumPlayers > kMaxPlayers) return "NumPlayers" + Spaced(g.NumPlayers);
    // Each player brings one deck, so three players must have 156 cards.
    if (g.NumCards != 52 * g.NumPlayers) return "NumCards" + Spaced(g.NumCards);
    if (g.NumPlayers > 2 && g.NumCenters != 4) return "more than two players need four centers";
    // The counts of the stock and the used pile are checked before their cards are read, so an
    // index never runs past the deck.
    Census c(g.NumCards);
    if (g.StockCount < 0 || g.StockCount > g.NumCards) return "StockCount" + Spaced(g.StockCount);
    for (int i = 1; i <= g.StockCount; ++i) c.Add(g.Deck[kId][i], g.Deck[kRank][i], "stock");
    if (g.UsedCount < 0 || g.UsedCount > g.NumCards) return "UsedCount" + Spaced(g.UsedCount);
    for (int i = 1; i <= g.UsedCount; ++i) c.Add(g.UsedPile[kId][i], g.UsedPile[kRank][i], "used");
    CountCenters(c, g);
    CountPlayer(c, HumanView(g));
    for (int k = 1; k < g.NumPlayers; ++k) CountPlayer(c, OpponentView(g, k));
    return c.Finish();
}
