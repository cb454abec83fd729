#include "records/media_verdicts.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "platform/crc32.h"
#include "platform/file_util.h"

namespace {

constexpr const char* kHead = "Quorvane pictures and sounds found whole, v1";
// A line is a file's size, time and name (4096 bytes at most): room for tens of thousands of the
// player's pictures and sounds. A larger list is forgotten and every file checked again.
constexpr std::uint64_t kMostListBytes = 4u << 20;

// What follows the list's lines: the check sum of every line above it.
std::string SumLine(const std::string& body) {
    return "sum " + std::to_string(Crc32(0, body)) + "\n";
}

// A number and the blank after it, taken off the front of `line`.
template <typename Number>
bool TakeNumber(std::string_view& line, Number& n) {
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), n);
    if (error != std::errc() || end == line.data() + line.size() || *end != ' ') return false;
    line.remove_prefix(static_cast<size_t>(end - line.data()) + 1);
    return true;
}

}  // namespace

MediaVerdicts::MediaVerdicts(std::string appFolder)
    : path_(JoinPath(appFolder, "Data/checked.lst")), folder_(std::move(appFolder)) {
    const std::string bytes = ReadListFile(path_, kMostListBytes).value_or("");
    const size_t sumAt = bytes.rfind("sum ");
    if (sumAt == std::string::npos) return;
    const std::string body = bytes.substr(0, sumAt);
    if (bytes.substr(sumAt) != SumLine(body)) return;
    std::map<std::string, Stamp> read;
    std::istringstream lines(body);
    std::string line;
    if (!std::getline(lines, line) || line != kHead) return;
    while (std::getline(lines, line)) {
        std::string_view rest(line);
        Stamp stamp;
        if (!TakeNumber(rest, stamp.size) || !TakeNumber(rest, stamp.time) || rest.empty()) return;
        read[std::string(rest)] = stamp;
    }
    known_ = std::move(read);
}

bool MediaVerdicts::Whole(const std::string& rel, const std::function<bool()>& check) {
    namespace fs = std::filesystem;
    const fs::path file = JoinPath(folder_, rel);
    std::error_code sizeError, timeError;
    const Stamp now{fs::file_size(file, sizeError),
                    fs::last_write_time(file, timeError).time_since_epoch().count()};
    // A name that would break the list's lines is checked at every start.
    const bool stamped = !sizeError && !timeError && rel.find('\n') == std::string::npos;
    if (const auto known = known_.find(rel);
        stamped && known != known_.end() && known->second == now) {
        whole_[rel] = now;
        return true;
    }
    if (!check()) return false;
    if (stamped) whole_[rel] = now;
    return true;
}

void MediaVerdicts::Save() const {
    if (whole_ == known_) return;
    std::ostringstream out;
    out << kHead << '\n';
    for (const auto& [rel, stamp] : whole_)
        out << stamp.size << ' ' << stamp.time << ' ' << rel << '\n';
    const std::string body = out.str();
    WriteFileAtomically(path_, body + SumLine(body), nullptr);
}
