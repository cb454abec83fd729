// The labels, the Deal button and the emoticon around the piles and the center area. Runs after the
// piles and the center picture are placed, since it reads their positions.
#include <algorithm>
#include <string_view>

#include "board/table_design.h"
#include "board/table_layout.h"

void TableLayout::Place_Labels() {
    const ControlGeom& humanSide = Ctl("Picture7", 1);
    const ControlGeom& center = Ctl("imgCenter");
    ControlGeom& ownName = Ctl("Label9", 3);
    ownName.Top = humanSide.Top + CardHeightPx + 6;
    ownName.Left = humanSide.Left;
    // Under player 2's side pile: a normal card in two-player games, a small one otherwise.
    const bool normalOppRow = NumPlayers == 2 && DisplayMode < 2;
    Ctl("Label9", 4).Top = Ctl("Picture1", 1).Top + (normalOppRow ? 96 : 80);
    ControlGeom& remark = Ctl("Label9", 2);
    remark.Width = center.Width;
    if (NumPlayers == 2) remark.Height = NumCenters == 3 ? 80 : center.Height;
    if (NumCenters == 4 && NumPlayers > 2)
        PlaceLabelsFourCentersMulti();
    else if (NumCenters == 4)
        PlaceLabelsFourCentersTwo();
    else
        PlaceLabelsThreeCenters();
    PlaceOpponentNames();
    PlaceRulesCaptions();
}

namespace {
// Between the remark box and what it keeps clear of.
constexpr double kRemarkGap = 2;
// Between the information line and the player's depth band.
constexpr double kInfoGap = 2;
// Between a small opponent row's name and its fanned hand.
constexpr double kNameGap = 2;

bool LabelKeyStarts(std::string_view key, std::string_view prefix) {
    return key.substr(0, prefix.size()) == prefix;
}

// What the remark box keeps clear of: every pile of the table (shown now or once dealt), the
// center block and the hold frames, the Deal button and the texts beside the piles. The rules and
// level captions stand over it only where the table has no other place for them (a 640-pixel table
// of four centers): the remark then starts under them.
bool RemarkKeepsClearOf(std::string_view key, const ControlGeom& c) {
    if (key == "Picture1_0") return false;  // the spare card that travels over the table
    for (std::string_view pile :
         {"Picture1_", "Picture2_", "Picture3_", "Picture7_", "PicCenter_", "Label3_", "Stack_"})
        if (LabelKeyStarts(key, pile)) return true;
    for (std::string_view fixed : {"imgCenter", "cmdDeal", "Label1", "LabelPeek", "Label9_0",
                                   "Label9_1", "ImgAvatar", "ImgHold", "lblRules", "lblLevel"})
        if (key == fixed) return true;
    // The players' names, where they are shown, and the values of wild Kings while they show:
    // they stand above the remark, over its lower lines.
    return c.Visible && ((LabelKeyStarts(key, "Label9_") && key != "Label9_2") ||
                         LabelKeyStarts(key, "LblWild_"));
}
}  // namespace

// With the font backdrop the remark box is drawn whole on the mat colour: the box shown stands
// clear of the piles and frames around it on every table, so that it covers none of them.
BoxRect TableLayout::RemarkBox() const {
    std::vector<BoxRect> others;
    const bool peekInside = RemarkRoomHoldsPeek();
    for (const auto& [key, c] : form_.Controls) {
        if (peekInside && key == "LabelPeek") continue;
        if (RemarkKeepsClearOf(key, c)) others.push_back({c.Left, c.Top, c.Width, c.Height});
    }
    const ControlGeom& remark = Ctl("Label9", 2);
    return ClearOf({remark.Left, remark.Top, remark.Width, remark.Height}, others, kRemarkGap);
}

namespace {
// The piles, frames, buttons, captions and values of wild Kings under the information line that a
// long text must not reach: on an 800-pixel table of four players the rules caption stands under
// the line's left end, and a fourth line ran onto it.
bool InfoKeepsClearOf(std::string_view key) {
    for (std::string_view below : {"Picture7_", "Stack_", "PicCenter_", "Label3_", "LblWild_"})
        if (LabelKeyStarts(key, below)) return true;
    return key == "ImgHold" || key == "cmdDeal" || key == "LabelPeek" || key == "lblRules" ||
           key == "lblLevel";
}
}  // namespace

// The line's room ends 2 above what lies under it, and above the status bar: as laid out it
// reached 9 into the player's raised hand row (two players, three centers, an 800-pixel table)
// and, in a window made as low as it goes, under the status bar.
double TableLayout::InfoLabelRoom() const {
    const ControlGeom& info = Ctl("Label9", 1);
    double bottom = form_.Height - Ctl("StatusBar1").Height - kInfoGap;
    for (const auto& [key, c] : form_.Controls) {
        const bool across = c.Left < info.Left + info.Width && info.Left < c.Left + c.Width;
        if (InfoKeepsClearOf(key) && across && c.Top > info.Top)
            bottom = std::min(bottom, c.Top - kInfoGap);
    }
    return bottom - info.Top;
}

double TableLayout::InfoLineHeight() const {
    return std::min(InfoLabelHeight(), InfoLabelRoom());
}

// Where the player's side-pile band lies beside the information line as the board draws it, the
// line ends 2 before the band at its deepest and grows down beside it. A band under the line's
// foot leaves it its width where the room above the band holds two lines (the notice's two, 34
// high): a line narrowed by its designed height (2 players, 3 centers, 1024 pixels: 50 from 345
// against the band at 392, where it is drawn 45 high) wrapped its longer texts in 192 of its 260
// pixels. Less room (26 above the band at 819 pixels with four centers) would shrink every longer
// text: there the line takes the room beside the band.
void TableLayout::KeepInfoBeforeBand() {
    ControlGeom& info = Ctl("Label9", 1);
    const ControlGeom& band = Ctl("Stack", 1);
    const double drawn = InfoLineHeight();
    const double height = drawn >= table_design::kNoticeLabel.Height ? drawn : InfoLabelHeight();
    const bool onBand = band.Top < info.Top + height && band.Left < info.Left + info.Width;
    if (onBand && band.Top + band.Height > info.Top) info.Width = band.Left - kInfoGap - info.Left;
}

// The notice's designed width, which a two-player table narrows where it would reach a frame or
// the center block. Small cards on a two-player table scale the whole table, the notice with it.
void TableLayout::ResetNoticeWidth() {
    if (NumPlayers > 2 || DisplayMode < 2)
        Ctl("Label9", 0).Width = table_design::kNoticeLabel.Width;
}

void TableLayout::PlaceLabelsFourCentersMulti() {
    const ControlGeom& center = Ctl("imgCenter");
    ControlGeom& notice = Ctl("Label9", 0);
    ResetNoticeWidth();
    // Right of the second center's King value, which stands just right of the block at the same
    // height: a notice there ran into it ("2ALERTED").
    notice.Left = CenterLeft + center.Width + Ctl("LblWild", 2).Width;
    notice.Top = center.Top;
    ControlGeom& info = Ctl("Label9", 1);
    if (Narrow()) {
        // Beside the stock, which stands at the left on a narrow table, under its frame and
        // under the center block, whose picture reaches a little lower.
        info.Left = Ctl("ImgTurn1").Left + Ctl("ImgTurn1").Width;
        info.Top = std::max(Ctl("Label1").Top + Ctl("Label1").Height, center.Top + center.Height);
        info.Width = 1.4 * center.Width;
    } else {
        info.Left = 3;
        info.Top = center.Top + center.Height;
        info.Width = 1.75 * center.Width;
    }
    // The end-of-game text grows down from there and reached the player's side pile and its
    // depth band ("...Tessik WON with a margin of" ended on them; on an 800-pixel table the
    // rules told beside the stock's arrow did): it ends before the band at its deepest wherever
    // the band lies beside it.
    const ControlGeom& band = Ctl("Stack", 1);
    if (band.Top + band.Height > info.Top && band.Left > info.Left)
        info.Width = std::min(info.Width, band.Left - kInfoGap - info.Left);
    ControlGeom& remark = Ctl("Label9", 2);
    remark.Left = Ctl("Label3", 0).Left;
    remark.Top = kRemarkTopBesideCenters;
    remark.Height = 80;
    FitRemarkToTable();
    ControlGeom& deal = Ctl("cmdDeal");
    deal.Left = center.Left + center.Width + 6;
    deal.Top = Ctl("PicCenter", 4).Top - deal.Height - 13;
    Ctl("LabelPeek").Left = deal.Left;
    Ctl("LabelPeek").Top = deal.Top + deal.Height;
    if (DisplayMode % 2 == 1) PlaceRemarkBesideCenter();
}

void TableLayout::FitRemarkToTable() {
    if (NumPlayers <= 2 || NumCenters != 4 || DisplayMode % 2 == 1) return;
    ControlGeom& remark = Ctl("Label9", 2);
    remark.Width = std::min(Ctl("Label3", 0).Width + 50, Form().Width - kRemarkGap - remark.Left);
}

// The raised rows of three and four players take the remark's place over the human's hold
// frame: it moves right of the center block, under the notice line that stands there, down to the
// player's side pile, with the Peek notice at its foot. The Deal button stands in the notice
// line's right end, above the hold frame, as notice and button share a place elsewhere: inside
// the remark's room it left three lines above it between games, and the tally, a tossed
// stalemate and the peek's remarks of four lines or more ran on behind it.
void TableLayout::PlaceRemarkBesideCenter() {
    const ControlGeom& center = Ctl("imgCenter");
    const ControlGeom& notice = Ctl("Label9", 0);
    const ControlGeom& side = Ctl("Picture7", 1);
    ControlGeom& peek = Ctl("LabelPeek");
    ControlGeom& deal = Ctl("cmdDeal");
    peek.Left = center.Left + center.Width + 6;
    peek.Top = side.Top - kRemarkGap - peek.Height;
    deal.Left = notice.Left + notice.Width - deal.Width;
    deal.Top = Ctl("Label3", 0).Top - kRemarkGap - deal.Height;
    ControlGeom& remark = Ctl("Label9", 2);
    remark.Left = center.Left + center.Width;
    remark.Top = notice.Top + notice.Height;
    remark.Width = Ctl("Label3", 0).Left - remark.Left;
    remark.Height = side.Top - kRemarkGap - remark.Top;
}

// On raised rows of three and four players the Peek notice stands inside the remark's room, over
// its foot (above): it shows during a game on a short remark, and between games only to tell of
// a new record.
bool TableLayout::RemarkRoomHoldsPeek() const {
    return NumPlayers > 2 && NumCenters == 4 && DisplayMode % 2 == 1;
}

void TableLayout::PlaceLabelsFourCentersTwo() {
    const ControlGeom& center = Ctl("imgCenter");
    ControlGeom& info = Ctl("Label9", 1);
    info.Left = 3;
    if (Wide() && DisplayMode < 2) {
        info.Top = Ctl("Picture7", 1).Top + (DisplayMode == 1 ? 10 : 0);
        info.Width = center.Width;
    } else {
        info.Top = center.Top + center.Height;
        info.Width = center.Width + 20;
    }
    // On a table narrower than the wide arrangement the band (from 120.25 on an 800-pixel
    // table) reached into the line, and its longer texts ran onto the side pile.
    KeepInfoBeforeBand();
    ControlGeom& peek = Ctl("LabelPeek");
    peek.Left = 3;
    peek.Top = Ctl("PicCenter", 3).Top + CardWidthPx / 2.0;
    ControlGeom& remark = Ctl("Label9", 2);
    remark.Left = 6;
    remark.Top = Ctl("PicCenter", 1).Top - kRemarkAboveCenters;
    remark.Width = center.Left - 10;
    // The notice stands at the foot of the column left of the center block, under the Peek
    // notice, up to 2 before the block's picture: over the block, between the opponent's row and
    // the Kings' values, it had the room of one line, its second line lay on the block, its
    // longest ran onto the opponent's hold frame (" CLEARING Opponents's Cards "), and with the
    // rows moved up it lay on the centers.
    ControlGeom& notice = Ctl("Label9", 0);
    ResetNoticeWidth();
    notice.Left = remark.Left;
    notice.Top = peek.Top + peek.Height + kRemarkGap;
    notice.Width = std::min(notice.Width, center.Left - kRemarkGap - notice.Left);
    ControlGeom& deal = Ctl("cmdDeal");
    deal.Left = center.Left + center.Width + 6;
    deal.Top = Ctl("PicCenter", 4).Top - deal.Height / 2;
    // Where the human's hold frame starts under the button (a table narrower than the wide
    // arrangement brings it that far left), the button stands just above the frame; where the
    // raised rows leave it no room there, above the opponent's frame, in the notice's place, as
    // notice and button share a place elsewhere too.
    const ControlGeom& frame = Ctl("Label3", 0);
    const ControlGeom& oppFrame = Ctl("Label3", 1);
    if (deal.Left + deal.Width > frame.Left) {
        deal.Top = std::min(deal.Top, frame.Top - 2 - deal.Height);
        if (deal.Top < oppFrame.Top + oppFrame.Height + 2) {
            deal.Left = notice.Left + notice.Width - deal.Width;
            deal.Top = notice.Top;
        }
    }
}

void TableLayout::PlaceLabelsThreeCenters() {
    const ControlGeom& center = Ctl("imgCenter");
    const double centerBottom = center.Top + center.Height;
    ControlGeom& notice = Ctl("Label9", 0);
    notice.Left = Ctl("PicCenter", 2).Left;
    ResetNoticeWidth();
    ControlGeom& info = Ctl("Label9", 1);
    info.Left = 6;
    info.Top = centerBottom;
    info.Width = center.Width;
    const bool noticeOver = centerBottom + 2 * notice.Height > HandRowTop;
    if (noticeOver) {
        // The raised hand row leaves no room under the center row: the notice goes over it,
        // above the values of wild Kings over the centers, where its lines lay on them.
        notice.Top = center.Top - Ctl("LblWild", 1).Height - notice.Height;
    } else {
        // The notice's box first, the information line under it: a notice standing inside the
        // information line's box ran over its third line ("< >WAITING for Opponent"), and one
        // of two lines ("Opponent has / been informed.") over its first below one line's room.
        notice.Top = centerBottom;
        info.Top = centerBottom + notice.Height;
    }
    ControlGeom& remark = Ctl("Label9", 2);
    remark.Left = 20;
    remark.Top = Ctl("Label9", 4).Top + kRemarkUnderName;
    remark.Width = center.Left + center.Width - 20;
    if (noticeOver && !Wide() && DisplayMode < 2) {
        // The remark stands left of the notice over the centers, where it has the height of
        // three lines, as on a wide table; the row of centers at the table's left edge leaves
        // that place narrower, so the remark starts at the edge with the information line and
        // the notice stands a little further right, still clear of the opponent's hold frame.
        // Above the notice the remark had less than two lines ("YOU go first" under two empty
        // ones did not show).
        notice.Left += 6;
        remark.Left = info.Left;
        remark.Width = notice.Left - remark.Left;
    }
    // Over the centers the notice ends 2 before the opponent's hold frame, which the raised rows
    // bring up beside it.
    const ControlGeom& frame = Ctl("Label3", 1);
    if (noticeOver && frame.Top < notice.Top + notice.Height &&
        frame.Left < notice.Left + notice.Width)
        notice.Width = frame.Left - kRemarkGap - notice.Left;
    Ctl("LabelPeek").Left = Ctl("Picture7", 6).Left + CardWidthPx;
    Ctl("LabelPeek").Top = HandRowTop;
    ControlGeom& deal = Ctl("cmdDeal");
    deal.Left = Ctl("PicCenter", 3).Left;
    if (!Wide()) {
        // The end-of-game text under the centers needs their whole width where the row of
        // centers stands at the table's left edge: the button stands right of the human's hold
        // frame, under the stock.
        const ControlGeom& frame = Ctl("Label3", 0);
        deal.Left = frame.Left + frame.Width + 4;
    }
    deal.Top = HandRowTop - 2 * deal.Height;
    // The raised hand row leaves less room under the center row: there the button stands midway
    // between the center frame and the hand, touching neither.
    if (deal.Top < centerBottom)
        deal.Top = centerBottom + (HandRowTop - centerBottom - deal.Height) / 2;
    // On a wide table the rows moved up or small cards bring the band up into the line's box
    // under the centers ("...WON with a margin of" with a name of twenty letters ran onto it). On
    // narrower tables the band stands at the line's left end, where the line keeps its width.
    if (Wide()) KeepInfoBeforeBand();
}

// The name under a small opponent row of three or four players has the room from the left end
// of the side pile's band to the first card of the fanned hand: a longer name, as wide as its
// letters, ran under the fan. The normal row of two players leaves the name the room right of
// it, as wide as the name up to the first pile, frame or picture level with it: with the rows
// moved up on an 800-pixel table a name of twenty wide letters ran onto the hold frame. A name
// too wide for its room is fitted to it.
void TableLayout::PlaceOpponentNames() {
    const char* rows[] = {"Picture1", "Picture2", "Picture3"};
    for (int p = 1; p <= 3; ++p) {
        if (!form_.IsLoaded("Label9", p + 3)) continue;
        ControlGeom& name = Ctl("Label9", p + 3);
        const bool smallRow = NumPlayers > 2;
        name.AutoSize = !smallRow;
        name.FitText = true;
        name.Width = smallRow ? Ctl(rows[p - 1], 2).Left - kNameGap - name.Left
                              : table_design::kNameLabel.Width;
        name.MaxWidth = smallRow ? 0 : RoomRightOf(name);
    }
}

namespace {
// What a name keeps clear of on its right: the piles, the frames and the pictures.
bool NameKeepsClearOf(std::string_view key) {
    if (key == "Picture1_0") return false;  // the spare card that travels over the table
    for (std::string_view pile : {"Picture", "PicCenter_", "Label3_", "Stack_"})
        if (LabelKeyStarts(key, pile)) return true;
    return key == "imgCenter" || key == "ImgAvatar";
}
}  // namespace

double TableLayout::RoomRightOf(const ControlGeom& label) const {
    double right = form_.Width - kNameGap;
    for (const auto& [key, c] : form_.Controls) {
        const bool level = c.Top < label.Top + label.Height && label.Top < c.Top + c.Height;
        if (NameKeepsClearOf(key) && level && c.Left > label.Left)
            right = std::min(right, c.Left - kNameGap);
    }
    return right - label.Left;
}
