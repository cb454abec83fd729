#pragma once
// Building tables the way the window does: a game with its counts, start-up in a saved display
// mode, then the reset before a deal.
#include <gtest/gtest.h>

#include <functional>

#include "board/table_layout.h"
#include "engine/game.h"

inline constexpr int kScreen800 = 12000;   // twips of an 800-pixel screen
inline constexpr int kScreen1024 = 15360;  // twips of a 1024-pixel screen

inline Game TableGame(int players, int centers) {
    Game g;
    g.NumPlayers = static_cast<i16>(players);
    g.NumCenters = static_cast<i16>(centers);
    g.CurSideShape = 99;
    g.Opp[1].Name = "Brivo";
    g.Opp[2].Name = "Tessik";
    g.Opp[3].Name = "Ruun";
    return g;
}

inline TableLayout FreshTable(int players, int centers, int mode, int screenTwips,
                              bool reset = true) {
    const Game g = TableGame(players, centers);
    TableLayout t(screenTwips, false);
    t.StartUp(g, mode);
    if (reset) t.Reset_Table(g);
    t.TakeRequests();
    return t;
}

// Every table on screens of 640 to 1920 pixels in every display mode, each laid out fresh and
// then re-laid for every count of players and centers: `check` reads both (a failure names the
// table).
inline void ForEveryTable(const std::function<void(const TableLayout&)>& check) {
    const std::pair<int, int> tables[] = {{2, 3}, {2, 4}, {3, 4}, {4, 4}};
    for (int screen : {9600, kScreen800, kScreen1024, 19200, 28800})
        for (int mode = 0; mode <= 3; ++mode)
            for (const auto& [players, centers] : tables)
                for (const auto& [fromPlayers, fromCenters] : tables) {
                    SCOPED_TRACE(::testing::Message()
                                 << screen << " mode " << mode << ": " << fromPlayers << "x"
                                 << fromCenters << " to " << players << "x" << centers);
                    TableLayout t = FreshTable(fromPlayers, fromCenters, mode, screen);
                    check(t);
                    const Game g = TableGame(players, centers);
                    t.Setup_Layout(g, fromPlayers, fromCenters);
                    t.Reset_Table(g);
                    check(t);
                }
}
