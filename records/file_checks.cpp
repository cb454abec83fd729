#include "records/file_checks.h"

#include <algorithm>

#include "engine/personality.h"
#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "records/lost_records.h"
#include "records/record_list.h"
#include "records/save_slot_checks.h"
#include "records/save_slots.h"
#include "records/score_files_mend.h"
#include "shared/comment_record.h"
#include "shared/pms_record.h"
#include "shared/seat_record.h"

namespace {

struct StartFile {
    const char* rel;
    const char* what;
    const char* lost;
};

constexpr StartFile kStartFiles[] = {
    {"Data/Prefs.sav", "The players' file",
     "every player's profile is lost: each player signs in again as a new player"},
    {"Data/scores.ran", "The statistics file",
     "the statistics of past games and the window's place are lost"},
    {"Data/highscore.ran", "The high-score file", "the high-score lists start empty"},
    {"Data/backup.sav", "The saved-games file", "every saved game is lost"},
};

std::string SavedGamesText(const std::vector<int>& slots) {
    const bool one = slots.size() == 1;
    std::string text = "The saved-games file Data/backup.sav is damaged, so the saved " +
                       std::string(one ? "game in slot " : "games in slots ") +
                       NumbersText(std::vector<long>(slots.begin(), slots.end())) +
                       " cannot be restored. A game saved into " +
                       (one ? "that slot" : "one of those slots") + " takes its place.";
    if (slots.size() < save_records::kSlots) text += " The other saved games are kept.";
    return text;
}

// A comment file that keeps some of its lines: the lost ones, and what is said in their place.
std::string LostLinesText(const CommentFileLines& read) {
    std::vector<LostRecord> lost;
    for (size_t i = 1; i < read.lost.size(); ++i)
        if (!read.lost[i].empty()) lost.push_back({static_cast<long>(i), read.lost[i]});
    const bool one = lost.size() == 1;
    return LostRecordsText(lost, "line", "lines") + (one ? " is" : " are") +
           " lost, so the personality's own " + (one ? "remark is" : "remarks are") + " said in " +
           (one ? "its place" : "their places") + ". The other lines are kept.";
}

// A file of the pictures and comment sets kept for Internet opponents ("users/<player>.avt")
// with records cut short or failing their checks: those opponents' choices are forgotten.
std::optional<std::string> KeptOpponentsText(const std::string& path, const std::string& file) {
    const auto size = ReadableFileSize(path);
    const auto records = ReadAllRecords<RawRecord<SeatRecord::kSize>>(path);
    if (!size || !records) return std::nullopt;
    const std::string start = "The Internet opponents file users/" + file;
    if (*size == 0)
        return start +
               " is empty, so no picture is kept for any Internet opponent. Pictures "
               "chosen from now on are kept.";
    std::vector<LostRecord> lost;
    for (size_t k = 0; k < records->size(); ++k) {
        const long n = static_cast<long>(k) + 1;
        if ((k + 1) * SeatRecord::kSize > *size)
            lost.push_back({n, "cut short"});
        else if (!SeatTextsSound((*records)[k].bytes))
            lost.push_back({n, "its text is not text"});
    }
    if (lost.empty()) return std::nullopt;
    const bool one = lost.size() == 1;
    return start + " is damaged: " + LostRecordsText(lost, "record", "records") +
           (one ? " is" : " are") + " lost, so the picture and comment set kept for " +
           (one ? "that opponent are" : "those opponents are") +
           " forgotten. Those kept for the other opponents are kept.";
}

std::string DamagedOrEmpty(const std::string& path) {
    return ReadableFileSize(path).value_or(1) == 0 ? " is empty" : " is damaged";
}

}  // namespace

std::vector<FileNote> MissingStartFiles(const std::string& appFolder,
                                        const std::string& shippedFolder) {
    std::vector<FileNote> notes;
    for (const StartFile& f : kStartFiles) {
        const std::string path = JoinPath(appFolder, f.rel);
        const auto size = ReadableFileSize(path);
        if (FileExists(path) && (!size || *size > 0)) continue;
        notes.push_back({path, std::string(f.what) + " " + f.rel +
                                   (FileExists(path) ? " is empty" : " is missing") + ", so " +
                                   f.lost + ". The game makes a new one; nothing else is lost."});
    }
    // A score file that lost records keeps the others; one told missing or empty above is not
    // told again.
    const std::string scores = JoinPath(appFolder, "Data/scores.ran");
    if (auto m = MendScoresFile(scores, JoinPath(shippedFolder, "Data/scores.ran")))
        notes.push_back({scores, m->text, m->bytes});
    const std::string high = JoinPath(appFolder, "Data/highscore.ran");
    if (auto m = MendHighScoreFile(high)) notes.push_back({high, m->text, m->bytes});
    return notes;
}

std::vector<FileNote> PutBackFiles(const std::string& appFolder,
                                   const std::vector<std::string>& missing) {
    std::vector<FileNote> notes;
    std::vector<std::string> others;
    for (const std::string& rel : missing) {
        if (std::ranges::any_of(kStartFiles, [&](const StartFile& f) { return rel == f.rel; }))
            continue;  // told above
        const bool personality = rel.starts_with("Data/PMS/") && rel.ends_with(".pms") &&
                                 rel.find('/', 9) == std::string::npos;
        if (!personality) {
            others.push_back(rel);
            continue;
        }
        // The sounds chosen with Save Custom live in the personality file.
        const std::string name = rel.substr(9, rel.size() - 9 - 4);
        notes.push_back({JoinPath(appFolder, rel),
                         "The personality file " + rel +
                             " is missing, so the game puts its own copy back: the sounds chosen "
                             "for " +
                             name + " with Save Custom are back to " + name + "'s own."});
    }
    if (others.empty()) return notes;
    constexpr size_t kNamed = 5;
    std::string list;
    for (size_t i = 0; i < others.size() && i < kNamed; ++i)
        list += (i == 0 ? "" : ", ") + others[i];
    if (others.size() > kNamed) list += " and " + std::to_string(others.size() - kNamed) + " more";
    notes.push_back({JoinPath(appFolder, others.front()),
                     std::string(others.size() == 1 ? "A file" : "Files") +
                         " of the game missing from its folder " +
                         (others.size() == 1 ? "is" : "are") +
                         " put back from the game's own copies; nothing of yours was in " +
                         (others.size() == 1 ? "it" : "them") + ": " + list + "."});
    return notes;
}

std::vector<FileNote> DamagedFiles(const std::string& appFolder) {
    std::vector<FileNote> notes;
    const std::string pms = JoinPath(appFolder, "Data/PMS");
    for (const std::string& file : ListFiles(pms, ".pms")) {
        PmsRecord record;
        if (ReadPmsFile(JoinPath(pms, file), record)) continue;
        const std::string name = file.substr(0, file.size() - 4);
        const std::string instead = name == kDefaultPersonality
                                        ? name + " plays without remarks or sounds."
                                        : name + " is not offered and " + kDefaultPersonality +
                                              " plays wherever " + name + " was chosen.";
        notes.push_back({JoinPath(pms, file), "The personality file Data/PMS/" + file +
                                                  DamagedOrEmpty(JoinPath(pms, file)) + ", so " +
                                                  instead});
    }
    const std::string saved = JoinPath(appFolder, "Data/backup.sav");
    if (const std::vector<int> slots = DamagedSaveSlots(saved); !slots.empty())
        notes.push_back({saved, SavedGamesText(slots)});
    const std::string users = JoinPath(appFolder, "users");
    for (const std::string& file : ListFiles(users, ".avt"))
        if (auto text = KeptOpponentsText(JoinPath(users, file), file))
            notes.push_back({JoinPath(users, file), *text});
    for (const std::string& file : ListFiles(users, ".cmt")) {
        const std::string path = JoinPath(users, file);
        const auto read = ReadCommentLines(path);
        if (read && !read->AnyLost()) continue;
        const std::string start = "The comment file users/" + file + DamagedOrEmpty(path);
        notes.push_back(
            {path, read ? start + ": " + LostLinesText(*read)
                        : start + ", so the personalities' own remarks are used in its place."});
    }
    return notes;
}
