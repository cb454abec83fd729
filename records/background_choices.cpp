/*
 * Maps each player's saved background place from the list before start-up's removals to the list
 * now, and rewrites the preferences file in one write only when some place moved.
 */
#include "records/background_choices.h"

#include <algorithm>

#include "platform/file_util.h"
#include "platform/record_buffer.h"
#include "records/folder_lists.h"
#include "shared/prefs_record.h"

int BackgroundPlaceNow(int place, const std::vector<std::string>& before,
                       const std::vector<std::string>& now) {
    const int count = static_cast<int>(before.size()) - 1;
    // `count` is the last picture's place, entry 0 being empty; place count + 1 is the plain mat,
    // which skips the loop and moves to the mat's place now.
    if (place < 1 || place > count + 1) return place;
    // The search starts at the place itself, so a kept picture finds its own new place and a
    // removed one finds the next kept. With before [,a,b,c] and now [,a,c], place 2 (b) finds c at
    // 2.
    for (int i = place; i <= count; ++i)
        if (auto at = std::find(now.begin() + 1, now.end(), before[static_cast<size_t>(i)]);
            at != now.end())
            return static_cast<int>(at - now.begin());
    return static_cast<int>(now.size());
}

bool FollowBackgroundChoices(const std::string& appFolder, const std::vector<std::string>& before,
                             std::string* error) {
    const std::vector<std::string> now = ListBackgrounds(appFolder);
    if (now == before) return true;
    const std::string path = JoinPath(appFolder, "Data/Prefs.sav");
    auto bytes = ReadWholeFile(path);
    if (!bytes) return true;  // nobody's choice is kept yet
    bool moved = false;
    RecordBuffer record(PrefsRecord::kSize);
    // Only whole records are visited; a partial record at the end is left as it is.
    for (size_t at = 0; at + PrefsRecord::kSize <= bytes->size(); at += PrefsRecord::kSize) {
        std::copy_n(bytes->begin() + static_cast<long>(at), PrefsRecord::kSize,
                    record.bytes().begin());
        const i16 choice = record.GetI16(PrefsRecord::kBackgroundChoiceAt);
        const i16 follows = static_cast<i16>(BackgroundPlaceNow(choice, before, now));
        if (follows == choice) continue;
        record.SetI16(PrefsRecord::kBackgroundChoiceAt, follows);
        std::copy(record.bytes().begin(), record.bytes().end(),
                  bytes->begin() + static_cast<long>(at));
        moved = true;
    }
    return !moved || WriteFileAtomically(path, *bytes, error);
}
