#include "platform/files_together.h"

#include <cstdio>
#include <filesystem>

#include "platform/file_util.h"

namespace fs = std::filesystem;

namespace {

std::string NameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

// One file of a set: "<temporary's name> <file's name>", both in the list's folder.
struct Entry {
    std::string temporary, file;
};

std::optional<std::vector<Entry>> ReadList(
    const std::string& listPath, const std::function<bool(const std::string&)>& mayReplace) {
    // A line for each file of a set, each two names long.
    constexpr std::uint64_t kMostListBytes = 64 * 1024;
    const auto bytes = ReadListFile(listPath, kMostListBytes);
    if (!bytes || bytes->empty() || bytes->back() != '\n') return std::nullopt;
    std::vector<Entry> entries;
    size_t from = 0;
    while (from < bytes->size()) {
        const size_t end = bytes->find('\n', from);
        const std::string line = bytes->substr(from, end - from);
        from = end + 1;
        const size_t blank = line.find(' ');
        if (blank == std::string::npos) return std::nullopt;
        Entry e{line.substr(0, blank), line.substr(blank + 1)};
        // A temporary of that very file, as WriteBeside names it, and nothing outside the folder.
        const bool its =
            e.temporary.size() == e.file.size() + 11 && e.temporary.starts_with(e.file + ".tmp-");
        if (!its || !IsPlainFileName(e.temporary) || !IsPlainFileName(e.file) ||
            !mayReplace(e.file))
            return std::nullopt;
        entries.push_back(e);
    }
    return entries;
}

void RemoveAll(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) std::remove(p.c_str());
}

}  // namespace

bool WriteFilesTogether(const std::string& listPath, const std::vector<FileBytes>& files,
                        std::string* failed, std::string* error) {
    const fs::path folder = fs::path(listPath).parent_path();
    std::vector<std::string> temporaries;
    std::string list;
    auto fail = [&](const std::string& path, const std::string& why) {
        RemoveAll(temporaries);
        if (failed) *failed = path;
        if (error && !why.empty()) *error = why;
        return false;
    };
    for (const FileBytes& f : files) {
        if (fs::path(f.path).parent_path() != folder)
            return fail(f.path, "cannot write " + f.path + " with files of another folder");
        const std::optional<std::string> tmp = WriteBeside(f.path, f.bytes, error);
        if (!tmp) return fail(f.path, "");
        temporaries.push_back(*tmp);
        list += NameOf(*tmp) + " " + NameOf(f.path) + "\n";
    }
    if (!WriteFileAtomically(listPath, list, error)) return fail(listPath, "");
    // From here the set counts as written: what a stop leaves, the next start finishes.
    for (size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temporaries[i].c_str(), files[i].path.c_str()) == 0) continue;
        if (failed) *failed = files[i].path;
        if (error) *error = "cannot replace " + files[i].path;
        return false;
    }
    std::remove(listPath.c_str());
    return true;
}

LeftSet FinishFilesTogether(
    const std::string& listPath, const std::function<bool(const std::string& name)>& mayReplace,
    const std::function<bool(const std::string& name, const std::string& temporary)>& whole) {
    LeftSet left;
    if (!FileExists(listPath)) return left;
    const auto entries = ReadList(listPath, mayReplace);
    const fs::path folder = fs::path(listPath).parent_path();
    std::vector<Entry> waiting;
    std::error_code ec;
    for (const Entry& e : entries.value_or(std::vector<Entry>{})) {
        const fs::path tmp = folder / e.temporary;
        const fs::file_status st = fs::symlink_status(tmp, ec);
        if (!fs::exists(st)) {
            left.partlyPlaced = true;
            continue;
        }
        waiting.push_back(e);
        // A disk that failed after the list was written can leave a temporary that is not what
        // was written; a link would put the file elsewhere.
        if (!fs::is_regular_file(st) || !whole(e.file, tmp.string()))
            left.damaged.push_back(e.file);
    }
    for (const Entry& e : waiting) {
        if (left.damaged.empty())
            fs::rename(folder / e.temporary, folder / e.file, ec);
        else
            fs::remove(folder / e.temporary, ec);
    }
    std::remove(listPath.c_str());
    left.finished = entries.has_value() && left.damaged.empty();
    return left;
}
