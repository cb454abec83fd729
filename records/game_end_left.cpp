/*
 * Settles a set of game's-end files a stopped run left part way: FinishFilesTogether walks the
 * list file and asks GameEndCopyWhole about each new copy. That check runs the same mend start-up
 * uses and counts the copy whole only when the mend finds nothing to change. A set holding a
 * damaged copy is dropped, and GameEndDroppedText names its damaged files for the player.
 */
#include "records/game_end_left.h"

#include "platform/file_util.h"
#include "records/players_file_mend.h"
#include "records/record_paths.h"
#include "records/score_files_mend.h"

namespace {

struct GameEndFile {
    const char* name;
    const char* what;
};

constexpr GameEndFile kFiles[] = {
    {"Prefs.sav", "players' file"},
    {"scores.ran", "statistics file"},
    {"highscore.ran", "high-score file"},
};

std::string Described(const std::string& name) {
    for (const GameEndFile& f : kFiles)
        if (name == f.name) return std::string("new ") + f.what + " Data/" + name;
    return "new file Data/" + name;
}

}  // namespace

bool GameEndCopyWhole(const std::string& name, const std::string& temporary,
                      const std::string& shippedFolder) {
    const auto size = ReadableFileSize(temporary);
    // The checks pass an empty file, which start-up tells otherwise.
    if (!size || *size == 0) return false;
    const std::string shipped = JoinPath(shippedFolder, "Data/" + name);
    // A mend returns a value only when it finds records to lose, so an empty result means every
    // record passed.
    if (name == "Prefs.sav") return !MendPlayersFile(temporary, shipped);
    if (name == "scores.ran") return !MendScoresFile(temporary, shipped);
    if (name == "highscore.ran") return !MendHighScoreFile(temporary);
    // Any other name is never counted whole.
    return false;
}

std::string GameEndDroppedText(const LeftSet& left) {
    std::string files;
    // Names are joined with commas and " and " before the last: three files give "A, B and C".
    for (size_t i = 0; i < left.damaged.size(); ++i)
        files += (i == 0                         ? ""
                  : i + 1 == left.damaged.size() ? " and "
                                                 : ", ") +
                 Described(left.damaged[i]);
    const bool one = left.damaged.size() == 1;
    // partlyPlaced picks the wording for a set some of whose files were already in place.
    return "The end of the last game was being saved when the game stopped, and its " + files +
           (one ? " is" : " are") + " damaged, so that game's end is not entered: " +
           (left.partlyPlaced ? "the files it had not yet replaced are kept as they were."
                              : "the players' file, the statistics and the high scores are kept "
                                "as they were before it.");
}

std::optional<std::string> FinishLeftGameEnd(const std::string& appFolder,
                                             const std::string& shippedFolder) {
    const LeftSet left =
        FinishFilesTogether(JoinPath(appFolder, kGameEndList), IsGameEndFile,
                            [&](const std::string& name, const std::string& temporary) {
                                return GameEndCopyWhole(name, temporary, shippedFolder);
                            });
    if (left.damaged.empty()) return std::nullopt;
    return GameEndDroppedText(left);
}
