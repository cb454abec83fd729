#pragma once
// A pop-up menu that stands without a loop of its own: everything runs on one thread, and a
// menu run with its own loop would hold every wait below it (the game's flow waiting for the
// other machines of an Internet game) until it closed. The menu is made on the heap; once it
// has closed, `closed` is told the action chosen (null when the player dismissed it) and the
// menu goes.
#include <QPoint>
#include <functional>

class QAction;
class QMenu;

void OpenStandingPopup(QMenu& menu, QPoint at, QAction* atAction,
                       std::function<void(QAction*)> closed);
