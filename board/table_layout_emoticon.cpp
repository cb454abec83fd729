// The emoticon of the player's letter keys and of a peer's chat line. It stands in the table's
// designed place where that place lies on nothing: on a two-player table right of the menu
// picture, just above the remark (level with the centers on a wide table with three); with three
// and four players left of the remark's place over the player's hold frame. Where something lies
// there (the notice line beside the centers of three and four players), it stands beside the
// player's row, right of the last hold pile and level with its top, and where the stock stands
// there, right of the stock's frame.
#include <array>
#include <string_view>

#include "board/clear_box.h"
#include "board/table_layout.h"

namespace {
struct Spot {
    double left, top;
};
}  // namespace

bool TableLayout::EmoticonFits(const BoxRect& box, bool captions) const {
    if (box.left < 0 || box.top < 0 || box.Right() > form_.Width ||
        box.Bottom() > form_.Height - Ctl("StatusBar1").Height)
        return false;
    for (const auto& [key, c] : form_.Controls) {
        const bool caption = key == "lblRules" || key == "lblLevel";
        if (key == "imgIcon" || !(caption ? captions : CaptionsKeepClearOf(key, c))) continue;
        if (box.Overlaps({c.Left, c.Top, c.Width, c.Height})) return false;
    }
    return true;
}

void TableLayout::PlaceEmoticon() {
    ControlGeom& icon = Ctl("imgIcon");
    const ControlGeom& menu = Ctl("imgMenu");
    const double besideMenu = menu.Left + menu.Width;
    Spot designed{};
    if (NumCenters == 4 && NumPlayers > 2)
        designed = {Ctl("Label3", 0).Left - icon.Width, kRemarkTopBesideCenters};
    else if (NumCenters == 4)
        designed = {besideMenu, Ctl("PicCenter", 1).Top - kRemarkAboveCenters - icon.Height};
    else if (Wide())
        designed = {besideMenu, Ctl("PicCenter", 1).Top};
    else
        designed = {besideMenu, Ctl("Label9", 4).Top + kRemarkUnderName - icon.Height};
    const ControlGeom& hold = Ctl("Picture7", 10);
    const ControlGeom& frame = Ctl("Label1");
    const std::array<Spot, 3> spots{designed, Spot{hold.Left + hold.Width + 12, hold.Top},
                                    Spot{frame.Left + frame.Width + 6, hold.Top}};
    // Clear of the captions where it can be, else where they have to make room for it.
    for (bool captions : {true, false})
        for (const Spot& s : spots)
            if (EmoticonFits({s.left, s.top, icon.Width, icon.Height}, captions)) {
                icon.Left = s.left;
                icon.Top = s.top;
                return;
            }
    // No clear place (a window made smaller than the table): beside the player's row.
    icon.Left = spots[1].left;
    icon.Top = spots[1].top;
}
