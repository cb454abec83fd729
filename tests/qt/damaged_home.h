#pragma once
// A player's program folder to damage, and the run that damages one file of it at a time: each
// file of a table, each kind of damage, in a fresh copy of the folder; the program started as
// main() starts it tells the damage once, keeps the damaged file beside it and uses what the
// table says in its place, and a start after that says nothing.
#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/qt/program_run.h"

// Ada and Cy have played here; Ada, signed in last, plays Zed (a personality of the player's own,
// a copy of Tessik's) with the comment file Custom ("Custom line 1" to "Custom line 20"). Brivo
// plays "slap.wav" for a wild card, chosen with Save Custom. Two games are saved, in slots 1 and
// 2 ("Saved 1", "Saved 2"); Ada keeps pictures for three Internet opponents (Bob "Brivo.jpg", Cy
// "Tessik.jpg", Dee "Ruun.jpg"); the computer players' best run and a few high scores are set.
void PrepareHome(const std::string& folder);

// The kinds of damage, in the order they are tried.
inline constexpr const char* kSpoilt = "one bad record";
inline const char* const kKinds[] = {"missing", "cut", "random bytes", "empty", kSpoilt};

// A home PrepareHome made in a folder of the test's own, with settings of its own, for cases
// that each damage a copy of it.
struct PreparedHome {
    PreparedHome();
    // A fresh copy of the prepared home for case `n`, and its path.
    std::string Copy(int n) const;

    QTemporaryDir home, config;
    std::string prepared;
};

// Applies a kind of damage other than kSpoilt: "cut" ends the file at byte `cutAt`; random bytes
// keep its size.
void Spoil(const std::string& kind, const std::string& path, size_t cutAt);
// Damage in the middle of a picture or sound, at its size, that its decoder cannot show or play
// whole: a JPEG's or GIF's second half zeroed, a byte of a PNG's middle chunk changed, a BMP made
// twice as high as its rows, a WAV's sound chunk renamed (so that it has none).
void SpoilMiddle(const std::string& path);
// A control byte at `offset` of record `n` (records of `size` bytes).
void SpoilText(const std::string& path, size_t size, long n, size_t offset);

struct DamagedFile {
    const char* rel;
    size_t cutAt;  // the file ends there once cut; 0: at half its size
    std::function<void(const std::string&)> spoil;  // one record or line made to fail its checks
    // What the program uses in place of the file, checked after each of the two starts.
    std::function<void(ProgramRun& run, const std::string& folder, const std::string& kind)> check;
    // What the box about the file says, by kind of damage.
    std::map<std::string, std::string> told = {};
    // The kinds of damage that are no damage for this file: nothing is told.
    std::string silentWhen = "";
    // A file of the program's: a damaged one is kept beside its place (not so the desktop's).
    bool ours = true;
    // Another file the program writes anew as it answers the damage (a choice that gives way).
    std::string alters = "";
    // For damage made while the program runs: what a player does that shows or plays the file.
    std::function<void(ProgramRun& run)> show = {};
};

// The desktop's data and cache folders are the test's own again when this goes.
struct DesktopFolders {
    struct Kept {
        const char* name;
        bool set;
        QByteArray value;
        explicit Kept(const char* n)
            : name(n), set(qEnvironmentVariableIsSet(n)), value(qgetenv(n)) {}
        ~Kept() { set ? qputenv(name, value) : qunsetenv(name); }
    } data{"XDG_DATA_HOME"}, cache{"XDG_CACHE_HOME"};
};
// The settings file ("config/") and the desktop's data and cache folders ("share/", "cache/")
// within `root`.
void SettingsAndDesktopIn(const std::string& root);

// Each kind of damage on each file, in copies of a folder PrepareHome makes in `home`; `more`
// adds to that folder what the files need. Each copy keeps within it the settings file
// ("config/") and the player's own data and cache folders of the desktop ("share/", "cache/").
void RunDamagedFiles(const std::string& home, const std::vector<DamagedFile>& files,
                     const std::function<void(const std::string& folder)>& more = {});

// Each kind of damage but "missing" on each file, made while the program runs, after a start that
// found the folder sound: the file's `show` then shows or plays it as a player would. The damage
// is told once, the damaged file kept beside it as at a start, `check` holds, and a start after
// that says nothing.
void RunDamagedWhileRunning(const std::string& home, const std::vector<DamagedFile>& files,
                            const std::function<void(const std::string& folder)>& more = {});

// A key pressed while the main window has the keyboard, as the platform hands it over.
void PressKey(ProgramRun& run, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Steps through the table backgrounds with the Down key, as a player does, until the table shows
// `file`.
void CycleBackgroundTo(ProgramRun& run, const std::string& file);

// The bytes of records `first` to `last` of the file `rel` in `folder`.
std::string Records(const std::string& folder, const char* rel, size_t size, size_t first,
                    size_t last);
