/*
 * Lays out one seat's fields at fixed offsets from a start position `at` in a record buffer.
 * Encode writes and Decode reads the same offsets in the same order, so a seat written by one
 * reads back the same through the other. SeatTextsSound checks the three text fields at those
 * offsets without decoding them. SeatDefaults and LevelCaption give the default seat and a level's
 * caption.
 */
#include "shared/seat_record.h"

#include "platform/text_codec.h"

namespace {
// Name at 0, avatar at 20, comments at 50, level at 150 and sound set at 152: the two 2-byte
// numbers end at 154, the seat's size.
constexpr size_t kSeatAvatarAt = SeatRecord::kNameWidth;
constexpr size_t kSeatCommentsAt = kSeatAvatarAt + SeatRecord::kAvatarWidth;
constexpr size_t kSeatLevelAt = kSeatCommentsAt + SeatRecord::kCommentsWidth;
}  // namespace

void SeatRecord::Encode(RecordBuffer& buf, size_t at) const {
    buf.SetText(at, kNameWidth, Name);
    buf.SetText(at + kSeatAvatarAt, kAvatarWidth, Avatar);
    buf.SetText(at + kSeatCommentsAt, kCommentsWidth, Comments);
    buf.SetI16(at + kSeatLevelAt, Level);
    buf.SetI16(at + kSeatLevelAt + 2, SoundSet);
}

void SeatRecord::Decode(const RecordBuffer& buf, size_t at) {
    Name = buf.GetText(at, kNameWidth);
    Avatar = buf.GetText(at + kSeatAvatarAt, kAvatarWidth);
    Comments = buf.GetText(at + kSeatCommentsAt, kCommentsWidth);
    Level = buf.GetI16(at + kSeatLevelAt);
    SoundSet = buf.GetI16(at + kSeatLevelAt + 2);
}

// Reads the raw field bytes rather than the decoded texts, checking each field over its full
// width.
bool SeatTextsSound(const RecordBuffer& buf, size_t at) {
    return IsFieldText(buf.GetRawText(at, SeatRecord::kNameWidth)) &&
           IsFieldText(buf.GetRawText(at + kSeatAvatarAt, SeatRecord::kAvatarWidth)) &&
           IsFieldText(buf.GetRawText(at + kSeatCommentsAt, SeatRecord::kCommentsWidth));
}

void SeatDefaults(SeatRecord& seat) {
    seat.Name = kDefaultPersonality;
    seat.Level = 0;
    seat.Avatar = std::string(kDefaultPersonality) + ".jpg";
    seat.SoundSet = 0;
    seat.Comments = kDefaultComments;
}

// Any level outside 0 to 2 falls back to index 0: -1 or 3 both give "Level: Average".
std::string LevelCaption(int level) {
    static const char* const kNames[] = {"Level: Average", "Level: Clever", "Level: Ruthless"};
    return kNames[level >= 0 && level <= 2 ? level : 0];
}
