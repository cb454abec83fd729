// Friends who connect to a host copy of the whole program, played by the test over raw sockets:
// the host greets each at once, whatever window or box is open and whoever else is still being
// greeted, and seats it once the box is closed. Nobody is left waiting for an answer that would
// only come after a box or after another friend's, no later friend is turned away as busy, and
// a crowd beyond the seats is turned away at once with one box for the host's player.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/chat_lines.h"
#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/raw_joins.h"

using namespace app_copies;

namespace {

size_t AppMachineGreetingCount(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A seated remote played by the test: it answers each layout and each new game the host sends,
// as a remote program does.
struct Seated {
    RawPeer peer;
    size_t layouts = 0;
    // Reads what has come for a moment and answers it.
    void Answer() {
        peer.Hear("\x01", 0.05);
        for (const size_t n = AppMachineGreetingCount(peer.heard(), "\nLO "); layouts < n;
             ++layouts)
            peer.Send("LO\n");
    }
};

Seated Join(int port, const std::string& name) {
    Seated s{JoinWhenListening(port)};
    EXPECT_TRUE(s.peer.Hear("IP ^", kStepSeconds)) << s.peer.heard();
    s.peer.Send("IP ^ 8. 4. 0\nNM " + name + "\n");
    return s;
}

}  // namespace

// Each kind of box the host may have open as a friend connects: the Host Setup and Rules window,
// a notice of its own command (New Game while a player is missing), and a notice raised by
// another player's line (a seated player leaving) while the host waits for the players' Deal.
// The hello comes while the box is still open, the host's name too unless the box came with
// another player's line (that line's handling is finished first); the seat's layout follows the
// box's closing.
TEST(NetLoopback, AFriendWhoJoinsWhileTheHostHasABoxOpenIsGreeted) {
    struct Case {
        const char* what;
        std::string hold;      // the host's window or box, held open
        int early = 0;         // the host's player's command before all have joined (MachineSetup)
        bool quitter = false;  // a second seated player leaves, which raises the box
    };
    const Case cases[] = {
        {"Host Setup and Rules", "frmRulesNET", 2},
        {"a notice of the host's own command", "opponent(s)", 1},
        {"a notice of another player leaving", "Quinn quit the game.", 0, true},
    };
    ForEachCase(std::size(cases), [&](size_t i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Copies copies("greet" + std::to_string(i));
        MachineSetup host;
        host.host = true;
        host.players = 3;
        host.port = FreePort();
        host.hold = c.hold;
        host.early = c.early;
        const fs::path h = copies.Start(host);
        Seated ann = Join(host.port, "Ann");
        std::optional<Seated> quinn;
        if (c.quitter) {
            // Quinn comes once the host has set the table for three.
            ASSERT_GE(SecondsUntil(
                          [&] {
                              ann.Answer();
                              return Says(h / "table", "Number of players is 3");
                          },
                          kStepSeconds),
                      0)
                << LogsOf(h);
            quinn.emplace(Join(host.port, "Quinn"));
            // Both are seated and the host has asked for the new game: Quinn leaves.
            ASSERT_GE(SecondsUntil(
                          [&] {
                              ann.Answer();
                              quinn->Answer();
                              return quinn->peer.heard().find("\nGS") != std::string::npos;
                          },
                          kStepSeconds),
                      0)
                << LogsOf(h);
            quinn->peer.Send("GO\n");
        }
        ASSERT_GE(SecondsUntil([&] { return ann.Answer(), Says(h / "steps", "held "); },
                               2 * kStepSeconds),
                  0)
            << LogsOf(h);

        // The box stays open until the test lets it go: what comes before then came with it open.
        RawPeer bea = RawPeer::Connect(host.port);
        EXPECT_TRUE(bea.Hear("IP ^", kStepSeconds)) << bea.heard() << LogsOf(h);
        bea.Send("IP ^ 8. 4. 0\nNM Bea\n");
        if (!c.quitter) {
            EXPECT_TRUE(bea.Hear("\nNM ", kStepSeconds)) << bea.heard() << LogsOf(h);
        }
        EXPECT_TRUE(bea.connected());

        std::ofstream(h / "release") << "\n";
        EXPECT_TRUE(bea.Hear("\nNM ", kStepSeconds)) << bea.heard() << LogsOf(h);
        EXPECT_GE(SecondsUntil(
                      [&] {
                          ann.Answer();
                          bea.Hear("\x01", 0.05);
                          return bea.heard().find("\nLO ") != std::string::npos;
                      },
                      kStepSeconds),
                  0)
            << bea.heard() << LogsOf(h);
        EXPECT_FALSE(Says(h / "table", "left before taking a seat")) << LogsOf(h);
    });
}

// Friends who connect to a waiting host copy and say nothing yet are each greeted as they come:
// a program that connects and never speaks holds up nobody. Once every one has its hello, the
// last to connect answers and takes its seat while the silent ones are still connected.
TEST(NetLoopback, AConnectionThatNeverSpeaksHoldsUpNobody) {
    struct Case {
        const char* what;
        int players;    // the host waits for
        size_t silent;  // connections before the one that answers
    };
    const Case cases[] = {
        {"a silent program, then a friend, with two players", 2, 1},
        {"three at once, with four players", 4, 2},
    };
    ForEachCase(std::size(cases), [&](size_t i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Copies copies("silent" + std::to_string(i));
        const MachineSetup host = HostFor(c.players);
        const fs::path h = copies.Start(host);
        std::vector<RawPeer> friends;
        friends.push_back(JoinWhenListening(host.port));
        for (size_t k = 0; k < c.silent; ++k) friends.push_back(RawPeer::Connect(host.port));
        for (RawPeer& f : friends) EXPECT_TRUE(f.Hear("IP ^", kStepSeconds)) << LogsOf(h);
        RawPeer& last = friends.back();
        last.Send("IP ^ 8. 4. 0\nNM Bob\n");
        EXPECT_TRUE(last.Hear("\nLO ", kStepSeconds)) << last.heard() << LogsOf(h);
        for (const RawPeer& f : friends) EXPECT_TRUE(f.connected());
    });
}

// Twenty programs connect at the same moment to a host copy waiting for one player, while the
// host's player leaves the box of a joiner turned away open. The first says nothing; each other
// says its hello and its name without waiting to be greeted, the last first. Every one is
// answered while that box stands: the first is greeted and holds up nobody, one other is greeted
// and seated, and the other eighteen are turned away with the busy line and the farewell, those
// beyond the host's four places as well as the one greeted after the seat went. One box tells the
// host's player of all eighteen, and nobody is seated whose hello the host did not ask for.
TEST(NetLoopback, ACrowdConnectingAtOnceIsAnsweredWhileOneBoxCountsThoseTurnedAway) {
    Copies copies("crowd");
    MachineSetup host = HostFor(2);
    host.hold = "tried to join this game";
    const fs::path h = copies.Start(host);
    ASSERT_TRUE(UntilListening(host.port));
    std::vector<RawPeer> crowd;
    for (int k = 1; k <= 20; ++k) crowd.push_back(RawPeer::Connect(host.port));
    for (size_t k = crowd.size(); k-- > 1;)
        crowd[k].Send("IP ^ 8. 4. 0\nNM M" + std::to_string(k + 1) + "\n");
    auto answered = [](RawPeer& p) {
        p.Hear("\x01", 0.01);
        return p.heard().find("\nLO ") != std::string::npos ||
               p.heard().find("GO\n") != std::string::npos;
    };
    const std::string counted = "held 18 new opponents tried to join this game.";
    EXPECT_GE(SecondsUntil(
                  [&] {
                      return crowd[0].Hear("IP ^", 0.01) &&
                             std::all_of(crowd.begin() + 1, crowd.end(), answered) &&
                             Says(h / "steps", counted);
                  },
                  2 * kStepSeconds),
              0)
        << LogsOf(h);
    EXPECT_FALSE(Says(h / "boxes", "tried to join")) << "answered before it was let go";
    EXPECT_EQ(crowd[0].heard(), "IP ^ 8. 4. 0^ 1\n");
    size_t seated = 0;
    for (size_t k = 1; k < crowd.size(); ++k) {
        const std::string& t = crowd[k].heard();
        if (t.find("\nLO ") == std::string::npos) {
            EXPECT_NE(t.find(net::kBusyLine), std::string::npos) << t;
            EXPECT_NE(t.find("\nGO\n"), std::string::npos) << t;
            continue;
        }
        ++seated;
        EXPECT_EQ(t.rfind("IP ^", 0), 0u) << "seated without a hello: " << t;
    }
    EXPECT_EQ(seated, 1u);

    std::ofstream(h / "release") << "\n";
    EXPECT_GE(SecondsUntil([&] { return Says(h / "boxes", "tried to join"); }, kStepSeconds), 0)
        << LogsOf(h);
    const std::string boxes = ReadFile(h / "boxes");
    EXPECT_EQ(AppMachineGreetingCount(boxes, "[Connection Request Denied]"), 1u) << boxes;
    EXPECT_EQ(AppMachineGreetingCount(boxes, "18 new opponents tried to join this game."), 1u)
        << boxes;
    EXPECT_EQ(AppMachineGreetingCount(boxes, "quit the game"), 0u) << boxes;
}

// Joiners who come to a host copy whose one seat is taken are turned away, and the box that
// tells the host's player of them reads whole for one and for several: each sentence speaks of
// as many new opponents as came.
TEST(NetLoopback, TheBoxOfJoinersTurnedAwayReadsRightForOneAndForSeveral) {
    struct Case {
        size_t joiners;
        const char* box;
    };
    const Case cases[] = {
        {1,
         "[Connection Request Denied] A new opponent tried to join this game.\nYour game is "
         "setup for 2 players. Change the Player Setup if you want to add a player. Then ask the "
         "new opponent to connect.\n"},
        {3,
         "[Connection Request Denied] 3 new opponents tried to join this game.\nYour game is "
         "setup for 2 players. Change the Player Setup if you want to add a player. Then ask the "
         "new opponents to connect.\n"},
    };
    ForEachCase(std::size(cases), [&](size_t i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.joiners);
        Copies copies("denied" + std::to_string(i));
        MachineSetup host = HostFor(2);
        host.hold = "tried to join this game";
        const fs::path h = copies.Start(host);
        Seated ann = Join(host.port, "Ann");
        ASSERT_GE(SecondsUntil([&] { return ann.Answer(), ann.layouts > 0; }, kStepSeconds), 0)
            << LogsOf(h);
        std::vector<RawPeer> late;
        for (size_t k = 0; k < c.joiners; ++k) {
            late.push_back(RawPeer::Connect(host.port));
            late.back().Send("IP ^ 8. 4. 0\nNM Late" + std::to_string(k) + "\n");
        }
        for (RawPeer& p : late) EXPECT_TRUE(p.Hear("GO\n", kStepSeconds)) << p.heard();
        const std::string counted =
            c.joiners == 1 ? "held A new opponent" : "held " + std::to_string(c.joiners) + " new";
        EXPECT_GE(
            SecondsUntil([&] { return ann.Answer(), Says(h / "steps", counted); }, kStepSeconds), 0)
            << LogsOf(h);
        std::ofstream(h / "release") << "\n";
        EXPECT_GE(SecondsUntil([&] { return ann.Answer(), Says(h / "boxes", "tried to join"); },
                               kStepSeconds),
                  0)
            << LogsOf(h);
        const std::string boxes = ReadFile(h / "boxes");
        EXPECT_EQ(AppMachineGreetingCount(boxes, "[Connection Request Denied]"), 1u) << boxes;
        EXPECT_EQ(AppMachineGreetingCount(boxes, c.box), 1u) << boxes;
    });
}
