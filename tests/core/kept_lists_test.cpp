// The lists the program keeps for itself are read only up to what it could have written: a list
// larger than that is forgotten unread, as a damaged one is.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/crc32.h"
#include "platform/file_util.h"
#include "records/media_verdicts.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

// A list of pictures found whole that is sound in every line and sum, but holds 100,000 lines more
// than any folder gives it (over 4 MiB): the picture it names is checked again, and the list is
// written anew at its own size.
TEST(KeptLists, AListOfPicturesLargerThanItsBoundIsForgottenUnread) {
    TempProgramFolder folder;
    const std::string picture = folder.File("Backgrounds/a.png");
    fs::create_directories(fs::path(picture).parent_path());
    ASSERT_TRUE(WriteFileAtomically(picture, "a picture", nullptr));
    const auto time = fs::last_write_time(picture).time_since_epoch().count();
    const std::string line = "9 " + std::to_string(time) + " Backgrounds/a.png\n";
    std::string body = "Quorvane pictures and sounds found whole, v1\n" + line;
    for (int i = 0; i < 100000; ++i)
        body += "9 " + std::to_string(time) + " Backgrounds/gone" + std::to_string(i) + ".png\n";
    const std::string list = folder.File("Data/checked.lst");
    fs::create_directories(fs::path(list).parent_path());
    ASSERT_TRUE(
        WriteFileAtomically(list, body + "sum " + std::to_string(Crc32(0, body)) + "\n", nullptr));
    ASSERT_GT(fs::file_size(list), 4u << 20);

    MediaVerdicts verdicts(folder.path());
    int checked = 0;
    EXPECT_TRUE(verdicts.Whole("Backgrounds/a.png", [&] { return ++checked, true; }));
    EXPECT_EQ(checked, 1);
    verdicts.Save();
    EXPECT_LT(fs::file_size(list), 200u);
}
