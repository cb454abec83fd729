#include "board/avatar_fit.h"

#include <algorithm>
#include <cmath>

#include "board/table_design.h"

AvatarBox AvatarBoxFor(int numPlayers, int screenWidthTwips, int centerTop, int arrowTop) {
    AvatarBox box;
    const bool narrow = screenWidthTwips <= 12000;
    if (numPlayers == 4 && narrow) {
        // Square, and no lower than the arrow shown over the stock while an opponent plays: the
        // stock stands a little higher with small cards, and the box is smaller there. An arrow
        // not yet placed under the center (a table still being laid out) leaves the full box.
        box.width = box.height = arrowTop > centerTop ? std::min(110, arrowTop - centerTop) : 110;
        // Against the center block's picture, which starts at 111, not on it.
        box.left = 1;
        box.top = centerTop;
        box.atRightEdge = false;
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
