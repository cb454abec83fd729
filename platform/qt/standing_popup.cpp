#include "platform/qt/standing_popup.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <memory>

void OpenStandingPopup(QMenu& menu, QPoint at, QAction* atAction,
                       std::function<void(QAction*)> closed) {
    auto chosen = std::make_shared<QPointer<QAction>>();
    QObject::connect(&menu, &QMenu::triggered, &menu, [chosen](QAction* a) { *chosen = a; });
    // A menu hides before it tells the action chosen: the answer goes once both have happened.
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [&menu, chosen, closed] {
        QTimer::singleShot(0, &menu, [&menu, chosen, closed] {
            closed(chosen->data());
            menu.deleteLater();
        });
    });
    menu.popup(at, atAction);
}
