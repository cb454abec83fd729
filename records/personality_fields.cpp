/*
 * Describes the fixed layout of a personality record and checks each part against it. PmsParts
 * hands out one list, built once, in record order. PmsPartFault checks one part of a record read
 * from its start. PmsFileFault reads the file and returns the first fault it meets in that order.
 * Sound and picture names count only when the FileNamed lookup finds them.
 */
#include "records/personality_fields.h"

#include <algorithm>
#include <cctype>

#include "platform/file_util.h"
#include "platform/record_buffer.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "shared/pms_record.h"

namespace {

using Holds = PmsPart::Holds;

std::vector<PmsPart> MakeParts() {
    // The parts tile bytes 0 to 4580 with no gap. The description and remarks 1-35 take 100 bytes
    // each, with remark i at 100*i. Then come 32 sound slots of 30 bytes from 3600, and the
    // 20-byte picture at 4560.
    std::vector<PmsPart> parts{{0, 100, 0, "its description", Holds::Text}};
    for (int i = 1; i <= 35; ++i)
        parts.push_back({100u * static_cast<size_t>(i), 100, i, "", Holds::Text});
    parts.push_back({3600, 30, 0, "its sounds", Holds::Number});
    parts.push_back({3630, 30, 0, "its sounds", Holds::Nothing});
    // j runs from 2 to 31, so these 30 slots start at 3660, 3690 and so on up to 4530.
    for (size_t j = 2; j < 32; ++j)
        parts.push_back({3600 + 30 * j, 30, 0, "its sounds", Holds::Sound});
    parts.push_back({4560, 20, 0, "its picture", Holds::Picture});
    return parts;
}

// Allows an optional minus and 1 to 5 digits within the 16-bit range. For example, "-32768"
// passes, "40000" fails the range, "123456" fails the length and "-" has no digits.
bool IsWholeNumber(const std::string& t) {
    const size_t digits = t.starts_with('-') ? 1 : 0;
    if (t.size() == digits || t.size() > digits + 5) return false;
    if (!std::all_of(t.begin() + static_cast<long>(digits), t.end(),
                     [](char c) { return std::isdigit(c & 0xff) != 0; }))
        return false;
    const long n = std::stol(t);
    return n >= -32768 && n <= 32767;
}

}  // namespace

FileNamed FilesOf(const std::string& root) {
    return [root](const std::string& folder, const std::string& name) {
        return FindNoCase(JoinPath(root, folder), name).has_value();
    };
}

const std::vector<PmsPart>& PmsParts() {
    static const std::vector<PmsPart> parts = MakeParts();
    return parts;
}

std::string PmsPartFault(const PmsPart& part, const std::string& bytes, const FileNamed& named) {
    // The size is checked first, so a short read fails at the first part it does not cover. An
    // empty record fails at the description.
    if (bytes.size() < part.at + part.length) return "cut short";
    RecordBuffer field(part.length);
    std::copy_n(bytes.begin() + static_cast<long>(part.at), part.length, field.bytes().begin());
    if (!IsFieldText(field.GetRawText(0, part.length))) return "its text is not text";
    const std::string text = field.GetText(0, part.length);
    switch (part.holds) {
        case Holds::Text:
            return "";
        case Holds::Number:
            return text.empty() || IsWholeNumber(text) ? "" : "not a number";
        case Holds::Nothing:
            return text.empty() ? "" : "not empty";
        case Holds::Sound:
            return text.empty() || (IsPlainFileName(text) && named("Sounds", text))
                       ? ""
                       : "naming no sound of the Sounds folder";
        case Holds::Picture:
            return text.empty() || (IsPlainFileName(text) && named("Avatars", text))
                       ? ""
                       : "naming no picture of the Avatars folder";
    }
    return "";
}

std::string PmsFileFault(const std::string& path, const FileNamed& named) {
    const auto bytes = ReadFileRange(path, 0, PmsRecord::kSize);
    if (!bytes) return "it cannot be read";
    for (const PmsPart& part : PmsParts())
        if (std::string why = PmsPartFault(part, *bytes, named); !why.empty()) return why;
    return "";
}
