#pragma once
// The caption of a hold-pile frame ("Tessik's HOLD piles -right click to see hidden cards"): one
// line in the strip between the frame's cards and its bottom edge, never under the cards. A name
// too wide for that line in the smallest face gives up its last letters to an ellipsis, and the
// frame's tool tip shows the caption whole.
#include <QRect>
#include <string>

#include "board/layout_control.h"
#include "board/qt/text_fit.h"

struct HoldCaption {
    QRect room;  // the strip the line stands in, inside the frame's edge; empty: no caption
    FittedText text;
};

// The caption of the frame `frameKey` ("Label3_1") as the table draws it.
HoldCaption HoldCaptionOf(const FormModel& form, const std::string& frameKey);
