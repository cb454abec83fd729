// A part of a personality file that is text but not what it must hold: a sound or picture name of
// letters that names no file of its folder, a number that is not one, something where nothing is
// written. Each is as damaged as a text that is not text: told once at start-up, the game's own
// copy (or Brivo's, for a personality of the player's own) gives the part back, the rest of the
// file is kept, and a start after that says nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/personality.h"
#include "platform/file_util.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// The part of `length` bytes at `at` of the record given `text`, padded with blanks.
void SetPart(const std::string& path, size_t at, size_t length, const std::string& text) {
    std::string bytes = ReadWholeFile(path).value();
    bytes.replace(at, length, (text + std::string(length, ' ')).substr(0, length));
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
}

std::string Part(const std::string& path, size_t at, size_t length) {
    return ReadWholeFile(path).value_or("").substr(at, length);
}

constexpr size_t kLoserCustom = 3600 + 30 * 31;  // event 15's custom sound
constexpr size_t kPicture = 4560;

}  // namespace

TEST(DamagedFiles, APartOfLettersThatIsNotWhatItMustHoldIsDamaged) {
    const PreparedHome home;
    const std::string staged = StagedProgramFolder();
    const struct {
        const char* rel;
        size_t at, length;
        const char* text;
        const char* from;  // the copy whose part takes its place
        std::string told;
    } cases[] = {
        {"Data/PMS/Brivo.pms", kLoserCustom, 30, "b9x8glqwgZkc", "Data/PMS/Brivo.pms",
         "Brivo.pms is damaged: its sounds (naming no sound of the Sounds folder) are lost, so "
         "the game's own copy of Brivo gives them back. The sounds chosen for Brivo with Save "
         "Custom are back to Brivo's own. The rest of it is kept."},
        {"Data/PMS/Brivo.pms", kLoserCustom, 30, "../Sounds/Brivo_loser.wav", "Data/PMS/Brivo.pms",
         "its sounds (naming no sound of the Sounds folder) are lost"},
        {"Data/PMS/Zed.pms", kPicture, 20, "Qwxz.jpg", "Data/PMS/Brivo.pms",
         "Zed.pms is damaged: its picture (naming no picture of the Avatars folder) is lost, so "
         "Brivo's takes its place. The rest of it is kept."},
        {"Data/PMS/Zed.pms", 3600, 30, "seven", "Data/PMS/Brivo.pms",
         "Zed.pms is damaged: its sounds (not a number) are lost"},
        {"Data/PMS/Brivo.pms", 3630, 30, "kept", "Data/PMS/Brivo.pms",
         "Brivo.pms is damaged: its sounds (not empty) are lost"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rel) + " holding " + c.text);
        const std::string folder = home.Copy(++n);
        const std::string path = JoinPath(folder, c.rel);
        const std::string before = ReadWholeFile(path).value();
        SetPart(path, c.at, c.length, c.text);
        const auto damaged = ReadWholeFile(path);
        for (int start = 1; start <= 2; ++start) {
            ProgramRun run;
            ASSERT_TRUE(run.Start(folder));
            QApplication::processEvents();
            const std::string all = run.boxes.empty() ? "" : run.boxes.front().text;
            EXPECT_EQ(run.BoxesWith(c.told), start == 1 ? 1 : 0) << all;
            EXPECT_EQ(run.boxes.size(), start == 1 ? 1u : 0u) << all;
            run.Close();
            // The part is the game's own again, everything else as it was.
            std::string expected = before;
            expected.replace(c.at, c.length, Part(JoinPath(staged, c.from), c.at, c.length));
            EXPECT_EQ(ReadWholeFile(path), expected);
            EXPECT_EQ(ReadWholeFile(path + ".damaged"), damaged);
        }
        if (::testing::Test::HasFailure()) return;
    }
}
