#pragma once
// Files replaced together, all or none of them, whatever stops the program part way: the new
// bytes of each go to a temporary file beside it first; only once every one of them is whole is
// the list of them written, in one step, and from then on the set counts as written: each
// temporary is renamed over its file in the list's order, and the list goes. A start after a kill
// finishes a set whose list is there (renaming the temporaries still left) and drops one whose
// list never was (its temporaries are unfinished writes, removed with the others). The files keep
// their own byte layouts; only the list is new, and it lives only while a set is being written.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FileBytes {
    std::string path;   // the file, in the list's folder
    std::string bytes;  // its new contents
};

// Replaces the files, each in `listPath`'s folder. On a failure (a full disk, a file that cannot
// be replaced) before the list is whole, no file has changed and nothing is left beside them;
// `failed` is the file that could not be written and `error` says why.
bool WriteFilesTogether(const std::string& listPath, const std::vector<FileBytes>& files,
                        std::string* failed, std::string* error);

// What a start made of a set a stopped run left.
struct LeftSet {
    bool finished = false;  // its temporaries took their files' places
    // The files (by name) whose temporaries are no sound copy of them: the set was dropped, its
    // temporaries removed and the files they were to replace left as they were.
    std::vector<std::string> damaged;
    bool partlyPlaced = false;  // some of its files had taken their places before the stop
};

// Finishes what a set written at `listPath` left when the program was stopped after its list was
// written: the temporaries it names that are still there take their files' places, in order,
// and the list goes. `mayReplace` says which files (by name) a list may replace: a list that names
// another, or is not one, is not followed and goes. Before anything is replaced, each temporary
// still there must be a file of its own (not a link) that `whole` finds a sound copy of the file
// it stands for (by name); one that is not drops the set.
LeftSet FinishFilesTogether(
    const std::string& listPath, const std::function<bool(const std::string& name)>& mayReplace,
    const std::function<bool(const std::string& name, const std::string& temporary)>& whole);
