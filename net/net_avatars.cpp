/*
 * Keeps, per local player, a file of fixed-size seat records at users/<player>.avt, each naming an
 * opponent with a picture file name and comments. LoadNetAvatar finds the opponent's readable
 * record and returns its comments, and its picture only when that picture is still in Avatars.
 * SaveNetAvatar reads every whole record, changes the matching one or appends a new one, and
 * writes the whole list back.
 */
#include "net/net_avatars.h"

#include "net/name_compare.h"
#include "platform/file_util.h"
#include "records/record_list.h"
#include "shared/profile_state.h"
#include "shared/seat_record.h"

namespace {

using RawSeat = RawRecord<SeatRecord::kSize>;

std::string AvtPath(const std::string& appFolder, const std::string& player) {
    return JoinPath(appFolder, "users/" + player + ".avt");
}

// The file's whole records: one cut short at its end is lost (start-up told the player) and is
// neither read nor written back.
std::optional<std::vector<RawSeat>> ReadSeats(const std::string& path) {
    auto records = ReadAllRecords<RawSeat>(path);
    const auto size = ReadableFileSize(path);
    if (records && size && *size % SeatRecord::kSize != 0) records->pop_back();
    return records;
}

// The record's place (from 0) of `opponent`, or -1. A damaged record is never matched: it stays
// in the file as it is.
int Find(const std::vector<RawSeat>& records, const std::string& opponent) {
    // Names are compared in their stored form, the same form a new record is given below, so a
    // saved opponent is found again.
    const std::string wanted = StoredPlayerName(opponent);
    for (size_t i = 0; i < records.size(); ++i)
        if (SeatTextsSound(records[i].bytes) && SameName(records[i].As<SeatRecord>().Name, wanted))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::optional<KeptOpponent> LoadNetAvatar(const std::string& appFolder, const std::string& player,
                                          const std::string& opponent) {
    // A player name unfit for a file name, or an opponent with no stored name, gives no result
    // instead of a path.
    if (HasBadFileChars(player) || StoredPlayerName(opponent).empty()) return std::nullopt;
    auto records = ReadSeats(AvtPath(appFolder, player));
    if (!records) return std::nullopt;
    const int at = Find(*records, opponent);
    if (at < 0) return std::nullopt;
    const SeatRecord seat = (*records)[static_cast<size_t>(at)].As<SeatRecord>();
    KeptOpponent kept;
    // A picture name that is not a plain file name, or whose file is gone, is left empty while the
    // comments are still returned.
    if (IsPlainFileName(seat.Avatar) && FileExists(JoinPath(appFolder, "Avatars/" + seat.Avatar)))
        kept.avatar = seat.Avatar;
    kept.comments = seat.Comments;
    return kept;
}

bool SaveNetAvatar(const std::string& appFolder, const std::string& player,
                   const std::string& opponent, const std::string& avatar,
                   const std::string& comments, std::string* error) {
    if (HasBadFileChars(player) || StoredPlayerName(opponent).empty()) {
        if (error) *error = "no player or opponent to keep a picture for";
        return false;
    }
    const std::string path = AvtPath(appFolder, player);
    auto records = ReadSeats(path);
    if (!records) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    int at = Find(*records, opponent);
    SeatRecord seat;
    if (at < 0) {
        seat.Name = StoredPlayerName(opponent);
        records->emplace_back();
        at = static_cast<int>(records->size()) - 1;
    } else {
        seat = (*records)[static_cast<size_t>(at)].As<SeatRecord>();
    }
    seat.Avatar = avatar;
    seat.Comments = comments;
    // Only this record's bytes are encoded afresh; every other record goes back to the file
    // exactly as it was read.
    seat.Encode((*records)[static_cast<size_t>(at)].bytes);
    return WriteAllRecords(path, *records, error);
}
