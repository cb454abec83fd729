#pragma once
// The boxes the peers' lines raise, on the main window: each stands until the player answers it
// while the game goes on behind it, the next one opening as the last is closed. The player's
// answer to whether a later joiner may take part goes back to the link.
#include <functional>
#include <string>

#include "net/notices.h"

struct Services;

class NoticeBoxes {
  public:
    // The answer whether the joiner `name` on socket `peer` may take part.
    using JoinAnswerFn = std::function<void(int peer, const std::string& name, bool accept)>;
    // The boxes are shown through `sv`'s dialogs.
    NoticeBoxes(const Services& sv, JoinAnswerFn joinAnswer);

    void Add(const net::act::Box& box);
    void AskJoin(int peer, const std::string& name);
    // Waits until every box raised so far has been answered: what follows a game's end comes
    // after the player has read why it ended.
    void WaitAnswered();

  private:
    void ShowNext();
    void Closed(int answer);

    const Services& sv_;
    JoinAnswerFn joinAnswer_;
    net::Notices notices_;
    // Changes the text of the box standing now.
    std::function<void(const std::string&)> retext_;
    int shown_ = 0;  // boxes shown so far
};
