// What the start's check of the pictures and sounds costs: it decodes none of the player's
// pictures, and a file it found whole is not read again until its size or time changes, by a
// list of its own that it checks as it reads it. A picture damaged in a way only its decoding
// shows is told when it is shown, once.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>
#include <filesystem>

#include "board/qt/board_shell.h"
#include "board/qt/qt_board.h"
#include "platform/file_util.h"
#include "records/folder_lists.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// A photo of a camera's size.
void WritePhoto(const std::string& path) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) line[x] = qRgb(x % 251, y % 241, (x ^ y) % 239);
    }
    ASSERT_TRUE(photo.save(QString::fromStdString(path), "JPG", 90));
}

// The picture's height in its JPEG frame set to 0, the file's size and time as they were.
void SpoilKeepingSizeAndTime(const std::string& path) {
    const auto time = fs::last_write_time(path);
    std::string bytes = ReadWholeFile(path).value();
    bytes.replace(bytes.find("\xFF\xC0") + 5, 2, 2, '\0');
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
    fs::last_write_time(path, time);
}

struct Home {
    QTemporaryDir dir;
    DesktopFolders restored;
    std::string folder = dir.path().toStdString() + "/Home";
    Home() {
        SettingsAndDesktopIn(dir.path().toStdString());
        PrepareHome(folder);
    }
    std::string File(const char* rel) const { return JoinPath(folder, rel); }
};

}  // namespace

TEST(StartChecks, AStartDecodesNoneOfThePlayersPictures) {
    TestApp();
    Home home;
    WritePhoto(home.File("backgrounds/Photo.jpg"));
    fs::copy_file(home.File("backgrounds/Photo.jpg"), home.File("Avatars/Photo.jpg"));
    const auto photo = ReadWholeFile(home.File("backgrounds/Photo.jpg"));
    ProgramRun run;
    {
        // No picture of more than 16 MB of pixels can be decoded during this start (the game's
        // own are smaller): a start that decoded the photos, 48 MB each, would find them
        // damaged and set them aside.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(16);
        const bool started = run.Start(home.folder);
        QImageReader::setAllocationLimit(limit);
        ASSERT_TRUE(started);
    }
    EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().text;
    for (const char* rel : {"backgrounds/Photo.jpg", "Avatars/Photo.jpg"})
        EXPECT_EQ(ReadWholeFile(home.File(rel)), photo) << rel;
    // Chosen, the photo is decoded and shown.
    CycleBackgroundTo(run, "Photo.jpg");
    QApplication::processEvents();
    EXPECT_EQ(run.BoxesWith("Photo.jpg"), 0);
    EXPECT_EQ(ReadWholeFile(home.File("backgrounds/Photo.jpg")), photo);
}

// The list of the files found whole, damaged in each way: it is not trusted, every file is
// checked again, and it is written anew.
TEST(StartChecks, AFileFoundWholeIsReadAgainOnlyOnceItChangesOrItsListIsDamaged) {
    TestApp();
    const char* kList = "Data/checked.lst";
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> lists = {
        {"whole", [](std::string&) {}},
        {"cut", [](std::string& b) { b.resize(b.size() / 2); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"not text", [](std::string& b) { b.replace(b.size() / 2, 4, "\x01\xFF\x02\xFE"); }},
        // Another picture's size, so that the list's own sum no longer holds.
        {"a line changed",
         [](std::string& b) {
             const size_t line = b.find(" backgrounds/Walnut.jpg") - 1;
             b[b.rfind('\n', line) + 1] = b[b.rfind('\n', line) + 1] == '9' ? '8' : '9';
         }},
    };
    for (const auto& [kind, spoil] : lists) {
        SCOPED_TRACE(kind);
        Home home;
        fs::copy_file(home.File("backgrounds/Slate.jpg"), home.File("backgrounds/Mine.jpg"));
        {
            ProgramRun first;
            ASSERT_TRUE(first.Start(home.folder));
        }
        std::string list = ReadWholeFile(home.File(kList)).value_or("");
        ASSERT_NE(list.find(" backgrounds/Mine.jpg\n"), std::string::npos) << list;
        SpoilKeepingSizeAndTime(home.File("backgrounds/Mine.jpg"));
        spoil(list);
        ASSERT_TRUE(WriteFileAtomically(home.File(kList), list, nullptr));
        const std::string told =
            "The picture backgrounds/Mine.jpg cannot be shown whole, so it is set aside";
        {
            ProgramRun run;
            ASSERT_TRUE(run.Start(home.folder));
            QApplication::processEvents();
            if (kind == "whole") {
                // Not read at the start: told as it is shown.
                EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().text;
                CycleBackgroundTo(run, "Mine.jpg");
                for (int i = 0; i < 40 && run.BoxesWith("Mine.jpg") == 0; ++i) QTest::qWait(5);
            }
            EXPECT_EQ(run.BoxesWith("Mine.jpg"), 1);
            EXPECT_EQ(run.BoxesWith(told), 1);
            EXPECT_FALSE(fs::exists(home.File("backgrounds/Mine.jpg")));
            const auto listed = ListBackgrounds(home.folder);
            EXPECT_EQ(std::count(listed.begin(), listed.end(), "Mine.jpg"), 0);
        }
        // The list is whole again: a start after it reads nothing and tells nothing.
        list = ReadWholeFile(home.File(kList)).value_or("");
        EXPECT_NE(list.find(" backgrounds/Walnut.jpg\n"), std::string::npos) << list;
        ProgramRun again;
        ASSERT_TRUE(again.Start(home.folder));
        QApplication::processEvents();
        EXPECT_TRUE(again.boxes.empty()) << again.boxes.front().text;
    }
}
