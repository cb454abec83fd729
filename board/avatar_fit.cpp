#include "board/avatar_fit.h"

#include <algorithm>
#include <cmath>

#include "board/table_design.h"

AvatarBox AvatarBoxFor(int numPlayers, int screenWidthTwips, int centerTop, int arrowTop,
                       int wildLeft) {
    AvatarBox box;
    const bool narrow = screenWidthTwips <= 12000;
    if (numPlayers == 4 && narrow) {
        // Square, and no lower than the arrow shown over the stock while an opponent plays: the
        // stock stands a little higher with small cards, and the box is smaller there. An arrow
        // not yet placed under the center (a table still being laid out) leaves the full box.
        box.width = box.height = arrowTop > centerTop ? std::min(110, arrowTop - centerTop) : 110;
        // Left of the center block's picture, which starts at 111, and 2 before the value of a
        // wild King on the first center just left of it (at 86), which it covered by 21.
        box.left = 1;
        constexpr int kGap = 2;
        if (wildLeft > box.left + kGap)
            box.width = box.height = std::min(box.width, wildLeft - kGap - box.left);
        box.top = centerTop;
        box.atRightEdge = false;
        box.within = true;
        return box;
    }
    if (numPlayers == 3 && narrow) {
        // Right of the menu picture in the table's top left corner.
        box.left = static_cast<int>(table_design::kMenuImage.Width);
        box.atRightEdge = false;
    }
    return box;
}

AvatarSize FitAvatar(int boxW, int boxH, int pictureW, int pictureH) {
    if (pictureW <= 0 || pictureH <= 0) return {boxW, boxH};
    const double ratio = static_cast<double>(pictureH) / pictureW;
    // 0.82, not 1: a picture slightly wider than tall still takes the full height.
    if (ratio >= 0.82)
        return {static_cast<int>(std::nearbyint(boxW * (static_cast<double>(pictureW) / pictureH))),
                boxH};
    return {boxW, static_cast<int>(std::nearbyint(boxH * ratio))};
}

AvatarSize FitAvatarInBox(const AvatarBox& box, int pictureW, int pictureH) {
    const AvatarSize size = FitAvatar(box.width, box.height, pictureW, pictureH);
    if (!box.within || size.width <= box.width) return size;
    return {box.width,
            static_cast<int>(std::nearbyint(box.width * static_cast<double>(pictureH) / pictureW))};
}
