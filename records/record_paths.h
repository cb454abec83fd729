#pragma once
// Where the record files live in the program folder.
#include <string>

#include "platform/file_util.h"

inline std::string PrefsFilePath(const std::string& appFolder) {
    return JoinPath(appFolder, "Data/Prefs.sav");
}
inline std::string ScoresFilePath(const std::string& appFolder) {
    return JoinPath(appFolder, "Data/scores.ran");
}
inline std::string HighScoreFilePath(const std::string& appFolder) {
    return JoinPath(appFolder, "Data/highscore.ran");
}

// The list of the files of a game's end while they are written together (files_together.h); a
// start finishes the set it names. Only these files may be in it.
inline constexpr const char* kGameEndList = "Data/game_end.lst";
inline bool IsGameEndFile(const std::string& name) {
    return name == "Prefs.sav" || name == "scores.ran" || name == "highscore.ran";
}
