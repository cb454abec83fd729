#pragma once
// What start-up does with a damaged file once its checks have spoken: the file as it was is kept
// beside it (unless it held nothing), then it is written anew or goes, as its note says.
#include <string>

#include "records/file_checks.h"

// Carries out what `note` says becomes of its file. Returns what the player is told besides the
// note's text: where the damaged file is kept, relative to `appFolder` when it lies there, or why
// it could not be mended (it is then left as it is). Nothing for a file that stays.
std::string MendFile(const std::string& appFolder, const FileNote& note);
