// Two copies of the whole program in an Internet game, one of whose players leaves a box, a
// window or a pop-up open while the other player plays a turn: the turn is handled and answered
// on both copies while it stands, as the other copies' waits cannot end before this copy
// answers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/qt/open_items.h"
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

std::vector<std::string> AppMachineBoxesLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The hex digest of each turn a copy logged, in order, whatever the turn's number.
std::vector<std::string> Digests(const fs::path& home) {
    std::vector<std::string> out;
    for (const std::string& line : AppMachineBoxesLines(ReadFile(home / "digests")))
        out.push_back(line.substr(line.rfind(' ') + 1));
    return out;
}

// Everything the menus and keys offer during another player's turn of a two-player Internet
// game, as the host's or the remote's player finds it.
std::vector<std::string> EveryItemDuringTheirTurn(bool host) {
    const auto g = std::make_unique<Game>();
    g->NetConnected = 1;
    g->IsHost = host ? 1 : 0;
    g->NumPlayers = 2;
    g->Pturn = 2;
    std::vector<std::string> items;
    for (const OpenItem& item : EveryOpenItem(*g)) items.push_back(item.what);
    return items;
}

// Whether `item` was opened at some turn and let go only once the player's own turn began.
bool StoodUntilItsOwnTurn(const std::string& steps, const std::string& item) {
    for (size_t at = steps.find(" " + item + " at turn "); at != std::string::npos;
         at = steps.find(" " + item + " at turn ", at + 1)) {
        const size_t number = steps.rfind("open ", at) + 5;
        const std::string n = steps.substr(number, at - number);
        if (steps.find("released " + n + " (its own turn began)") != std::string::npos) return true;
    }
    return false;
}

// The players of both copies open everything the menus and keys offer, one item at each of the
// other player's turns from the second on, and leave it standing until their own turn has
// begun, while the other player plays each of those turns only once it stands. Every play is
// replayed and answered while it stands, on the same table on both copies: each holder's own
// turn begins with its item still open, and never after a minute's wait. The first game runs
// into a stalemate that the host's player tosses with Esc, and a new game is dealt.
void EveryItemLeftOpenOnBothCopies(const std::string& name) {
    Copies copies(name);
    MachineSetup host = HostFor(2);
    MachineSetup remote;
    host.games = 6;
    host.stalemate = remote.stalemate = 1;
    // Side piles of 26 leave the fewest cards in the stock.
    host.side = 26;
    host.openAll = remote.openAll = 1;
    // The host starts first: its home is the first, the remote's the second.
    host.readyFrom = (copies.root() / "m1" / "ready").string();
    remote.readyFrom = (copies.root() / "m0" / "ready").string();
    const fs::path h = copies.Start(host);
    ASSERT_TRUE(UntilListening(host.port)) << LogsOf(h);
    remote.port = host.port;
    const fs::path r = copies.Start(remote);
    const std::vector<std::string> hostItems = EveryItemDuringTheirTurn(true);
    const std::vector<std::string> remoteItems = EveryItemDuringTheirTurn(false);
    // Each item takes a turn of each player; a stalemate needs its own turns.
    const size_t most = std::max(hostItems.size(), remoteItems.size());
    const double bound = kStepSeconds * (5 + static_cast<double>(most) / 4);
    for (const fs::path& held : {h, r})
        ASSERT_GE(SecondsUntil([&] { return Says(held / "steps", "session over"); }, bound), 0)
            << LogsOf({h, r});
    for (const auto& [held, items] : {std::pair{h, hostItems}, std::pair{r, remoteItems}}) {
        SCOPED_TRACE(held == h ? "the host's items" : "the remote's items");
        const std::string steps = ReadFile(held / "steps");
        EXPECT_EQ(steps.find("held up by"), std::string::npos) << steps;
        // Each item was opened and let go once its own turn came.
        for (const std::string& item : items)
            EXPECT_TRUE(StoodUntilItsOwnTurn(steps, item)) << item << ":\n" << steps;
    }
    EXPECT_TRUE(Says(h / "steps", "stalemate tossed")) << ReadFile(h / "steps");
    // Both tables were the same at every turn both logged.
    const std::vector<std::string> a = Digests(h), b = Digests(r);
    ASSERT_GE(std::min(a.size(), b.size()), most);
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        ASSERT_EQ(a[i], b[i]) << "turn " << i + 1 << "\n" << LogsOf({h, r});
}

}  // namespace

// The boxes and windows a player can leave open during another player's turn that the menus and
// keys do not offer, on the host and on a remote: the chat's title pop-up and its Start Logging
// with its box, and a box a third program's connection raises on the host (everything the menus
// and keys offer, found from the program's menu rows and key tables, is opened on both copies in
// the long session below). The other player holds its turn until what was opened stands, then
// plays it: both copies begin the next turn, the same table, while it is still open.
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
        {"the remote's chat pop-up", false, "logging", "Chat"},
        {"the host's refused connection", true, "", "tried to join this game"},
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

// Both players keep opening and closing everything the menus and keys offer during the other
// player's turns, over many turns, through a stalemate tossed with the key that closes boxes and
// a new deal: each copy replays and answers every play, and its flow comes to rest every time
// the program does (the copies' own check, which fails the test otherwise).
TEST(AppMachine, ALongSessionOfBoxesLeftOpenKeepsEveryCopyInTheGame) {
    EveryItemLeftOpenOnBothCopies("long_session");
}
