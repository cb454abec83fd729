// Files damaged after a start found them whole, at the same size and time, so that the next start
// takes them as whole from its list and only their use finds the damage: each is told under its
// own name, however the game reaches it, and what one show finds is told in one box.
#include <gtest/gtest.h>

#include <filesystem>

#include "mainwindow/qt/menu_bar_panel.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "platform/gif_writer.h"
#include "records/record_list.h"
#include "shared/prefs_record.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// Ada's first opponent is Brivo, whose show has frames of its own.
void BrivoFirst(const std::string& folder) {
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    auto records = ReadAllRecords<PrefsRecord>(prefs).value();
    records[1].Seats[1] = SeatRecord{"Brivo", "", "Default Personality", 0, 0};
    ASSERT_TRUE(WriteAllRecords(prefs, records));
}

// The bytes from `from` on made zero, the file's size and time as they were.
void ZeroFrom(const std::string& path, size_t from) {
    const auto time = fs::last_write_time(path);
    std::string bytes = ReadWholeFile(path).value();
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), '\0');
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
    fs::last_write_time(path, time);
}

// A home whose first start has listed its files as whole.
struct CheckedHome {
    QTemporaryDir dir;
    DesktopFolders restored;
    std::string folder = dir.path().toStdString() + "/Home";
    CheckedHome() {
        SettingsAndDesktopIn(dir.path().toStdString());
        PrepareHome(folder);
        ProgramRun first;
        EXPECT_TRUE(first.Start(folder));
    }
    std::string File(const std::string& rel) const { return JoinPath(folder, rel); }
};

void WaitForBox(ProgramRun& run, const std::string& part) {
    for (int i = 0; i < 400 && run.BoxesWith(part) == 0; ++i) QTest::qWait(5);
}

}  // namespace

// A GIF with a stray zero before its trailer, as some editors write them, among the avatars and
// the backgrounds: decoders show it whole, so a start tells nothing and keeps it.
TEST(DamagedFiles, AGifADecoderShowsWholeIsNoDamage) {
    TestApp();
    QTemporaryDir dir;
    const DesktopFolders restored;
    SettingsAndDesktopIn(dir.path().toStdString());
    const std::string folder = dir.path().toStdString() + "/Home";
    PrepareHome(folder);
    IndexedPicture picture{4, 3, {}, {0xFF0000, 0x0000FF}, -1};
    for (int i = 0; i < 12; ++i) picture.pixels.push_back(static_cast<std::uint8_t>(i % 2));
    std::string gif = EncodeGif(picture);
    gif.insert(gif.size() - 1, 1, '\0');
    for (const char* rel : {"Avatars/Stray.gif", "backgrounds/Stray.gif"})
        ASSERT_TRUE(WriteFileAtomically(JoinPath(folder, rel), gif, nullptr));
    ProgramRun run;
    ASSERT_TRUE(run.Start(folder));
    QApplication::processEvents();
    EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().text;
    for (const char* rel : {"Avatars/Stray.gif", "backgrounds/Stray.gif"})
        EXPECT_EQ(ReadWholeFile(JoinPath(folder, rel)), gif) << rel;
}

// The menu bar's sound, the shipped Data/snd106.wav, plays through its second name
// Data/~106.tmp: its head zeroed, it is told and mended as Data/snd106.wav when the pointer first
// comes onto the bar, and the second name plays the game's own copy from then on.
TEST(DamagedFiles, ASoundPlayedUnderASecondNameIsToldUnderItsOwn) {
    TestApp();
    CheckedHome home;
    const std::string own =
        ReadWholeFile(JoinPath(StagedProgramFolder(), "Data/snd106.wav")).value();
    ZeroFrom(home.File("Data/snd106.wav"), 0);
    const auto damaged = ReadWholeFile(home.File("Data/snd106.wav"));
    ProgramRun run;
    ASSERT_TRUE(run.Start(home.folder));
    QApplication::processEvents();
    EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().text;
    MenuController& menus = run.root->Menus();
    MenuReveal* reveal = run.root->Window().findChild<MenuReveal*>();
    ASSERT_NE(reveal, nullptr);
    QTest::mouseMove(reveal, reveal->rect().center());
    ASSERT_TRUE(menus.BarShown());
    QTest::mouseMove(menus.Bar(), QPoint(60, 8));
    WaitForBox(run, "snd106");
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes.front().text,
              "The sound Data/snd106.wav cannot be played whole, so the game puts its own copy "
              "back. The damaged file is kept as Data/snd106.wav.damaged.");
    EXPECT_EQ(ReadWholeFile(home.File("Data/snd106.wav")), own);
    EXPECT_EQ(ReadWholeFile(home.File("Data/~106.tmp")), own);
    EXPECT_EQ(ReadWholeFile(home.File("Data/snd106.wav.damaged")), damaged);
}

// The second half of each of Brivo's seven end-of-game frames zeroed: his show (Ctrl+F6) reads
// all seven, and one box tells them all, in their order, as a start would.
TEST(DamagedFiles, WhatOneShowFindsIsToldInOneBox) {
    TestApp();
    CheckedHome home;
    std::string told;
    for (int n = 1; n <= 7; ++n) {
        const std::string rel = "Data/PMS/Brivo" + std::to_string(n) + ".png";
        ZeroFrom(home.File(rel), fs::file_size(home.File(rel)) / 2);
        told += std::string(told.empty() ? "" : "\n\n") + "The picture " + rel +
                " cannot be shown whole, so the game puts its own copy back. The damaged file is "
                "kept as " +
                rel + ".damaged.";
    }
    BrivoFirst(home.folder);
    ProgramRun run;
    ASSERT_TRUE(run.Start(home.folder));
    QApplication::processEvents();
    EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().text;
    ASSERT_EQ(run.root->CurrentGame().Opp[1].Name, "Brivo");
    // The show is over when the key's handler returns; its boxes came while it ran.
    PressKey(run, Qt::Key_F6, Qt::ControlModifier);
    WaitForBox(run, "Brivo1.png");
    QApplication::processEvents();
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes.front().text, told);
    for (int n = 1; n <= 7; ++n) {
        const std::string rel = "Data/PMS/Brivo" + std::to_string(n) + ".png";
        EXPECT_EQ(ReadWholeFile(home.File(rel)),
                  ReadWholeFile(JoinPath(StagedProgramFolder(), rel)));
    }
}
