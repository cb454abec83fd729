#pragma once
// The pictures and sounds of the program folder, checked at start-up: the avatars, the table
// backgrounds, the chat's emoticons and the end-of-game pictures, the game's own sounds and the
// player's, and the personalities' chat sounds. One that is empty or cannot be shown or played
// whole is never shown blank or played as noise: the game's own copy takes its place where one
// ships, and one the player added is set aside (no longer offered); either way the damaged file
// is kept beside its place. A file found whole is not checked again until its size or time
// changes, and a picture is checked without being decoded, so the player's photos and sounds do
// not slow a start: a picture damaged in a way only its decoding shows is told when it is shown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/file_checks.h"
#include "records/shipped_copies.h"

// Whether the picture at a path can be shown whole, as far as can be told without decoding it:
// the window's toolkit decides.
using PictureCheck = std::function<bool(const std::string& path)>;

// A game's copy that is damaged too is never put in the file's place: the file is set aside.
std::vector<FileNote> CheckPicturesAndSounds(const std::string& appFolder, ShippedCopies& shipped,
                                             const PictureCheck& pictureWhole);

// A picture or sound of those folders found damaged as it is shown or played, after the start's
// checks: the note a start gives it. Nothing for a file that is not one of theirs or is gone.
std::optional<FileNote> DamagedMediaNote(const std::string& appFolder, const std::string& path,
                                         ShippedCopies& shipped);
