// The depth shapes behind the side piles, one group of 25 per player, and the card back that
// lies on the human's band.
#include <algorithm>

#include "board/table_design.h"
#include "board/table_layout.h"

void TableLayout::InitSideStack() {
    ControlGeom& tmpl = Ctl("Stack", 0);
    SizeBox(tmpl);
    // Players 3 and 4 get theirs with their pile boxes.
    for (int s = 50; s >= 1; --s) form_.Load("Stack", s, tmpl);
}

void TableLayout::PlaceSideStack(int Base, std::string_view row) {
    const ControlGeom& side = Ctl(row, 1);
    Ctl("Stack", Base).Left = side.Left - 3;
    Ctl("Stack", Base).Top = side.Top;
    for (int i = Base; i >= Base - 23; --i) {
        Ctl("Stack", i - 1).Left = Ctl("Stack", i).Left - 2.25;
        Ctl("Stack", i - 1).Top = Ctl("Stack", i).Top;
    }
    // An opponent's name stands at the left end of the band.
    if (Base > 25) Ctl("Label9", Base / 25 + 2).Left = Ctl("Stack", Base - 24).Left;
}

// The depth index of opponent k: the working copy while that opponent is loaded there.
static i16 OppSideShape(const Game& g, int k) {
    return g.WorkingOpp == k ? g.CurSideShape : g.Opp[k].SideShape;
}

void TableLayout::ShowSideStack(const Game& g, bool Flag) {
    sideBandsShown_ = Flag;
    FollowSideStack(g);
}

// An index from a bad side-pile size is held inside its group, so it never reaches into another
// player's band.
std::vector<BoxRect> TableLayout::FollowSideStack(const Game& g) {
    // 99 before the first deal; the fourth seat's index is 99 too once its pile is down to two
    // cards, so only a table whose piles are all empty is taken for one not dealt yet.
    bool noDeal = g.CurSideShape == 99 && g.HumanSideCount == 0 && g.CurSideCount == 0;
    for (int k = 1; k < kMaxPlayers; ++k) noDeal = noDeal && g.Opp[k].SideCount == 0;
    const bool shown = sideBandsShown_ && !noDeal;
    const int index[] = {g.HumanSideShape, OppSideShape(g, 1), OppSideShape(g, 2),
                         OppSideShape(g, 3)};
    std::vector<BoxRect> changed;
    for (int player = 0; player < kMaxPlayers; ++player) {
        const int base = 25 * (player + 1);
        const int first = std::clamp(index[player], base - 25, base) + 1;
        for (int s = base - 24; s <= base; ++s) {
            if (!form_.IsLoaded("Stack", s)) continue;
            ControlGeom& shape = Ctl("Stack", s);
            const bool visible = shown && s >= first;
            if (shape.Visible == visible) continue;
            shape.Visible = visible;
            changed.push_back({shape.Left, shape.Top, shape.Width, shape.Height});
        }
    }
    return changed;
}

void TableLayout::SizeSideStack(int First, int Last) {
    for (int s = First; s <= Last; ++s)
        if (form_.IsLoaded("Stack", s)) SizeBox(Ctl("Stack", s));
}

void TableLayout::PlaceHoldImage() {
    ControlGeom& hold = Ctl("ImgHold");
    hold.Left = Ctl("Stack", 25).Left;
    hold.Top = Ctl("Stack", 25).Top;
    SizeBox(hold);
    SetHoldPicture();
}

void TableLayout::SetHoldPicture() {
    Ctl("ImgHold").Picture = DisplayMode < 2 ? table_design::kNormalBack : table_design::kSmallBack;
}

void TableLayout::ShowHoldImage(const Game& g) {
    Ctl("ImgHold").Visible = g.HumanSideCount >= 2;
}
