/*
 * Opens a dialog either inside its own loop or shown modal and marked standing; the mark lets
 * WaitedForWindowOpen pass over standing modal windows.
 */
#include "platform/qt/standing_window.h"

#include <QApplication>
#include <QDialog>
#include <QVariant>

namespace {
constexpr const char* kStanding = "standing";
}  // namespace

void OpenWindow(QDialog& window, bool stand) {
    window.setAttribute(Qt::WA_DeleteOnClose);
    if (!stand) {
        window.exec();
        return;
    }
    MarkStanding(window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
}

void MarkStanding(QWidget& window) {
    window.setProperty(kStanding, true);
}

bool WaitedForWindowOpen() {
    const QWidget* modal = QApplication::activeModalWidget();
    // No modal window at all also gives false.
    return modal && !modal->property(kStanding).toBool();
}
