#pragma once
// Sounds on Qt Multimedia. Without an audio device, or with a missing file, it stays silent. A
// file that is there but not a whole sound is never played as noise: it is handed to the media
// check (told and mended), and what then stands in its place is played.
#include <QObject>
#include <memory>
#include <vector>

#include "platform/media_check.h"
#include "platform/sounds.h"

class QSoundEffect;

class QtSounds : public QObject, public Sounds {
    Q_OBJECT
  public:
    explicit QtSounds(const MediaCheck& media);
    ~QtSounds() override;
    void PlaySound(const std::string& path, bool wait) override;
    void Beep() override;

  private:
    const MediaCheck& media_;
    std::vector<std::unique_ptr<QSoundEffect>> playing_;
    bool haveDevice_ = false;
};
