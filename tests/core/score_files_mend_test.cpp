// The statistics file checked record by record: a record never written (NUL throughout) is
// sound, a name with a NUL or control byte after what reads as its end is not.
#include "records/score_files_mend.h"

#include <gtest/gtest.h>

#include "platform/file_util.h"
#include "records/record_list.h"
#include "records/score_record.h"
#include "temp_folder.h"

TEST(ScoresFileMend, ANeverWrittenRecordIsSoundAndAHiddenControlByteIsNot) {
    TempProgramFolder dir;
    const std::string path = dir.File("Data/scores.ran");
    std::vector<ScoreRecord> records(18, ScoreRecord{"Brivo", {1, 2, 3, 4}});
    ASSERT_TRUE(WriteAllRecords(path, records));
    std::string bytes = *ReadWholeFile(path);
    std::fill_n(bytes.begin() + 4 * ScoreRecord::kSize, ScoreRecord::kSize, '\0');  // record 5
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
    EXPECT_FALSE(MendScoresFile(path, ""));

    bytes[6 * ScoreRecord::kSize + 6] = '\0';  // record 7: "Brivo" then NUL then blanks
    bytes[6 * ScoreRecord::kSize + 7] = '\x01';
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
    const auto mended = MendScoresFile(path, "");
    ASSERT_TRUE(mended);
    EXPECT_NE(mended->text.find("record 7 (its name is not text) is lost"), std::string::npos)
        << mended->text;
    EXPECT_EQ(mended->bytes.substr(0, 6 * ScoreRecord::kSize),
              bytes.substr(0, 6 * ScoreRecord::kSize));
}
