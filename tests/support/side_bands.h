#pragma once
// The bands of card edges beside the side piles against the piles the game holds: a side pile
// of n cards shows n - 1 edges, at most 25, and an empty one none; a pile the deal has not
// turned up yet shows none either. Read by the checks inside one program and by the copies of
// an Internet game alike. Not part of the program.
#include <algorithm>
#include <string>
#include <vector>

#include "board/table_layout.h"
#include "engine/game.h"
#include "shared/card_types.h"

namespace side_bands {

// The side pile's row of each seat (0 the local player).
constexpr const char* kRows[] = {"Picture7", "Picture1", "Picture2", "Picture3"};

inline int SideCount(const Game& g, int seat) {
    if (seat == 0) return g.HumanSideCount;
    return g.WorkingOpp == seat ? g.CurSideCount : g.Opp[seat].SideCount;
}

inline int EdgesDrawn(const TableLayout& t, int seat) {
    int edges = 0;
    for (int s = 25 * seat + 1; s <= 25 * (seat + 1); ++s)
        edges += t.Form().IsLoaded("Stack", s) && t.Ctl("Stack", s).Visible;
    return edges;
}

// Each seat whose band does not follow its pile, as a line naming `when`.
inline void Compare(const Game& g, const TableLayout& t, const std::string& when,
                    std::vector<std::string>& out) {
    for (int seat = 0; seat < g.NumPlayers; ++seat) {
        const int n = SideCount(g, seat);
        const bool shown = t.Ctl(kRows[seat], kSideSlot).Visible;
        if (!shown && n > 0) continue;
        const int want = std::clamp(n - 1, 0, 25);
        if (EdgesDrawn(t, seat) != want)
            out.push_back(when + ": seat " + std::to_string(seat + 1) + " holds " +
                          std::to_string(n) + " side cards, its band shows " +
                          std::to_string(EdgesDrawn(t, seat)) + " edges");
    }
}

}  // namespace side_bands
