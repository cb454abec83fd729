// Two copies of the whole program in an Internet game, one of whose players leaves a box or a
// window open while the other player plays a turn: the turn is handled and answered on both
// copies while it stands, as the other copies' waits cannot end before this copy answers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/raw_joins.h"

using namespace app_copies;

namespace {

std::string LastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

}  // namespace

// Every box and window a player can leave open during another player's turn, on the host and on
// a remote: a box the player's own command raises (the chat's Start Logging, a menu refused in
// an Internet game, the question whether to end it), the windows of the menus that hand nothing
// back (About, Scores and Stats, Speed), and a box a third program's connection raises on the
// host. The other player
// holds its turn until the box stands, then plays it: both copies begin the next turn, the same
// table, while the box is still open.
TEST(AppMachine, ABoxLeftOpenHoldsUpNoTurn) {
    struct Case {
        const char* what;
        bool host;         // the host's player leaves it open, else the remote's
        std::string open;  // what that player opens (MachineSetup::open); "" a third program
        std::string hold;  // the box or window, by its text or name
    };
    const Case cases[] = {
        {"the remote's chat log started", false, "logging", "Logging Started"},
        {"the host's chat log started", true, "logging", "Logging Started"},
        {"the host's refused connection", true, "", "tried to join this game"},
        {"the remote's Preferences refused", false, "menu 2 2", "until your turn"},
        {"the host's Game menu refused", true, "menu 1 3", "Please use the Internet Menu"},
        {"the remote's About", false, "menu 4 8", "frmAbout"},
        {"the host's Scores and Stats", true, "key F3", "frmScoreStat"},
        {"the remote's Speed", false, "menu 2 0", "frmSpeed"},
        {"the host's Card Counter refused", true, "key F8", "Count your own cards"},
        {"the remote's question whether to end the game", false, "menu 3 0", "want to end"},
        // Windows that wait for an answer are refused while another player is on turn.
        {"the remote's Internet Players Setup refused", false, "menu 3 3", "until your turn to"},
        {"the remote's Save This Game refused", false, "menu 3 4", "until your turn!"},
        {"the host's Send Saved Internet Game refused", true, "menu 3 5", "until your turn!"},
        {"the host's Host Setup and Rules refused", true, "menu 3 7", "until your turn to"},
        {"the host's Restart refused", true, "menu 3 9", "until your turn!"},
        {"the remote's Add Background refused", false, "menu 2 11", "until your turn!"},
    };
    ForEachCase(std::size(cases), [&](size_t i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Copies copies("boxes" + std::to_string(i));
        MachineSetup host = HostFor(2);
        MachineSetup remote;
        MachineSetup& holder = c.host ? host : remote;
        MachineSetup& other = c.host ? remote : host;
        holder.hold = c.hold;
        holder.open = c.open;
        other.awaitGo = 1;
        const fs::path h = copies.Start(host);
        ASSERT_TRUE(UntilListening(host.port)) << LogsOf(h);
        remote.port = host.port;
        const fs::path r = copies.Start(remote);
        const fs::path held = c.host ? h : r, moving = c.host ? r : h;
        // The other player's turn has come, and it waits.
        ASSERT_GE(
            SecondsUntil([&] { return Says(moving / "steps", "awaiting go"); }, 2 * kStepSeconds),
            0)
            << LogsOf({h, r});
        std::optional<RawPeer> third;
        if (c.open.empty()) {
            third.emplace(RawPeer::Connect(host.port));
            third->Send("IP ^ 8. 4. 0\nNM Third\n");
        }
        ASSERT_GE(SecondsUntil([&] { return Says(held / "steps", "held "); }, kStepSeconds), 0)
            << LogsOf({h, r});
        const size_t heldTurns = TurnsLogged(held), movingTurns = TurnsLogged(moving);
        std::ofstream(moving / "go") << "\n";
        EXPECT_GE(
            SecondsUntil(
                [&] { return TurnsLogged(held) > heldTurns && TurnsLogged(moving) > movingTurns; },
                kStepSeconds),
            0)
            << LogsOf({h, r});
        EXPECT_EQ(LastLine(ReadFile(held / "digests")), LastLine(ReadFile(moving / "digests")));
        EXPECT_FALSE(Says(held / "boxes", c.hold)) << "answered before it was let go";
        std::ofstream(held / "release") << "\n";
    });
}
