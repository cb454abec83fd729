#include "records/settings_file_check.h"

#include <vector>

#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "records/lost_records.h"

namespace {

// Why a line is not one of the file's, or "".
std::string LineFault(const std::string& line, bool ended) {
    if (!IsReadableText(line)) return "its text is not text";
    if (!ended) return "cut short";
    const std::string t = Trim(line);
    const bool section = t.size() >= 2 && t.front() == '[' && t.back() == ']';
    const bool comment = !t.empty() && (t.front() == ';' || t.front() == '#');
    const size_t equals = t.find('=');
    const bool setting = equals != std::string::npos && equals > 0;
    return t.empty() || section || comment || setting ? "" : "it is no setting";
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
    for (long n = 1; from < bytes->size(); ++n) {
        const size_t end = bytes->find('\n', from);
        const bool ended = end != std::string::npos;
        std::string line = bytes->substr(from, (ended ? end : bytes->size()) - from);
        from = ended ? end + 1 : bytes->size();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string fault = LineFault(line, ended);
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
