#include "board/qt/hold_caption.h"

#include <QFontMetrics>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "board/table_design.h"

namespace {

// The caption's face: 9 pixels on a screen of 96 dots an inch.
constexpr double kCaptionPoints = 6.75;
// The frame's rounded corners keep the line this far in from its sides.
constexpr int kCornerRoom = 6;

// The row of piles a frame stands behind: the player's own, or an opponent's.
const char* RowOf(const std::string& frameKey) {
    const char last = frameKey.back();
    return last == '0'   ? "Picture7"
           : last == '1' ? "Picture1"
           : last == '2' ? "Picture2"
                         : "Picture3";
}

// The caption fitted to its line, remembered: the table is painted many times a second while a
// card slides, and a caption changes only with its owner or its frame.
FittedText FittedCaption(const std::string& caption, QSize room) {
    static QHash<QString, FittedText> fitted;
    const QString text = QString::fromStdString(caption);
    const QString key = QString("%1x%2 %3").arg(room.width()).arg(room.height()).arg(text);
    if (const auto known = fitted.constFind(key); known != fitted.constEnd()) return *known;
    if (fitted.size() > 64) fitted.clear();
    const QString owner = QString::fromStdString(HoldFrameOwner(caption));
    return fitted[key] = FitText(QFont("DejaVu Sans"), kCaptionPoints, text, room, false, owner);
}

}  // namespace

HoldCaption HoldCaptionOf(const FormModel& form, const std::string& frameKey) {
    const auto frame = form.Controls.find(frameKey);
    if (frame == form.Controls.end() || frame->second.Caption.empty()) return {};
    const ControlGeom& f = frame->second;
    // The strip from under the lowest of the frame's hold piles to the row above its edge.
    double cards = f.Top;
    for (int k = 7; k <= 10; ++k) {
        const auto pile = form.Controls.find(ControlKey(RowOf(frameKey), k));
        if (pile != form.Controls.end())
            cards = std::max(cards, pile->second.Top + pile->second.Height);
    }
    const int top = static_cast<int>(std::ceil(cards));
    const int bottom = static_cast<int>(std::floor(f.Top + f.Height)) - 1;
    const int left = static_cast<int>(std::ceil(f.Left)) + kCornerRoom;
    const int right = static_cast<int>(std::floor(f.Left + f.Width)) - kCornerRoom;
    const QRect room(left, top, right - left, bottom - top);
    // A small opponent frame has no strip below its cards that holds a line.
    QFont smallest("DejaVu Sans");
    smallest.setPointSizeF(table_design::kSmallestFacePoints);
    if (room.height() < QFontMetrics(smallest).height()) return {};
    return {room, FittedCaption(f.Caption, room.size())};
}
