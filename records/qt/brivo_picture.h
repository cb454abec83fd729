#pragma once
// Brivo's own picture, from the avatars the program ships, for the windows in which he talks to
// the player (tips, tutorial, about box). A missing picture leaves the place empty; a damaged one
// is told to `media`, which puts the game's own copy back.
#include <QPixmap>
#include <string>

#include "platform/media_check.h"

QPixmap BrivoPicture(const std::string& appFolder, int size, const MediaCheck& media);
