#pragma once
// Whether a picture or a sound file can be shown or played whole, as the window reads pictures
// and the sound player plays sounds. The game asks before it takes a file the player picks, so
// that nothing it would show blank or play as noise is copied in or chosen; and it tells here of
// a file of its folder found damaged as it is shown or played, after the start's checks.
#include <string>

class MediaCheck {
  public:
    virtual ~MediaCheck() = default;
    virtual bool PictureWhole(const std::string& path) const = 0;
    virtual bool SoundWhole(const std::string& path) const = 0;
    // The picture or sound at `path` is there but damaged: the player is told and the file
    // mended as a start mends it (the game's own copy put back, or the player's set aside).
    virtual void Damaged(const std::string& path) const = 0;
};
