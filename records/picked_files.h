#pragma once
// Files the player picks to add to the game or to use in it: a picture (an avatar, a table
// background), a sound, a comment file. One that cannot be shown, played or read whole is
// refused before anything is copied or chosen, so that nothing shows blank, plays as noise or
// reads as garbage later; the player is told why.
#include <optional>
#include <string>

#include "platform/media_check.h"

// What the player is told when the picked file cannot be taken; nothing when it can.
std::optional<std::string> PictureRefused(const MediaCheck& check, const std::string& path);
std::optional<std::string> SoundRefused(const MediaCheck& check, const std::string& path);
std::optional<std::string> CommentFileRefused(const std::string& path);
