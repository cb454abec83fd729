#pragma once
// Pictures read as the window reads them; sounds as the whole WAV sounds the sound player plays.
#include "platform/media_check.h"

class QtMediaCheck : public MediaCheck {
  public:
    bool PictureWhole(const std::string& path) const override;
    bool SoundWhole(const std::string& path) const override;
};
