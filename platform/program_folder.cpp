/*
 * Builds the player's program folder from a staged tree and tops it up later. SyncProgramFolder
 * first makes every standard subfolder. It then walks the staged tree, creating each directory and
 * copying a regular file only when the target is absent and `takes` accepts its '/'-separated
 * relative path. MissingFromFolder walks the same tree without copying and lists the absent files.
 * Both treat an empty or non-directory staged path as nothing to do. One error_code is shared by
 * each step within a function.
 */
#include "platform/program_folder.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

ProgramFolderResult SyncProgramFolder(const std::string& stagedDir, const std::string& appFolder,
                                      const std::function<bool(const std::string&)>& takes) {
    ProgramFolderResult result;
    std::error_code ec;
    // Judged before the subfolders are made below; checked after, Data would always exist and
    // every start would look like a later one.
    result.firstStart = !fs::exists(fs::path(appFolder) / "Data", ec);
    for (const char* sub : kProgramSubfolders) {
        fs::create_directories(fs::path(appFolder) / sub, ec);
        if (ec) {
            result.error =
                "cannot create " + (fs::path(appFolder) / sub).string() + ": " + ec.message();
            return result;
        }
    }
    // With no staged tree the subfolders still exist and the result carries no error and no files
    // added.
    if (stagedDir.empty() || !fs::is_directory(stagedDir, ec)) return result;
    for (auto it = fs::recursive_directory_iterator(stagedDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The relative path both places the copy under appFolder and, with '/', is the name
        // `takes` judges.
        const fs::path rel = fs::relative(it->path(), stagedDir, ec);
        const fs::path target = fs::path(appFolder) / rel;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
        } else if (it->is_regular_file(ec) && !fs::exists(target, ec) &&
                   takes(rel.generic_string())) {
            // The exists test comes first, so `takes` is never asked about a file the player
            // already has, and no copy overwrites one; filesAdded counts only copies that succeed.
            if (fs::copy_file(it->path(), target, ec)) ++result.filesAdded;
        }
        // An error from any step on this entry ends the sync; files copied before it stay, and
        // filesAdded counts them.
        if (ec) {
            result.error = "cannot copy " + rel.string() + ": " + ec.message();
            return result;
        }
    }
    return result;
}

std::vector<std::string> MissingFromFolder(const std::string& stagedDir,
                                           const std::string& appFolder) {
    std::vector<std::string> missing;
    std::error_code ec;
    if (stagedDir.empty() || !fs::is_directory(stagedDir, ec)) return missing;
    for (auto it = fs::recursive_directory_iterator(stagedDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Directories are never listed, so an empty staged folder that the player lacks goes
        // unreported.
        if (!it->is_regular_file(ec)) continue;
        const fs::path rel = fs::relative(it->path(), stagedDir, ec);
        if (!ec && !fs::exists(fs::path(appFolder) / rel, ec))
            missing.push_back(rel.generic_string());
    }
    // Sorted so the list does not depend on the order the directory walk returns entries.
    std::sort(missing.begin(), missing.end());
    return missing;
}
