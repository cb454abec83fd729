/*
 * Decides whether a file the player picked can be taken: it returns the message to show when the
 * file cannot be taken, and nothing when it can. Pictures and sounds are judged by the given
 * MediaCheck, and a comment file by reading its lines. An empty file is refused as empty rather
 * than with the reason for its kind.
 */
#include "records/picked_files.h"

#include <filesystem>
#include <vector>

#include "platform/file_util.h"
#include "records/lost_records.h"
#include "shared/comment_record.h"

namespace {

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// True only when the size could be read and is zero, so a file whose size cannot be read does not
// count as empty.
bool Empty(const std::string& path) {
    const auto size = ReadableFileSize(path);
    return size && *size == 0;
}

std::optional<std::string> Refused(const std::string& what, const std::string& path, bool whole,
                                   const std::string& cannot) {
    // A file judged whole is taken without its size being checked.
    if (whole) return std::nullopt;
    return what + " " + NameOf(path) + (Empty(path) ? " is empty" : cannot) +
           ", so it is not taken. Please choose another.";
}

}  // namespace

std::optional<std::string> PictureRefused(const MediaCheck& check, const std::string& path) {
    return Refused("The picture", path, check.PictureWhole(path), " cannot be shown whole");
}

std::optional<std::string> SoundRefused(const MediaCheck& check, const std::string& path) {
    return Refused("The sound", path, check.SoundWhole(path), " cannot be played whole");
}

std::optional<std::string> CommentFileRefused(const std::string& path) {
    const std::string start = "The comment file " + NameOf(path);
    if (Empty(path)) return start + " is empty, so it is not opened.";
    const auto read = ReadCommentLines(path);
    if (!read) return start + " holds no line that can be read, so it is not opened.";
    std::vector<LostRecord> lost;
    // The reasons are indexed from 1 to kCommentFileLines, and an empty reason means that line was
    // read.
    for (int i = 1; i <= CommentRecord::kCommentFileLines; ++i)
        if (const std::string& why = read->lost[static_cast<size_t>(i)]; !why.empty())
            lost.push_back({i, why});
    if (lost.empty()) return std::nullopt;
    return start + " is damaged: " + LostRecordsText(lost, "line", "lines") +
           " cannot be read, so it is not opened.";
}
