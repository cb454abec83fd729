// The lists the program keeps for itself in its folder, read at every start from bytes anyone
// could have left there: the files of a game's end being written together ("Data/game_end.lst"),
// the pictures and sounds found whole ("Data/checked.lst") and the game's damaged copies told of
// ("Data/damaged_install.lst"). Any bytes are read without harm: a game's end replaces only its
// three files, each with its own sound new copy, all of them or none, and nothing outside the
// folder; the other two lists, once written again, read back as what was written.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz_support.h"
#include "platform/file_util.h"
#include "platform/files_together.h"
#include "records/media_verdicts.h"
#include "records/record_paths.h"
#include "records/shipped_copies.h"

namespace fs = std::filesystem;

namespace {

// A folder of the process's own: "<root>/app/Data" the program's, "<root>/outside" a file that
// no list may reach; it goes when the run ends.
struct Scratch {
    fs::path path;
    Scratch() {
        // In memory where the machine has it: the lists are written as the program writes them,
        // flushed to disk, which on a disk would be most of each run.
        std::string pattern = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        pattern += "/fuzz_lists.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back(0);
        if (!::mkdtemp(name.data())) fuzz::Fail("no scratch folder");
        path = name.data();
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& Root() {
    static const Scratch root;
    return root.path;
}

// Written plainly: a run's scratch files need not survive the machine going down.
void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) fuzz::Fail("cannot write " + path.string());
}

std::string Read(const fs::path& path) {
    return ReadWholeFile(path.string()).value_or("(none)");
}

// Each file of a game's end with a temporary of the names a set uses: the players' file's sound,
// the statistics file's damaged, the high-score file's a link to the file outside.
void GameEnd(std::string_view list) {
    const fs::path app = Root() / "app", data = app / "Data", outside = Root() / "outside";
    std::error_code ec;
    fs::remove_all(app, ec);
    fs::create_directories(data);
    Put(outside, "outside");
    const char* names[] = {"Prefs.sav", "scores.ran", "highscore.ran"};
    for (const char* n : names) Put(data / n, std::string("old ") + n);
    Put(data / "Prefs.sav.tmp-AAAAAA", "new Prefs.sav");
    Put(data / "scores.ran.tmp-AAAAAA", "bad");
    fs::create_symlink(outside, data / "highscore.ran.tmp-AAAAAA");
    Put(data / "game_end.lst", std::string(list));

    const LeftSet left =
        FinishFilesTogether((data / "game_end.lst").string(), IsGameEndFile,
                            [](const std::string& name, const std::string& temporary) {
                                return Read(temporary) == "new " + name;
                            });
    if (Read(outside) != "outside") fuzz::Fail("a list changed a file outside the folder");
    if (fs::exists(data / "game_end.lst")) fuzz::Fail("a game's end list is left");
    if (left.finished && !left.damaged.empty()) fuzz::Fail("a set with damage was finished");
    for (const char* n : names) {
        const std::string now = Read(data / n);
        if (fs::is_symlink(data / n)) fuzz::Fail(std::string(n) + " became a link");
        if (now != std::string("old ") + n && !(left.finished && now == std::string("new ") + n))
            fuzz::Fail(std::string(n) + " holds what no sound set gave it: " + now);
    }
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (!IsGameEndFile(name) && name.find(".tmp-") == std::string::npos)
            fuzz::Fail("a list made " + name);
    }
}

// A list of pictures found whole: whatever it held, a picture found whole now is found so by the
// next start from the list written, without checking it again.
void Checked(std::string_view list) {
    const fs::path app = Root() / "app";
    std::error_code ec;
    fs::remove_all(app, ec);
    fs::create_directories(app / "Data");
    fs::create_directories(app / "Backgrounds");
    Put(app / "Backgrounds/a.png", "a picture");
    Put(app / "Data/checked.lst", std::string(list));
    MediaVerdicts first(app.string());
    if (!first.Whole("Backgrounds/a.png", [] { return true; }))
        fuzz::Fail("a picture found whole is not");
    first.Save();
    MediaVerdicts next(app.string());
    if (!next.Whole("Backgrounds/a.png", [] { return false; }))
        fuzz::Fail("the list written does not read back");
}

// A list of damaged copies told of: a copy told of now is not told again by the next start.
void Install(std::string_view list) {
    const fs::path app = Root() / "app", shipped = Root() / "shipped";
    std::error_code ec;
    fs::remove_all(app, ec);
    fs::create_directories(app / "Data");
    fs::create_directories(shipped / "Data");
    Put(shipped / "Data/snd108.wav", "no sound");
    Put(app / "Data/damaged_install.lst", std::string(list));
    const auto whole = [](const std::string&) { return true; };
    ShippedCopies first(app.string(), shipped.string(), whole);
    first.ToldBefore("Data/snd108.wav");
    first.Told("Data/snd108.wav");
    if (!first.Save(nullptr)) fuzz::Fail("the list of copies told of cannot be written");
    ShippedCopies next(app.string(), shipped.string(), whole);
    if (!next.ToldBefore("Data/snd108.wav")) fuzz::Fail("the list written does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view list = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            GameEnd(list);
            break;
        case 1:
            Checked(list);
            break;
        default:
            Install(list);
            break;
    }
    return 0;
}
