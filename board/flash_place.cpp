/*
 * Places the table's flash and says when it stops. FlashPosition takes its point and the control
 * it hides from the form's geometry, by player and center count. BoardStrips lists the rectangles
 * of the board to copy for each flash kind.
 */
#include "board/flash_place.h"

#include "board/card_look.h"
#include "board/table_design.h"

namespace {
constexpr double kTwip = 1.0 / table_design::kTwipsPerPixel;  // pixels
}

FlashPlace FlashPosition(const FormModel& form, int numPlayers, int numCenters) {
    FlashPlace place;
    // An unloaded control yields null, which leaves that coordinate at its default.
    const auto at = [&](const char* name, int index = -1) -> const ControlGeom* {
        return form.IsLoaded(name, index) ? &form.At(name, index) : nullptr;
    };
    const ControlGeom* center = at("imgCenter");
    const ControlGeom* remark = at("Label9", 2);
    if (numPlayers > 2) {
        place.hiddenName = "Picture7";
        place.hiddenIndex = 1;
        if (center) place.x = center->Left + center->Width;
        // Sits 220 twips, turned into pixels by kTwip, above the remark line.
        if (remark) place.y = remark->Top - 220 * kTwip;
    } else if (numCenters == 4) {
        place.x = 40 * kTwip;
        if (center) place.y = center->Top;
    } else {
        place.hiddenName = "PicCenter";
        place.hiddenIndex = 1;
        if (remark) place.y = remark->Top;
    }
    return place;
}

bool FlashInterrupted(const Game& g) {
    // A running side count stops the flash only while someone other than player 1 is on turn.
    return g.StopFlag || (g.CurSideCount != 0 && g.Pturn != 1);
}

std::vector<StripCopy> BoardStrips(int which, int displayMode, int numPlayers, int screenWidth,
                                   int topOpp, int topHuman, int boardWidth, int boardHeight) {
    if (which == 0) return {{0, 0, boardWidth, boardHeight, false}};
    if (which == 1) {
        // Example: three players on a 9600-twip screen gives the small card height even in a
        // normal display mode.
        const int h = displayMode < 2 && (numPlayers < 3 || screenWidth >= 12001)
                          ? kCardHeight
                          : kSmallCardHeight;
        // One strip for the opponents' row from x 150 and one for the human's from x 2, both of
        // the row height.
        return {{150, topOpp, boardWidth - 152, h, false},
                {2, topHuman, boardWidth - 144, h, false}};
    }
    // The copy onto the stock ends at the stock's own box, whose picture clips it: a normal card
    // copied onto the small stock ran past its frame.
    const bool large = StockIsNormalSize(displayMode, screenWidth);
    return {
        {0, 0, large ? kCardWidth : kSmallCardWidth, large ? kCardHeight : kSmallCardHeight, true}};
}
