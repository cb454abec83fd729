/*
 * Reads and writes a personality record as fixed-width texts: 36 lines of 100 bytes from offset 0,
 * 32 sound names of 30 bytes from 3,600, and the 20-byte avatar name at 4,560, which ends at
 * kSize.
 */
#include "shared/pms_record.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace {
constexpr size_t kSoundsAt = 36 * PmsRecord::kLineWidth;
constexpr size_t kAvatarAt = kSoundsAt + 32 * PmsRecord::kSoundWidth;
}  // namespace

void PmsRecord::Encode(RecordBuffer& buf, size_t at) const {
    for (size_t i = 0; i < Comments.size(); ++i)
        buf.SetText(at + kLineWidth * i, kLineWidth, Comments[i]);
    for (size_t j = 0; j < Sounds.size(); ++j)
        buf.SetText(at + kSoundsAt + kSoundWidth * j, kSoundWidth, Sounds[j]);
    buf.SetText(at + kAvatarAt, kAvatarWidth, DefaultAvatar);
}

void PmsRecord::Decode(const RecordBuffer& buf, size_t at) {
    for (size_t i = 0; i < Comments.size(); ++i)
        Comments[i] = buf.GetText(at + kLineWidth * i, kLineWidth);
    for (size_t j = 0; j < Sounds.size(); ++j)
        Sounds[j] = buf.GetText(at + kSoundsAt + kSoundWidth * j, kSoundWidth);
    DefaultAvatar = buf.GetText(at + kAvatarAt, kAvatarWidth);
}

// One unreadable text is enough to make the whole record count as damaged.
bool PmsRecord::IsReadable() const {
    const auto readable = [](const std::string& t) { return IsReadableText(t); };
    return std::ranges::all_of(Comments, readable) && std::ranges::all_of(Sounds, readable) &&
           IsReadableText(DefaultAvatar);
}
