// The rules and level captions. The band over the table's top, where the menu bar opens, holds
// the opponents' cards on every table, so the captions keep to the table's left edge: at the top
// under the menu picture where that is free, else at the first height below where they cover
// no pile, frame, text, button or picture of the table; only a table with no such place at its
// left edge (a small screen) takes them further right. Where no place has room for the two one
// under the other as designed, they stand closer, then side by side, then each where it finds
// room; where the window leaves no room for their designed boxes, each box takes only its text's
// size and they are placed again so, before they would lie on a message line.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/clear_box.h"
#include "board/table_design.h"
#include "board/table_layout.h"

namespace {
// Between the captions and what they keep clear of.
constexpr double kCaptionGap = 2;

bool StartsWith(std::string_view key, std::string_view prefix) {
    return key.substr(0, prefix.size()) == prefix;
}

// What may stand over the captions or under them: the menu bar and the tutorial's pointers open
// over everything, the travelling card and the keypad's frame pass over, the slap covers the
// avatar, and the status bar is the window's own.
bool CaptionsMayMeet(std::string_view key) {
    for (std::string_view passing : {"lblRules", "lblLevel", "picPanel", "imgTip", "imgTipUp",
                                     "Picture1_0", "lblHighlight", "imgSlap", "StatusBar1"})
        if (key == passing) return true;
    return false;
}
// The lines the game writes its messages and remarks into, whose boxes are larger than most of
// their texts.
bool IsMessageLine(std::string_view key) {
    return key == "Label9_0" || key == "Label9_1" || key == "Label9_2" || key == "LabelPeek" ||
           key == "StatusMsg";
}
}  // namespace

// The piles of the players at the table count hidden too, as the deal shows them, and so does
// what the game shows at times; of the rest, what is shown.
bool TableLayout::CaptionsKeepClearOf(std::string_view key, const ControlGeom& c) const {
    if (CaptionsMayMeet(key) || c.Width <= 0 || c.Height <= 0) return false;
    if (c.Visible) return true;
    // What the game shows and hides where it stands; the message lines count with their whole
    // box whether or not they hold a text now, so that the captions stand where they stood
    // when a message comes or goes.
    if (IsMessageLine(key)) return true;
    for (std::string_view shown : {"ImgHold", "ImgAvatar", "StatusMsg", "cmdDeal", "LabelPeek",
                                   "imgIcon", "ImgTurn1", "ImgTurn2", "Label1"})
        if (key == shown) return true;
    if (StartsWith(key, "LblWild_")) return true;
    const std::string_view rows[] = {"Picture7_", "Picture1_", "Picture2_", "Picture3_"};
    for (int player = 1; player <= NumPlayers; ++player)
        if (StartsWith(key, rows[player - 1])) return true;
    if (StartsWith(key, "PicCenter_")) return true;
    if (StartsWith(key, "Stack_")) {
        const int shape = std::stoi(std::string(key.substr(6)));
        return shape >= 1 && shape <= 25 * NumPlayers;
    }
    return false;
}

namespace {
// A caption's box from the top left corner of the captions' place.
struct CaptionBox {
    double Right, Below, Width, Height;
};

// The free part of the table the captions may take: its size, less the boxes (with their gap)
// of what they keep clear of.
struct FreeRoom {
    double Width = 0, Height = 0;
    std::vector<BoxRect> Taken;

    bool Clear(const BoxRect& box) const {
        if (box.Right() > Width || box.Bottom() > Height) return false;
        for (const BoxRect& o : Taken)
            if (box.Overlaps(o)) return false;
        return true;
    }
    // The places to try: the designed corner, and each place just right of or under a
    // neighbour there; at the table's left edge the highest clear one, else the highest clear
    // one further right (of two as high, the one further left).
    std::optional<std::pair<double, double>> FirstPlace(
        const std::vector<CaptionBox>& boxes) const {
        std::vector<double> lefts{table_design::kCaptionsLeft}, tops{table_design::kRulesTop};
        for (const BoxRect& o : Taken) {
            if (o.Right() >= table_design::kCaptionsLeft) lefts.push_back(o.Right());
            if (o.Bottom() >= table_design::kRulesTop) tops.push_back(o.Bottom());
        }
        std::sort(lefts.begin(), lefts.end());
        std::sort(tops.begin(), tops.end());
        const auto fits = [&](double left, double top) {
            for (const CaptionBox& b : boxes)
                if (!Clear({left + b.Right, top + b.Below, b.Width, b.Height})) return false;
            return true;
        };
        for (double top : tops)
            if (fits(table_design::kCaptionsLeft, top))
                return std::pair(table_design::kCaptionsLeft, top);
        for (double top : tops)
            for (double left : lefts)
                if (fits(left, top)) return std::pair(left, top);
        return std::nullopt;
    }
};

BoxRect WithGap(const ControlGeom& c) {
    return {c.Left - kCaptionGap, c.Top - kCaptionGap, c.Width + 2 * kCaptionGap,
            c.Height + 2 * kCaptionGap};
}

// A caption of `size` at its box `b` within the two captions' place, whose top left is `at`.
void PutCaption(ControlGeom& c, DesignSize size, std::pair<double, double> at,
                const CaptionBox& b) {
    c.Left = at.first + b.Right;
    c.Top = at.second + b.Below;
    c.Width = size.Width;
    c.Height = size.Height;
}

// The captions in boxes of `rulesSize` and `levelSize` in `room`: the level under the rules as
// designed, else right under the rules' box, else right of the rules, else each in a place of its
// own. False where the room has no place for them; the captions then stand as they stood.
bool PutCaptionsIn(FreeRoom room, DesignSize rulesSize, DesignSize levelSize, ControlGeom& rules,
                   ControlGeom& level) {
    const CaptionBox rulesBox{0, 0, rulesSize.Width, rulesSize.Height};
    const double designedBelow = table_design::kLevelTop - table_design::kRulesTop;
    for (const CaptionBox& levelBox :
         {CaptionBox{0, std::max(designedBelow, rulesSize.Height), levelSize.Width,
                     levelSize.Height},
          CaptionBox{0, rulesSize.Height, levelSize.Width, levelSize.Height},
          CaptionBox{rulesSize.Width + 3 * kCaptionGap, 0, levelSize.Width, levelSize.Height}})
        if (const auto at = room.FirstPlace({rulesBox, levelBox})) {
            PutCaption(rules, rulesSize, *at, rulesBox);
            PutCaption(level, levelSize, *at, levelBox);
            return true;
        }
    const CaptionBox levelAlone{0, 0, levelSize.Width, levelSize.Height};
    const auto rulesAt = room.FirstPlace({rulesBox});
    if (!rulesAt) return false;
    room.Taken.push_back({rulesAt->first - kCaptionGap, rulesAt->second - kCaptionGap,
                          rulesSize.Width + 2 * kCaptionGap, rulesSize.Height + 2 * kCaptionGap});
    const auto levelAt = room.FirstPlace({levelAlone});
    if (!levelAt) return false;
    PutCaption(rules, rulesSize, *rulesAt, rulesBox);
    PutCaption(level, levelSize, *levelAt, levelAlone);
    return true;
}
}  // namespace

// The emoticon shows now and then: the captions take their place as if it were not there, and
// it takes one around them. Only where it has none clear of them (it stands where they would,
// clear of all else) do they find another.
void TableLayout::PlaceRulesCaptions() {
    PutRulesCaptions(false);
    PlaceEmoticon();
    const ControlGeom& icon = Ctl("imgIcon");
    const BoxRect iconBox{icon.Left, icon.Top, icon.Width, icon.Height};
    for (const char* caption : {"lblRules", "lblLevel"}) {
        const ControlGeom& c = Ctl(caption);
        if (iconBox.Overlaps({c.Left, c.Top, c.Width, c.Height})) return PutRulesCaptions(true);
    }
}

ControlGeom TableLayout::AsDrawn(const std::string& key, const ControlGeom& c) const {
    ControlGeom drawn = c;
    if (const auto told = NameWidths.find(key); c.AutoSize && told != NameWidths.end())
        drawn.Width = told->second;
    return drawn;
}

void TableLayout::PutRulesCaptions(bool aroundEmoticon) {
    ControlGeom& rules = Ctl("lblRules");
    ControlGeom& level = Ctl("lblLevel");
    // Clear of everything where the table has room: the level under the rules as designed,
    // else right under the rules' box, else right of the rules, else each in a place of its own.
    const auto freeRoom = [&](bool overMessages) {
        FreeRoom r{form_.Width, form_.Height - Ctl("StatusBar1").Height, {}};
        for (const auto& [key, c] : form_.Controls) {
            if (!CaptionsKeepClearOf(key, c) || (overMessages && IsMessageLine(key)) ||
                (!aroundEmoticon && key == "imgIcon"))
                continue;
            // The information line at the height the layout gives it, not as its last text
            // grew or shrank it to its room: the captions then stand in one place whichever way
            // the table came to its layout.
            ControlGeom taken = AsDrawn(key, c);
            if (key == "Label9_1") taken.Height = InfoLabelHeight();
            r.Taken.push_back(WithGap(taken));
        }
        return r;
    };
    const FreeRoom room = freeRoom(false);
    if (PutCaptionsIn(room, table_design::kRulesLabel, table_design::kLevelLabel, rules, level))
        return;
    if (RulesText.Width > 0 && LevelText.Width > 0 &&
        PutCaptionsIn(room, RulesText, LevelText, rules, level))
        return;
    // No room for them: in their designed boxes over the message lines, still clear of the
    // table's cards, pictures and names, else in the designed corner.
    const DesignSize rulesSize = table_design::kRulesLabel, levelSize = table_design::kLevelLabel;
    const CaptionBox rulesBox{0, 0, rulesSize.Width, rulesSize.Height};
    const CaptionBox designed{0, table_design::kLevelTop - table_design::kRulesTop, levelSize.Width,
                              levelSize.Height};
    const auto at = freeRoom(true).FirstPlace({rulesBox, designed});
    const std::pair corner(table_design::kCaptionsLeft, table_design::kRulesTop);
    PutCaption(rules, rulesSize, at.value_or(corner), rulesBox);
    PutCaption(level, levelSize, at.value_or(corner), designed);
}
