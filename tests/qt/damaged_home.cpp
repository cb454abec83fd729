/*
 * Builds and damages test copies of a program's home folder, then checks how the program reacts to
 * each damaged file. PrepareHome signs in once and then writes custom prefs, sounds, comments,
 * saved games, avatars and scores, so that every kind of file has content worth losing. Each case
 * copies the prepared folder, points settings and desktop folders into the copy, damages one file
 * in one way, and runs the program signed in as Bea. The checks are that the damage is reported
 * once, the damaged bytes are kept beside the file, every other file survives, and a second start
 * stays quiet.
 */
#include "tests/qt/damaged_home.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSettings>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "board/background_choice.h"
#include "board/qt/board_shell.h"
#include "board/qt/qt_board.h"
#include "engine/personality.h"
#include "engine/snapshot_codec.h"
#include "net/net_avatars.h"
#include "platform/file_util.h"
#include "platform/little_endian.h"
#include "platform/record_file.h"
#include "records/comment_file.h"
#include "records/high_score_record.h"
#include "records/record_list.h"
#include "records/save_slots.h"
#include "records/score_record.h"
#include "shared/prefs_record.h"
#include "shared/record_io.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

// Registers a handler for the welcome window, so it has to be called before Start; it types the
// name into the combo and presses the button.
void SignIn(ProgramRun& run, const char* name) {
    run.OnWindow("frmWelcome", [name](QWidget* w) {
        w->findChild<QComboBox*>("Combo1")->setEditText(name);
        w->findChild<QAbstractButton*>("Command1")->click();
    });
}

// Every file of a folder and below, by its path within it.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
    // A file that cannot be read maps to an empty string, so it still counts as present when two
    // snapshots are compared.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] =
                ReadWholeFile(entry.path().string()).value_or("");
    return files;
}

// The files a start and an exit write or remove in an undamaged copy of the folder.
std::set<std::string> WrittenByARun(const std::string& prepared, const std::string& folder) {
    fs::copy(prepared, folder, fs::copy_options::recursive);
    const auto before = FilesOf(folder);
    {
        ProgramRun run;
        SignIn(run, "Bea");
        EXPECT_TRUE(run.Start(folder));
        QApplication::processEvents();
    }
    // Only paths from the first snapshot are compared, so a file that did not exist before the run
    // is never added to the set.
    const auto after = FilesOf(folder);
    std::set<std::string> written;
    for (const auto& [rel, bytes] : before)
        if (auto now = after.find(rel); now == after.end() || now->second != bytes)
            written.insert(rel);
    return written;
}

}  // namespace

void PrepareHome(const std::string& folder) {
    {
        // The first start, as Ada, makes the default files that the steps below read and then
        // rewrite.
        ProgramRun first;
        SignIn(first, "Ada");
        ASSERT_TRUE(first.Start(folder));
    }
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    auto records = ReadAllRecords<PrefsRecord>(prefs);
    // The prefs must hold exactly two records at this point; the code then edits the second record
    // and appends a copy of it with Cy in seat 0, giving three records.
    ASSERT_TRUE(records && records->size() == 2);
    (*records)[1].Seats[1] = SeatRecord{"Zed", "", "Custom", 0, 0};
    records->push_back((*records)[1]);
    records->back().Seats[0].Name = "Cy";
    ASSERT_TRUE(WriteAllRecords(prefs, *records));
    fs::copy_file(JoinPath(folder, "Data/PMS/Tessik.pms"), JoinPath(folder, "Data/PMS/Zed.pms"));
    const std::string brivo = JoinPath(folder, "Data/PMS/Brivo.pms");
    PmsRecord pms;
    ASSERT_TRUE(ReadPmsFile(brivo, pms));
    pms.Sound(1, 1) = "slap.wav";
    ASSERT_TRUE(WriteAllRecords(brivo, std::vector<PmsRecord>{pms}));
    CommentLines lines;
    for (int i = 1; i <= kCommentLines; ++i) lines[i] = "Custom line " + std::to_string(i);
    ASSERT_TRUE(WriteCommentFile(JoinPath(folder, "users/Custom.cmt"), lines, nullptr));
    // Two saved games, in slots 1 and 2: the first of the tutorial's positions the game ships.
    const RecordFile saved(JoinPath(folder, "Data/backup.sav"), GameStateRecord::kSize);
    GameStateRecord game;
    long n = 13;
    // Searches from record 13 for the first record that holds a game and passes validation; the
    // assertion stops the search by record 39.
    while (ReadRecord(saved, n, game) && (!HoldsGame(game) || !ValidateRecord(game).empty())) {
        ASSERT_LT(++n, 40) << ValidateRecord(game);
    }
    for (int slot : {1, 2}) {
        game.Title = "Saved " + std::to_string(slot);
        ASSERT_TRUE(WriteRecord(saved, slot, game));
    }
    // The pictures Ada chose for three Internet opponents.
    const std::pair<const char*, const char*> kept[] = {
        {"Bob", "Brivo.jpg"}, {"Cy", "Tessik.jpg"}, {"Dee", "Ruun.jpg"}};
    for (const auto& [who, picture] : kept)
        ASSERT_TRUE(SaveNetAvatar(folder, "Ada", who, picture, "", nullptr));
    // The computer players' best run here, and a few entries in each high-score list.
    const RecordFile scores(JoinPath(folder, "Data/scores.ran"), ScoreRecord::kSize);
    ASSERT_TRUE(WriteRecord(scores, 10, ScoreRecord{"Brivo", {5, 3, 2, 10}}));
    std::vector<HighScoreRecord> high(20);
    // With k from 0 to 3, Ada's rows run from {45000, 9, 5, 1, 15} to {45003, 9, 2, 1, 12}, and
    // rows 4 to 9 stay default.
    for (size_t k = 0; k < 4; ++k) high[k] = {45000.0 + k, "Ada", 9, i16(5 - k), 1, i16(15 - k)};
    for (size_t k = 10; k < 12; ++k)
        high[k] = {45100.0 + k, "Brivo", i16(14 - k), 2, 0, i16(16 - k)};
    ASSERT_TRUE(WriteAllRecords(JoinPath(folder, "Data/highscore.ran"), high));
}

PreparedHome::PreparedHome() : prepared(home.path().toStdString() + "/Prepared") {
    TestApp();
    // The settings path is set before PrepareHome, so the first run's settings go into config and
    // not into the user's real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    PrepareHome(prepared);
}

std::string PreparedHome::Copy(int n) const {
    // Each n gives its own folder; with a path already taken, fs::copy without overwrite options
    // reports an error for existing files.
    const std::string folder = home.path().toStdString() + "/Case" + std::to_string(n);
    fs::copy(prepared, folder, fs::copy_options::recursive);
    return folder;
}

// Kinds other than the four named here leave the file as it is.
void Spoil(const std::string& kind, const std::string& path, size_t cutAt) {
    if (kind == "missing") fs::remove(path);
    if (kind == "cut") fs::resize_file(path, cutAt);
    if (kind == "empty") fs::resize_file(path, 0);
    if (kind != "random bytes") return;
    // The fixed seed makes the junk identical on every run. Each 32-bit draw is cut down to its
    // low byte, and the result has the file's old length.
    std::mt19937 bytes(7);
    std::string junk(fs::file_size(path), '\0');
    for (char& c : junk) c = static_cast<char>(bytes());
    ASSERT_TRUE(WriteFileAtomically(path, junk, nullptr));
}

void SpoilMiddle(const std::string& path) {
    std::string b = ReadWholeFile(path).value();
    // The file has to be longer than 64 bytes, so that offset 22 and the middle both lie inside
    // it.
    ASSERT_GT(b.size(), 64u) << path;
    const size_t half = b.size() / 2;
    if (b.starts_with("\xFF\xD8") || b.starts_with("GIF")) {
        // A JPEG or GIF keeps its header, but its second half is zeroed; for a 100-byte file,
        // bytes 50 to 99 become zero.
        std::fill(b.begin() + static_cast<std::ptrdiff_t>(half), b.end(), '\0');
    } else if (b.starts_with("\x89PNG")) {
        // Flips a single byte in the middle by XOR with 0x5A, so the file's length stays the same.
        b[half] = static_cast<char>(b[half] ^ 0x5A);
    } else if (b.starts_with("BM")) {
        // Doubles the BMP height field at offset 22 and writes it back in little-endian order, so
        // the header claims twice as many rows as the pixel data holds.
        const std::uint32_t height = Le32(b, 22) * 2;
        for (size_t i = 0; i < 4; ++i) b[22 + i] = static_cast<char>(height >> (8 * i));
    } else {
        // Any other file has to be a RIFF file with a "data" chunk after its 12-byte header;
        // renaming that chunk to "junk" leaves the file with no data chunk.
        const size_t data = b.find("data", 12);
        ASSERT_TRUE(b.starts_with("RIFF") && data != std::string::npos) << path;
        b.replace(data, 4, "junk");
    }
    ASSERT_TRUE(WriteFileAtomically(path, b, nullptr));
}

void SpoilText(const std::string& path, size_t size, long n, size_t offset) {
    const RecordFile file(path, size);
    RecordBuffer record(size);
    ASSERT_TRUE(file.Read(n, record));
    // Puts a 0x07 control byte into the text at the given offset; offset has to be less than size.
    record.bytes()[offset] = 0x07;
    ASSERT_TRUE(file.Write(n, record));
}

std::string Records(const std::string& folder, const char* rel, size_t size, size_t first,
                    size_t last) {
    const std::string bytes = ReadWholeFile(JoinPath(folder, rel)).value_or("");
    EXPECT_EQ(bytes.size() % size, 0u) << folder << "/" << rel;
    // Records are numbered from 1; with size 10, first 2 and last 3, this returns bytes 10 to 29.
    // A short or missing file gives fewer bytes, or none.
    return bytes.substr(std::min(bytes.size(), (first - 1) * size), (last - first + 1) * size);
}

void SettingsAndDesktopIn(const std::string& root) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(root + "/config"));
    // Data and cache go under root as well, so each case's desktop files are kept apart from the
    // others and from the user's own.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root + "/share"));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(root + "/cache"));
}

namespace {

// The folder every case starts from, made in `home`.
std::string Prepared(const std::string& home,
                     const std::function<void(const std::string& folder)>& more) {
    const std::string prepared = home + "/Prepared";
    SettingsAndDesktopIn(prepared);
    PrepareHome(prepared);
    // The optional hook adds content for a particular test after the shared preparation.
    if (more) more(prepared);
    return prepared;
}

void Damage(const DamagedFile& file, const std::string& kind, const std::string& path) {
    if (kind == kSpoilt)
        file.spoil(path);
    else
        Spoil(kind, path, file.cutAt != 0 ? file.cutAt : fs::file_size(path) / 2);
}

// The run told the damage of `file` once, as its table says, and kept the damaged bytes beside
// it; what the program uses in its place is as `check` says.
void ExpectToldOnce(ProgramRun& run, const DamagedFile& file, const std::string& kind,
                    const std::string& folder, const std::optional<std::string>& damaged,
                    bool silent) {
    // Only the first box's text is kept, and it is used just for failure messages.
    const std::string all = run.boxes.empty() ? "" : run.boxes.front().text;
    const std::string name = fs::path(file.rel).filename().string();
    EXPECT_EQ(run.BoxesWith(name), silent ? 0 : 1) << all;
    if (auto told = file.told.find(kind); told != file.told.end()) {
        EXPECT_EQ(run.BoxesWith(told->second), 1) << told->second << " in\n" << all;
    }
    // The damaged file is kept beside it as it was, and the player told where.
    const std::string copy = std::string(file.rel) + ".damaged";
    // A copy is expected only for files marked ours that were reported and still had bytes; in
    // every other case, no .damaged file may exist.
    const bool kept = file.ours && !silent && damaged && !damaged->empty();
    EXPECT_EQ(ReadWholeFile(JoinPath(folder, copy)), kept ? damaged : std::optional<std::string>());
    if (kept) {
        EXPECT_EQ(run.BoxesWith("The damaged file is kept as " + copy + "."), 1);
    }
    file.check(run, folder, kind);
}

// A start after the damage was answered says nothing, and the file's answer holds.
void ExpectQuietStart(const DamagedFile& file, const std::string& kind, const std::string& folder) {
    ProgramRun again;
    SignIn(again, "Bea");
    ASSERT_TRUE(again.Start(folder));
    QApplication::processEvents();
    // gtest streams the message only when the check fails, so front() is reached only if there is
    // a box.
    EXPECT_TRUE(again.boxes.empty()) << again.boxes.front().text;
    file.check(again, folder, kind);
    again.Close();
}

}  // namespace

void RunDamagedFiles(const std::string& home, const std::vector<DamagedFile>& files,
                     const std::function<void(const std::string& folder)>& more) {
    const DesktopFolders restored;
    const std::string prepared = Prepared(home, more);
    // A baseline run in an undamaged copy records which files a normal start and exit rewrite, so
    // that those changes do not count as losses later.
    SettingsAndDesktopIn(home + "/Undamaged");
    const std::set<std::string> written = WrittenByARun(prepared, home + "/Undamaged");
    int n = 0;
    for (const DamagedFile& file : files) {
        for (const std::string kind : kKinds) {
            const std::string where = std::string(file.rel) + " " + kind;
            SCOPED_TRACE(where);
            // Cases are numbered across all files and kinds, so each case gets a fresh folder.
            const std::string folder = home + "/Case" + std::to_string(++n);
            fs::copy(prepared, folder, fs::copy_options::recursive);
            SettingsAndDesktopIn(folder);
            const std::string path = JoinPath(folder, file.rel);
            Damage(file, kind, path);
            // For "missing" this is nullopt, and for "empty" it is an empty string; neither
            // expects a kept copy.
            const std::optional<std::string> damaged = ReadWholeFile(path);
            const auto before = FilesOf(folder);
            // The kind is searched for inside the silentWhen string, so listing a kind anywhere in
            // that string makes its case silent.
            const bool silent = file.silentWhen.find(kind) != std::string::npos;
            {
                ProgramRun run;
                SignIn(run, "Bea");
                ASSERT_TRUE(run.Start(folder));
                QApplication::processEvents();
                ExpectToldOnce(run, file, kind, folder, damaged, silent);
                run.Close();
            }
            // Nothing else is lost: every other file is as it was, but for those any run writes.
            const auto after = FilesOf(folder);
            for (const auto& [rel, bytes] : before) {
                // The damaged file, the one file it may alter, and the files any run writes are
                // exempt from this check.
                if (rel == file.rel || rel == file.alters || written.count(rel)) continue;
                const auto now = after.find(rel);
                EXPECT_TRUE(now != after.end() && now->second == bytes)
                    << rel << " lost or changed";
            }
            ExpectQuietStart(file, kind, folder);
            // Stops at the first case with a failure, so later cases do not add to its reports.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

void RunDamagedWhileRunning(const std::string& home, const std::vector<DamagedFile>& files,
                            const std::function<void(const std::string& folder)>& more) {
    const DesktopFolders restored;
    const std::string prepared = Prepared(home, more);
    int n = 0;
    for (const DamagedFile& file : files) {
        for (const std::string kind : kKinds) {
            // Here the damage happens after a clean start, and the file is then used through
            // file.show.
            if (kind == "missing") continue;  // a file taken away is no damage to tell
            SCOPED_TRACE(std::string(file.rel) + " " + kind + " while running");
            const std::string folder = home + "/Running" + std::to_string(++n);
            fs::copy(prepared, folder, fs::copy_options::recursive);
            SettingsAndDesktopIn(folder);
            const std::string path = JoinPath(folder, file.rel);
            {
                ProgramRun run;
                SignIn(run, "Bea");
                ASSERT_TRUE(run.Start(folder));
                QApplication::processEvents();
                // The start has to be silent, so that any box that follows comes from the damage.
                ASSERT_TRUE(run.boxes.empty()) << run.boxes.front().text;
                Damage(file, kind, path);
                const std::optional<std::string> damaged = ReadWholeFile(path);
                file.show(run);
                // The box comes once the handler that showed or played the file has returned.
                for (int i = 0;
                     i < 40 && run.BoxesWith(fs::path(file.rel).filename().string()) == 0; ++i)
                    QTest::qWait(5);
                ExpectToldOnce(run, file, kind, folder, damaged, false);
                run.Close();
            }
            ExpectQuietStart(file, kind, folder);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Counts the Down presses from the current index to the first picture entry whose file matches,
// and then sends that many presses.
void CycleBackgroundTo(ProgramRun& run, const std::string& file) {
    const BoardLooks& looks = run.root->Board().board->Inputs().looks;
    // The presses it takes, counted before the first: a picture found damaged as it is shown
    // goes from the list, and the table's choice with it.
    const std::vector<std::string> files = looks.BackgroundFiles;
    const int count = looks.BackgroundCount;
    int steps = 0;
    for (int i = looks.BackgroundIndex; !(BackgroundIsPicture(i, count) && files[i] == file);
         i = NextBackgroundIndex(i, count, 40))
        ASSERT_LE(++steps, count + 1) << file << " is not among the backgrounds";
    for (int i = 0; i < steps; ++i) PressKey(run, Qt::Key_Down);
}

void PressKey(ProgramRun& run, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget& window = run.root->Window();
    window.activateWindow();
    // Waits up to 400 × 5 ms, which is 2 s, for the window to become active, because a key click
    // only reaches the active window.
    for (int i = 0; i < 400 && !window.isActiveWindow(); ++i) QTest::qWait(5);
    ASSERT_TRUE(window.isActiveWindow());
    QTest::keyClick(window.windowHandle(), key, modifiers);
}
