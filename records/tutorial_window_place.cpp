#include "records/tutorial_window_place.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Between the window and the cards it keeps in sight.
constexpr double kGap = 4;
// How much wider each try of a lower window is.
constexpr double kWiderBy = 20;

bool StartsWith(std::string_view key, std::string_view prefix) {
    return key.substr(0, prefix.size()) == prefix;
}

// The player's own row (side pile, hand, hold piles and the side pile's depth), the center piles
// (not the stock beside them) with their frame and wild counts, and the pointers that show the
// step's card.
bool PlayedFromOrTo(std::string_view key) {
    if (StartsWith(key, "Stack_")) return std::stoi(std::string(key.substr(6))) <= 25;
    if (key == "PicCenter_0") return false;
    for (std::string_view prefix : {"Picture7_", "PicCenter_", "LblWild_"})
        if (StartsWith(key, prefix)) return true;
    for (std::string_view name : {"imgCenter", "ImgHold", "imgTip", "imgTipUp"})
        if (key == name) return true;
    return false;
}

double OverlapArea(const BoxRect& a, const BoxRect& b) {
    const double w = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const double h = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

std::vector<BoxRect> OnScreen(const std::vector<BoxRect>& boxes, const TutorialWindowAsk& ask) {
    std::vector<BoxRect> out;
    for (const BoxRect& b : boxes)
        out.push_back({ask.tableLeft + b.left - kGap, ask.tableTop + b.top - kGap,
                       b.width + 2 * kGap, b.height + 2 * kGap});
    return out;
}

// The places worth trying along one axis: where the script puts the window, the screen's edges,
// and against each box's edges, kept on the screen.
std::vector<double> Stops(double prefer, double from, double to, double size,
                          const std::vector<BoxRect>& boxes, bool across) {
    std::vector<double> stops{prefer, from, to - size};
    for (const BoxRect& b : boxes) {
        const double start = across ? b.left : b.top;
        const double end = across ? b.Right() : b.Bottom();
        stops.push_back(end);
        stops.push_back(start - size);
    }
    for (double& s : stops) s = std::clamp(s, from, std::max(from, to - size));
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

// The best place for a window of this size that covers nothing of `keep`: the least of `rather`
// covered, then the nearest to where the script puts it.
std::optional<BoxRect> BestPlace(const TutorialWindowAsk& ask, double width, double height,
                                 const std::vector<BoxRect>& keep,
                                 const std::vector<BoxRect>& rather) {
    std::vector<BoxRect> all = keep;
    all.insert(all.end(), rather.begin(), rather.end());
    const BoxRect& s = ask.screen;
    std::optional<BoxRect> best;
    double bestCovered = 0, bestDistance = 0;
    for (double left : Stops(ask.preferLeft, s.left, s.Right(), width, all, true))
        for (double top : Stops(ask.preferTop, s.top, s.Bottom(), height, all, false)) {
            const BoxRect place{left, top, width, height};
            if (std::any_of(keep.begin(), keep.end(),
                            [&](const BoxRect& k) { return place.Overlaps(k); }))
                continue;
            double covered = 0;
            for (const BoxRect& r : rather) covered += OverlapArea(place, r);
            const double distance = std::hypot(left - ask.preferLeft, top - ask.preferTop);
            if (!best || covered < bestCovered ||
                (covered == bestCovered && distance < bestDistance)) {
                best = place;
                bestCovered = covered;
                bestDistance = distance;
            }
        }
    return best;
}

}  // namespace

TutorialCover TutorialCoverOf(const TableLayout& t) {
    TutorialCover cover;
    for (const auto& [key, c] : t.Form().Controls) {
        const bool pointer = key == "imgTip" || key == "imgTipUp";
        if (pointer ? !c.Visible || c.Width <= 0 : !t.CaptionsKeepClearOf(key, c)) continue;
        const BoxRect box{c.Left, c.Top, c.Width, c.Height};
        (PlayedFromOrTo(key) ? cover.keepClear : cover.ratherClear).push_back(box);
    }
    return cover;
}

BoxRect PlaceTutorialWindow(const TutorialWindowAsk& ask,
                            const std::function<double(double width)>& heightFor) {
    const std::vector<BoxRect> keep = OnScreen(ask.cover.keepClear, ask);
    const std::vector<BoxRect> rather = OnScreen(ask.cover.ratherClear, ask);
    if (auto place = BestPlace(ask, ask.width, ask.height, keep, rather)) return *place;
    // No room at the design size: lower windows, each a little wider, until one finds a place.
    for (double width = ask.width; width <= ask.screen.width; width += kWiderBy) {
        const double height = std::min(ask.height, heightFor(width));
        if (auto place = BestPlace(ask, width, height, keep, rather)) return *place;
    }
    return {ask.preferLeft, ask.preferTop, ask.width, ask.height};
}
