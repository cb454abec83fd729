#include "records/media_checks.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/file_util.h"
#include "platform/wave_check.h"
#include "records/folder_lists.h"

namespace {

struct MediaFolder {
    const char* folder;
    std::initializer_list<const char*> extensions;  // as the folder's list takes them
    bool pictures;
};

const MediaFolder kMediaFolders[] = {
    {"Avatars", {"JPG", "GIF", "BMP"}, true},
    {"backgrounds", {"JPG", "GIF", "BMP"}, true},
    {"Icons", {"GIF"}, true},
    {"Data/PMS", {"PNG"}, true},
    {"Sounds", {"WAV"}, false},
    {"Data", {"WAV"}, false},
};

// The personalities' chat sounds: a folder of them per personality.
std::vector<std::string> ChatSoundFolders(const std::string& appFolder) {
    std::vector<std::string> folders;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(JoinPath(appFolder, "Data/PMS"), ec))
        if (entry.is_directory(ec))
            folders.push_back("Data/PMS/" + entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::optional<FileNote> CheckOne(const std::string& appFolder, const std::string& rel, bool picture,
                                 ShippedCopies& shipped, const PictureCheck& pictureWhole) {
    const std::string path = JoinPath(appFolder, rel);
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    if (picture ? pictureWhole(path) : WaveSoundWhole(*bytes)) return std::nullopt;
    std::string text = std::string(picture ? "The picture " : "The sound ") + rel +
                       (bytes->empty() ? " is empty"
                        : picture      ? " cannot be shown whole"
                                       : " cannot be played whole");
    // The game's own copy takes its place only when it is whole itself.
    const auto own =
        shipped.Whole(rel) ? ReadWholeFile(JoinPath(shipped.folder(), rel)) : std::nullopt;
    if (own)
        return FileNote{path, text + ", so the game puts its own copy back.",
                        FileNote::Then::Mended, *own};
    if (shipped.Ships(rel)) {
        shipped.Told(rel);
        return FileNote{path,
                        text +
                            ", and the game's own copy of it is damaged too, so it cannot "
                            "be mended: it is set aside. " +
                            kInstallAgainText,
                        FileNote::Then::Goes};
    }
    return FileNote{path,
                    text + (picture ? ", so it is set aside: it is no longer offered."
                                    : ", so it is set aside: where it was chosen, nothing plays."),
                    FileNote::Then::Goes};
}

}  // namespace

std::vector<FileNote> CheckPicturesAndSounds(const std::string& appFolder, ShippedCopies& shipped,
                                             const PictureCheck& pictureWhole) {
    std::vector<FileNote> notes;
    auto check = [&](const std::string& folder, std::initializer_list<const char*> extensions,
                     bool pictures) {
        const std::vector<std::string> names =
            ListFolder(JoinPath(appFolder, folder), extensions, true);
        for (size_t i = 1; i < names.size(); ++i)
            if (auto note =
                    CheckOne(appFolder, folder + "/" + names[i], pictures, shipped, pictureWhole))
                notes.push_back(*note);
    };
    for (const MediaFolder& f : kMediaFolders) check(f.folder, f.extensions, f.pictures);
    for (const std::string& folder : ChatSoundFolders(appFolder)) check(folder, {"PMW"}, false);
    return notes;
}
