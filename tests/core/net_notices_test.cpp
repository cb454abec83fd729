// The boxes the peers' lines raise, as the player is shown them: one at a time in the order they
// were raised, and the joiners turned away for want of a place counted in one box however many
// come while it waits or stands open.
#include <gtest/gtest.h>

#include "net/notices.h"
#include "platform/dialogs.h"

using namespace net;

namespace {

const std::string kOne =
    "A new opponent tried to join this game.\nYour game is setup for 2 players. Change the Player "
    "Setup if you want to add a player. Then ask the new opponent to connect.";

act::Box TurnedAway() {
    return {kOne, mb::Information, "Connection Request Denied", 1};
}

act::Box Quit(const std::string& who) {
    return {who + " quit the game.", mb::Critical, "Quorvane"};
}

// A box raised, the question about joiner Cy on socket 3 raised, the next box shown, or the one
// shown answered.
struct Step {
    enum { Raise, Ask, Show, Answer } op;
    act::Box box{};
};

}  // namespace

TEST(NetNotices, BoxesComeOneAtATimeAndTurnedAwayJoinersAreCountedInOne) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> shown;  // the texts shown, in order, as each was answered
    };
    const std::string three =
        "3 new opponents tried to join this game.\nYour game is setup for 2 players. Change the "
        "Player Setup if you want to add a player. Then ask the new opponents to connect.";
    const std::string two =
        "2 new opponents tried to join this game.\nYour game is setup for 2 players. Change the "
        "Player Setup if you want to add a player. Then ask the new opponents to connect.";
    const Case cases[] = {
        {"three turned away before the first box shows",
         {{Step::Raise, TurnedAway()},
          {Step::Raise, TurnedAway()},
          {Step::Raise, TurnedAway()},
          {Step::Show},
          {Step::Answer}},
         {three}},
        {"two more while the first stands open",
         {{Step::Raise, TurnedAway()},
          {Step::Show},
          {Step::Raise, TurnedAway()},
          {Step::Raise, TurnedAway()},
          {Step::Answer}},
         {three}},
        {"other boxes keep their places and are not counted",
         {{Step::Raise, Quit("Ann")},
          {Step::Raise, TurnedAway()},
          {Step::Raise, Quit("Bob")},
          {Step::Show},
          {Step::Raise, TurnedAway()},
          {Step::Answer},
          {Step::Show},
          {Step::Answer},
          {Step::Show},
          {Step::Answer}},
         {"Ann quit the game.", two, "Bob quit the game."}},
        {"one turned away after the last was answered has a box of its own",
         {{Step::Raise, TurnedAway()},
          {Step::Show},
          {Step::Answer},
          {Step::Raise, TurnedAway()},
          {Step::Show},
          {Step::Answer}},
         {kOne, kOne}},
        {"the question about a joiner waits its turn",
         {{Step::Raise, Quit("Ann")},
          {Step::Ask},
          {Step::Show},
          {Step::Answer},
          {Step::Show},
          {Step::Answer}},
         {"Ann quit the game.", "ask 3: Cy has requested to join this game. Accept the request?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Notices notices;
        std::vector<std::string> shown;
        for (const Step& step : c.steps) {
            switch (step.op) {
                case Step::Raise: {
                    const std::string before =
                        notices.Shown() ? notices.Shown()->box.text : std::string();
                    const bool changed = notices.Add(step.box);
                    // Told exactly when the box standing open now reads otherwise.
                    EXPECT_EQ(changed, notices.Shown() && notices.Shown()->box.text != before);
                    break;
                }
                case Step::Ask:
                    notices.AskJoin(3, "Cy");
                    break;
                case Step::Show:
                    ASSERT_NE(notices.ShowNext(), nullptr);
                    EXPECT_EQ(notices.ShowNext(), nullptr) << "two boxes at once";
                    break;
                case Step::Answer: {
                    const Notice n = notices.Answered();
                    shown.push_back((n.askJoinPeer ? "ask " + std::to_string(n.askJoinPeer) + ": "
                                                   : std::string()) +
                                    n.box.text);
                    break;
                }
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(notices.Empty());
    }
}
