/*
 * Builds the notes start-up shows for the program folder, each a FileNote saying what is lost and
 * whether its file stays, goes or is written anew from bytes gathered here. CheckStartFiles covers
 * the four files the game needs to start, PutBackFiles the game's files that went missing, and
 * DamagedFiles the personality, comment, Internet-opponent, text and media files. Rewritten bytes
 * are built from records that passed their checks, joined in order, with the game's own records or
 * blanks where records were lost. Nothing here writes a file; the notes are only gathered and
 * returned.
 */
#include "records/file_checks.h"

#include <algorithm>
#include <set>

#include "engine/personality.h"
#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "records/lost_records.h"
#include "records/media_checks.h"
#include "records/personality_fields.h"
#include "records/personality_mend.h"
#include "records/players_file_mend.h"
#include "records/record_list.h"
#include "records/saved_games_mend.h"
#include "records/score_files_mend.h"
#include "records/text_file_checks.h"
#include "shared/comment_record.h"
#include "shared/pms_record.h"
#include "shared/seat_record.h"

namespace {

// rel is relative to the program folder and is also matched against missing paths in PutBackFiles;
// what and lost are joined into the note's sentence.
struct StartFile {
    const char* rel;
    const char* what;
    const char* lost;
};

// The four files CheckStartFiles tells of when missing or empty; PutBackFiles skips these names on
// a later start.
constexpr StartFile kStartFiles[] = {
    {"Data/Prefs.sav", "The players' file",
     "every player's profile is lost: each player signs in again as a new player"},
    {"Data/scores.ran", "The statistics file",
     "the statistics of past games and the window's place are lost"},
    {"Data/highscore.ran", "The high-score file", "the high-score lists start empty"},
    {"Data/backup.sav", "The saved-games file", "every saved game is lost"},
};

using Then = FileNote::Then;

// Records are fixed-size and laid end to end, so joining them in order rebuilds the file's bytes.
std::string Joined(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    return bytes;
}

// A comment file with lines lost: the lines kept stay as they were and Brivo's own remarks, from
// the game's copy of his personality, take the lost ones' places, where that copy holds them
// whole; a lost line it cannot fill is left empty.
std::optional<FileNote> CheckCommentFile(const std::string& appFolder, const std::string& file,
                                         const std::string& shippedFolder) {
    constexpr size_t kLine = CommentRecord::kSize;
    constexpr int kLines = CommentRecord::kCommentFileLines;
    const std::string path = JoinPath(JoinPath(appFolder, "users"), file);
    // Reads at most twenty records' worth of bytes; a file that cannot be read at all gives no
    // note.
    const auto bytes = ReadFileRange(path, 0, kLines * kLine);
    if (!bytes) return std::nullopt;
    // A file that reads with no line lost needs nothing; when the read fails outright, read is
    // empty and each line's loss is judged from the raw bytes below.
    const auto read = ReadCommentLines(path);
    if (read && !read->AnyLost()) return std::nullopt;
    // value_or("") lets an unreadable copy of the default personality pass on as empty text for
    // PmsPartFault to judge.
    const std::string own = ReadFileRange(JoinPath(shippedFolder, std::string("Data/PMS/") +
                                                                      kDefaultPersonality + ".pms"),
                                          0, PmsRecord::kSize)
                                .value_or("");
    std::vector<std::string> records;
    std::vector<LostRecord> lost;
    bool ownDamaged = false;
    for (int i = 1; i <= kLines; ++i) {
        const size_t from = static_cast<size_t>(i - 1) * kLine;
        const std::string why = read                           ? read->lost[static_cast<size_t>(i)]
                                : bytes->size() < from + kLine ? "cut short"
                                                               : "its text is not text";
        if (why.empty()) {
            records.push_back(bytes->substr(from, kLine));
            continue;
        }
        lost.push_back({i, why});
        // Line i's replacement is PmsParts()[i], copied from own at that part's offset.
        const PmsPart& remark = PmsParts()[static_cast<size_t>(i)];
        const bool whole = PmsPartFault(remark, own, FilesOf(shippedFolder)).empty();
        ownDamaged = ownDamaged || !whole;
        // A remark that fails its check becomes kLine spaces, so the record keeps its full length
        // and later lines their places.
        records.push_back(whole ? own.substr(remark.at, kLine) : std::string(kLine, ' '));
    }
    std::string text = "The comment file users/" + file;
    const std::string brivos = std::string(kDefaultPersonality) + "'s remarks";
    // An empty file has every line lost, so its note skips the list of line numbers.
    if (bytes->empty())
        text += " is empty, so it now holds " + brivos + ".";
    else
        text += " is damaged: " + LostRecordsText(lost, "line", "lines") +
                (lost.size() == 1
                     ? " is lost, so " + brivos.substr(0, brivos.size() - 1) + " takes its place."
                     : " are lost, so " + brivos + " take their places.") +
                (read ? " The other lines are kept." : "");
    if (ownDamaged)
        text += std::string(" The game's own copy of ") + kDefaultPersonality +
                " is damaged, so the lines it cannot give are left empty. " + kInstallAgainText;
    // The file is written anew from all twenty records, kept and replaced, in line order.
    return FileNote{path, text, Then::Mended, Joined(records)};
}

// What is wrong with a record kept for an Internet opponent, or "": its texts must be text, its
// name a player's, its picture one of the Avatars folder (or none), its comment set one the
// game offers, its level and sound set ones a seat can have.
std::string KeptOpponentFault(const RecordBuffer& bytes, const FileNamed& named) {
    // Text fields are checked before decoding, so Decode is only reached with fields that passed
    // as text.
    if (!SeatTextsSound(bytes)) return "its text is not text";
    SeatRecord seat;
    seat.Decode(bytes);
    if (HasBadFileChars(Trim(seat.Name))) return "its name is no player's name";
    const std::string avatar = Trim(seat.Avatar);
    // A picture must be a bare file name that named finds in Avatars; an empty one means no
    // picture and passes.
    if (!avatar.empty() && !(IsPlainFileName(avatar) && named("Avatars", avatar)))
        return "naming no picture of the Avatars folder";
    const std::string set = Trim(seat.Comments);
    // The two built-in set names pass without a file; any other needs no bad characters and a
    // matching users/<set>.cmt.
    if (!set.empty() && set != kDefaultComments && set != kNoComments &&
        (HasBadFileChars(set) || !named("users", set + ".cmt")))
        return "naming no comment file";
    // Level must be 0-2 and SoundSet 0-1; a Level of 3 fails.
    if (seat.Level < 0 || seat.Level > 2 || seat.SoundSet < 0 || seat.SoundSet > 1)
        return "a level or sound set out of range";
    return "";
}

// A file of the pictures and comment sets kept for Internet opponents ("users/<player>.avt")
// with records cut short or failing their checks: those opponents' choices are forgotten, and
// the file keeps the others' records only (it goes when none is left).
std::optional<FileNote> CheckKeptOpponents(const std::string& path, const std::string& file,
                                           const FileNamed& named) {
    const auto size = ReadableFileSize(path);
    const auto records = ReadAllRecords<RawRecord<SeatRecord::kSize>>(path);
    // Both the size and the read of the records must succeed, or the file gets no note.
    if (!size || !records) return std::nullopt;
    const std::string start = "The Internet opponents file users/" + file;
    // An empty file simply goes, as it keeps nothing to mend.
    if (*size == 0)
        return FileNote{path,
                        start +
                            " is empty, so no picture is kept for any Internet opponent. Pictures "
                            "chosen from now on are kept.",
                        Then::Goes};
    std::vector<LostRecord> lost;
    std::vector<std::string> kept;
    for (size_t k = 0; k < records->size(); ++k) {
        const long n = static_cast<long>(k) + 1;
        const RecordBuffer& bytes = (*records)[k].bytes;
        const std::string why =
            (k + 1) * SeatRecord::kSize > *size ? "cut short" : KeptOpponentFault(bytes, named);
        if (why.empty())
            kept.emplace_back(bytes.bytes().begin(), bytes.bytes().end());
        else
            lost.push_back({n, why});
    }
    if (lost.empty()) return std::nullopt;
    const bool one = lost.size() == 1;
    std::string text = start + " is damaged: " + LostRecordsText(lost, "record", "records") +
                       (one ? " is" : " are") + " lost, so the picture and comment set kept for " +
                       (one ? "that opponent are" : "those opponents are") + " forgotten.";
    // When no record survives the file goes rather than being written empty.
    if (kept.empty()) return FileNote{path, text, Then::Goes};
    return FileNote{path, text + " Those kept for the other opponents are kept.", Then::Mended,
                    Joined(kept)};
}

// The first five files of a list by name, and how many more.
std::string NamedFiles(const std::vector<std::string>& files) {
    // Seven files give "a, b, c, d, e and 2 more"; five or fewer are all named.
    constexpr size_t kNamed = 5;
    std::string list;
    for (size_t i = 0; i < files.size() && i < kNamed; ++i) list += (i == 0 ? "" : ", ") + files[i];
    if (files.size() > kNamed) list += " and " + std::to_string(files.size() - kNamed) + " more";
    return list;
}

}  // namespace

std::vector<FileNote> CheckStartFiles(const std::string& appFolder,
                                      const std::string& shippedFolder) {
    std::vector<FileNote> notes;
    for (const StartFile& f : kStartFiles) {
        const std::string path = JoinPath(appFolder, f.rel);
        const auto size = ReadableFileSize(path);
        // A file that exists is skipped when it holds bytes or when its size cannot be read; only
        // a missing or empty file is told here.
        if (FileExists(path) && (!size || *size > 0)) continue;
        // An empty file goes, as it holds nothing; a missing one stays, since there is nothing to
        // remove.
        notes.push_back({path,
                         std::string(f.what) + " " + f.rel +
                             (FileExists(path) ? " is empty" : " is missing") + ", so " + f.lost +
                             ". The game makes a new one; nothing else is lost.",
                         FileExists(path) ? Then::Goes : Then::Stays});
    }
    // A file that lost records keeps the others; one told missing or empty above is not told
    // again.
    using Mend = std::optional<MendedFile> (*)(const std::string&, const std::string&);
    // MendHighScoreFile takes no shipped copy, so a lambda without captures adapts it to the
    // shared two-path pointer type.
    const std::pair<const char*, Mend> mends[] = {
        {"Data/Prefs.sav", MendPlayersFile},
        {"Data/scores.ran", MendScoresFile},
        {"Data/highscore.ran",
         [](const std::string& path, const std::string&) { return MendHighScoreFile(path); }},
        {"Data/backup.sav", MendSavedGamesFile},
    };
    for (const auto& [rel, mend] : mends) {
        const std::string path = JoinPath(appFolder, rel);
        // A mend that finds nothing lost returns nothing and adds no note; a returned one carries
        // both the text and the bytes to write.
        if (auto m = mend(path, JoinPath(shippedFolder, rel)))
            notes.push_back({path, m->text, Then::Mended, m->bytes});
    }
    return notes;
}

std::vector<FileNote> PutBackFiles(const std::string& appFolder,
                                   const std::vector<std::string>& missing, ShippedCopies& shipped,
                                   bool laterStart) {
    std::vector<FileNote> notes;
    std::vector<std::string> others, damaged;
    for (const std::string& rel : missing) {
        // A damaged copy is never put back, and told of once.
        if (!shipped.Whole(rel)) {
            // ToldBefore is asked before Told marks the file, so the first call that meets it
            // lists it and later ones skip it.
            if (!shipped.ToldBefore(rel)) damaged.push_back(rel);
            shipped.Told(rel);
            continue;
        }
        // A first start tells of no whole file being put back; a later start leaves the four start
        // files to CheckStartFiles.
        if (!laterStart ||
            std::ranges::any_of(kStartFiles, [&](const StartFile& f) { return rel == f.rel; }))
            continue;  // told above
        // Only a file directly in Data/PMS counts as a personality: the 9 is the length of
        // "Data/PMS/", and a further '/' marks a subfolder.
        const bool personality = rel.starts_with("Data/PMS/") && rel.ends_with(".pms") &&
                                 rel.find('/', 9) == std::string::npos;
        if (!personality) {
            others.push_back(rel);
            continue;
        }
        // The sounds chosen with Save Custom live in the personality file.
        const std::string name = rel.substr(9, rel.size() - 9 - 4);
        // name drops the 9-byte folder prefix and the 4-byte ".pms": "Data/PMS/X.pms" gives "X".
        notes.push_back({JoinPath(appFolder, rel),
                         "The personality file " + rel +
                             " is missing, so the game puts its own copy back: the sounds chosen "
                             "for " +
                             name + " with Save Custom are back to " + name + "'s own."});
    }
    // Every other file put back shares one note, whose path is the first of them and whose text
    // names up to five.
    if (!others.empty())
        notes.push_back(
            {JoinPath(appFolder, others.front()),
             std::string(others.size() == 1 ? "A file" : "Files") +
                 " of the game missing from its folder " + (others.size() == 1 ? "is" : "are") +
                 " put back from the game's own copies; nothing of yours was in " +
                 (others.size() == 1 ? "it" : "them") + ": " + NamedFiles(others) + "."});
    // Damaged copies are told together in one note, in the same way.
    if (!damaged.empty())
        notes.push_back({JoinPath(appFolder, damaged.front()),
                         std::string(damaged.size() == 1 ? "The game's own copy of "
                                                         : "The game's own copies of ") +
                             NamedFiles(damaged) + (damaged.size() == 1 ? " is" : " are") +
                             " damaged, so " + (damaged.size() == 1 ? "it" : "they") +
                             " cannot be put in the game's folder. " + kInstallAgainText});
    return notes;
}

std::vector<FileNote> DamagedFiles(const std::string& appFolder, ShippedCopies& shipped,
                                   const std::function<bool(const std::string&)>& pictureWhole) {
    const std::string& shippedFolder = shipped.folder();
    // The pictures and sounds first: a name of one set aside now names nothing any more.
    std::vector<FileNote> media = CheckPicturesAndSounds(appFolder, shipped, pictureWhole);
    // Paths of media whose note says they go are collected so that named treats them as already
    // absent.
    std::set<std::string> goes;
    for (const FileNote& note : media)
        if (note.then == FileNote::Then::Goes) goes.insert(note.path);
    // A sound or picture name is sound when the folder keeps the file, or the game ships it (a
    // copy of the game's goes back in its place).
    const FileNamed named = [&](const std::string& folder, const std::string& name) {
        const std::string dir = JoinPath(appFolder, folder);
        const auto real = FindNoCase(dir, name);
        // A name passes when the folder holds it in any case and that file is not about to go, or
        // the shipped folder holds it; an empty shippedFolder counts no shipped copy.
        return (real && !goes.count(JoinPath(dir, *real))) ||
               (!shippedFolder.empty() && FindNoCase(JoinPath(shippedFolder, folder), name));
    };
    std::vector<FileNote> notes;
    // Every personality, opponent and comment check sees the same named view of pictures, sounds
    // and comment sets.
    for (const std::string& file : ListFiles(JoinPath(appFolder, "Data/PMS"), ".pms"))
        if (auto note = CheckPersonalityFile(appFolder, file, shippedFolder, named))
            notes.push_back(*note);
    const std::string users = JoinPath(appFolder, "users");
    for (const std::string& file : ListFiles(users, ".avt"))
        if (auto note = CheckKeptOpponents(JoinPath(users, file), file, named))
            notes.push_back(*note);
    for (const std::string& file : ListFiles(users, ".cmt"))
        if (auto note = CheckCommentFile(appFolder, file, shippedFolder)) notes.push_back(*note);
    for (FileNote& note : CheckTextFiles(appFolder, shipped)) notes.push_back(note);
    // Media notes are computed first but placed last in the list.
    for (FileNote& note : media) notes.push_back(note);
    return notes;
}
