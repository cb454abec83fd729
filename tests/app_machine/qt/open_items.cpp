/*
 * Lists every menu row and key command a player could open now, and closes what each one leaves
 * open. EveryOpenItem asks the program's title gate, menu rows and key tables about the current
 * Game. ShownWindows taken before an item opens, compared by NewWindows afterwards, gives the
 * windows that item raised. Describe turns each of those windows into a note, and CloseAsAPerson
 * closes it through a button or key.
 */
#include "tests/app_machine/qt/open_items.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <set>

#include "engine/game.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/key_tables.h"
#include "mainwindow/menu_rows.h"
#include "mainwindow/qt/qt_key_map.h"

namespace {

// New Game (the Game menu's and the host's Internet menu's) and Exit.
bool StartsOrEnds(int menu, int row) {
    return (menu == menu::kGame && (row == 0 || row == 11)) ||
           (menu == menu::kInternet && row == 10);
}

std::string KeyName(int qtKey, Qt::KeyboardModifiers m) {
    // Builds Qt's text for the combination, e.g. Shift and Control with F3 give "Ctrl+Shift+F3".
    return QKeySequence(QKeyCombination(m, static_cast<Qt::Key>(qtKey))).toString().toStdString();
}

// The keys a keyboard sends that the program's key map knows of.
std::vector<int> Keys() {
    std::vector<int> keys;
    // These loops rely on Qt's key codes for 0-9, A-Z and F1-F12 each being consecutive.
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) keys.push_back(k);
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) keys.push_back(k);
    for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) keys.push_back(k);
    for (int k : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape, Qt::Key_PageUp,
                  Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up,
                  Qt::Key_Right, Qt::Key_Down, Qt::Key_Delete, Qt::Key_Equal, Qt::Key_Plus})
        keys.push_back(k);
    return keys;
}

}  // namespace

std::vector<OpenItem> EveryOpenItem(const Game& g) {
    std::vector<OpenItem> items;
    const GateSituation now = SituationOf(g);
    MenuView view;
    view.netConnected = g.NetConnected;
    view.isHost = g.IsHost;
    for (int menu = 1; menu <= 4; ++menu) {
        // A refused title becomes one item with row -1, and none of that menu's rows are listed.
        if (GateMenuTitle(now, menu).verdict == GateVerdict::Refuse) {
            items.push_back({"menu " + std::to_string(menu) + " title", menu, -1});
            continue;
        }
        const std::vector<MenuRow> rows = MenuRows(menu, view);
        // Row numbers stay positions in MenuRows, so a separator still takes a number even though
        // it gets no item.
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            if (!rows[static_cast<size_t>(row)].separator && !StartsOrEnds(menu, row))
                items.push_back({"menu " + std::to_string(menu) + " " + std::to_string(row) + " " +
                                     rows[static_cast<size_t>(row)].caption,
                                 menu, row});
    }
    // Each key row is kept once, for the first key and modifiers that reach it. Keys run digits,
    // letters, F keys, then the rest, and bits run from 0, so the unmodified key wins. If F3 and
    // Shift+F3 reach the same row, only "key F3" is listed.
    std::set<const KeyRow*> seen;
    for (int key : Keys())
        for (int bits = 0; bits < 8; ++bits) {
            Qt::KeyboardModifiers m;
            if (bits & 1) m |= Qt::ShiftModifier;
            if (bits & 2) m |= Qt::ControlModifier;
            if (bits & 4) m |= Qt::AltModifier;
            const KeyPress press = KeyPressOf(key, m);
            // A zero code means the key map has no code for the key, so it is passed over.
            const KeyRow* row = press.code ? FindKeyRow(press.code, press.shift) : nullptr;
            if (!row || !seen.insert(row).second) continue;
            // A key that only chooses a menu row is dropped by the same rule as that row.
            if (row->act == KeyAct::MenuRow && StartsOrEnds(row->a, row->b)) continue;
            // A view of the table's labels by their names, which stay until the key comes again:
            // no window, and the windows check would read the names as texts over each other.
            if (row->act == KeyAct::LabelNames) continue;
            // Key items keep menu 0 and row -1, which is how a key item differs from a menu item.
            items.push_back({"key " + KeyName(key, m), 0, -1, key, m});
        }
    return items;
}

std::vector<QPointer<QWidget>> ShownWindows() {
    std::vector<QPointer<QWidget>> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.emplace_back(w);
    return shown;
}

std::vector<QPointer<QWidget>> NewWindows(const std::vector<QPointer<QWidget>>& before) {
    std::vector<QPointer<QWidget>> added;
    for (const QPointer<QWidget>& w : ShownWindows())
        if (std::find(before.begin(), before.end(), w) == before.end()) added.push_back(w);
    return added;
}

std::string Describe(const QWidget& w) {
    // A box is told by its text, a pop-up menu by its object name, and any other window by its
    // name and title.
    if (const auto* box = qobject_cast<const QMessageBox*>(&w))
        return "box \"" + box->text().toStdString() + "\"";
    if (qobject_cast<const QMenu*>(&w)) return "pop-up " + w.objectName().toStdString();
    return "window " + w.objectName().toStdString() + " \"" + w.windowTitle().toStdString() + "\"";
}

void CloseAsAPerson(QWidget& w) {
    if (auto* box = qobject_cast<QMessageBox*>(&w)) {
        // Buttons are tried from the answer least likely to change anything: No, then Cancel, then
        // Ok, then the box's escape button.
        QAbstractButton* button = box->button(QMessageBox::No);
        if (!button) button = box->button(QMessageBox::Cancel);
        if (!button) button = box->button(QMessageBox::Ok);
        if (!button) button = box->escapeButton();
        if (button) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QTest::keyClick(&w, Qt::Key_Escape);
    // A pop-up menu gets Esc alone; other windows still shown after Esc are closed through
    // close().
    if (w.isVisible() && !qobject_cast<QMenu*>(&w)) w.close();
}
