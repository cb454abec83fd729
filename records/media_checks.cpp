/*
 * Finds damaged pictures and sounds in the game's media folders and decides what becomes of each
 * one: the game's own whole copy is put back, or the file is set aside. CheckPicturesAndSounds
 * walks the fixed folders and then each personality's chat-sound folder, asks MediaVerdicts about
 * each listed file and gathers a FileNote for each damaged one, saving the verdicts at the end.
 * DamagedMediaNote gives the same note for a single file found damaged elsewhere, once its path is
 * shown to be one of these media files.
 */
#include "records/media_checks.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/file_util.h"
#include "platform/vb_strings.h"
#include "platform/wave_check.h"
#include "records/folder_lists.h"
#include "records/media_verdicts.h"

namespace {

struct MediaFolder {
    const char* folder;
    std::initializer_list<const char*> extensions;  // as the folder's list takes them
    bool pictures;
};

// Folders are relative to the application folder; the extensions are in upper case because
// IsMediaPicture compares them with UCase.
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
    // A missing Data/PMS folder leaves its error in `ec` and gives no folders instead of throwing;
    // sorting keeps the check order the same on every run.
    for (const auto& entry :
         std::filesystem::directory_iterator(JoinPath(appFolder, "Data/PMS"), ec))
        if (entry.is_directory(ec))
            folders.push_back("Data/PMS/" + entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// What becomes of a damaged picture or sound, `size` bytes long: the game's own copy takes its
// place, or the file is set aside.
FileNote NoteOf(const std::string& appFolder, const std::string& rel, bool picture,
                ShippedCopies& shipped, std::uint64_t size) {
    const std::string path = JoinPath(appFolder, rel);
    // An empty file has its own wording; a file with a nonzero size is one that failed the check.
    std::string text = std::string(picture ? "The picture " : "The sound ") + rel +
                       (size == 0 ? " is empty"
                        : picture ? " cannot be shown whole"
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
    // There is no copy of the game's own here, so the message says what the player loses.
    return FileNote{path,
                    text + (picture ? ", so it is set aside: it is no longer offered."
                                    : ", so it is set aside: where it was chosen, nothing plays."),
                    FileNote::Then::Goes};
}

std::optional<FileNote> CheckOne(const std::string& appFolder, const std::string& rel, bool picture,
                                 ShippedCopies& shipped, const PictureCheck& pictureWhole,
                                 MediaVerdicts& verdicts) {
    const std::string path = JoinPath(appFolder, rel);
    const auto size = ReadableFileSize(path);
    // A missing or unreadable file is not treated as damage and gets no note.
    if (!size) return std::nullopt;
    // Pictures are checked with the caller's check and sounds with WaveFileWhole.
    if (verdicts.Whole(rel, [&] { return picture ? pictureWhole(path) : WaveFileWhole(path); }))
        return std::nullopt;
    return NoteOf(appFolder, rel, picture, shipped, *size);
}

// Whether `rel` is a file of the folders above, and a picture: nothing when it is neither a
// picture nor a sound of theirs.
std::optional<bool> IsMediaPicture(const std::string& rel) {
    const size_t slash = rel.rfind('/');
    // This needs a folder, a name of at least one character and a three-letter extension after a
    // dot: "Icons/a.GIF" has its slash at 5 and a size of 11, which is not below 11, so it passes.
    if (slash == std::string::npos || rel.size() < slash + 6 || rel[rel.size() - 4] != '.')
        return std::nullopt;
    const std::string folder = rel.substr(0, slash), ext = UCase(rel.substr(rel.size() - 3));
    for (const MediaFolder& f : kMediaFolders)
        if (folder == f.folder && std::any_of(f.extensions.begin(), f.extensions.end(),
                                              [&](const char* e) { return ext == e; }))
            return f.pictures;
    // Chat sounds are PMW files exactly one level under Data/PMS: index 9 is just past
    // "Data/PMS/", so the folder "Data/PMS/x" passes and "Data/PMS/x/y" does not.
    const bool chatSound =
        folder.starts_with("Data/PMS/") && folder.find('/', 9) == std::string::npos && ext == "PMW";
    return chatSound ? std::optional<bool>(false) : std::nullopt;
}

}  // namespace

std::vector<FileNote> CheckPicturesAndSounds(const std::string& appFolder, ShippedCopies& shipped,
                                             const PictureCheck& pictureWhole) {
    std::vector<FileNote> notes;
    MediaVerdicts verdicts(appFolder);
    auto check = [&](const std::string& folder, std::initializer_list<const char*> extensions,
                     bool pictures) {
        const std::vector<std::string> names =
            ListFolder(JoinPath(appFolder, folder), extensions, true);
        for (size_t i = 1; i < names.size(); ++i)
            if (auto note = CheckOne(appFolder, folder + "/" + names[i], pictures, shipped,
                                     pictureWhole, verdicts))
                notes.push_back(*note);
    };
    // The fixed folders come first, then the chat-sound folders in sorted order, so the notes come
    // in that order.
    for (const MediaFolder& f : kMediaFolders) check(f.folder, f.extensions, f.pictures);
    for (const std::string& folder : ChatSoundFolders(appFolder)) check(folder, {"PMW"}, false);
    // The verdicts are saved once, after every file has been checked.
    verdicts.Save();
    return notes;
}

std::optional<FileNote> DamagedMediaNote(const std::string& appFolder, const std::string& path,
                                         ShippedCopies& shipped) {
    // Only paths under the application folder joined with '/' are considered; `rel` then has the
    // same form as the folders in kMediaFolders.
    const std::string prefix = appFolder + "/";
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string rel = path.substr(prefix.size());
    const std::optional<bool> picture = IsMediaPicture(rel);
    const auto size = ReadableFileSize(path);
    // A file that is not one of these media files, or cannot be read, gets no note.
    if (!picture || !size) return std::nullopt;
    return NoteOf(appFolder, rel, *picture, shipped, *size);
}
