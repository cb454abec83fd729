/*
 * Reads the table's current background picture and shows it in a window of its own, or shows a
 * line saying the plain mat is in use.
 */
#include "mainwindow/qt/frm_background.h"

#include <QLabel>
#include <QPixmap>

#include "platform/file_util.h"
#include "platform/qt/picture_check.h"

QImage TableBackgroundPicture(const BoardLooks& looks, const std::string& appFolder,
                              const MediaCheck& media) {
    const int index = looks.BackgroundIndex;
    // Any index outside 1..BackgroundCount gives a null image: with 3 backgrounds, index 0 or 4
    // gives the plain mat.
    if (index < 1 || index > looks.BackgroundCount) return {};
    const std::string file = looks.BackgroundFiles[static_cast<size_t>(index)];
    return ReadShownPicture(JoinPath(appFolder, "backgrounds/" + file), media);
}

QWidget* ShowBackgroundWindow(const QImage& picture, QWidget* parent) {
    // The window is a child of parent, but the WA_DeleteOnClose attribute frees it as soon as it
    // closes.
    auto* w = new QLabel(parent, Qt::Window);
    w->setObjectName("frmBackground");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle("Background");
    if (picture.isNull()) {
        w->setText("No background picture is in use: the table shows its plain mat.");
        w->setMargin(16);
    } else {
        w->setPixmap(QPixmap::fromImage(picture));
    }
    w->adjustSize();
    w->show();
    return w;
}
