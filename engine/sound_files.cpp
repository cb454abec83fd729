#include "engine/sound_files.h"

#include <filesystem>

#include "platform/file_util.h"

std::vector<int> BuiltinSoundIds() {
    std::vector<int> ids;
    for (int id = 105; id <= 123; ++id)
        if (id != 109) ids.push_back(id);
    return ids;
}

namespace {

std::string PlayedRel(int id) {
    return "Data/~" + std::to_string(id) + ".tmp";
}
std::string ShippedRel(int id) {
    return "Data/snd" + std::to_string(id) + ".wav";
}

bool SetUpSound(const std::string& appFolder, int id) {
    namespace fs = std::filesystem;
    const fs::path from = JoinPath(appFolder, ShippedRel(id));
    const fs::path to = JoinPath(appFolder, PlayedRel(id));
    std::error_code ec;
    // A file left by a run that did not end in order goes first. The run's file is a second
    // name of the shipped one: nothing writes to it, and removing it leaves the sound, so
    // start-up copies nothing (a copy only where the folder cannot link).
    fs::remove(to, ec);
    if (!fs::is_regular_file(from, ec)) return false;
    fs::create_hard_link(from, to, ec);
    return !ec || fs::copy_file(from, to, ec);
}

std::optional<int> PlayedId(const std::string& appFolder, const std::string& path) {
    for (int id : BuiltinSoundIds())
        if (path == JoinPath(appFolder, PlayedRel(id))) return id;
    return std::nullopt;
}

}  // namespace

int SetUpSounds(const std::string& appFolder) {
    int written = 0;
    for (int id : BuiltinSoundIds())
        if (SetUpSound(appFolder, id)) ++written;
    return written;
}

std::optional<std::string> ShippedSoundOf(const std::string& appFolder, const std::string& path) {
    const std::optional<int> id = PlayedId(appFolder, path);
    if (!id) return std::nullopt;
    return JoinPath(appFolder, ShippedRel(*id));
}

void SetUpSoundAgain(const std::string& appFolder, const std::string& played) {
    if (const std::optional<int> id = PlayedId(appFolder, played)) SetUpSound(appFolder, *id);
}

void CleanUpSounds(const std::string& appFolder) {
    for (int id : BuiltinSoundIds()) {
        std::error_code ec;
        std::filesystem::remove(JoinPath(appFolder, PlayedRel(id)), ec);
    }
}
