/*
 * Pictures go to the shared picture check; a sound passes only when its played path and its own
 * file are both whole WAVs.
 */
#include "platform/qt/qt_media_check.h"

#include "platform/qt/picture_check.h"
#include "platform/wave_check.h"

bool QtMediaCheck::PictureWhole(const std::string& path) const {
    return ::PictureWhole(path);
}

bool QtMediaCheck::SoundWhole(const std::string& path) const {
    const std::string own = ownFile(path);
    return WaveFileWhole(path) && (own == path || WaveFileWhole(own));
}
