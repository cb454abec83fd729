/*
 * Carries card plays between the machines of an Internet game. On the mover's machine,
 * Move_Transmit and Move_Transmit_Done send a "PC" line and then "WT" or "OK". Each time they wait
 * until every machine has answered with the same code, and the chat's send button stays disabled
 * meanwhile. On the other machines, Opponent loops over the mover's plays: it waits for each "PC",
 * lets a host with three or four players pass it on first, answers, and replays the play through
 * the engine and the computer player. It then does the same for the closing "WT". Every wait goes
 * through WaitUntil, and a false result ends the handling at once.
 */
#include "net/net_turns.h"

#include "engine/engine.h"
#include "engine/net_wait.h"
#include "net/wire_format.h"
#include "platform/scoped_flag.h"

namespace {

constexpr const char* kWaitNotice = " W A I T ";
// A move's destination 12-16 is hand slot to - 10: a card moved within the hand.
constexpr int kHandMoveBase = 10;
// The source a replay gives when no card goes to a center (a move within the hand).
constexpr i16 kNoCenterPlay = 11;

}  // namespace

bool NetTurns::WaitUntil(const std::function<bool()>& done) {
    return WaitNetUntil(g, &links_, done);
}

void NetTurns::ShowWaiting(bool waiting) {
    if (sv.board) sv.board->SetMessage(0, waiting ? kWaitNotice : "");
    enableChatSend(!waiting);
}

// --- The mover's machine -----------------------------------------------------------------------

bool NetTurns::Exchange(const std::string& line, i16 netCode) {
    // A host sends to every remote. A remote sends only on link 0, to the host, which passes the
    // line on when there are more than two players.
    if (g.IsHost == 1)
        links_.SendNetAll(0, line);
    else
        links_.SendNet(0, line);
    // The sender counts as the first answer: with three players, two answers bring NetAnswers up
    // to NumPlayers.
    g.NetAnswers = 1;
    return WaitUntil(
        [this, netCode] { return g.NetCode == netCode && g.NetAnswers >= g.NumPlayers; });
}

bool NetTurns::Move_Transmit_PlayCard(int from, int to) {
    ShowWaiting(true);
    return Exchange(net::MoveLine(from, to), net::PC);
}

void NetTurns::Move_Transmit(int from, int to) {
    if (g.NetConnected == 0) return;
    // "WT" is sent only when every machine has taken the play; a failed PC exchange skips it.
    if (Move_Transmit_PlayCard(from, to)) Exchange("WT", net::WT);
    // Whatever ended the exchange, the player is not left looking at a wait that is over.
    ShowWaiting(false);
}

void NetTurns::Move_Transmit_Done(int from, int to) {
    if (g.NetConnected == 0) return;
    if (Move_Transmit_PlayCard(from, to)) Exchange("OK", net::OK);
    ShowWaiting(false);
}

// --- Every other machine -----------------------------------------------------------------------

bool NetTurns::Relay(const std::string& line) {
    // Only a host with three or four players relays. In every other case the line has no other
    // machine to go to.
    if (!Relaying()) return true;
    g.NetAnswers = 1;
    links_.SendNetAll(g.CompLevel, line);
    // The host counts itself and the mover sends no answer, so with four players the two other
    // remotes take NetAnswers from 1 to 3, which is NumPlayers - 1.
    return WaitUntil([this] { return g.NetAnswers >= g.NumPlayers - 1; });
}

void NetTurns::Answer(const char* code) {
    // A host answers on the link given by CompLevel, the same one Relay passes; a remote answers
    // the host on link 0.
    links_.SendNet(g.IsHost == 1 ? g.CompLevel : 0, code);
}

bool NetTurns::WaitForMove() {
    // AwaitingMoveOf names the awaited player while the wait lasts. The wait also ends when the
    // turn has come round to the local player (Pturn 1).
    ScopedFlag<i16> awaiting(g.AwaitingMoveOf, g.Pturn, 0);
    return WaitUntil([this] { return g.NetCode == net::PC || g.Pturn == 1; });
}

bool NetTurns::RefillHand(PileRow row) {
    // HandCount is counted afresh before and after the deal, so neither the deal nor what follows
    // works from an old count.
    g.HandCount = CountHand(g.CurCards);
    Engine(g, sv).Deal_Players(row, g.CurCards);
    g.HandCount = CountHand(g.CurCards);
    // AbortTurn 1 ends the replay; AbortTurn 2 is cleared and the turn goes on.
    if (g.AbortTurn == 1) return false;
    if (g.AbortTurn == 2) g.AbortTurn = 0;
    return !NetTurnBroken(g);
}

void NetTurns::Opponent() {
    if (g.Pturn < 2 || g.Pturn > g.NumPlayers || NetTurnBroken(g)) return;
    // A command chosen during a card's glide or a wait may give another game: this replay then
    // goes no further, and the new game's turn is replayed from its own start.
    const NetTableWatch table(g);
    const PileRow row = RowOfPlayer(g.Pturn);
    // NewDeal is set when a saved game resumes on this turn. The saved hand must stay as it was,
    // so the flag is only cleared and the hand counted.
    if (g.NewDeal == 0) {
        if (!RefillHand(row) || table.Gone()) return;
    } else {
        g.NewDeal = 0;
        g.HandCount = CountHand(g.CurCards);
    }
    if (sv.board) sv.board->EnableHumanPiles(true, kFirstHoldSlot, kLastHoldSlot);
    for (;;) {
        if (!WaitForMove()) return;
        // The turn has passed to the local player, so this replay is over.
        if (g.Pturn == 1) return;
        i16 from = g.MoveFrom;
        i16 to = g.MoveTo;
        // The other remotes get the play before the mover is answered, so the mover's exchange
        // ends only once every machine has it.
        if (!Relay(net::MoveLine(from, to))) return;
        Answer("PC");
        // Destinations above kHandMoveBase sort within the hand, and from becomes kNoCenterPlay so
        // that no refill follows. Destinations above the centers are the discard, which ends the
        // turn; any other goes to a center.
        if (to > kHandMoveBase) {
            Engine(g, sv).Hand_Sort(g.CurCards, row, from, static_cast<i16>(to - kHandMoveBase));
            from = kNoCenterPlay;
        } else if (to > g.NumCenters) {
            return Discard(row, from, static_cast<i16>(to - kLastHandSlot));
        } else {
            g.PileSel = to;
            // False means the side pile was just emptied, so WinningPlay finishes the play and the
            // game.
            if (!PlayToCenter(row, from)) return WinningPlay(row, from, table);
        }
        if (table.Gone()) return;
        replayed();
        if (!WaitUntil([this] { return g.NetCode == net::WT; })) return;
        if (!Relay("WT")) return;
        Answer("WT");
        // Only a hand emptied by a play to a center is refilled before the next play.
        if (from != kNoCenterPlay && CountHand(g.CurCards) == 0 &&
            (!RefillHand(row) || table.Gone()))
            return;
    }
}

bool NetTurns::PlayToCenter(PileRow row, i16 slot) {
    const i16 pile = g.PileSel;
    // The card is noted before its slot is cleared, since its id and rank are read from CurCards.
    g.MoveCard = {g.CurCards[kId][slot], g.CurCards[kRank][slot]};
    const bool wild = g.MoveCard[kRank] == kKing;
    computer_.st.WildPlayed = wild ? kKing : 0;
    computer_.st.DropPile = slot;
    // A side card: the top is cleared, the count is lowered, and the next side card, if any, is
    // shown in the side slot. A King played from the side counts toward CurWildSide, and
    // WildPlayed is reset.
    if (slot == kSideSlot) {
        for (int r : {kId, kRank}) g.CurSide[r][g.CurSideCount] = 0;
        --g.CurSideCount;
        if (wild) {
            if (g.SoundMode == 0 && sv.sounds && !g.CompSounds[1].empty())
                sv.sounds->PlaySound(g.CompSounds[1], false);
            ++g.CurWildSide;
            if (sv.status) sv.status->WildUpdate();
            computer_.st.WildPlayed = 0;
        }
        if (g.CurSideCount > 0) ++g.CurSideShape;
        for (int r : {kId, kRank}) g.CurCards[r][kSideSlot] = g.CurSide[r][g.CurSideCount];
        // With no side card left, this returns before Comp_Flip; WinningPlay then flips the card
        // itself.
        if (g.CurSideCount == 0) return false;
    } else if (slot >= kFirstHoldSlot) {
        computer_.LiftHoldTop(slot - kLastHandSlot);
    } else {
        // A hand card leaves its slot empty, and HandCount is counted again.
        g.CurCards[kId][slot] = g.CurCards[kRank][slot] = 0;
        g.HandCount = CountHand(g.CurCards);
    }
    computer_.Comp_Flip(row, slot, pile);
    g.PileSel = pile;
    if (g.CenterCount[pile] >= kQueen) Engine(g, sv).Add_Used();
    return true;
}

void NetTurns::WinningPlay(PileRow row, i16 slot, const NetTableWatch& table) {
    const i16 pile = g.PileSel;
    computer_.Comp_Flip(row, slot, pile);
    if (table.Gone()) return;
    g.PileSel = pile;
    replayed();
    // OK is relayed and answered before Game_End runs, so the mover's wait ends first.
    if (!WaitUntil([this] { return g.NetCode == net::OK; })) return;
    if (!Relay("OK")) return;
    Answer("OK");
    Engine(g, sv).Game_End();
}

void NetTurns::Discard(PileRow row, i16 handSlot, i16 pile) {
    g.PileSel = handSlot;
    computer_.st.DropPile = pile;
    computer_.RecordDiscard();
    replayed();
    // DropPile at 0 after RecordDiscard means the discard was not made here.
    if (computer_.st.DropPile == 0) {
        // The dispatcher refuses a discard onto a full pile; should one still get here, the
        // game cannot go on the same on every machine.
        g.NetCode = net::GO;
        return;
    }
    // The replayed turn ends through Move_End_Turn with the discard's row.
    computer_.Move_End_Turn(row);
}
