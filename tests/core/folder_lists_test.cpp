// The program folder's file lists: which files each takes, their order, the empty entry 0, the
// default background, and the personalities with the default first and Pellor last.
#include "records/folder_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/record_file.h"
#include "shared/pms_record.h"
#include "shared/record_io.h"
#include "temp_folder.h"

namespace {

// std::ofstream does not create folders, so this needs the subfolder to exist already in the
// temporary program folder; the one byte makes the file non-empty.
void FolderListsTouch(const TempProgramFolder& f, const std::string& rel) {
    std::ofstream(f.File(rel)) << "x";
}

// Comments[0] in record 1 is the text that ListPersonalities reports as the description; the
// ASSERT returns from this helper and fails the test.
void Personality(const TempProgramFolder& f, const std::string& file, const std::string& text) {
    PmsRecord pms;
    pms.Comments[0] = text;
    ASSERT_TRUE(WriteRecord(RecordFile(f.File("Data/PMS/" + file), PmsRecord::kSize), 1, pms));
}

std::vector<std::string> FolderListsNames(const std::vector<PersonalityEntry>& list) {
    std::vector<std::string> names;
    for (const auto& p : list) names.push_back(p.name);
    return names;
}

}  // namespace

// Extensions match whatever their case (zoe.JPG, Ann_3.RAN) and the order ignores case (felt
// before GameBoard). Names without the list's extension (notes.txt, xjpg, Ann.avt, cup.rcm) are
// left out.
TEST(FolderLists, EachListTakesItsFilesInAlphabeticalOrder) {
    TempProgramFolder f;
    for (const char* rel :
         {"Avatars/zoe.JPG", "Avatars/Ann.gif", "Avatars/bob.bmp", "Avatars/notes.txt",
          "Avatars/xjpg", "backgrounds/GameBoard.gif", "backgrounds/felt.jpg", "users/Ann_2.ran",
          "users/Ann_3.RAN", "users/cup.rcm", "users/Rude.cmt", "users/Ann.avt"})
        FolderListsTouch(f, rel);
    // A folder whose name ends in .jpg must be skipped, so the list takes regular files only.
    std::filesystem::create_directory(f.File("Avatars/folder.jpg"));
    EXPECT_EQ(ListAvatars(f.path()),
              (std::vector<std::string>{"", "Ann.gif", "bob.bmp", "zoe.JPG"}));
    const auto backgrounds = ListBackgrounds(f.path());
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"", "felt.jpg", "GameBoard.gif"}));
    // GameBoard.gif sits at index 2 because entry 0 is the empty one.
    EXPECT_EQ(DefaultBackgroundIndex(backgrounds), 2);
    EXPECT_EQ(ListScoreFiles(f.path()), (std::vector<std::string>{"", "Ann_2", "Ann_3"}));
    EXPECT_EQ(ListCommentFiles(f.path()), (std::vector<std::string>{"", "Rude"}));
    // ListCount leaves out the empty entry 0: {"", "Rude"} counts as 1.
    EXPECT_EQ(ListCount(ListCommentFiles(f.path())), 1);
}

// A missing folder is not an error: the list is only the empty entry, its count is 0 and the
// default background falls back to index 0.
TEST(FolderLists, AnEmptyOrMissingFolderGivesOnlyTheEmptyEntry) {
    TempProgramFolder f;
    std::filesystem::remove_all(f.File("backgrounds"));
    const auto backgrounds = ListBackgrounds(f.path());
    EXPECT_EQ(backgrounds, (std::vector<std::string>{""}));
    EXPECT_EQ(ListCount(backgrounds), 0);
    EXPECT_EQ(DefaultBackgroundIndex(backgrounds), 0);
    EXPECT_EQ(ListAvatars(f.path()), (std::vector<std::string>{""}));
}

TEST(FolderLists, PersonalitiesPutTheDefaultFirstAndPellorLast) {
    TempProgramFolder f;
    Personality(f, "Brivo.pms", "The host");
    Personality(f, "pellor.PMS", "Last of all");
    Personality(f, "Tessik.pms", "Sharp");
    Personality(f, "Ruun.pms", "Slow");
    Personality(f, "Abel.pms", "New");
    const auto list = ListPersonalities(f.path());
    // Brivo comes first and Pellor last, with the rest alphabetical between them; the file is
    // spelt pellor.PMS but the name expected is "Pellor", so the name is not simply the file's
    // spelling.
    EXPECT_EQ(FolderListsNames(list),
              (std::vector<std::string>{"Brivo", "Abel", "Ruun", "Tessik", "Pellor"}));
    EXPECT_EQ(list[0].description, "The host");
    EXPECT_EQ(list[4].description, "Last of all");
}

TEST(FolderLists, WithoutTheDefaultFileEveryOtherPersonalityIsStillListed) {
    TempProgramFolder f;
    Personality(f, "Tessik.pms", "Sharp");
    Personality(f, "Ruun.pms", "Slow");
    const auto list = ListPersonalities(f.path());
    // Brivo is listed first with an empty description even when its file is missing.
    EXPECT_EQ(list, (std::vector<PersonalityEntry>{
                        {"Brivo", ""}, {"Ruun", "Slow"}, {"Tessik", "Sharp"}}));
    // Reading the list made no file.
    EXPECT_FALSE(std::filesystem::exists(f.File("Data/PMS/Brivo.pms")));
}
