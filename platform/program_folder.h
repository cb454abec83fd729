#pragma once
// The player's writable program folder (`AppFolder`): a copy of the tree the build stages beside
// the executable. The first start copies the whole tree; later starts add only what a newer
// build ships and the folder lacks, never overwriting the player's files.
#include <functional>
#include <string>
#include <vector>

struct ProgramFolderResult {
    bool firstStart = false;  // the folder did not exist before
    int filesAdded = 0;
    std::string error;  // empty on success
};

// Copies only the files `takes` takes (by their paths relative to the tree, with '/').
ProgramFolderResult SyncProgramFolder(const std::string& stagedDir, const std::string& appFolder,
                                      const std::function<bool(const std::string&)>& takes);

// The files of the staged tree that the player's folder lacks (paths relative to the folder,
// with '/'), in order: those a sync puts back.
std::vector<std::string> MissingFromFolder(const std::string& stagedDir,
                                           const std::string& appFolder);

// The folders every program folder has.
inline const char* const kProgramSubfolders[] = {"Data",        "Data/PMS", "Sounds", "Avatars",
                                                 "backgrounds", "Icons",    "users"};
