/*
 * Turns Shift+Ctrl presses on the human's card row into test actions and carries out the two
 * side-pile shortcuts. Picture7KeyAction looks the keys up in the player's own key table first.
 * Both pile shortcuts go through SideToTwo, which moves the pile's middle cards into the used pile
 * and resets the pile's count and depth shape.
 */
#include "mainwindow/dev_keys.h"

#include "mainwindow/key_codes.h"
#include "mainwindow/key_tables.h"

namespace {

// `base` is the last depth shape of the pile's player (25, 50, 75 or 100): the band goes down to
// the one card left beneath the top, as if the cards between had been played.
void SideToTwo(Game& g, SidePile& side, i16& count, i16& shape, int base) {
    if (count <= 2) return;
    for (int i = 2; i < count; ++i) {
        if (g.UsedCount >= kMaxCards) return;
        ++g.UsedCount;
        for (int row : {kId, kRank}) {
            g.UsedPile[row][g.UsedCount] = side[row][i];
            side[row][i] = 0;
        }
    }
    // With count 5, cards 2 to 4 went to the used pile above; now card 5 moves into slot 2 and
    // slot 5 is cleared.
    for (int row : {kId, kRank}) {
        side[row][2] = side[row][count];
        if (count != 2) side[row][count] = 0;
    }
    count = 2;
    shape = static_cast<i16>(base - 1);
}

}  // namespace

DevKey Picture7KeyAction(int keyCode, bool shift, bool ctrl, bool alt) {
    if (!shift || !ctrl) return DevKey::None;
    const i16 modifiers =
        static_cast<i16>(shift_bit::Shift | shift_bit::Ctrl | (alt ? shift_bit::Alt : 0));
    if (FindKeyRow(static_cast<i16>(keyCode), modifiers)) return DevKey::None;
    if (!alt) return keyCode == 'P' ? DevKey::HumanSideToTwo : DevKey::None;
    if (keyCode == 'S') return DevKey::OppSideToTwo;
    if (keyCode == 'A') return DevKey::OwnAddress;
    if (keyCode == 'H') return DevKey::HostAddress;
    if (keyCode == 'V') return DevKey::PeerVersion;
    return DevKey::None;
}

void HumanSideToTwo(Game& g) {
    SideToTwo(g, g.HumanSide, g.HumanSideCount, g.HumanSideShape, 25);
}

void OppSideToTwo(Game& g) {
    if (g.WorkingOpp != 0) {
        // WorkingOpp 1, 2 or 3 gives a base of 50, 75 or 100.
        SideToTwo(g, g.CurSide, g.CurSideCount, g.CurSideShape, 25 * (g.WorkingOpp + 1));
        return;
    }
    OpponentRecord& r = g.Opp[1];
    SideToTwo(g, r.Side, r.SideCount, r.SideShape, 50);
}
