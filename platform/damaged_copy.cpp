#include "platform/damaged_copy.h"

#include <filesystem>

#include "platform/file_util.h"

namespace fs = std::filesystem;

std::optional<std::string> KeepDamagedCopy(const std::string& path, bool setAside,
                                           std::string* error) {
    std::error_code ec;
    std::string copy = path + ".damaged";
    for (int n = 2; fs::exists(copy, ec) || fs::is_symlink(copy, ec); ++n)
        copy = path + ".damaged" + std::to_string(n);
    if (setAside) {
        fs::rename(path, copy, ec);
        if (!ec) return copy;
        if (error) *error = "cannot keep a copy of " + path + ": " + ec.message();
        return std::nullopt;
    }
    // Written in one step, as every other file: a copy cut short by a full disk or a killed
    // program would stand beside the file as if it were what the player had.
    const std::optional<std::string> bytes = ReadWholeFile(path);
    std::string writeError;
    if (bytes && WriteFileAtomically(copy, *bytes, &writeError)) return copy;
    if (error)
        *error = "cannot keep a copy of " + path + ": " + (bytes ? writeError : "cannot read it");
    return std::nullopt;
}
