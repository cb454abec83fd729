#pragma once
// The players' table backgrounds are kept by their places in the list of the backgrounds folder.
// When start-up takes pictures out of that list (set aside as damaged), the choices after them
// move up with their pictures, so that every player's table keeps its background; a choice of a
// picture taken out falls to the one after it, as the list now stands.
#include <string>
#include <vector>

// The place now of the picture at `place` in `before`; one taken out gives the place of the next
// picture kept after it, or the plain mat colour's (the place after the last picture). Places
// outside the list stay as they are.
int BackgroundPlaceNow(int place, const std::vector<std::string>& before,
                       const std::vector<std::string>& now);

// `before` is the backgrounds folder's list (entry 0 empty) before start-up took pictures out of
// it; every player's choice in "Data/Prefs.sav" is made to follow its picture in the list now.
// False with `error` when the file could not be written (the choices are then as they were).
bool FollowBackgroundChoices(const std::string& appFolder, const std::vector<std::string>& before,
                             std::string* error);
