#pragma once
// Everything a player can open from the menus and the keys, found from the program's own menu
// rows, title gate and key tables as the game stands now, and what each left standing. Not part
// of the program.
#include <QPointer>
#include <QWidget>
#include <Qt>
#include <string>
#include <vector>

struct Game;

struct OpenItem {
    std::string what;  // "menu 2 1 Sound", "key F7", "key Ctrl+Shift+F3"
    int menu = 0;      // a drawn menu (1 Game to 4 Help) ...
    int row = -1;      // ... and its row; -1 its title alone (the menu refuses to open now)
    int qtKey = 0;     // or a key with its modifiers
    Qt::KeyboardModifiers modifiers{};
};

// Every row of the drawn menus (a menu whose title refuses to open now counts once) and every
// key with a command, one item per row of the key tables, as the game stands now. The rows and
// keys that start a new game or end the program are left out: they open nothing, and the
// session would be over; so is the key that shows the table's labels by their names.
std::vector<OpenItem> EveryOpenItem(const Game& g);

// The windows the player sees now: every visible top-level window, the pop-ups and boxes among
// them.
std::vector<QPointer<QWidget>> ShownWindows();

// What stands now that did not stand in `before`, described for the player's notes ("" none).
std::vector<QPointer<QWidget>> NewWindows(const std::vector<QPointer<QWidget>>& before);
std::string Describe(const QWidget& w);

// Closes `w` as a person would: the box's answer that changes nothing (No, Cancel or its only
// button), Esc for a pop-up or a window, its close box for a window still open.
void CloseAsAPerson(QWidget& w);
