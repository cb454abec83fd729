// Files written together, all or none: what a write stopped at each of its steps leaves, and what
// the next start makes of it.
#include "platform/files_together.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_util.h"
#include "temp_folder.h"
#include "write_limit.h"

namespace fs = std::filesystem;

namespace {

struct ThreeFiles {
    TempProgramFolder folder;
    std::string list = folder.File("Data/set.lst");
    std::vector<std::string> names = {"a.ran", "b.ran", "c.sav"};
    ThreeFiles() {
        for (const std::string& n : names) WriteFileAtomically(Path(n), "old " + n, nullptr);
    }
    std::string Path(const std::string& name) const { return folder.File("Data/" + name); }
    std::vector<FileBytes> NewBytes(size_t size = 3) const {
        std::vector<FileBytes> files;
        for (const std::string& n : names) files.push_back({Path(n), std::string(size, 'n') + n});
        return files;
    }
    std::vector<std::string> Contents() const {
        std::vector<std::string> out;
        for (const std::string& n : names) out.push_back(ReadWholeFile(Path(n)).value_or("-"));
        return out;
    }
    size_t Others() const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(folder.File("Data"))) n += e.is_regular_file();
        return n - names.size();
    }
    static bool Ours(const std::string& name) { return name != "Prefs.sav"; }
};

}  // namespace

TEST(FilesTogether, AllAreReplacedAndNothingIsLeftBeside) {
    ThreeFiles t;
    std::string failed, error;
    ASSERT_TRUE(WriteFilesTogether(t.list, t.NewBytes(), &failed, &error)) << error;
    EXPECT_EQ(t.Contents(), (std::vector<std::string>{"nnna.ran", "nnnb.ran", "nnnc.sav"}));
    EXPECT_EQ(t.Others(), 0u);
}

// A disk that fills up at the second file: none has changed, and no temporary is left.
TEST(FilesTogether, AFileThatCannotBeWrittenLeavesThemAllAsTheyWere) {
    ThreeFiles t;
    std::vector<FileBytes> files = t.NewBytes(10);
    files[1].bytes = std::string(400, 'x');
    std::string failed, error;
    {
        WriteLimit full(100);
        EXPECT_FALSE(WriteFilesTogether(t.list, files, &failed, &error));
    }
    EXPECT_EQ(failed, t.Path("b.ran"));
    EXPECT_NE(error.find("cannot write " + t.Path("b.ran")), std::string::npos) << error;
    EXPECT_EQ(t.Contents(), (std::vector<std::string>{"old a.ran", "old b.ran", "old c.sav"}));
    EXPECT_EQ(t.Others(), 0u);
}

// Stopped after its list was written, the set is finished by the next start: each temporary still
// there takes its file's place, whichever renames had been done; stopped before, nothing is
// followed (its temporaries are unfinished writes, which the start removes with the others). A
// list that is not one, or names a file it may not replace, is not followed either. A temporary
// that is not a sound copy of its file, or is a link to a file elsewhere, drops the whole set:
// every temporary goes and the files stay as they were.
TEST(FilesTogether, WhatAStopLeftIsFinishedOnlyOnceTheListIsWhole) {
    const struct {
        const char* what;
        size_t renamed;  // renames done before the stop
        std::string list;
        bool finished;
        std::string spoilt = "";  // b.ran's temporary: "damaged", or "link" to a file elsewhere
    } cases[] = {
        {"stopped before any rename", 0, "", true},
        {"stopped after one rename", 1, "", true},
        {"stopped after every rename", 3, "", true},
        {"stopped before the list was whole", 0, "no list", false},
        {"a list cut short", 0, "cut", false},
        {"a list naming a file of the player's", 0, "Prefs.sav", false},
        {"a list naming a file in another folder", 0, "../Prefs.sav", false},
        {"a temporary damaged", 0, "", false, "damaged"},
        {"a temporary linked elsewhere", 0, "", false, "link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeFiles t;
        std::string text;
        std::vector<std::string> temporaries;
        for (const FileBytes& f : t.NewBytes()) {
            temporaries.push_back(*WriteBeside(f.path, f.bytes, nullptr));
            text += fs::path(temporaries.back()).filename().string() + " " +
                    fs::path(f.path).filename().string() + "\n";
        }
        for (size_t i = 0; i < c.renamed; ++i) fs::rename(temporaries[i], t.Path(t.names[i]));
        const std::string elsewhere = t.folder.File("elsewhere.ran");
        if (c.spoilt == "damaged") WriteFileAtomically(temporaries[1], "bad b.ran", nullptr);
        if (c.spoilt == "link") {
            WriteFileAtomically(elsewhere, "nnnb.ran", nullptr);
            fs::remove(temporaries[1]);
            fs::create_symlink(elsewhere, temporaries[1]);
        }
        if (c.list == "cut") text.pop_back();
        if (c.list == "Prefs.sav" || c.list == "../Prefs.sav") {
            const std::string bad = c.list;
            temporaries.push_back(*WriteBeside(t.Path(bad), "new", nullptr));
            text += fs::path(temporaries.back()).filename().string() + " " + bad + "\n";
        }
        if (c.list != "no list") {
            ASSERT_TRUE(WriteFileAtomically(t.list, text, nullptr));
        }

        const LeftSet left = FinishFilesTogether(
            t.list, ThreeFiles::Ours, [](const std::string& name, const std::string& temporary) {
                return ReadWholeFile(temporary) == "nnn" + name;
            });
        EXPECT_EQ(left.finished, c.finished);
        EXPECT_EQ(left.damaged, c.spoilt.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"b.ran"});
        EXPECT_FALSE(fs::exists(t.list));
        const std::vector<std::string> done = {"nnna.ran", "nnnb.ran", "nnnc.sav"};
        const std::vector<std::string> old = {"old a.ran", "old b.ran", "old c.sav"};
        EXPECT_EQ(t.Contents(), c.finished || c.renamed == 3 ? done : old);
        EXPECT_EQ(
            RemoveUnfinishedWrites(t.folder.path(), {".ran", ".sav"}),
            c.finished || !c.spoilt.empty() ? 0 : static_cast<int>(temporaries.size() - c.renamed));
        if (c.spoilt == "link") {
            EXPECT_EQ(ReadWholeFile(elsewhere), "nnnb.ran");
        }
    }
}
