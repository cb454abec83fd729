#include "records/text_file_checks.h"

#include <algorithm>

#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "records/lost_records.h"
#include "shared/comment_record.h"

namespace {

constexpr const char* kNotText = "its text is not text";

// The lines of a text file as its bytes, each with whether a line break ended it.
struct Line {
    std::string bytes;
    bool ended;
};

std::vector<Line> SplitLines(const std::string& b) {
    std::vector<Line> lines;
    std::string line;
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] != '\r' && b[i] != '\n') {
            line += b[i];
            continue;
        }
        if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i;
        lines.push_back({line, true});
        line.clear();
    }
    if (!line.empty()) lines.push_back({line, false});
    return lines;
}

// A file of lines: each must be text, and the last ended (a file stopped in the middle of a line
// was cut short). `atLeast` lines are the game's own count, where its lines are numbered steps.
std::vector<LostRecord> LostLines(const std::string& bytes, size_t atLeast) {
    const std::vector<Line> lines = SplitLines(bytes);
    std::vector<LostRecord> lost;
    for (size_t i = 0; i < lines.size(); ++i) {
        const long n = static_cast<long>(i) + 1;
        if (!IsReadableText(FromCp1252(lines[i].bytes)))
            lost.push_back({n, kNotText});
        else if (!lines[i].ended)
            lost.push_back({n, "cut short"});
    }
    for (size_t n = lines.size() + 1; n <= atLeast; ++n)
        lost.push_back({static_cast<long>(n), "cut short"});
    return lost;
}

// Records of 100 characters: each whole and text, and no fewer than the game's own.
std::vector<LostRecord> LostRecords(const std::string& bytes, size_t atLeast) {
    constexpr size_t k = CommentRecord::kSize;
    std::vector<LostRecord> lost;
    const size_t count = (bytes.size() + k - 1) / k;
    for (size_t i = 0; i < std::max(count, atLeast); ++i) {
        const long n = static_cast<long>(i) + 1;
        if ((i + 1) * k > bytes.size())
            lost.push_back({n, "cut short"});
        else if (!IsFieldText(FromCp1252(bytes.substr(i * k, k))))
            lost.push_back({n, kNotText});
    }
    return lost;
}

struct TextFile {
    const char* rel;
    const char* what;
    bool records;        // records of 100 characters rather than lines
    bool numberedSteps;  // its entries are numbered: none of the game's own may be missing
};

constexpr TextFile kTextFiles[] = {
    {"TIPOFDAY.TXT", "The tips file", false, false},
    {"tutorial.txt", "The tutorial's file", false, true},
    {"Data/snack.ade", "The file of the game's texts", true, true},
};

const TextFile* GameTextFile(const std::string& rel) {
    for (const TextFile& f : kTextFiles)
        if (rel == f.rel) return &f;
    return nullptr;
}

std::vector<LostRecord> Lost(const TextFile& f, const std::string& bytes, size_t atLeast) {
    return f.records ? LostRecords(bytes, atLeast) : LostLines(bytes, atLeast);
}

std::string LostText(const TextFile& f, const std::vector<LostRecord>& lost) {
    return LostRecordsText(lost, f.records ? "record" : "line", f.records ? "records" : "lines") +
           (lost.size() == 1 ? " is" : " are") + " lost";
}

}  // namespace

std::optional<std::string> GameTextFault(const std::string& rel, const std::string& bytes) {
    const TextFile* f = GameTextFile(rel);
    if (!f) return std::nullopt;
    if (bytes.empty()) return "it is empty";
    const std::vector<LostRecord> lost = Lost(*f, bytes, 0);
    return lost.empty() ? "" : LostText(*f, lost);
}

std::vector<FileNote> CheckTextFiles(const std::string& appFolder, ShippedCopies& shipped) {
    std::vector<FileNote> notes;
    for (const TextFile& f : kTextFiles) {
        const std::string path = JoinPath(appFolder, f.rel);
        const auto bytes = ReadWholeFile(path);
        if (!bytes) continue;
        // The game's own copy mends the file only when it passes the same checks.
        const bool ships = shipped.Ships(f.rel);
        const auto own =
            shipped.Whole(f.rel) ? ReadWholeFile(JoinPath(shipped.folder(), f.rel)) : std::nullopt;
        size_t ownCount = 0;
        if (own && f.numberedSteps)
            ownCount = f.records ? own->size() / CommentRecord::kSize : SplitLines(*own).size();
        const std::vector<LostRecord> lost = Lost(f, *bytes, ownCount);
        if (!bytes->empty() && lost.empty()) continue;
        std::string text = std::string(f.what) + " " + f.rel;
        text += bytes->empty() ? " is empty" : " is damaged: " + LostText(f, lost);
        FileNote note{path, text, FileNote::Then::Goes, ""};
        if (own) {
            note.text += ", so the game puts its own copy back.";
            note.then = FileNote::Then::Mended;
            note.mended = *own;
        } else if (ships) {
            // Nothing damaged is shown in its place: the file is set aside, and the next start
            // says nothing more of it.
            note.text +=
                ", and the game's own copy of it is damaged too, so it cannot be "
                "mended: it is set aside. " +
                std::string(kInstallAgainText);
            shipped.Told(f.rel);
        } else {
            note.text += ", so it is not used.";
        }
        notes.push_back(note);
    }
    return notes;
}
