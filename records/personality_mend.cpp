#include "records/personality_mend.h"

#include <algorithm>
#include <vector>

#include "platform/file_util.h"
#include "platform/record_buffer.h"
#include "platform/text_codec.h"
#include "records/lost_records.h"
#include "shared/pms_record.h"
#include "shared/seat_record.h"

namespace {

// The parts of the record, in its order: what each is called for the player, and where it lies.
struct Part {
    size_t at, length;
    int remark;  // 1-35 for a remark, 0 otherwise
    const char* name;
};

std::vector<Part> Parts() {
    std::vector<Part> parts{{0, 100, 0, "its description"}};
    for (int i = 1; i <= 35; ++i) parts.push_back({100u * static_cast<size_t>(i), 100, i, ""});
    for (size_t j = 0; j < 32; ++j) parts.push_back({3600 + 30 * j, 30, 0, "its sounds"});
    parts.push_back({4560, 20, 0, "its picture"});
    return parts;
}

// The lost parts that share a reason, as one phrase: "remarks 22 to 35, its sounds and its
// picture (cut short)". `plural` is set when the phrase names more than one.
std::string PartsText(const std::vector<const Part*>& lost, const std::string& why, bool& plural) {
    std::vector<long> remarks;
    std::vector<std::string> items;
    for (const Part* p : lost) {
        if (p->remark > 0) {
            remarks.push_back(p->remark);
        } else if (std::find(items.begin(), items.end(), p->name) == items.end()) {
            items.push_back(p->name);
        }
    }
    if (!remarks.empty())
        items.insert(items.begin() + (items.size() > 0 && items[0] == "its description"),
                     (remarks.size() == 1 ? "remark " : "remarks ") + NumbersText(remarks));
    plural = plural || items.size() > 1 || remarks.size() > 1 || items[0] == "its sounds";
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text + " (" + why + ")";
}

}  // namespace

std::optional<FileNote> CheckPersonalityFile(const std::string& appFolder,
                                             const std::string& fileName,
                                             const std::string& shippedFolder) {
    const std::string rel = "Data/PMS/" + fileName;
    const std::string path = JoinPath(appFolder, rel);
    const auto bytes = ReadFileRange(path, 0, PmsRecord::kSize);
    if (!bytes) return std::nullopt;
    const std::string name = fileName.substr(0, fileName.size() - 4);
    const std::string ownPath = JoinPath(shippedFolder, rel);
    const bool ships = ReadableFileSize(ownPath).has_value();
    std::string own =
        ReadFileRange(ships ? ownPath
                            : JoinPath(shippedFolder,
                                       std::string("Data/PMS/") + kDefaultPersonality + ".pms"),
                      0, PmsRecord::kSize)
            .value_or("");
    own.resize(PmsRecord::kSize, '\0');

    std::string mended = *bytes;
    mended.resize(PmsRecord::kSize, '\0');
    RecordBuffer read(PmsRecord::kSize);
    std::copy(mended.begin(), mended.end(), read.bytes().begin());
    const std::vector<Part> parts = Parts();
    std::vector<std::string> reasons;
    std::vector<std::vector<const Part*>> lost;
    for (const Part& p : parts) {
        std::string why;
        if (bytes->size() < p.at + p.length)
            why = "cut short";
        else if (!IsFieldText(read.GetRawText(p.at, p.length)))
            why = "its text is not text";
        if (why.empty()) continue;
        mended.replace(p.at, p.length, own, p.at, p.length);
        const size_t at =
            static_cast<size_t>(std::find(reasons.begin(), reasons.end(), why) - reasons.begin());
        if (at == reasons.size()) {
            reasons.push_back(why);
            lost.emplace_back();
        }
        lost[at].push_back(&p);
    }
    if (reasons.empty()) return std::nullopt;

    size_t lostCount = 0;
    for (const auto& l : lost) lostCount += l.size();
    const bool all = lostCount == parts.size();
    const bool soundsLost = std::ranges::any_of(lost, [](const auto& l) {
        return std::ranges::any_of(l, [](const Part* p) { return p->at >= 3600 && p->at < 4560; });
    });
    std::string text =
        "The personality file " + rel + (bytes->empty() ? " is empty" : " is damaged");
    const std::string customSounds =
        "the sounds chosen for " + name + " with Save Custom are back to " + name + "'s own.";
    if (all && ships) {
        text += ", so the game puts its own copy back: " + customSounds;
    } else if (all) {
        text += ", so " + name + " takes " + kDefaultPersonality +
                "'s description, remarks, sounds and picture.";
    } else {
        std::string phrase;
        bool plural = reasons.size() > 1;
        for (size_t i = 0; i < reasons.size(); ++i)
            phrase += (i == 0 ? "" : " and ") + PartsText(lost[i], reasons[i], plural);
        text += ": " + phrase + (plural ? " are" : " is") + " lost, so " +
                (ships ? std::string("the game's own copy of ") + name + " gives " +
                             (plural ? "them" : "it") + " back."
                       : std::string(kDefaultPersonality) +
                             (plural ? "'s take their places." : "'s takes its place."));
        if (ships && soundsLost) text += " The " + customSounds.substr(4);
        text += " The rest of it is kept.";
    }
    return FileNote{path, text, FileNote::Then::Mended, mended};
}
