/*
 * Shows a fixed 460 by 280 frameless splash centred on the primary screen's free area. A label
 * fills the window with the background picture tiled into a pixmap, and a translucent bordered
 * frame inset 20 pixels holds centred, word-wrapped labels in light text. Any key press, or a
 * press on the frame, closes it. NewSplash builds one from the program folder's splash picture and
 * the program's version numbers.
 */
#include "mainwindow/qt/frm_splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "mainwindow/program_version.h"
#include "mainwindow/startup_rules.h"
#include "mainwindow/startup_texts.h"
#include "platform/file_util.h"
#include "platform/qt/picture_check.h"

namespace {
constexpr int kWidth = 460, kHeight = 280;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int pointSize, QRect place,
                 bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setStyleSheet("color: #FFF4C8; background: transparent;");
    return label;
}
}  // namespace

FrmSplash::FrmSplash(const QImage& background, const QString& versionText, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      background_(QPixmap::fromImage(background)) {
    setObjectName("frmSplash");
    setFixedSize(kWidth, kHeight);
    // With no primary screen the window keeps the position Qt gives it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }

    // The table's picture, tiled over the whole window.
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setGeometry(rect());
    QPixmap tiled(size());
    QPainter p(&tiled);
    // A null background, such as a picture that could not be read, gives plain green.
    if (background_.isNull())
        p.fillRect(tiled.rect(), QColor(0x1E, 0x6B, 0x34));
    else
        p.drawTiledPixmap(tiled.rect(), background_);
    // The painter is ended before the pixmap is handed to the label.
    p.end();
    image->setPixmap(tiled);

    frame_ = new QFrame(this);
    frame_->setObjectName("Frame1");
    frame_->setGeometry(20, 20, kWidth - 40, kHeight - 40);
    frame_->setFrameShape(QFrame::Box);
    frame_->setStyleSheet(
        "QFrame#Frame1 { background: rgba(20, 40, 24, 190); border: 2px solid #C8A050; }");
    // Only presses that reach the frame close the window; the window itself handles no mouse
    // press.
    frame_->installEventFilter(this);

    const int w = frame_->width();
    // Positions are in the frame's coordinates, stacked downwards from 18 to 178 pixels.
    AddLabel(frame_, "lblTitle", "Quorvane", 28, {0, 18, w, 48}, true);
    AddLabel(frame_, "lblPlatform", "Brivo & Tessik  -  Linux Edition", 11, {0, 70, w, 22});
    version_ = AddLabel(frame_, "lblVersion", versionText, 10, {0, 100, w, 20});
    AddLabel(frame_, "lblWarning", " Warning: Highly addictive", 10, {0, 128, w, 20}, true);
    status_ = AddLabel(frame_, "lblStatus", "", 9, {0, 152, w, 20});
    AddLabel(frame_, "lblLegal",
             "A card game of quick hands and patient piles.\nFree software: share it, "
             "change it, play it.",
             8, {10, 178, w - 20, 40});
}

// Every key closes it, whichever it is.
void FrmSplash::keyPressEvent(QKeyEvent*) {
    close();
}

bool FrmSplash::eventFilter(QObject* watched, QEvent* e) {
    if (watched == frame_ && e->type() == QEvent::MouseButtonPress) {
        close();
        // True so the press goes no further once the window is closing.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// The window has no parent; the caller owns it and must delete or self-delete it.
FrmSplash* NewSplash(const std::string& appFolder, const MediaCheck& media) {
    return new FrmSplash(
        ReadShownPicture(JoinPath(appFolder, start_files::kSplashPicture), media),
        QString::fromStdString(SplashVersionText(kVersionMajor, kVersionMinor, kVersionRevision)));
}
