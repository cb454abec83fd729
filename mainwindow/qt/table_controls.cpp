/*
 * Keeps single table controls in step between the form model and their widgets. Each function
 * changes the ControlGeom stored under a key, and SyncTableControl then copies the caption, tool
 * tip and visibility to the view's direct child that bears the key as its object name. An unknown
 * key changes nothing. The emoticon instead goes through the layout's placement and a full
 * ApplyWidgets.
 */
#include "mainwindow/qt/table_controls.h"

#include <QAbstractButton>
#include <QLabel>

#include "board/qt/board_shell.h"
#include "board/qt/table_view.h"
#include "board/qt/tip_pointer_box.h"
#include "engine/ports/board_port.h"

void SyncTableControl(BoardShell& board, const std::string& key) {
    FormModel& f = board.layout.Form();
    auto it = f.Controls.find(key);
    if (it == f.Controls.end()) return;
    const ControlGeom& c = it->second;
    if (board.view) {
        auto* w = board.view->findChild<QWidget*>(QString::fromStdString(key),
                                                  Qt::FindDirectChildrenOnly);
        if (w) {
            const QString text = QString::fromStdString(c.Caption);
            if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
            if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
            w->setToolTip(QString::fromStdString(c.ToolTip));
            w->setVisible(c.Visible);
            // A control shown again is raised above its siblings, and the tip pointers are then
            // put back in front of it.
            if (c.Visible) w->raise();
            KeepTipPointersInFront(*board.view);
        }
        // The view repaints whether or not a widget with that name was found.
        board.view->update();
    }
}

void ShowTableLabel(BoardShell& board, const std::string& key, const std::string& text) {
    FormModel& f = board.layout.Form();
    auto it = f.Controls.find(key);
    if (it == f.Controls.end()) return;
    it->second.Caption = text;
    it->second.Visible = true;
    SyncTableControl(board, key);
}

void SetTableControlVisible(BoardShell& board, const std::string& key, bool visible) {
    FormModel& f = board.layout.Form();
    auto it = f.Controls.find(key);
    if (it == f.Controls.end()) return;
    it->second.Visible = visible;
    SyncTableControl(board, key);
}

void ShowTableEmoticon(BoardShell& board, const std::string& path) {
    FormModel& f = board.layout.Form();
    // Without a loaded imgIcon control the emoticon is dropped. An empty path hides the icon and
    // any other path shows it; the layout then places it before all widgets are applied.
    if (!f.IsLoaded("imgIcon")) return;
    ControlGeom& icon = f.At("imgIcon");
    icon.Picture = path;
    icon.Visible = !path.empty();
    board.layout.PlaceEmoticon();
    board.ApplyWidgets();
    if (board.view) board.view->update();
}

void SayOnTable(BoardShell& board, BoardPort* port, int index, const std::string& text) {
    if (port) port->SetMessage(index, text);
    // The port's message is set first, and only when a port is given; label Label9 at `index`
    // takes the same text and is shown in either case.
    ShowTableLabel(board, ControlKey("Label9", index), text);
}
