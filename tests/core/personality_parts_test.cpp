// The checks of a personality file's parts against what each must hold: random bytes of the
// file's size, again and again, never leave a part that passes as text but names no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/file_util.h"
#include "platform/record_buffer.h"
#include "platform/text_codec.h"
#include "records/personality_fields.h"
#include "records/personality_mend.h"
#include "shared/pms_record.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

// Random bytes of the file's own size, again and again: a sound name or picture that passes as
// text never stays once start-up has mended the file, which is then the game's copy.
TEST(PersonalityParts, RandomBytesNeverLeaveANameThatNamesNoFile) {
    TempProgramFolder home;
    const std::string folder = home.File("Home");
    const std::string staged = QUORVANE_STAGE_DIR;
    fs::copy(staged, folder, fs::copy_options::recursive);
    // Only the picture's name is looked up: a build without pictures has none.
    fs::create_directories(folder + "/Avatars");
    if (!fs::exists(folder + "/Avatars/Brivo.jpg"))
        WriteFileAtomically(folder + "/Avatars/Brivo.jpg", "named only", nullptr);
    const std::string path = JoinPath(folder, "Data/PMS/Brivo.pms");
    const auto own = ReadWholeFile(JoinPath(staged, "Data/PMS/Brivo.pms"));
    std::mt19937 bytes(2024);
    int textNames = 0;
    for (int round = 0; round < 300; ++round) {
        std::string junk(PmsRecord::kSize, '\0');
        for (char& b : junk) b = static_cast<char>(bytes());
        // Rounds where some name of 30 bytes holds no control byte: text, naming nothing.
        for (size_t j = 2; j < 32; ++j) {
            RecordBuffer field(30);
            std::copy_n(junk.begin() + static_cast<long>(3600 + 30 * j), 30, field.bytes().begin());
            textNames += IsFieldText(field.GetRawText(0, 30));
        }
        ASSERT_TRUE(WriteFileAtomically(path, junk, nullptr));
        const auto note = CheckPersonalityFile(folder, "Brivo.pms", staged, FilesOf(folder));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->mended, own) << "round " << round;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(textNames, 0) << "no round tried a name that passes as text";
}
