/*
 * Loads Avatars/Brivo.jpg through the picture check and scales it smoothly to fit a size-by-size
 * square, keeping its shape; an unreadable picture gives an empty pixmap.
 */
#include "records/qt/brivo_picture.h"

#include "platform/file_util.h"
#include "platform/qt/picture_check.h"

QPixmap BrivoPicture(const std::string& appFolder, int size, const MediaCheck& media) {
    const QImage picture = ReadShownPicture(JoinPath(appFolder, "Avatars/Brivo.jpg"), media);
    if (picture.isNull()) return {};
    return QPixmap::fromImage(
        picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
