#pragma once
// What each part of a personality file ("Data/PMS/<name>.pms") must hold, part by part: the
// description and the 35 remarks are text; the first sound slot a number, the second (which
// nothing writes) empty; every other sound slot names a sound of the Sounds folder and the
// picture one of the Avatars folder, or is empty. A name of letters that names no file there is
// as damaged as a text that is not text: it would be played or shown as nothing.
#include <functional>
#include <string>
#include <vector>

struct PmsPart {
    enum class Holds { Text, Number, Nothing, Sound, Picture };
    size_t at, length;
    int remark;        // 1-35 for a remark, 0 otherwise
    const char* name;  // what the part is called for the player
    Holds holds;
};

// The parts of the record, in its order.
const std::vector<PmsPart>& PmsParts();

// Whether `name` names a file of the program folder's `folder` ("Sounds", "Avatars").
using FileNamed = std::function<bool(const std::string& folder, const std::string& name)>;
// The files of `root`'s folders, found without regard to case.
FileNamed FilesOf(const std::string& root);

// Why `part` of the record `bytes` (4580 bytes or fewer, read from its start) cannot be used, or
// "" when it can.
std::string PmsPartFault(const PmsPart& part, const std::string& bytes, const FileNamed& named);

// The first fault of the record at `path`, or "" when every part passes.
std::string PmsFileFault(const std::string& path, const FileNamed& named);
