#pragma once
// The checks an Internet score file ("users/<player>_<n>.ran" or a competition's
// "users/<player>_<n>_<competition>.rcm") passes before it is read, for a game's result or for
// the score window. A damaged file is never read as if sound: once the player has been told what
// is lost, the rows that pass their checks take its place, closed up as a delete would leave
// them, in the same 38-byte records.
#include <string>

struct NetScoreCheck {
    bool usable = true;  // false: the file could not be read or mended and must not be used
    std::string told;    // what the player is told of the damage; empty when the file is sound
    std::string error;   // why the file is not usable
};

// Checks the score file at `path` kept for games of `players` players and mends it when it is
// damaged: empty, cut inside a record, shorter than its marker says, or with a header or a row
// in use that fails its checks. A header that fails its checks costs only itself: it is made anew
// for `owner`, with the totals counted again from the rows kept. A missing file is sound.
NetScoreCheck MendNetScoreFile(const std::string& path, int players, const std::string& owner);
