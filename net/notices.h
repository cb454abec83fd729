#pragma once
// The boxes that the peers' lines raise, kept to be shown one at a time after the line's
// handling has returned: no line waits for a box, and the game goes on behind it. A notice of
// joiners turned away for want of a place takes in every joiner turned away while it waits or
// is shown, so that a crowd connecting at once leaves one box that counts them.
#include <deque>
#include <string>

#include "net/net_actions.h"

namespace net {

struct Notice {
    act::Box box;
    // The question whether the joiner on this socket may take part (0: a notice to read), and
    // his name.
    int askJoinPeer = 0;
    std::string askJoinName;
};

class Notices {
  public:
    // Queues `box`. A notice of joiners turned away is counted into one already queued, shown or
    // not: true when that is the one shown now, whose text has then changed.
    bool Add(const act::Box& box);
    // Queues the question whether the joiner `name` on socket `peer` may take part.
    void AskJoin(int peer, const std::string& name);
    // The notice to show next, now counted as shown; null while one is shown or none waits.
    const Notice* ShowNext();
    // The notice shown now; null when none is.
    const Notice* Shown() const { return shown_ ? &queue_.front() : nullptr; }
    // The notice shown has been answered and goes.
    Notice Answered();
    bool Empty() const { return queue_.empty(); }

  private:
    std::deque<Notice> queue_;  // the one shown, if any, first
    bool shown_ = false;
};

// The turned-away notice `one` (telling of one joiner) as it tells of `count` joiners.
std::string TurnedAwayText(const std::string& one, int count);

}  // namespace net
