#include "records/settings_file_check.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "records/lost_records.h"

namespace {

// A key as the settings file writes it, its letters outside A-Z, a-z and 0-9 as "%XX".
std::string DecodedKey(const std::string& key) {
    std::string out;
    for (size_t i = 0; i < key.size(); ++i) {
        const auto hex = [&](size_t at) { return std::isxdigit(key[at] & 0xff) != 0; };
        if (key[i] == '%' && i + 2 < key.size() && hex(i + 1) && hex(i + 2)) {
            out += static_cast<char>(std::stoi(key.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += key[i];
        }
    }
    return out;
}

// A whole number from `low` to `high`, with blanks around it (a number the game writes with a
// leading blank is kept in quotes).
bool WholeNumberIn(std::string value, long long low, long long high) {
    value = Trim(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = Trim(value.substr(1, value.size() - 2));
    if (value.empty() || value.size() > 12 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return std::isdigit(c & 0xff); }))
        return false;
    const long long n = std::stoll(value);
    return n >= low && n <= high;
}

// The settings the game keeps, each with what its value must be and why one is lost.
struct KnownSetting {
    const char* section;
    const char* key;
    long long low, high;
    const char* fault;
};

constexpr KnownSetting kKnownSettings[] = {
    {"Options9", "Show Tips at Startup", 0, 1, "its value is not 0 or 1"},
    {"Options9", "Tip Number", 0, 2147483647, "its value is not a tip's number"},
    {"Settings9", "Tutorial", 0, 10, "its value is not a sample game's number"},
};

// Why a line is not one of the file's, or "". `section` is the section the line stands in, and
// becomes the line's own when it opens one.
std::string LineFault(const std::string& line, bool ended, std::string& section) {
    if (!IsReadableText(line)) return "its text is not text";
    if (!ended) return "cut short";
    const std::string t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return "";
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        section = Trim(t.substr(1, t.size() - 2));
        return "";
    }
    const size_t equals = t.find('=');
    if (equals == std::string::npos) return "it is no setting";
    const std::string key = DecodedKey(Trim(t.substr(0, equals)));
    if (key.empty()) return "it holds a value without a setting's name";
    for (const KnownSetting& known : kKnownSettings)
        if (section == known.section && key == known.key &&
            !WholeNumberIn(t.substr(equals + 1), known.low, known.high))
            return known.fault;
    return "";
}

}  // namespace

std::optional<FileNote> CheckSettingsFile(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    const std::string start = "The settings file " + path;
    const std::string firstRun =
        "whether the tips show at start-up, the tip shown last and the next sample game start "
        "again as on the game's first run.";
    if (bytes->empty())
        return FileNote{path, start + " is empty, so " + firstRun, FileNote::Then::Goes};
    std::vector<LostRecord> lost;
    std::string kept;
    size_t from = 0;
    std::string section;
    for (long n = 1; from < bytes->size(); ++n) {
        const size_t end = bytes->find('\n', from);
        const bool ended = end != std::string::npos;
        std::string line = bytes->substr(from, (ended ? end : bytes->size()) - from);
        from = ended ? end + 1 : bytes->size();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string fault = LineFault(line, ended, section);
        if (fault.empty())
            kept += line + "\n";
        else
            lost.push_back({n, fault});
    }
    if (lost.empty()) return std::nullopt;
    const bool one = lost.size() == 1;
    std::string text = start + " is damaged: " + LostRecordsText(lost, "line", "lines") +
                       (one ? " is lost, so what it held" : " are lost, so what they held");
    if (Trim(kept).empty())
        return FileNote{path,
                        start + " is damaged: " + LostRecordsText(lost, "line", "lines") +
                            (one ? " is" : " are") + " lost, so " + firstRun,
                        FileNote::Then::Goes};
    return FileNote{path,
                    text + " starts again as on the game's first run. The other lines are kept.",
                    FileNote::Then::Mended, kept};
}
