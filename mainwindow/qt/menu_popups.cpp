/*
 * Builds the three second-level pop-ups as QMenus parented to `parent`, and stores each item's
 * index in the action's data. Each menu is then handed to OpenStandingPopup, whose callback turns
 * the action it reports into that index, or into an empty optional when no action came back. The
 * sound pop-up checks the level in force and makes it the default item, the size pop-up enables
 * items one by one, and the web pop-up numbers its items from one.
 */
#include "mainwindow/qt/menu_popups.h"

#include <QMenu>

#include "platform/qt/standing_popup.h"

namespace {

QAction* Add(QMenu& menu, const QString& caption, int index) {
    QAction* a = menu.addAction(caption);
    a->setData(index);
    return a;
}

// A null action, meaning the pop-up was dismissed, becomes std::nullopt; otherwise the index
// stored by Add is read back. So callers see 0 to 2 from the sound and size pop-ups and 1 to 3
// from the web one.
void Choose(QMenu* menu, QPoint at, QAction* defaultItem, PopupChosen chosen) {
    OpenStandingPopup(*menu, at, defaultItem, [chosen = std::move(chosen)](QAction* action) {
        chosen(action ? std::optional<int>(action->data().toInt()) : std::nullopt);
    });
}

}  // namespace

void NoiseControl(QWidget* parent, QPoint at, int current, PopupChosen chosen) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("NoiseControl");
    QAction* defaultItem = nullptr;
    int i = 0;
    // The check mark and the default item both follow `current`: with current 1, only "Some Sound"
    // is checked and is the default, while a value outside 0 to 2 leaves no item checked and no
    // default.
    for (const char* caption : {"Full Sound", "Some Sound", "No Sound"}) {
        QAction* a = Add(*menu, caption, i);
        a->setObjectName(QString("mnuNoise_%1").arg(i));
        a->setCheckable(true);
        a->setChecked(i == current);
        if (i == current) {
            defaultItem = a;
            menu->setDefaultAction(a);
        }
        ++i;
    }
    Choose(menu, at, defaultItem, std::move(chosen));
}

void DisplaySize(QWidget* parent, QPoint at, const std::array<std::string, 3>& captions,
                 const std::array<bool, 3>& enabled, PopupChosen chosen) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("DisplaySize");
    for (int i = 0; i < 3; ++i) {
        QAction* a = Add(*menu, QString::fromStdString(captions[i]), i);
        a->setObjectName(QString("Display_%1").arg(i));
        a->setEnabled(enabled[i]);
    }
    Choose(menu, at, nullptr, std::move(chosen));
}

void ToInternet(QWidget* parent, QPoint at, PopupChosen chosen) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("ToInternet");
    // Numbering starts at 1 here, so the value chosen is the caption's position counted from one.
    int i = 1;
    for (const char* caption :
         {"Brivo's Site", "Quorvane Online Gaming Site", "IP Address Check"}) {
        Add(*menu, caption, i)->setObjectName(QString("ToNet_%1").arg(i));
        ++i;
    }
    Choose(menu, at, nullptr, std::move(chosen));
}
