#pragma once
// The game's own text files, checked at start-up: the tips "TIPOFDAY.TXT" and the tutorial's
// steps "tutorial.txt" (a line of text each, ended by a line break) and the label texts
// "Data/snack.ade" (records of 100 characters). Each ships with the game, so one that is empty,
// cut short or holds a line or record that is not text is never shown: the game's own copy takes
// its place, and the file as it was is kept beside it.
#include <string>
#include <vector>

#include "records/file_checks.h"

// `shippedFolder` holds the game's own copies.
std::vector<FileNote> CheckTextFiles(const std::string& appFolder,
                                     const std::string& shippedFolder);
