/*
 * Covers the comment editor's path from file to game: lines are read or started afresh, checked
 * before a save, written as twenty records, and then put into use for the first opponent and kept
 * in the player's profile. CommentLines is indexed 1 to kCommentLines, so every loop here starts
 * at 1 and slot 0 is left alone. CheckCommentSave holds the length and letter checks, while
 * WriteCommentFile itself only trims, so a line is checked by calling the former first.
 * InCommentFolder decides whether a chosen path may be opened or saved at all.
 */
#include "records/comment_file.h"

#include <algorithm>
#include <filesystem>

#include "engine/game.h"
#include "platform/file_util.h"
#include "platform/record_buffer.h"
#include "platform/record_file.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "records/record_list.h"
#include "shared/comment_record.h"
#include "shared/prefs_record.h"
#include "shared/profile_state.h"
#include "shared/record_io.h"

namespace fs = std::filesystem;

namespace {

// Each byte goes to tolower as an unsigned char, so a byte above 127 is never passed as a negative
// value; used to match ".cmt" in any case.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

CommentLines NewCommentLines() {
    CommentLines lines;
    for (int i = 1; i <= kCommentLines; ++i) lines[i] = "custom" + Str(i);
    return lines;
}

std::optional<CommentLines> ReadCommentFile(const std::string& path) {
    // A file not there yet gives twenty empty lines rather than nothing, so a new name opens as a
    // blank editor; only a failed read gives nullopt.
    if (!FileExists(path)) return CommentLines{};
    auto file = ReadCommentLines(path);
    if (!file) return std::nullopt;
    CommentLines lines;
    // file->lines uses the same 1-based numbering as CommentLines.
    for (int i = 1; i <= kCommentLines; ++i) lines[i] = Trim(file->lines[static_cast<size_t>(i)]);
    return lines;
}

bool WriteCommentFile(const std::string& path, const CommentLines& lines, std::string* error) {
    std::vector<CommentRecord> records(kCommentLines);
    for (int i = 1; i <= kCommentLines; ++i)
        records[static_cast<size_t>(i - 1)].Text = Trim(lines[i]);
    return WriteAllRecords(path, records, error);
}

CommentSaveCheck CheckCommentSave(const CommentLines& lines, const std::string& fileName) {
    CommentSaveCheck check;
    for (int i = 1; i <= kCommentLines; ++i) {
        const std::string line = Trim(lines[i]);
        // Each line is trimmed before it is measured, so trailing blanks never make it too long;
        // length is tested before letters, so a line that is both too long and holds a bad letter
        // reports LineTooLong.
        if (StoredLength(line) > kCommentLineLength)
            check.result = CommentSaveCheck::LineTooLong;
        else if (!KeptInOneByte(line))
            check.result = CommentSaveCheck::LetterNotKept;
        // The result is still Ok unless this line failed, and the first failing line ends the
        // check.
        if (check.result == CommentSaveCheck::Ok) continue;
        check.line = i;
        return check;
    }
    if (Trim(lines[1]).empty()) {
        check.result = CommentSaveCheck::NoComments;
        return check;
    }
    std::string name = fileName;
    // Only one trailing ".cmt" is cut: "a.cmt.cmt" becomes "a.cmt", and "x.CMT" becomes "x".
    if (name.size() >= 4 && Lower(name.substr(name.size() - 4)) == ".cmt")
        name = name.substr(0, name.size() - 4);
    if (Trim(name).empty()) {
        check.result = CommentSaveCheck::NoName;
        return check;
    }
    // The name is kept untrimmed; only the emptiness test above trims it.
    check.name = name;
    return check;
}

std::string CommentFileTitle(const std::string& fileName) {
    // Unlike CheckCommentSave, this cuts at the first ".cmt" anywhere: "a.cmt.bak" gives "a".
    const size_t at = Lower(fileName).find(".cmt");
    return at == std::string::npos ? fileName : fileName.substr(0, at);
}

std::string CommentFolder(const std::string& appFolder) {
    return JoinPath(appFolder, "users");
}

bool InCommentFolder(const std::string& appFolder, const std::string& path) {
    std::error_code ec;
    // Both paths are resolved as far as they exist, so "users/sub/../x.cmt" compares as
    // "users/x.cmt"; any error counts as outside.
    const fs::path folder = fs::weakly_canonical(CommentFolder(appFolder), ec);
    if (ec) return false;
    const fs::path file = fs::weakly_canonical(path, ec);
    if (ec || !file.has_filename()) return false;
    // Only a file directly in the folder passes; one in a subfolder has a different parent.
    return file.parent_path() == folder;
}

bool UseCommentsNow(Game& g, ProfileState& profile, const CommentLines& lines,
                    const std::string& prefsPath, std::string* error) {
    for (int i = 1; i <= kCommentLines; ++i) {
        // The trimmed lines go to both CompComments and the first opponent, so the remarks change
        // without the file being read again.
        g.CompComments[i] = Trim(lines[i]);
        g.Opp[1].Comments[i] = g.CompComments[i];
    }
    // The in-memory profile takes the choice before the record number is tested, so it holds it
    // even when nothing is written.
    profile.PlayerPrefs.Seats[1].Comments = g.Opp[1].CommentFile;
    // Record 1 is the profile file's header, never a player's.
    if (profile.PlayerRecNum < 2) return true;
    // The stored record is read and only seat 1's comment field changed, so the rest of the
    // player's stored preferences stay as they are on disk rather than being overwritten from
    // memory.
    const RecordFile file(prefsPath, PrefsRecord::kSize);
    PrefsRecord stored;
    if (!ReadRecord(file, profile.PlayerRecNum, stored)) {
        if (error) *error = "The player file " + prefsPath + " cannot be read.";
        return false;
    }
    stored.Seats[1].Comments = g.Opp[1].CommentFile;
    return WriteRecord(file, profile.PlayerRecNum, stored, error);
}
