#pragma once
// Whether the table as painted shows a picture whole at a place: the tests read what a player
// sees, not what the layout says. Not part of the program.
#include <QImage>
#include <QPointF>
#include <QtMath>

// Whether `table` shows `picture` with its top-left corner at `at`: every pixel inside the box's
// frame line, which the table draws over the picture's outer edge.
inline bool ShowsPicture(const QImage& table, QPointF at, const QImage& picture) {
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    const qreal dpr = table.devicePixelRatio();
    const QPoint corner = (at * dpr).toPoint();
    const int edge = qCeil(dpr);
    for (int y = edge; y < drawn.height() - edge; ++y)
        for (int x = edge; x < drawn.width() - edge; ++x) {
            const QPoint p = corner + QPoint(x, y);
            if (!table.rect().contains(p)) return false;
            const QRgb a = table.pixel(p), b = drawn.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2 ||
                qAbs(qBlue(a) - qBlue(b)) > 2)
                return false;
        }
    return true;
}
