/*
 * Reads, resets and saves a personality's custom sound set, which is set 1 of its record. It
 * handles one choice per event from 1 to kSoundEvents, each holding the field's name and its full
 * path in the Sounds folder. Saving first plans every name with PlanSounds, then writes the needed
 * copies, then reads the record again and writes it last. A failure after copies are written
 * deletes those copies. The caller's choices change only on success.
 */
#include "records/personality_sounds.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/personality.h"
#include "engine/shared_helpers.h"
#include "platform/file_util.h"
#include "platform/record_file.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "shared/record_io.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kSoundNameWidth = 30;

std::string SoundsFolder(const std::string& appFolder) {
    return JoinPath(appFolder, "Sounds");
}

std::string PersonalitySoundsLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The name can stand in the record's field as it is: every character has a byte and it is not
// cut.
bool FitsSoundField(const std::string& name) {
    // Both tests are needed. The name must come back unchanged after ToCp1252 and FromCp1252, and
    // its bytes must take at most 30 of the field.
    const std::string bytes = ToCp1252(name);
    return bytes.size() <= kSoundNameWidth && FromCp1252(bytes) == name;
}

bool InFolder(const std::string& path, const std::string& folder) {
    std::error_code ec1, ec2;
    // Both sides are made canonical, so a path reaching the Sounds folder through ".." still
    // counts. If either step fails, the file is treated as outside the folder and gets copied in.
    const fs::path parent = fs::weakly_canonical(fs::path(path).parent_path(), ec1);
    const fs::path dir = fs::weakly_canonical(folder, ec2);
    return !ec1 && !ec2 && parent == dir;
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// Checked as every reader checks it: a file damaged since start-up is neither shown nor
// written back.
bool ReadPms(const std::string& path, PmsRecord& pms, std::string* error) {
    if (path.empty() || !ReadableFileSize(path))
        return Fail(error, "The personality file could not be read.");
    if (!ReadPmsFile(path, pms))
        return Fail(error, "The personality file " + path +
                               " is damaged. The next start of the game mends it.");
    return true;
}

// One chosen file that has to be brought into the Sounds folder.
struct SoundCopy {
    std::string bytes;
    std::string target;  // full path in the Sounds folder
};

// The name a chosen outside file gets in the Sounds folder: its own, unless a different file
// already has it (or another file of this save takes it); then the first free "<stem>_<n><ext>"
// that fits the field. Empty when no name fits.
std::string FreeName(const std::string& folder, const std::string& name, const std::string& bytes,
                     std::set<std::string>& taken, bool& reuse) {
    const fs::path p(name);
    const std::string stem = p.stem().string(), ext = p.extension().string();
    // Candidate 1 is the name itself; later ones add a suffix, so "ding.wav" becomes "ding_2.wav",
    // then "ding_3.wav". The first candidate too long for the field ends the search with "".
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = n == 1 ? name : stem + "_" + std::to_string(n) + ext;
        if (!FitsSoundField(candidate)) return "";
        // A name already given to another event in this save is skipped, even when it would hold
        // the same bytes.
        if (taken.count(PersonalitySoundsLower(candidate))) continue;
        const auto existing = FindNoCase(folder, candidate);
        if (!existing) {
            reuse = false;
            return candidate;
        }
        // The Sounds folder already has a file of this name. If its bytes match, that file is
        // reused under its stored spelling and nothing is copied; otherwise the next suffix is
        // tried.
        if (ReadWholeFile(JoinPath(folder, *existing)) == bytes) {
            reuse = true;
            return *existing;
        }
    }
    return "";
}

std::string TooLong(const std::string& name) {
    return "The sound file name \"" + name +
           "\" does not fit the personality file (30 letters at most).\n\nPlease rename the file "
           "and choose it again.";
}

// Decides where every chosen file goes; nothing is written yet.
bool PlanSounds(const std::string& appFolder, SoundChoices& choices, std::vector<SoundCopy>& copies,
                std::string* error) {
    const std::string folder = SoundsFolder(appFolder);
    std::set<std::string> taken;
    for (int e = 1; e <= kSoundEvents; ++e) {
        SoundChoice& c = choices[e];
        // A choice with no path, or one already in the Sounds folder, needs no copy. Only its name
        // is settled: the trimmed field text, or the path's file name.
        if (c.path.empty() || InFolder(c.path, folder)) {
            c.name = c.path.empty() ? Trim(c.name) : fs::path(c.path).filename().string();
            if (!c.name.empty() && !FitsSoundField(c.name)) return Fail(error, TooLong(c.name));
            continue;
        }
        const std::string own = fs::path(c.path).filename().string();
        const auto bytes = ReadWholeFile(c.path);
        if (!bytes || !IsPlainFileName(own))
            return Fail(error, "The sound file \"" + c.path + "\" could not be read.");
        if (!FitsSoundField(own)) return Fail(error, TooLong(own));
        bool reuse = false;
        const std::string name = FreeName(folder, own, *bytes, taken, reuse);
        if (name.empty()) return Fail(error, TooLong(own));
        taken.insert(PersonalitySoundsLower(name));
        // A reused file is never added to the copies, so a rollback deletes only files this save
        // created.
        if (!reuse) copies.push_back({*bytes, JoinPath(folder, name)});
        c = {name, JoinPath(folder, name)};
    }
    return true;
}

void RemoveAll(const std::vector<SoundCopy>& copies, size_t count) {
    std::error_code ec;
    for (size_t i = 0; i < count; ++i) fs::remove(copies[i].target, ec);
}

void ChoicesFrom(const std::string& appFolder, const PmsRecord& pms, int set, SoundChoices& out) {
    for (int e = 1; e <= kSoundEvents; ++e) {
        const std::string name = Trim(pms.Sound(e, set));
        // An empty slot gets an empty path rather than the folder itself.
        out[e] = {name, name.empty() ? "" : JoinPath(SoundsFolder(appFolder), name)};
    }
}

}  // namespace

std::string PersonalityFilePath(const std::string& appFolder, const std::string& name) {
    const std::string n = Trim(name);
    // A name with characters not allowed in a file name gives "". ReadPms then reports the file as
    // unreadable.
    if (HasBadFileChars(n)) return "";
    const std::string folder = JoinPath(appFolder, "Data/PMS");
    const auto real = FindNoCase(folder, n + ".pms");
    return real ? JoinPath(folder, *real) : "";
}

bool ReadCustomSounds(const std::string& appFolder, const std::string& personality,
                      SoundChoices& out, std::string* error) {
    PmsRecord pms;
    if (!ReadPms(PersonalityFilePath(appFolder, personality), pms, error)) return false;
    ChoicesFrom(appFolder, pms, 1, out);
    return true;
}

bool ResetCustomSounds(const std::string& appFolder, const std::string& personality,
                       SoundChoices& out, std::string* error) {
    const std::string path = PersonalityFilePath(appFolder, personality);
    PmsRecord pms;
    if (!ReadPms(path, pms, error)) return false;
    // The custom set becomes a trimmed copy of the personality's own set 0. Reading set 0 back for
    // the caller then gives the same names.
    for (int e = 1; e <= kSoundEvents; ++e) pms.Sound(e, 1) = Trim(pms.Sound(e, 0));
    if (!WriteRecord(RecordFile(path, PmsRecord::kSize), 1, pms, error)) return false;
    ChoicesFrom(appFolder, pms, 0, out);
    return true;
}

bool SaveCustomSounds(const std::string& appFolder, const std::string& personality,
                      SoundChoices& choices, std::string* error) {
    const std::string path = PersonalityFilePath(appFolder, personality);
    if (path.empty()) return Fail(error, "The personality file could not be read.");
    // Planning works on a copy, so a failure leaves the caller's choices as they were.
    SoundChoices planned = choices;
    std::vector<SoundCopy> copies;
    if (!PlanSounds(appFolder, planned, copies, error)) return false;

    for (size_t i = 0; i < copies.size(); ++i)
        if (!WriteFileAtomically(copies[i].target, copies[i].bytes, error)) {
            // Only copies 0 to i-1 were written, so only those are removed.
            RemoveAll(copies, i);
            return false;
        }
    // Read just before the change: another seat may have changed the file since it was shown.
    PmsRecord pms;
    if (!ReadPms(path, pms, error)) {
        RemoveAll(copies, copies.size());
        return false;
    }
    // Only set 1 is replaced, on the record just read. Any other change made to the file since it
    // was shown is kept.
    for (int e = 1; e <= kSoundEvents; ++e) pms.Sound(e, 1) = planned[e].name;
    if (!WriteRecord(RecordFile(path, PmsRecord::kSize), 1, pms, error)) {
        RemoveAll(copies, copies.size());
        return false;
    }
    choices = planned;
    return true;
}
