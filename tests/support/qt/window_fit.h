#pragma once
// What a player would see cut off or covered: the texts of a window's labels, buttons, check
// boxes and table cells that do not fit their boxes, and the table's labels and piles that lie
// on each other. Each finding is one line naming the window and the control.
#include <QRect>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "board/layout_control.h"

class CardPictures;
class ModelCanvas;

using Findings = std::vector<std::string>;
// Control keys and where each control stands.
using Geometry = std::map<std::string, QRect>;

// Every visible label, button, check box, radio button and table cell of `window` whose text is
// wider or taller than the box it is drawn in (wrapped where the control wraps), or reaches
// outside the window.
void CheckTextsFit(QWidget& window, const std::string& where, Findings& out);

// A window that does not lie whole within its screen's free area, or whose buttons the player
// cannot reach there; a dialog that scrolls sideways, or a control of it that does not show
// whole (once scrolled to).
void CheckOnScreen(QWidget& window, const std::string& where, Findings& out);

// A window the player must answer (a message box, a modal dialog) that another shown window of
// the program can stand over: one the window system keeps above every window while the box is
// not, or a box owned by no window of the program, which the table may be raised over.
void CheckBoxOnTop(QWidget& box, const std::string& where, Findings& out);

// What the table shows, by control key: the piles, frames and pictures painted where the layout
// has them, the labels' texts as aligned in their widgets and the buttons' widgets.
Geometry TableItems(QWidget& table, const FormModel& form);

// Every two items of the table that overlap, apart from the pairs the layout puts on each other.
void CheckTableOverlaps(QWidget& table, const FormModel& form, const std::string& where,
                        Findings& out);

// Every text of the table (a label's or a button's) that lies on another text, a pile or a
// picture, apart from the pairs the layout puts on each other.
void CheckTextOverlaps(QWidget& table, const FormModel& form, const std::string& where,
                       Findings& out);

// Every text of the table drawn in a face smaller than the smallest the table may use, and every
// text shortened to fit its room that does not end in an ellipsis or does not show whole in its
// tool tip: the labels' and the hold frames' captions. A caption of a normal hold frame must
// show, on one line within the frame and under none of the table's cards.
void CheckTableFaces(QWidget& table, const FormModel& form, const std::string& where,
                     Findings& out);

// Every item of the table (see TableItems) that reaches past the table's edges, or lies under
// the window's status bar (`bar`, in the table's coordinates; empty while the bar is hidden).
void CheckTableInWindow(QWidget& table, const FormModel& form, QRect bar, const std::string& where,
                        Findings& out);

// Every label of the table that takes the presses meant for a pile or card it lies over: a
// press there must reach the pile.
void CheckLabelsLetMouseThrough(QWidget& table, const FormModel& form, const std::string& where,
                                Findings& out);

// Every card box whose picture, shown at its own size from the box's corner, is not the box's
// size: a smaller one leaves the box's frame around it, a larger one is cut.
void CheckCardPictures(const FormModel& form, const ModelCanvas& boxes,
                       const CardPictures& pictures, const std::string& where, Findings& out);

// Where the layout puts every loaded control, shown or not (a control hidden now shows later
// where it stands), and where each label and button widget shows ("shown " and the key).
Geometry TableSnapshot(QWidget& table, const FormModel& form);

// Each control that stands elsewhere in `got` than in `fresh`, or is in only one of them.
void CompareTables(const Geometry& got, const Geometry& fresh, const std::string& where,
                   Findings& out);

// What the table tells the player, by key: the texts of the labels it shows, the buttons it
// shows, the status bar's panels (when the bar shows) and the avatar's picture.
using Sayings = std::map<std::string, QString>;
Sayings TableSayings(QWidget& window, QWidget& table, const FormModel& form);

// Each saying of `got` that differs from `fresh`'s, or is in only one of them.
void CompareSayings(const Sayings& got, const Sayings& fresh, const std::string& where,
                    Findings& out);
