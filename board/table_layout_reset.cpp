// The table's look for a new deal: empty piles, hidden depth bands and markers. The counters
// and pile arrays of the same reset belong to the game's state and are reset there.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/avatar_fit.h"
#include "board/table_design.h"
#include "board/table_layout.h"

void TableLayout::Reset_Table(const Game& g) {
    const bool undo = g.UndoMove != VbFalse;
    Show_CenterPiles();
    requests_.WildUpdate = true;
    for (const char* name : {"ImgTurn2", "ImgTurn1", "ImgHold", "cmdDeal"})
        Ctl(name).Visible = false;
    requests_.StopIdleTimer = true;
    Ctl("LabelPeek").Caption.clear();
    Ctl("LabelPeek").Visible = false;
    if (g.NetConnected == 0) {
        Ctl("Label9", 2).Caption.clear();
        Ctl("Label9", 1).Caption.clear();
    }
    if (DisplayMode == 0 && !undo) {
        Set_PileCoords();
        Place_PlayerAreas();
    }
    sideBandsShown_ = false;
    FollowSideStack(g);
    if (undo) return;  // the restored position redraws the rows

    for (int slot = 1; slot <= 10; ++slot) Ctl("Picture7", slot).Enabled = false;
    const char* rows[] = {"Picture7", "Picture1", "Picture2", "Picture3"};
    for (int r = 0; r < NumPlayers; ++r) {
        for (int slot = 1; slot <= 10; ++slot) {
            ControlGeom& pile = Ctl(rows[r], slot);
            if (slot <= 6) {
                pile.Visible = false;
            } else {
                pile.Picture = table_design::kEmptyPile;
                pile.Visible = true;
            }
        }
    }
    for (int c = 1; c <= NumCenters; ++c) {
        Ctl("PicCenter", c).Picture = table_design::kEmptyPile;
        Ctl("LblWild", c).Visible = false;
    }
    Ctl("PicCenter", 0).Visible = true;
    Ctl("Label1").Visible = true;
    requests_.UnloadCounter = true;
}

void TableLayout::Show_PlayerNames(const Game& g) {
    Ctl("Label9", 4).Caption = g.Opp[1].Name;
    if (NumPlayers > 2) Ctl("Label9", 5).Caption = g.Opp[2].Name;
    if (NumPlayers == 4) Ctl("Label9", 6).Caption = g.Opp[3].Name;
    // Each opponent's hold piles carry that player's name.
    for (int p = 1; p < NumPlayers; ++p)
        if (form_.IsLoaded("Label3", p))
            Ctl("Label3", p).Caption = HoldFrameCaption(g.Opp[static_cast<size_t>(p)].Name);
    if (g.Pturn == 0) {
        PlaceAvatarBox();
        requests_.LoadAvatar = true;
    }
}

// The avatar's box by players and screen; the picture loaded into it is fitted to the box.
void TableLayout::PlaceAvatarBox() {
    ControlGeom& avatar = Ctl("ImgAvatar");
    const AvatarBox box = AvatarBoxHere();
    avatar.Width = box.width;
    avatar.Height = box.height;
    avatar.Top = box.top;
    // Against the window's right edge, except on a narrow table of three or four players.
    avatar.Left = box.atRightEdge ? form_.Width - avatar.Width : box.left;
    Ctl("imgSlap").Left = avatar.Left;
    Ctl("imgSlap").Top = avatar.Top;
    PlaceRulesCaptions();
}

AvatarBox TableLayout::AvatarBoxHere() const {
    const int centerTop = form_.IsLoaded("imgCenter") ? int(Ctl("imgCenter").Top) : 0;
    const int wildLeft = form_.IsLoaded("LblWild", 1) ? int(Ctl("LblWild", 1).Left) : 0;
    AvatarBox box =
        AvatarBoxFor(NumPlayers, ScreenWidth, centerTop, int(Ctl("ImgTurn2").Top), wildLeft);
    if (box.atRightEdge) KeepAvatarOffOpponents(box);
    return box;
}

// A window narrower than the table's default brings the avatar's corner over the opponent's row
// of a two-player table: over the fanned hand from 751 pixels down on an 800-pixel screen, and
// with the rows moved up over the hold frame. The square box then takes the largest side that
// stands 2 clear of every pile, frame and depth band of the opponent, shown now or once dealt,
// beside or above each. (The window of three and four players is kept wide enough for the
// avatar's column.)
void TableLayout::KeepAvatarOffOpponents(AvatarBox& box) const {
    if (NumPlayers != 2) return;
    const auto sideClear = [&](double gap) {
        int side = box.width;
        for (const auto& [key, c] : form_.Controls) {
            if (!OpponentsPileOrFrame(key) || c.Width <= 0) continue;
            const double beside = form_.Width - (c.Left + c.Width) - gap;
            const double above = c.Top - gap - box.top;
            side = std::min(side, static_cast<int>(std::floor(std::max(beside, above))));
        }
        return side;
    };
    // A box that only touches a pile keeps its side.
    if (sideClear(0) >= box.width) return;
    constexpr double kGap = 2;
    box.width = box.height = std::max(sideClear(kGap), 0);
    box.within = true;
}

bool TableLayout::OpponentsPileOrFrame(std::string_view key) const {
    const auto numberAfter = [&](std::string_view prefix) {
        return key.substr(0, prefix.size()) == prefix
                   ? std::stoi(std::string(key.substr(prefix.size())))
                   : -1;
    };
    const std::string_view rows[] = {"Picture1_", "Picture2_", "Picture3_"};
    for (int opp = 1; opp < NumPlayers; ++opp)
        if (numberAfter(rows[opp - 1]) >= 1 || numberAfter("Label3_") == opp) return true;
    const int shape = numberAfter("Stack_");
    return shape > 25 && shape <= 25 * NumPlayers;
}

void TableLayout::FitAvatarPicture(int pictureW, int pictureH) {
    avatarPictureW_ = pictureW;
    avatarPictureH_ = pictureH;
    const AvatarBox box = AvatarBoxHere();
    const AvatarSize size = FitAvatarInBox(box, pictureW, pictureH);
    ControlGeom& avatar = Ctl("ImgAvatar");
    avatar.Width = size.width;
    avatar.Height = size.height;
    avatar.Top = box.top;
    avatar.Left = box.atRightEdge ? form_.Width - size.width : box.left;
    if (form_.IsLoaded("imgSlap")) {
        Ctl("imgSlap").Left = avatar.Left;
        Ctl("imgSlap").Top = avatar.Top;
    }
    // The rules and level captions keep clear of the avatar where it now stands.
    PlaceRulesCaptions();
}

void TableLayout::Show_CenterPiles() {
    for (int k = 1; k <= NumCenters; ++k) Ctl("PicCenter", k).Visible = true;
}

void TableLayout::Size_MovingCard(std::string_view fromRow, int fromIndex) {
    const ControlGeom& from = Ctl(fromRow, fromIndex);
    Ctl("Picture1", 0).Width = from.Width;
    Ctl("Picture1", 0).Height = from.Height;
}
