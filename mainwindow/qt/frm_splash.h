#pragma once
// The splash window shown while the program starts: the table's background picture, the name,
// the version and the notices. A key press or a click on its frame closes it early.
#include <QImage>
#include <QWidget>
#include <string>

#include "platform/media_check.h"

class QFrame;
class QLabel;

class FrmSplash : public QWidget {
    Q_OBJECT
  public:
    // `background` is the table picture tiled behind the frame (plain green when null).
    FrmSplash(const QImage& background, const QString& versionText, QWidget* parent = nullptr);

    QLabel* LblVersion() const { return version_; }
    // The line start-up fills as it goes.
    QLabel* LblStatus() const { return status_; }
    QFrame* Frame1() const { return frame_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QPixmap background_;
    QFrame* frame_;
    QLabel* version_;
    QLabel* status_;
};

// The splash of this version of the program over the table's own picture; a picture found
// damaged is told to `media`, which puts the game's own copy back.
FrmSplash* NewSplash(const std::string& appFolder, const MediaCheck& media);
