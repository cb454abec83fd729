#pragma once
// Whether a picture or a sound file can be shown or played whole, as the window reads pictures
// and the sound player plays sounds. The game asks before it takes a file the player picks, so
// that nothing it would show blank or play as noise is copied in or chosen.
#include <string>

class MediaCheck {
  public:
    virtual ~MediaCheck() = default;
    virtual bool PictureWhole(const std::string& path) const = 0;
    virtual bool SoundWhole(const std::string& path) const = 0;
};
