/*
 * An OK-only box raised while the flow waits is shown without waiting and answered OK at once;
 * every other box waits.
 */
#include "platform/standing_boxes.h"

int StandingBoxes::MsgBox(const std::string& text, int style, const std::string& title) {
    constexpr int kButtons = 7;
    if ((style & kButtons) != mb::OkOnly || !flowWaits_()) return inner_.MsgBox(text, style, title);
    inner_.ShowBox(text, style, title, [](int) {});
    return mb::Ok;
}
