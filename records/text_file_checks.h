#pragma once
// The game's own text files, checked at start-up: the tips "TIPOFDAY.TXT" and the tutorial's
// steps "tutorial.txt" (a line of text each, ended by a line break) and the label texts
// "Data/snack.ade" (records of 100 characters). Each ships with the game, so one that is empty,
// cut short or holds a line or record that is not text is never shown: the game's own copy takes
// its place, and the file as it was is kept beside it.
#include <optional>
#include <string>
#include <vector>

#include "records/file_checks.h"
#include "records/shipped_copies.h"

// Why `bytes` cannot stand as the game's text file `rel` ("it is empty", "line 3 (its text is not
// text) is lost"), or "" when they can; nothing when `rel` is none of the game's text files.
std::optional<std::string> GameTextFault(const std::string& rel, const std::string& bytes);

// A game's copy that is damaged too is never put in the file's place: the file is set aside.
std::vector<FileNote> CheckTextFiles(const std::string& appFolder, ShippedCopies& shipped);
