/*
 * Checks the game's installed copies of its files and remembers which damaged copies the player
 * has been told of. Fault checks a copy by its kind, once per run, and keeps the reason in
 * faults_. Stamp pairs a copy's size with a sum of its bytes. ToldBefore and Told read the list
 * file on first use, then compare or set a stamp in told_, and Told marks changed_. Save writes
 * the whole list back only after a change, so a copy whose bytes change no longer matches and is
 * told of again.
 */
#include "records/shipped_copies.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/file_util.h"
#include "platform/text_codec.h"
#include "platform/wave_check.h"
#include "records/personality_fields.h"
#include "records/text_file_checks.h"

namespace {

constexpr const char* kListRel = "Data/damaged_install.lst";
// A line for each of the game's own files at most, each well under a kilobyte.
constexpr std::uint64_t kMostListBytes = 1u << 20;

// The text after the last dot, in lower case: "Pic.JPG" gives "jpg". A name with no dot gives "",
// which matches no kind in Fault.
std::string LowerExtension(const std::string& rel) {
    const size_t dot = rel.rfind('.');
    std::string ext = dot == std::string::npos ? "" : rel.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Contents told apart by a 64-bit FNV-1a sum: a copy that changes is checked again.
std::string Sum(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    // Sixteen hex digits, zero-padded, so every sum has the same width in the list file.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

ShippedCopies::ShippedCopies(std::string appFolder, std::string shippedFolder,
                             PictureCheck pictureWhole)
    : app_(std::move(appFolder)),
      shipped_(std::move(shippedFolder)),
      pictureWhole_(std::move(pictureWhole)) {}

bool ShippedCopies::Ships(const std::string& rel) const {
    // An empty shipped folder means nothing ships; a copy counts only when its size can be read.
    return !shipped_.empty() && ReadableFileSize(JoinPath(shipped_, rel)).has_value();
}

std::string ShippedCopies::Fault(const std::string& rel) {
    // Each rel is checked at most once a run: later calls return the kept reason, even if the copy
    // has changed since.
    if (auto known = faults_.find(rel); known != faults_.end()) return known->second;
    std::string why;
    const std::string path = JoinPath(shipped_, rel);
    const std::string ext = LowerExtension(rel);
    // A file the game does not ship gives "", and that is kept too.
    if (!Ships(rel)) {
        why = "";
    } else if (auto bytes = ReadWholeFile(path); !bytes) {
        why = "it cannot be read";
    } else if (auto text = GameTextFault(rel, *bytes)) {
        why = *text;
    } else if (ext == "pms") {
        why = PmsFileFault(path, FilesOf(shipped_));
    } else if (ext == "wav" || ext == "pmw") {
        why = WaveSoundWhole(*bytes) ? "" : "it cannot be played whole";
    } else if (ext == "jpg" || ext == "jpeg" || ext == "gif" || ext == "bmp" || ext == "png") {
        // An empty picture fails without the picture check being called.
        why = !bytes->empty() && pictureWhole_(path) ? "" : "it cannot be shown whole";
    }
    faults_[rel] = why;
    return why;
}

std::string ShippedCopies::Stamp(const std::string& rel) const {
    const auto bytes = ReadWholeFile(JoinPath(shipped_, rel));
    // For example, "1234 " followed by the sum; an unreadable copy gives "".
    return bytes ? std::to_string(bytes->size()) + " " + Sum(*bytes) : "";
}

// One copy a line: its size, its sum and its path. A line that is not one is no copy told of.
void ShippedCopies::Load() {
    // The list is read at most once, even when reading fails, so a missing list stays empty for
    // the run.
    if (loaded_) return;
    loaded_ = true;
    const auto bytes = ReadListFile(JoinPath(app_, kListRel), kMostListBytes);
    if (!bytes) return;
    size_t from = 0;
    while (from < bytes->size()) {
        size_t end = bytes->find('\n', from);
        if (end == std::string::npos) break;  // a line cut short
        const std::string line = bytes->substr(from, end - from);
        from = end + 1;
        // The first two fields, size and sum, make the stamp, and everything after the second
        // space is the path, so a path may hold spaces. A later line for the same path replaces an
        // earlier one.
        const size_t first = line.find(' '), second = line.find(' ', first + 1);
        if (first == std::string::npos || second == std::string::npos || !IsReadableText(line) ||
            second + 1 >= line.size())
            continue;
        told_[line.substr(second + 1)] = line.substr(0, second);
    }
}

bool ShippedCopies::ToldBefore(const std::string& rel) {
    Load();
    const auto known = told_.find(rel);
    // It counts as told only while the stamp still matches the copy as it is now.
    return known != told_.end() && known->second == Stamp(rel);
}

void ShippedCopies::Told(const std::string& rel) {
    Load();
    const std::string stamp = Stamp(rel);
    // Telling again of the same copy changes nothing, so Save has nothing to write.
    if (told_[rel] == stamp) return;
    told_[rel] = stamp;
    changed_ = true;
}

bool ShippedCopies::Save(std::string* error) {
    if (!changed_) return true;
    std::string text;
    for (const auto& [rel, stamp] : told_) text += stamp + " " + rel + "\n";
    // The list is rewritten in path order, because told_ is a map. On failure changed_ stays true,
    // so a later Save tries again.
    changed_ = !WriteFileAtomically(JoinPath(app_, kListRel), text, error);
    return !changed_;
}
