#include "platform/damaged_copy.h"

#include <filesystem>

namespace fs = std::filesystem;

std::optional<std::string> KeepDamagedCopy(const std::string& path, bool setAside,
                                           std::string* error) {
    std::error_code ec;
    std::string copy = path + ".damaged";
    for (int n = 2; fs::exists(copy, ec) || fs::is_symlink(copy, ec); ++n)
        copy = path + ".damaged" + std::to_string(n);
    if (setAside)
        fs::rename(path, copy, ec);
    else
        fs::copy_file(path, copy, ec);
    if (!ec) return copy;
    if (error) *error = "cannot keep a copy of " + path + ": " + ec.message();
    return std::nullopt;
}
