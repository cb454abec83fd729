/*
 * Holds the notices that the network raises and shows them one at a time: Add and AskJoin append,
 * ShowNext marks the front one shown, and Answered removes it so the next can be shown. Because
 * the shown notice always stays at the front of queue_ until it is answered, shown_ and
 * queue_.front() together say what is on screen. Notices of turned-away joiners with the same
 * title are merged into one and counted instead of queued again.
 */
#include "net/notices.h"

#include <algorithm>

#include "platform/dialogs.h"

namespace net {

namespace {
constexpr const char* kOneJoiner = "A new opponent tried";
// The box's later sentence that speaks of the one joiner again.
constexpr const char* kAskOne = "ask the new opponent to";
constexpr const char* kAskMany = "ask the new opponents to";
}  // namespace

std::string TurnedAwayText(const std::string& one, int count) {
    // rfind at position 0 is a prefix test, so text that does not begin with kOneJoiner, or a
    // count under 2, comes back unchanged.
    if (count < 2 || one.rfind(kOneJoiner, 0) != 0) return one;
    // For example, "A new opponent tried to join" with count 3 becomes "3 new opponents tried to
    // join".
    std::string text =
        std::to_string(count) + " new opponents tried" + one.substr(std::string(kOneJoiner).size());
    // Only the first occurrence of kAskOne is changed to the plural.
    if (const size_t at = text.find(kAskOne); at != std::string::npos)
        text.replace(at, std::string(kAskOne).size(), kAskMany);
    return text;
}

bool Notices::Add(const act::Box& box) {
    if (box.turnedAway > 0) {
        // Only another turned-away notice with the same title is merged into, whether it is still
        // waiting or already shown.
        auto same = std::find_if(queue_.begin(), queue_.end(), [&](const Notice& n) {
            return n.box.turnedAway > 0 && n.box.title == box.title;
        });
        if (same != queue_.end()) {
            // Counts add up: a notice holding 2 joiners, merged with a new one of 1, now tells of
            // 3.
            const int count = same->box.turnedAway + box.turnedAway;
            // The text of one joiner, as the new notice gives it, counted.
            same->box.text = TurnedAwayText(box.text, count);
            same->box.turnedAway = count;
            return shown_ && same == queue_.begin();
        }
    }
    // A plain notice carries askJoinPeer 0 and an empty name.
    queue_.push_back({box, 0, ""});
    return false;
}

void Notices::AskJoin(int peer, const std::string& name) {
    queue_.push_back({{name + " has requested to join this game. Accept the request?", mb::YesNo,
                       "New opponent joining"},
                      peer,
                      name});
}

const Notice* Notices::ShowNext() {
    if (shown_ || queue_.empty()) return nullptr;
    shown_ = true;
    return &queue_.front();
}

// ShowNext must have run first; otherwise a default Notice comes back and the queue is left as it
// is.
Notice Notices::Answered() {
    if (!shown_) return {};
    Notice n = std::move(queue_.front());
    queue_.pop_front();
    shown_ = false;
    return n;
}

}  // namespace net
