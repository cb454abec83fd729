#pragma once
// The table's background picture in a window of its own, beside the game (Ctrl+F9).
#include <QImage>
#include <string>

#include "board/board_looks.h"
#include "platform/media_check.h"

class QWidget;

// The table's background picture, null while the plain mat shows; one found damaged is told to
// `media`, which mends it.
QImage TableBackgroundPicture(const BoardLooks& looks, const std::string& appFolder,
                              const MediaCheck& media);

// Opens a new, non-modal window showing `picture`, or a line saying that the plain mat is in
// use when there is no picture. The window deletes itself when closed.
QWidget* ShowBackgroundWindow(const QImage& picture, QWidget* parent);
