#include "records/tutorial_window_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PlaceCase {
    std::string what;
    TutorialCover cover;  // in the table's pixels; the table stands at 10,10 on the screen
    BoxRect wanted;
};

TEST(TutorialWindowPlace, KeepsThePlayersCardsInSightAndCoversAsLittleOfTheRestAsItCan) {
    // A 100 x 100 screen, the window 30 x 30 where the script puts it, at 50,40; every box is
    // kept 4 pixels clear. A window that needs a lower size is 900 / width high.
    const std::vector<PlaceCase> cases{
        {"nothing in the way: where the script puts it", {{{0, 0, 10, 10}}, {}}, {50, 40, 30, 30}},
        // The pile (screen 50..70 x 40..60, 46..74 x 36..64 with the gap) sends the window to
        // the nearest clear place, below it.
        {"a pile under it: the nearest place clear of it",
         {{{40, 30, 20, 20}}, {}},
         {50, 64, 30, 30}},
        // Below the pile it would cover the opponent's card (screen 50..60 x 90..100): right of
        // that card and below the pile it covers nothing.
        {"the opponent's card below: clear of both",
         {{{40, 30, 20, 20}}, {{40, 80, 10, 10}}},
         {64, 64, 30, 30}},
        // The player's row fills the screen from 30 down (26 with the gap): at its own height
        // the window finds no place; 50 wide it is 18 high and stands just above the row.
        {"no room at its size: a lower, wider window", {{{-10, 20, 100, 80}}, {}}, {50, 8, 50, 18}},
    };
    for (const PlaceCase& c : cases) {
        TutorialWindowAsk ask;
        ask.screen = {0, 0, 100, 100};
        ask.tableLeft = 10;
        ask.tableTop = 10;
        ask.cover = c.cover;
        ask.width = 30;
        ask.height = 30;
        ask.preferLeft = 50;
        ask.preferTop = 40;
        const BoxRect place = PlaceTutorialWindow(ask, [](double width) { return 900 / width; });
        EXPECT_EQ(place, c.wanted) << c.what << ": " << place.left << "," << place.top << " "
                                   << place.width << "x" << place.height;
    }
}

}  // namespace
