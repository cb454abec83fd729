// The card row's test key that cuts the opponent's side pile to two cards, in the whole program
// after a deal: the cut lasts through the opponent's turn, and the automatic save made at the
// player's next turn reads back whole, as the next start reads it.
#include <gtest/gtest.h>

#include "engine/conservation.h"
#include "engine/opp_swap.h"
#include "platform/record_file.h"
#include "records/save_slot_checks.h"
#include "shared/record_io.h"
#include "tests/qt/dealt_program.h"

namespace {

// The latest automatic save (record 14 of Data/backup.sav) as the program reads it.
GameStateRecord LatestAutoSave(const Game& g) {
    GameStateRecord rec;
    EXPECT_TRUE(
        ReadRecord(RecordFile(g.AppFolder + "/Data/backup.sav", GameStateRecord::kSize), 14, rec));
    return rec;
}

}  // namespace

// A restart of the turn (Backspace) leaves the opponent's cards loaded for play on the player's
// turn; the key cuts them there, and the opponent's turn must go on from the cut pile rather
// than from the seat's record of before it, which still held the cards now in the used pile.
TEST_F(DealtProgram, TheOpponentsSidePileCutAfterARestartStaysCutThroughItsTurn) {
    Key(Qt::Key_Backspace);
    ASSERT_TRUE(WaitFor([&] { return PlayersTurn(); }));
    const int side = CurrentOpp(G(), 1).SideCount, used = G().UsedCount;
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_EQ(CurrentOpp(G(), 1).SideCount, 2);
    ASSERT_EQ(G().UsedCount, used + side - 2);

    // The discard ends the turn; at this speed the opponent's turn is over by the time the drop
    // has been handled.
    int hand = kFirstHandSlot;
    while (G().HumanCards[kRank][hand] == 0) ++hand;
    const i16 discard = G().HumanCards[kId][hand];
    Drag(Middle("Picture7", hand), Middle("Picture7", kFirstHoldSlot));
    ASSERT_TRUE(WaitFor([&] {
        return G().HumanCards[kId][kFirstHoldSlot] == discard && (PlayersTurn() || G().Pturn == 0);
    }));

    EXPECT_EQ(CheckConservation(G()), "");
    EXPECT_LE(CurrentOpp(G(), 1).SideCount, 2);
    if (G().Pturn == 0) return;  // the opponent won with its two cards: no turn, no save
    const GameStateRecord saved = LatestAutoSave(G());
    EXPECT_EQ(SavedGameDamage(saved, true), "");
    EXPECT_LE(saved.OppSideCount[0], 2);
}
