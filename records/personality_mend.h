#pragma once
// A personality file ("Data/PMS/<name>.pms") checked part by part at start-up: its description,
// each of its 35 remarks, its sound names and its picture. A part cut short or whose text is not
// text is lost alone: the game's own copy of the personality gives it back where the game ships
// one, else the default personality's does, and every other part is kept as it was.
#include <optional>
#include <string>

#include "records/file_checks.h"
#include "records/personality_fields.h"

// Nothing when the file is sound; otherwise what the player is told and the file mended.
// `shippedFolder` holds the game's own copies; `named` says which sounds and pictures a name may
// name.
std::optional<FileNote> CheckPersonalityFile(const std::string& appFolder,
                                             const std::string& fileName,
                                             const std::string& shippedFolder,
                                             const FileNamed& named);
