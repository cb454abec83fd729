/*
 * Catches developer key presses anywhere in the program through an application-wide event filter.
 * Only key presses whose first receiver is the main window are handled. Each press is mapped by
 * Picture7KeyAction to a DevKey: the side-changing keys alter the game, redraw the side bands and
 * beep, while the address and version keys write a line on the table.
 */
#include "mainwindow/qt/developer_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "board/qt/board_shell.h"
#include "mainwindow/dev_keys.h"
#include "mainwindow/qt/frm_brivo.h"
#include "mainwindow/qt/table_controls.h"

// Filtering at the application means every key press passes through here before it reaches any
// widget.
DeveloperKeys::DeveloperKeys(DeveloperKeysParts parts) : p_(std::move(parts)) {
    qApp->installEventFilter(this);
}

// The three modifiers are passed as separate flags. Returning true swallows the key; DevKey::None
// lets it go on to its widget.
bool DeveloperKeys::Picture7_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    const DevKey key = Picture7KeyAction(keyCode, shift & Qt::ShiftModifier,
                                         shift & Qt::ControlModifier, shift & Qt::AltModifier);
    switch (key) {
        case DevKey::None:
            return false;
        case DevKey::HumanSideToTwo:
            HumanSideToTwo(p_.game);
            break;
        case DevKey::OppSideToTwo:
            OppSideToTwo(p_.game);
            break;
        case DevKey::OwnAddress:
            SayOnTable(p_.board, p_.services.board, 1, p_.ownAddress());
            return true;
        case DevKey::HostAddress:
            SayOnTable(p_.board, p_.services.board, 1, p_.hostAddress());
            return true;
        case DevKey::PeerVersion:
            SayOnTable(p_.board, p_.services.board, 1, p_.game.PeerVersion);
            return true;
    }
    // Nothing else draws after the cut: the bands show the piles as they are now.
    p_.board.board->FollowSideBands();
    if (p_.services.sounds) p_.services.sounds->Beep();
    return true;
}

// Events other than key presses pass through untouched.
bool DeveloperKeys::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    // Each key once, at the widget it was meant for, and only in the main window.
    if (!p_.window.FirstReceiverOfKey(qobject_cast<QWidget*>(watched))) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    return Picture7_KeyDown(ke->key(), ke->modifiers());
}
