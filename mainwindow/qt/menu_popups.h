#pragma once
// The second-level pop-ups of the drop-down lists: the sound level (NoiseControl), the display
// size (DisplaySize) and the web pages (ToInternet). Each opens at the pointer and returns at
// once: it stands without a loop of its own, so that the game's flow waiting below it (for the
// other machines of an Internet game) goes on, and `chosen` is told the index chosen, or nothing
// when the player dismissed it, once it has closed.
#include <QPoint>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QWidget;

using PopupChosen = std::function<void(std::optional<int>)>;

// Items 0 "Full Sound", 1 "Some Sound", 2 "No Sound"; the level in force is the default item.
void NoiseControl(QWidget* parent, QPoint at, int current, PopupChosen chosen);
// Items 0 and 1 as the table's display mode names them, 2 "Reset Default Window Size".
void DisplaySize(QWidget* parent, QPoint at, const std::array<std::string, 3>& captions,
                 const std::array<bool, 3>& enabled, PopupChosen chosen);
// Items 1 "Brivo's Site", 2 "Quorvane Online Gaming Site", 3 "IP Address Check".
void ToInternet(QWidget* parent, QPoint at, PopupChosen chosen);
