#pragma once
// One 100-character line: the records of comment files ("users/<name>.cmt", lines 1-20) and of
// the label texts in "Data/snack.ade".
#include <array>
#include <optional>
#include <string>

#include "platform/record_buffer.h"

struct CommentRecord {
    static constexpr size_t kSize = 100;
    static constexpr int kCommentFileLines = 20;

    std::string Text;

    void Encode(RecordBuffer& buf, size_t at = 0) const { buf.SetText(at, kSize, Text); }
    void Decode(const RecordBuffer& buf, size_t at = 0) { Text = buf.GetText(at, kSize); }
};

// The real path of comment file "users/<name>.cmt" in `appFolder`, when the name is safe and the
// file is there.
std::optional<std::string> CommentFilePath(const std::string& appFolder, const std::string& name);

// Lines 1-20 of a comment file (index 0 unused), and why each line that is not kept was lost
// ("" for a line kept): a line cut short, missing from the end of the file, or holding a text
// that is not text is never shown or spoken from, and a lost line reads empty.
struct CommentFileLines {
    std::array<std::string, CommentRecord::kCommentFileLines + 1> lines{};
    std::array<std::string, CommentRecord::kCommentFileLines + 1> lost{};

    bool AnyLost() const;
};

// The comment file at `path`, line by line. Nothing when the file cannot be read or keeps no line
// at all (an empty or foreign file), so that it is never used.
std::optional<CommentFileLines> ReadCommentLines(const std::string& path);
