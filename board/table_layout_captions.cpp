// The rules and level captions. The band over the table's top, where the menu bar opens, holds
// the opponents' cards on every table, so the captions keep to the table's left edge: at the top
// under the menu picture where that is free, else at the first height below where they cover
// no pile, frame, text, button or picture of the table; only a table with no such place at its
// left edge (a small screen) takes them further right.
#include <algorithm>
#include <string>
#include <string_view>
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

void TableLayout::PlaceRulesCaptions() {
    // Clear of everything where the table has room, else at least of its cards, pictures and
    // names.
    if (!PlaceRulesCaptionsClearOf(false)) PlaceRulesCaptionsClearOf(true);
}

bool TableLayout::PlaceRulesCaptionsClearOf(bool overMessages) {
    ControlGeom& rules = Ctl("lblRules");
    ControlGeom& level = Ctl("lblLevel");
    std::vector<BoxRect> others;
    for (const auto& [key, c] : form_.Controls)
        if (CaptionsKeepClearOf(key, c) && !(overMessages && IsMessageLine(key)))
            others.push_back({c.Left - kCaptionGap, c.Top - kCaptionGap, c.Width + 2 * kCaptionGap,
                              c.Height + 2 * kCaptionGap});
    const double levelBelow = table_design::kLevelTop - table_design::kRulesTop;
    const double width = std::max(rules.Width, level.Width);
    const double height = levelBelow + level.Height;
    // The places to try: the designed corner, and each place just right of or under a neighbour
    // there; at the table's left edge the highest clear one, else the highest clear one further
    // right (of two as high, the one further left).
    std::vector<double> lefts{table_design::kCaptionsLeft}, tops{table_design::kRulesTop};
    for (const BoxRect& o : others) {
        if (o.Right() >= table_design::kCaptionsLeft) lefts.push_back(o.Right());
        if (o.Bottom() >= table_design::kRulesTop) tops.push_back(o.Bottom());
    }
    std::sort(lefts.begin(), lefts.end());
    std::sort(tops.begin(), tops.end());
    const double right = form_.Width, bottom = form_.Height - Ctl("StatusBar1").Height;
    const auto clear = [&](const BoxRect& box) {
        if (box.Right() > right || box.Bottom() > bottom) return false;
        for (const BoxRect& o : others)
            if (box.Overlaps(o)) return false;
        return true;
    };
    const auto take = [&](double left, double top) {
        if (!clear({left, top, width, height})) return false;
        rules.Left = level.Left = left;
        rules.Top = top;
        level.Top = top + levelBelow;
        return true;
    };
    for (double top : tops)
        if (take(table_design::kCaptionsLeft, top)) return true;
    for (double top : tops)
        for (double left : lefts)
            if (take(left, top)) return true;
    rules.Left = level.Left = table_design::kCaptionsLeft;
    rules.Top = table_design::kRulesTop;
    level.Top = table_design::kLevelTop;
    return false;
}
