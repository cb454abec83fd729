#pragma once
// Where the tutorial window stands on the screen. It stands where the script puts it (centred at
// first, against the screen's right edge from the third step) when it covers none of the table's
// cards there. Else it takes the nearest place that covers none of the cards the player plays
// from and to, and as few of the others as it can; on a screen too small for that at the
// window's size, a wider and lower window that still holds its tallest text.
#include <functional>
#include <vector>

#include "board/clear_box.h"
#include "board/table_layout.h"

// What the window leaves in sight, in the table's pixels.
struct TutorialCover {
    // The player's own piles, the center piles and their frame, the pointers.
    std::vector<BoxRect> keepClear;
    // The opponent's cards, the avatar, the names and the message lines.
    std::vector<BoxRect> ratherClear;
};
TutorialCover TutorialCoverOf(const TableLayout& t);

struct TutorialWindowAsk {
    BoxRect screen;                      // the screen's area for windows
    double tableLeft = 0, tableTop = 0;  // the table's top-left corner on the screen
    TutorialCover cover;
    double width = 0, height = 0;          // the window's design size, its frame included
    double preferLeft = 0, preferTop = 0;  // where the script puts it
};

// The window's frame on the screen. `heightFor` gives the frame height a window of the given
// width needs for its tallest text; it is asked only where the design size finds no place.
BoxRect PlaceTutorialWindow(const TutorialWindowAsk& ask,
                            const std::function<double(double width)>& heightFor);
