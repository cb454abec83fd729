/*
 * Carries out one FileNote: unless the file stays, a copy of it as it was is kept first when it
 * holds bytes, then it is written anew from the note's bytes or removed. A failed step leaves the
 * file as it is and returns why, while success returns where the copy is kept.
 */
#include "records/file_mending.h"

#include <filesystem>
#include <optional>

#include "platform/damaged_copy.h"
#include "platform/file_util.h"

namespace {

std::string FileMendingShown(const std::string& appFolder, const std::string& path) {
    const std::string prefix = appFolder + "/";
    // "<app>/Data/x" shows as "Data/x"; a path outside appFolder is shown whole.
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

std::string NotMended(const std::string& error) {
    return " It could not be mended (" + error + "), so it is left as it is.";
}

}  // namespace

std::string MendFile(const std::string& appFolder, const FileNote& note) {
    if (note.then == FileNote::Then::Stays) return "";
    // A file whose size cannot be read counts as holding something, so a copy is still attempted.
    const bool holdsSomething = ReadableFileSize(note.path).value_or(1) > 0;
    const bool goes = note.then == FileNote::Then::Goes;
    std::string error;
    std::optional<std::string> copy;
    if (holdsSomething) {
        // Only an empty file is removed below, so a file holding bytes that goes is dealt with
        // wholly by this call with goes set.
        copy = KeepDamagedCopy(note.path, goes, &error);
        if (!copy) return NotMended(error);
    }
    std::error_code ec;
    if (!goes && !WriteFileAtomically(note.path, note.mended, &error)) {
        // When the rewrite fails, the copy just made is removed, so no copy is reported beside an
        // unchanged file.
        if (copy) std::filesystem::remove(*copy, ec);
        return NotMended(error);
    }
    // remove returning false with no error means the file was already absent, which is not a
    // failure.
    if (goes && !holdsSomething && !std::filesystem::remove(note.path, ec) && ec)
        return NotMended(ec.message());
    return copy ? " The damaged file is kept as " + FileMendingShown(appFolder, *copy) + "." : "";
}
