#pragma once
// The machine-wide settings file (the tips at start-up, the tip shown last, the next sample
// game), checked at start-up as a text of lines: each a section's name in brackets, a setting
// "key=value" or blank, all text, the last ended by a line break; the game's own settings hold
// values of their kind (0 or 1, a tip's number, a sample game's). A line that is not one is lost
// alone and the settings it held start again from the game's first; the file is written back
// with the other lines, or goes when none is left. A missing file is the first run's: nothing is
// told.
#include <optional>
#include <string>

#include "records/file_checks.h"

std::optional<FileNote> CheckSettingsFile(const std::string& path);
