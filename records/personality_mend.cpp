#include "records/personality_mend.h"

#include <algorithm>
#include <vector>

#include "platform/file_util.h"
#include "records/lost_records.h"
#include "records/personality_fields.h"
#include "records/shipped_copies.h"
#include "shared/pms_record.h"
#include "shared/seat_record.h"

namespace {

using Part = PmsPart;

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

// Where a lost part is taken from: the game's own copy of the personality, the default
// personality's, or nowhere (the part is left empty) when neither holds it whole.
enum class Source { Own, Default, Empty };

struct Mend {
    std::string bytes;
    std::vector<std::string> reasons;            // in the order first met
    std::vector<std::vector<const Part*>> lost;  // the parts lost for each reason
    size_t lostCount = 0, fromDefault = 0, fromNowhere = 0;
    bool soundsLost = false;
};

// Each part of `read` that fails its check takes the first whole one of `sources`' in its place.
Mend MendParts(const std::string& read, const std::vector<std::string>& sources,
               const FileNamed& named, bool ships) {
    Mend m{read, {}, {}};
    m.bytes.resize(PmsRecord::kSize, '\0');
    for (const Part& p : PmsParts()) {
        const std::string why = PmsPartFault(p, read, named);
        if (why.empty()) continue;
        size_t from = 0;
        while (from < sources.size() && !PmsPartFault(p, sources[from], named).empty()) ++from;
        if (from < sources.size())
            m.bytes.replace(p.at, p.length, sources[from], p.at, p.length);
        else
            m.bytes.replace(p.at, p.length, p.length, ' ');
        const Source s = from == sources.size() ? Source::Empty
                         : ships && from == 0   ? Source::Own
                                                : Source::Default;
        m.fromDefault += s == Source::Default;
        m.fromNowhere += s == Source::Empty;
        m.soundsLost = m.soundsLost || (p.at >= 3600 && p.at < 4560);
        ++m.lostCount;
        const size_t at = static_cast<size_t>(std::find(m.reasons.begin(), m.reasons.end(), why) -
                                              m.reasons.begin());
        if (at == m.reasons.size()) {
            m.reasons.push_back(why);
            m.lost.emplace_back();
        }
        m.lost[at].push_back(&p);
    }
    return m;
}

std::string ReadCopy(const std::string& path) {
    std::string bytes = ReadFileRange(path, 0, PmsRecord::kSize).value_or("");
    bytes.resize(PmsRecord::kSize, '\0');
    return bytes;
}

}  // namespace

std::optional<FileNote> CheckPersonalityFile(const std::string& appFolder,
                                             const std::string& fileName,
                                             const std::string& shippedFolder,
                                             const FileNamed& named) {
    const std::string rel = "Data/PMS/" + fileName;
    const std::string path = JoinPath(appFolder, rel);
    const auto bytes = ReadFileRange(path, 0, PmsRecord::kSize);
    if (!bytes) return std::nullopt;
    const std::string name = fileName.substr(0, fileName.size() - 4);
    const std::string ownPath = JoinPath(shippedFolder, rel);
    const bool ships = ReadableFileSize(ownPath).has_value();
    const std::string brivo = kDefaultPersonality;
    // The game's own copies are checked as the player's file is: a part they do not hold whole
    // is never copied from them.
    std::vector<std::string> sources;
    if (ships) sources.push_back(ReadCopy(ownPath));
    sources.push_back(ReadCopy(JoinPath(shippedFolder, "Data/PMS/" + brivo + ".pms")));
    const Mend m = MendParts(*bytes, sources, named, ships);
    if (m.reasons.empty()) return std::nullopt;

    const bool all = m.lostCount == PmsParts().size();
    // The copy the lost parts were to come from holds some of them damaged too.
    const bool ownDamaged = m.fromNowhere > 0 || (ships && m.fromDefault > 0);
    std::string text =
        "The personality file " + rel + (bytes->empty() ? " is empty" : " is damaged");
    const std::string customSounds =
        "the sounds chosen for " + name + " with Save Custom are back to " + name + "'s own.";
    std::string phrase;
    bool plural = m.reasons.size() > 1;
    for (size_t i = 0; i < m.reasons.size(); ++i)
        phrase += (i == 0 ? "" : " and ") + PartsText(m.lost[i], m.reasons[i], plural);
    if (!all) text += ": " + phrase + (plural ? " are" : " is") + " lost";
    if (!ownDamaged) {
        if (all && ships)
            text += ", so the game puts its own copy back: " + customSounds;
        else if (all)
            text +=
                ", so " + name + " takes " + brivo + "'s description, remarks, sounds and picture.";
        else if (ships)
            text += ", so the game's own copy of " + name + " gives " + (plural ? "them" : "it") +
                    " back.";
        else
            text += ", so " + brivo + (plural ? "'s take their places." : "'s takes its place.");
        if (ships && m.soundsLost && !all) text += " The " + customSounds.substr(4);
    } else {
        // Nothing damaged is copied in: each part goes to a copy that holds it whole, or stays
        // empty.
        text += ", and the game's own copy of " + (ships ? name : brivo) + " is damaged too, so ";
        if (ships && m.fromDefault > 0)
            text += brivo + "'s parts take the places it cannot fill" +
                    (m.fromNowhere > 0 ? ", and those no copy holds whole are left empty." : ".");
        else
            text += "the parts it cannot give back are left empty.";
        text += std::string(" ") + kInstallAgainText;
    }
    if (!all) text += " The rest of it is kept.";
    return FileNote{path, text, FileNote::Then::Mended, m.bytes};
}
