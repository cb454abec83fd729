#include "platform/qt/qt_media_check.h"

#include "platform/file_util.h"
#include "platform/qt/picture_check.h"
#include "platform/wave_check.h"

bool QtMediaCheck::PictureWhole(const std::string& path) const {
    return ::PictureWhole(path);
}

bool QtMediaCheck::SoundWhole(const std::string& path) const {
    const auto bytes = ReadWholeFile(path);
    return bytes && WaveSoundWhole(*bytes);
}
