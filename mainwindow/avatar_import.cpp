#include "mainwindow/avatar_import.h"

#include <filesystem>

#include "platform/file_util.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

namespace {
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// "name.ext" cut so that the whole name fits the record field, keeping the extension; the field
// keeps one byte a letter, so a letter of several bytes in UTF-8 takes one place there.
std::string FitName(const std::string& stem, const std::string& ext, const std::string& suffix) {
    const std::size_t tail = StoredLength(ext) + StoredLength(suffix);
    return FitStored(stem, kAvatarNameLength - std::min(kAvatarNameLength, tail)) + suffix + ext;
}
}  // namespace

AvatarImport PlanAvatarImport(const std::string& avatarsFolder, const std::string& chosenPath) {
    AvatarImport plan;
    const fs::path chosen(chosenPath);
    const std::string title = chosen.filename().string();
    // A picture of the folder whose name the field cannot keep whole gets a copy that it can.
    if (auto inFolder = FindNoCase(avatarsFolder, title);
        inFolder && SameFile(fs::path(avatarsFolder) / *inFolder, chosen) &&
        StoredLength(*inFolder) <= kAvatarNameLength) {
        plan.FileName = *inFolder;
        return plan;
    }
    // The same picture imported again is the one already there.
    const auto chosenBytes = ReadWholeFile(chosenPath);
    plan.Copy = true;
    const std::string stem = chosen.stem().string(), ext = chosen.extension().string();
    for (int n = 1; n < 1000; ++n) {
        const std::string name = FitName(stem, ext, n == 1 ? "" : " (" + std::to_string(n) + ")");
        const auto taken = FindNoCase(avatarsFolder, name);
        if (!taken) {
            plan.FileName = name;
            return plan;
        }
        if (chosenBytes && ReadWholeFile(JoinPath(avatarsFolder, *taken)) == chosenBytes) {
            plan.Copy = false;
            plan.FileName = *taken;
            return plan;
        }
    }
    plan.Error = "There is no free name for " + title + " in the avatars folder.";
    return plan;
}

bool ImportAvatar(const std::string& avatarsFolder, const std::string& chosenPath,
                  const AvatarImport& plan, std::string* error) {
    if (!plan.Error.empty()) {
        if (error) *error = plan.Error;
        return false;
    }
    if (!plan.Copy) return true;
    auto bytes = ReadWholeFile(chosenPath);
    if (!bytes) {
        if (error) *error = "cannot read " + chosenPath;
        return false;
    }
    return WriteFileAtomically(JoinPath(avatarsFolder, plan.FileName), *bytes, error);
}
