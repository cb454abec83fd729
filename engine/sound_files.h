#pragma once
// The built-in sounds ship as "Data/snd<id>.wav" (ids 105-108 and 110-123); for the run they are
// put where the game plays them from, "Data/~<id>.tmp", and removed again at shutdown.
#include <optional>
#include <string>
#include <vector>

// The ids of the built-in sounds.
std::vector<int> BuiltinSoundIds();

// Puts each shipped sound at "Data/~<id>.tmp" (a second name of the shipped file, or a copy); a
// missing one is left out (playing it later is silent). Returns how many were set up.
int SetUpSounds(const std::string& appFolder);
void CleanUpSounds(const std::string& appFolder);

// The shipped file a path the game plays from stands for: "Data/snd<id>.wav" for
// "Data/~<id>.tmp" of the program folder, nothing for any other path.
std::optional<std::string> ShippedSoundOf(const std::string& appFolder, const std::string& path);
// Puts the sound that `played` (a path ShippedSoundOf knows) stands for in its place again: a
// shipped file put back is a new file, which the old second name does not reach.
void SetUpSoundAgain(const std::string& appFolder, const std::string& played);
