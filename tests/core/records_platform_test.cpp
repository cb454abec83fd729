/*
 * Exercises the platform layer beneath the record files: conversion between UTF-8 and the
 * Windows-1252 code page, fixed-width text fields, fixed-size records read and written by number,
 * whole-file writes that replace a file by rename, the copy kept of a damaged file, and
 * case-insensitive file lookup. Each test that touches the disk works inside its own TempDir,
 * which deletes everything it holds on scope exit. Failure tests open a WriteLimit in an inner
 * scope around one call and close it before checking, so the reads that follow are not limited.
 * Those checks then count the folder's entries to show that no temporary or partial file was left
 * behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/damaged_copy.h"
#include "platform/file_util.h"
#include "platform/record_file.h"
#include "platform/text_codec.h"
#include "write_limit.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder per test, named from the process id and a counter shared by all instances, so
// two TempDirs in one run, or two test processes, get different folders.
class TempDir {
  public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("quorvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    // remove_all takes the whole tree, so tests never delete the files they make.
    ~TempDir() { fs::remove_all(path_); }
    // File("") yields the folder itself, which the tests hand to directory_iterator to count what
    // is left in it.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    // Bumped once per construction; inline lets the static be defined inside the class.
    static inline int counter_ = 0;
    fs::path path_;
};

}  // namespace

// Each character of the sample text maps to one code page byte, so 16 characters give 16 bytes; C,
// a, f, é and the space come first, which puts the euro sign at index 5.
TEST(TextCodec, RoundTripsWindows1252) {
    const std::string text =
        "Caf\xC3\xA9 \xE2\x82\xAC 5 \xE2\x80\x94 na\xC3\xAFve";  // Café € 5 — naïve
    const std::string bytes = ToCp1252(text);
    EXPECT_EQ(bytes.size(), 16u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0x80);
    EXPECT_EQ(FromCp1252(bytes), text);
    // A well-formed UTF-8 character that has no byte in the code page becomes a single "?", unlike
    // the malformed input below, which gets one "?" per byte.
    EXPECT_EQ(ToCp1252("\xE4\xB8\xAD"), "?");  // not in the code page
}

// Malformed UTF-8 never turns into another character on disk: each of its bytes is written
// as "?", and what follows is read as usual.
TEST(TextCodec, MalformedUtf8BecomesQuestionMarks) {
    // Each row pairs a UTF-8 input with the code page bytes expected for it; the name is streamed
    // into any failure message so the failing row can be seen.
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         "a??b"},
        {"overlong in three bytes", "\xE0\x80\xAF", "???"},
        {"stray continuation", "\x80x", "?x"},
        {"cut short", "x\xC3", "x?"},
        {"cut short before text", "\xE2\x82z", "??z"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"past the last code point", "\xF4\x90\x80\x80", "????"},
        {"no such lead byte", "\xFF\xF8", "??"},
        {"Latin-1 letter", "caf\xE9", "caf?"},
        {"valid neighbours", "\xC3\xA9\xC0\xE2\x82\xAC", "\xE9?\x80"},
    };
    // The last row shows the damage stays local: the valid é and € on either side of a lone lead
    // byte still convert, and only that byte becomes "?".
    for (const Case& c : cases) EXPECT_EQ(ToCp1252(c.in), c.out) << c.name;
}

// PutFixedText fills the whole 8-byte field, padding with blanks or cutting at 8 bytes, so "much
// too long" keeps just "much too"; FieldText reads back without the trailing blanks.
TEST(TextCodec, FixedFieldsArePaddedAndTrimmed) {
    std::uint8_t field[8];
    PutFixedText(field, "Brivo");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 8), "Brivo   ");
    EXPECT_EQ(FieldText(field), "Brivo");
    PutFixedText(field, "much too long");
    EXPECT_EQ(GetFixedText(field), "much too");

    // A NUL ends the text wherever it falls, so a leading NUL hides the letters after it.
    std::uint8_t nul[4] = {0, 'a', 'b', 'c'};
    EXPECT_EQ(FieldText(nul), "");
    std::uint8_t blanks[4] = {' ', ' ', ' ', ' '};
    EXPECT_EQ(FieldText(blanks), "");
    // NULs after the text end it just as blanks do.
    std::uint8_t ended[4] = {'a', 'b', 0, 0};
    EXPECT_EQ(FieldText(ended), "ab");
}

// Records are numbered from 1 with a fixed size of 32 bytes, so record 3 starts at byte (3 - 1) *
// 32 = 64. The buffer's fields fill the record exactly: i16 at 0, i32 at 2, f64 at 6, and 18 bytes
// of text from 14 to 32.
TEST(RecordFile, RoundTripsMixedFieldsAndReadsZerosPastTheEnd) {
    TempDir dir;
    RecordFile file(dir.File("mixed.dat"), 32);
    RecordBuffer rec(32);
    rec.SetI16(0, -2);
    rec.SetI32(2, 123456789);
    rec.SetF64(6, 46000.5);
    rec.SetText(14, 18, "Ruun");
    ASSERT_TRUE(file.Write(3, rec));

    auto bytes = ReadWholeFile(dir.File("mixed.dat"));
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 96u);  // records 1 and 2 are zero-filled
    // -2 as a 16-bit value is 0xFFFE, stored low byte first.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[64]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[65]), 0xFF);

    RecordBuffer back;
    ASSERT_TRUE(file.Read(3, back));
    EXPECT_EQ(back.GetI16(0), -2);
    EXPECT_EQ(back.GetI32(2), 123456789);
    EXPECT_DOUBLE_EQ(back.GetF64(6), 46000.5);
    EXPECT_EQ(back.GetText(14, 18), "Ruun");
    // GetRawText keeps the blank padding that SetText added; GetText drops it.
    EXPECT_EQ(back.GetRawText(14, 18), "Ruun              ");

    // Reading record 9, past the end of a three-record file, succeeds and returns zeros; it does
    // not grow the file, so RecordCount stays 3.
    ASSERT_TRUE(file.Read(9, back));
    for (auto b : back.bytes()) EXPECT_EQ(b, 0);
    EXPECT_EQ(file.RecordCount(), 3);
    // A 16-bit read at offset 31 would need byte 32 of a 32-byte record, so the accessor throws
    // instead of reading past the buffer.
    EXPECT_THROW(back.GetI16(31), std::out_of_range);
}

// Record 1 holds 7; the write of record 3 is made under the limit and fails. The file still reads
// 7 and one record, and the folder holds only that file.
TEST(RecordFile, AFailedWriteSaysSoAndLeavesTheOldFile) {
    TempDir dir;
    RecordFile file(dir.File("keep.dat"), 4);
    RecordBuffer rec(4);
    rec.SetI32(0, 7);
    ASSERT_TRUE(file.Write(1, rec));

    rec.SetI32(0, 8);
    std::string error;
    bool written = true;
    {
        WriteLimit full(6);
        written = file.Write(3, rec, &error);
    }

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    RecordBuffer back;
    ASSERT_TRUE(file.Read(1, back));
    EXPECT_EQ(back.GetI32(0), 7);
    EXPECT_EQ(file.RecordCount(), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("")), fs::directory_iterator()), 1);
}

// No parent folders are made for the target: the write reports its error and "no" does not appear.
TEST(RecordFile, AWriteIntoAMissingFolderFailsWithoutCreatingAnything) {
    TempDir dir;
    RecordFile file(dir.File("no/such/folder.dat"), 4);
    std::string error;
    EXPECT_FALSE(file.Write(1, RecordBuffer(4), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(FileExists(dir.File("no")));
}

// The last step of a safe write is the rename over the target; when it fails the write has
// failed, and the temporary file beside the target is gone.
TEST(FileUtil, AnAtomicWriteWhoseRenameFailsSaysSo) {
    // The target name is taken by a folder that is not empty, so the final rename cannot put a
    // file there.
    TempDir dir;
    fs::create_directories(dir.File("taken/inside"));  // a folder cannot be replaced by a file
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir.File("taken"), "bytes", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir.File("taken/inside")));
    // One entry is left, the "taken" folder itself, so the temporary file written before the
    // rename was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("")), fs::directory_iterator()), 1);
}

// The copy a damaged file is kept as is whole or absent: a disk full half-way through it leaves
// no half copy beside the file to pass for what the player had, and says so.
TEST(DamagedCopy, ACopyThatCannotBeWrittenWholeLeavesNothing) {
    // A 4000-byte file copied under the limit fails with the "cannot keep a copy of" message and
    // leaves nothing but the original. Without the limit the copy is named ".damaged"; a second
    // copy gets ".damaged2" because that name is taken.
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir.File("scores.ran"), std::string(4000, 'x'), nullptr));
    std::string error;
    std::optional<std::string> copy;
    {
        WriteLimit full(1000);
        copy = KeepDamagedCopy(dir.File("scores.ran"), false, &error);
    }
    EXPECT_FALSE(copy);
    EXPECT_NE(error.find("cannot keep a copy of"), std::string::npos) << error;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("")), fs::directory_iterator()), 1);

    copy = KeepDamagedCopy(dir.File("scores.ran"), false, &error);
    ASSERT_EQ(copy, dir.File("scores.ran.damaged"));
    EXPECT_EQ(ReadWholeFile(*copy), std::string(4000, 'x'));
    EXPECT_EQ(KeepDamagedCopy(dir.File("scores.ran"), false, &error),
              dir.File("scores.ran.damaged2"));
}

// FindNoCase returns the name as it is on disk and an empty optional when nothing matches;
// ListFiles matches the extension without regard to case.
TEST(FileUtil, FindsNamesWithoutRegardToCaseAndJoinsPaths) {
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir.File("Brivo.PMS"), "x", nullptr));
    EXPECT_EQ(FindNoCase(dir.File(""), "brivo.pms"), "Brivo.PMS");
    EXPECT_FALSE(FindNoCase(dir.File(""), "ruun.pms"));
    EXPECT_EQ(ListFiles(dir.File(""), ".pms"), std::vector<std::string>{"Brivo.PMS"});
    // JoinPath turns backslashes into slashes and does not double the separator between the two
    // parts.
    EXPECT_EQ(JoinPath("/a/b", "\\Data\\PMS\\x.pms"), "/a/b/Data/PMS/x.pms");
    EXPECT_EQ(JoinPath("/a/", "Data"), "/a/Data");
}
