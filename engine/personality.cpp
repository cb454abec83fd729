/*
 * Fills opponent records 1-3 from the profile's seats and from personality files in Data/PMS, with
 * sounds from Sounds, pictures from Avatars and remarks from comment files. ApplyOpponentSeats
 * runs SeatToOpp and then LoadPersonality for each seat. LoadPersonality checks the comment file,
 * reads the personality or the default one, and resolves sounds and the avatar. It fills remarks
 * into g.CompComments before copying them to the record, so CompComments is scratch shared between
 * seats. Each fallback adds a line to the returned warning instead of failing the load.
 */
#include "engine/personality.h"

#include "engine/shared_helpers.h"
#include "platform/file_util.h"
#include "platform/record_file.h"
#include "platform/vb_strings.h"
#include "shared/comment_record.h"
#include "shared/record_io.h"

namespace {

// The real path of `folder`/`fileName` when the name is safe and the file is there.
std::optional<std::string> FindInFolder(const std::string& appFolder, const std::string& folder,
                                        const std::string& fileName) {
    // Every name must pass IsPlainFileName before it is joined to a folder. The match is
    // case-insensitive, and the returned path uses the name as it is spelled on disk.
    if (!IsPlainFileName(fileName)) return std::nullopt;
    const std::string dir = JoinPath(appFolder, folder);
    auto real = FindNoCase(dir, fileName);
    if (!real) return std::nullopt;
    return JoinPath(dir, *real);
}

// A text field that was never written starts with NUL; it counts as empty like a blank one.
bool IsBlank(const std::string& field) {
    const std::string t = Trim(field);
    return t.empty() || t[0] == '\0';
}

bool IsCommentFileName(const std::string& set) {
    return set != kNoComments && set != kDefaultComments;
}

// A name counts as missing only if it could have been a file. An unsafe name is neither missing
// nor damaged, so it falls back to the default personality without a warning.
bool PersonalityMissing(const std::string& appFolder, const std::string& name) {
    return !HasBadFileChars(name) && IsPlainFileName(name + ".pms") &&
           !FindNoCase(JoinPath(appFolder, "Data/PMS"), name + ".pms");
}

// Loads the personality file of opp.Name, or the default one. A missing file is noted in
// `warning`, and so is one damaged since start-up mended it (the next start mends it again).
void ReadOrDefault(const std::string& appFolder, OpponentRecord& opp, PmsRecord& pms,
                   std::string& warning) {
    if (ReadPersonalityFile(appFolder, opp.Name, pms)) return;
    const bool missing = PersonalityMissing(appFolder, opp.Name);
    // The first read already failed, so a safe name whose file is on disk means the file itself
    // could not be used.
    const bool damaged =
        !missing && !HasBadFileChars(opp.Name) && IsPlainFileName(opp.Name + ".pms");
    if ((missing || damaged) && opp.Name != kDefaultPersonality)
        warning = "The personality file Data/PMS/" + opp.Name + ".pms is " +
                  (missing ? "missing" : "damaged") + ", so " + kDefaultPersonality + " plays in " +
                  opp.Name + "'s place.";
    opp.Name = kDefaultPersonality;
    if (ReadPersonalityFile(appFolder, opp.Name, pms)) return;
    // This message replaces any first one. If the default file is present but damaged, pms stays
    // as constructed and no second message is added.
    if (PersonalityMissing(appFolder, opp.Name))
        warning = "The personality files were not found in Data/PMS. " + opp.Name +
                  " will play without remarks or sounds.";
}

bool AvatarThere(const std::string& appFolder, const std::string& file) {
    return IsPlainFileName(file) && FindInFolder(appFolder, "Avatars", file).has_value();
}

// The seat's comment file can be spoken from: there, with a line that is whole. A missing one
// is noted in `warning`, and so is one damaged since start-up mended it.
bool CommentFileUsable(const std::string& appFolder, const std::string& set, std::string& warning) {
    const auto path = CommentFilePath(appFolder, set);
    if (path && ReadCommentLines(*path)) return true;
    // A path that was found but could not be read is reported as damaged, and a safe name with no
    // path as missing. An unsafe name returns false with no message.
    if (path)
        warning = "The comment file users/" + set +
                  ".cmt is damaged, so the personality's own remarks are used.";
    else if (!HasBadFileChars(set))
        warning = "The comment file users/" + set +
                  ".cmt is missing, so the personality's own remarks are used.";
    return false;
}

void LoadSounds(Game& g, OpponentRecord& opp, const PmsRecord& pms, int mode) {
    // Any SoundSet other than 1 uses set 0, and only mode 1 also makes these the sounds that play
    // now.
    const int set = opp.SoundSet == 1 ? 1 : 0;
    for (int e = 1; e <= kSoundEvents; ++e) {
        opp.Sounds[e] = SoundPath(g.AppFolder, pms.Sound(e, set));
        if (mode == 1) g.CompSounds[e] = opp.Sounds[e];
    }
    // Slot 0 is read as a number and written back as text through Str.
    opp.Sounds[0] = Str(Val(pms.Sounds[0]));
}

void LoadRemarks(Game& g, const PmsRecord& pms, int mode) {
    // Mode 1 takes all 35 remarks; a quiet seat blanks 1-33 but keeps 34 and 35. Other modes take
    // only 1-27, and nothing at all when quiet.
    if (mode == 1) {
        for (int i = 1; i <= 35; ++i)
            g.CompComments[i] = (g.QuietComp && i < 34) ? std::string() : pms.Comments[i];
        return;
    }
    if (g.QuietComp) return;
    for (int i = 1; i <= 27; ++i) g.CompComments[i] = pms.Comments[i];
}

}  // namespace

void SeatToOpp(Game& g, int opp, SeatRecord& s) {
    if (opp < 1 || opp > 3) return;
    // seat is the caller's record, so a blank seat gets the defaults there as well.
    if (IsBlank(s.Name)) SeatDefaults(s);
    OpponentRecord& r = g.Opp[opp];
    r.Name = Trim(s.Name);
    r.Level = s.Level;
    r.Avatar = Trim(s.Avatar);
    r.SoundSet = s.SoundSet;
    r.CommentFile = Trim(s.Comments);
}

bool ReadPersonalityFile(const std::string& appFolder, const std::string& name, PmsRecord& out) {
    if (HasBadFileChars(name)) return false;
    auto path = FindInFolder(appFolder, "Data/PMS", name + ".pms");
    return path && ReadPmsFile(*path, out);
}

bool ReadPmsFile(const std::string& path, PmsRecord& out) {
    const auto bytes = ReadFileRange(path, 0, PmsRecord::kSize);
    // A file shorter than one record fails before anything is decoded.
    if (!bytes || bytes->size() != PmsRecord::kSize) return false;
    RecordBuffer buf(PmsRecord::kSize);
    std::copy(bytes->begin(), bytes->end(), buf.bytes().begin());
    PmsRecord read;
    // Decoding into a temporary leaves out untouched when the record proves unreadable.
    read.Decode(buf);
    if (!read.IsReadable()) return false;
    out = read;
    return true;
}

std::string SoundPath(const std::string& appFolder, const std::string& name) {
    if (auto path = FindInFolder(appFolder, "Sounds", Trim(name))) return *path;
    return JoinPath(appFolder, "Data/empty.wav");
}

std::string LoadPersonality(Game& g, int opp, int mode, BoardPort* board) {
    if (opp < 1 || opp > 3) return "";
    OpponentRecord& r = g.Opp[opp];
    std::string warning;
    // The comment file is checked first so that an unusable one is reset to the default set before
    // QuietComp is decided below.
    if (IsCommentFileName(r.CommentFile) && !CommentFileUsable(g.AppFolder, r.CommentFile, warning))
        r.CommentFile = kDefaultComments;

    PmsRecord pms;  // an unreadable default personality plays with neutral, empty remarks
    std::string lost;
    // ReadOrDefault may replace r.Name with the default personality, and the later messages then
    // use that name.
    ReadOrDefault(g.AppFolder, r, pms, lost);
    if (!lost.empty()) warning += (warning.empty() ? "" : "\n\n") + lost;

    LoadSounds(g, r, pms, mode);
    const std::string ownAvatar = Trim(pms.DefaultAvatar);
    if (IsBlank(r.Avatar)) r.Avatar = ownAvatar;
    // An avatar equal to the personality's own is taken without looking on disk; any other avatar
    // must be found in Avatars.
    if (r.Avatar != ownAvatar && !AvatarThere(g.AppFolder, r.Avatar)) {
        warning += std::string(warning.empty() ? "" : "\n\n") + "The picture Avatars/" + r.Avatar +
                   " is missing, so " + r.Name + "'s own picture is shown.";
        r.Avatar = ownAvatar;
    }
    g.DefaultAvatar = ownAvatar;
    g.QuietComp = VbBool(r.CommentFile == kNoComments);

    if (mode == 1 && board && !r.Avatar.empty()) board->LoadAvatar(r.Avatar);
    // The personality's remarks go in before the comment file, so a damaged comment line keeps the
    // personality's remark.
    LoadRemarks(g, pms, mode);
    if (r.CommentFile != kDefaultComments && !g.QuietComp) {
        std::string lines;
        LoadCmtFile(g, r.CommentFile, &lines);
        if (!lines.empty()) warning += (warning.empty() ? "" : "\n\n") + lines;
    }

    // Mode 1 copies 35 remarks back into the record and the other modes copy 33, whatever
    // LoadRemarks filled.
    const int last = mode == 1 ? 35 : 33;
    for (int i = 1; i <= last; ++i) r.Comments[i] = g.CompComments[i];
    return warning;
}

std::string SeatAvatar(const std::string& appFolder, SeatRecord seat) {
    // seat is a copy here, so the defaults fill only this lookup, and the warning from
    // ReadOrDefault is dropped.
    if (IsBlank(seat.Name)) SeatDefaults(seat);
    if (!IsBlank(seat.Avatar)) return Trim(seat.Avatar);
    OpponentRecord own;
    own.Name = Trim(seat.Name);
    PmsRecord pms;
    std::string lost;
    ReadOrDefault(appFolder, own, pms, lost);
    return Trim(pms.DefaultAvatar);
}

std::string ApplyOpponentSeats(Game& g, std::array<SeatRecord, 4>& seats, BoardPort* board) {
    std::string warning;
    for (int seat = 1; seat <= 3; ++seat) {
        SeatToOpp(g, seat, seats[seat]);
        // The seat number doubles as the mode, so only seat 1's sounds and remarks become current
        // and only its avatar is shown.
        const std::string w = LoadPersonality(g, seat, seat, board);
        // A personality or comment file that has gone gives way for good, once told: the seat
        // keeps what plays in its place.
        if (!w.empty()) {
            // Storing the replacements in the seat means the next load finds them and gives no
            // warning again.
            seats[seat].Name = g.Opp[seat].Name;
            seats[seat].Comments = g.Opp[seat].CommentFile;
            seats[seat].Avatar = g.Opp[seat].Avatar;
        }
        // A warning already collected from an earlier seat is not added a second time.
        if (!w.empty() && warning.find(w) == std::string::npos)
            warning += (warning.empty() ? "" : "\n\n") + w;
    }
    return warning;
}

bool LoadCmtFile(Game& g, const std::string& name, std::string* damaged) {
    auto path = CommentFilePath(g.AppFolder, name);
    if (!path) return false;
    const auto file = ReadCommentLines(*path);
    if (!file) return false;
    // A damaged line leaves the personality's own remark in its place.
    for (size_t i = 1; i <= CommentRecord::kCommentFileLines; ++i)
        if (file->lost[i].empty()) g.CompComments[i] = file->lines[i];
    // Returns true even when some lines were damaged; the message is only written when the caller
    // passed somewhere to put it.
    if (damaged && file->AnyLost())
        *damaged = "The comment file users/" + name +
                   ".cmt is damaged, so the personality's own remarks take the places of its "
                   "damaged lines.";
    return true;
}

bool LoadPmsComments(Game& g, const std::string& name) {
    PmsRecord pms;
    // Tries the named personality, then the default one; CompComments stays unchanged when neither
    // can be read.
    if (!ReadPersonalityFile(g.AppFolder, name, pms) &&
        !ReadPersonalityFile(g.AppFolder, kDefaultPersonality, pms))
        return false;
    for (int i = 1; i <= 20; ++i) g.CompComments[i] = pms.Comments[i];
    return true;
}
