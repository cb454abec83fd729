/*
 * Finds a player's comment file and reads its twenty fixed-width lines. CommentFilePath resolves
 * the name inside users/, and ReadCommentLines cuts the first 2,000 bytes into 100-byte lines,
 * keeping each line that reads as text and recording why each other line was lost.
 */
#include "shared/comment_record.h"

#include <algorithm>

#include "platform/file_util.h"
#include "platform/text_codec.h"

std::optional<std::string> CommentFilePath(const std::string& appFolder, const std::string& name) {
    if (HasBadFileChars(name)) return std::nullopt;
    const std::string dir = JoinPath(appFolder, "users");
    // The name is matched without regard to case, and the path returned uses the spelling found on
    // disk.
    auto real = FindNoCase(dir, name + ".cmt");
    if (!real) return std::nullopt;
    return JoinPath(dir, *real);
}

bool CommentFileLines::AnyLost() const {
    return std::ranges::any_of(lost, [](const std::string& why) { return !why.empty(); });
}

std::optional<CommentFileLines> ReadCommentLines(const std::string& path) {
    constexpr int kLines = CommentRecord::kCommentFileLines;
    constexpr size_t kLine = CommentRecord::kSize;
    // Only the twenty lines are read: whatever follows them is no comment.
    const auto bytes = ReadFileRange(path, 0, kLines * kLine);
    if (!bytes) return std::nullopt;
    CommentFileLines file;
    bool anyKept = false;
    RecordBuffer buf(kLine);
    for (int i = 1; i <= kLines; ++i) {
        const size_t from = static_cast<size_t>(i - 1) * kLine;
        std::string& lost = file.lost[static_cast<size_t>(i)];
        if (bytes->size() < from + kLine) {
            lost = "cut short";
            continue;
        }
        std::copy_n(bytes->begin() + static_cast<long>(from), kLine, buf.bytes().begin());
        if (!IsFieldText(buf.GetRawText(0, kLine))) {
            lost = "its text is not text";
            continue;
        }
        CommentRecord line;
        line.Decode(buf);
        file.lines[static_cast<size_t>(i)] = line.Text;
        anyKept = true;
    }
    if (!anyKept) return std::nullopt;
    return file;
}
