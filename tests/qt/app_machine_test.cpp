// Copies of the whole program, each a process with its own home, joined over the loopback
// address and played through their own menus, dialogs, Deal button and card boxes: a game the
// host gives again from its Internet menu is taken up by every copy and goes on the same
// everywhere, its side piles drawn with their depth shapes as soon as it lies on each table, and
// the same copies then play a new Internet game.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/raw_joins.h"

using namespace app_copies;

namespace {

int AppMachineCount(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::vector<std::string> AppMachineLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The side piles of the game given again, as each copy's table showed them once it was laid:
// behind each top card one depth shape for every card under it.
void ExpectDepthShapes(const std::string& sidepiles) {
    const std::vector<std::string> lines = AppMachineLines(sidepiles);
    EXPECT_EQ(lines.size(), 1u) << sidepiles;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string resumed, sideWord, shapesWord;
        in >> resumed;
        int side = 0, shapes = 0, piles = 0;
        while (in >> sideWord >> side >> shapesWord >> shapes) {
            ++piles;
            EXPECT_EQ(shapes, std::max(side - 1, 0)) << line;
        }
        EXPECT_GE(piles, 2) << line;
    }
}

std::string StepsOf(const std::vector<fs::path>& homes) {
    std::string steps;
    for (const fs::path& home : homes) steps += ReadFile(home / "steps") + "--\n";
    return steps;
}

// The host and `players` - 1 remotes play a first Internet game, end it from the host's menu,
// join again and play a second one, the host choosing the menu commands of `first`; every copy
// must show the host's position at the start of every turn of both games, and none may have
// refused another's lines.
void PlayTwoGames(const std::string& name, int players,
                  const std::function<void(MachineSetup&)>& first, const std::string& hostCommand,
                  bool fromTheDeal = false) {
    Copies copies(name);
    MachineSetup host = HostFor(players);
    host.games = 2;
    first(host);
    std::vector<fs::path> homes{copies.Start(host)};
    ASSERT_TRUE(UntilListening(host.port)) << StepsOf(homes);
    MachineSetup remote;
    remote.port = host.port;
    remote.games = 2;
    for (int i = 1; i < players; ++i) homes.push_back(copies.Start(remote));
    // Each copy takes the machine's cores in turn: a loaded machine takes its time for more.
    ASSERT_TRUE(copies.WaitAll(100.0 * players)) << StepsOf(homes);
    const fs::path& h = homes[0];
    EXPECT_NE(ReadFile(h / "steps").find(hostCommand), std::string::npos) << ReadFile(h / "steps");
    const std::string digests = ReadFile(h / "digests");
    EXPECT_EQ(AppMachineCount(digests, "resumed "), 1) << digests;
    // A saved game is taken up in the very position it was saved in.
    if (host.saveAt) {
        const std::string saved = ReadFile(h / "saved");
        EXPECT_EQ(AppMachineCount(saved, "\n"), 1) << saved;
        EXPECT_NE(digests.find("resumed " + saved), std::string::npos) << saved << digests;
    }
    // Two games of at least four turns each; the one given again goes on for two turns at
    // least from its resume.
    const size_t second = digests.find("\n1 ");
    ASSERT_NE(second, std::string::npos) << digests;
    EXPECT_GE(AppMachineCount(digests.substr(0, second), "\n"), 3) << digests;
    EXPECT_GE(AppMachineCount(digests.substr(second), "\n"), 4) << digests;
    const size_t resumed = digests.find("resumed ");
    ASSERT_NE(resumed, std::string::npos) << digests;
    const size_t resumedGameEnd = resumed < second ? second : digests.size();
    EXPECT_GE(AppMachineCount(digests.substr(resumed, resumedGameEnd - resumed), "\n"), 3)
        << digests;
    if (fromTheDeal) {
        // The game given again from its deal passes the positions of its first turns again.
        const std::vector<std::string> turns = AppMachineLines(digests);
        auto position = [&](size_t i) { return turns.at(i).substr(turns.at(i).find(' ')); };
        size_t at = 0;
        while (at < turns.size() && turns[at].rfind("resumed ", 0) != 0) ++at;
        ASSERT_LT(at + 2, turns.size()) << digests;
        EXPECT_EQ(position(at + 1), position(1)) << digests;
        EXPECT_EQ(position(at + 2), position(2)) << digests;
    }
    for (size_t copy = 0; copy < homes.size(); ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        EXPECT_EQ(ReadFile(homes[copy] / "digests"), digests);
        const std::string boxes = ReadFile(homes[copy] / "boxes");
        EXPECT_EQ(boxes.find("cannot use"), std::string::npos) << boxes;
        ExpectDepthShapes(ReadFile(homes[copy] / "sidepiles"));
        // The game given again goes on with side cards laid (the seed's deal lets some be),
        // through which the copy saw its bands follow the piles whenever it was at rest.
        const std::string sideplays = ReadFile(homes[copy] / "sideplays");
        EXPECT_NE(sideplays.find("resumed seat "), std::string::npos) << sideplays;
    }
}

// A game given again from the host's Internet menu, played by so many copies.
struct GivenAgain {
    const char* what;
    int players;
    void (*first)(MachineSetup&);  // the host's menu commands
    const char* hostCommand;       // the menu row that gives the game again
    bool fromTheDeal;              // the game is given again from its deal
};

void PrintTo(const GivenAgain& t, std::ostream* os) {
    *os << t.what << " with " << t.players << " copies";
}

// The host saves its game from the Internet menu and ends it; the same copies join anew, and in
// their new game the host sends the saved game from the same menu; the remotes take it with Deal
// and the game goes on from the saved position.
void SendSaved(MachineSetup& s) {
    s.seed = 1;
    s.saveAt = 3;
    s.sendGame = 2;
    s.sendAt = 2;
    s.endAt = 4;
}

// The host restarts the running game from the Internet menu and answers its question; the
// remotes take the game's start with Deal. Played by the same players from the same deal, the
// game goes through the same positions again. Both games given again deal from the seed 1, whose
// games lay side cards after they are given again, a remote's among them.
void Restart(MachineSetup& s) {
    s.seed = 1;
    s.restartAt = 3;
    s.endAt = 4;
}

class AGameGivenAgain : public testing::TestWithParam<GivenAgain> {};

}  // namespace

TEST_P(AGameGivenAgain, GoesOnTheSameOnEveryCopy) {
    const GivenAgain& t = GetParam();
    PlayTwoGames(std::string(t.what) + std::to_string(t.players), t.players, t.first, t.hostCommand,
                 t.fromTheDeal);
}

INSTANTIATE_TEST_SUITE_P(AppMachine, AGameGivenAgain,
                         testing::Values(GivenAgain{"Sent", 3, SendSaved, "menu 3 row 5", false},
                                         GivenAgain{"Sent", 4, SendSaved, "menu 3 row 5", false},
                                         GivenAgain{"Restarted", 3, Restart, "menu 3 row 9", true},
                                         GivenAgain{"Restarted", 4, Restart, "menu 3 row 9", true}),
                         [](const testing::TestParamInfo<GivenAgain>& info) {
                             return std::string(info.param.what) +
                                    std::to_string(info.param.players) + "Copies";
                         });

namespace {

// The copies of a game whose remote was stopped and continued play on until the host's player
// ends the game: each closes its window by itself, its program ending cleanly, and none refused
// another's lines. Each copy plays its turns on the machine's cores in turn with the others, so
// the bound grows with their number.
void ExpectPlayedOnToTheEnd(Copies& copies, const std::vector<fs::path>& homes) {
    ASSERT_TRUE(copies.WaitAll(2 * kStepSeconds * static_cast<double>(homes.size())))
        << LogsOf(homes);
    for (size_t copy = 0; copy < homes.size(); ++copy) {
        EXPECT_TRUE(copies.EndedCleanly(copy)) << "copy " << copy << "\n" << LogsOf(homes);
        EXPECT_FALSE(Says(homes[copy] / "boxes", "cannot use")) << ReadFile(homes[copy] / "boxes");
    }
}

MachineSetup TwoPlayerHost() {
    MachineSetup host;
    host.host = true;
    host.players = 2;
    host.port = FreePort();
    return host;
}

}  // namespace

// A remote whose program stops answering, after the host's play or after its own discard, holds
// the host up: once it has been quiet for 20 s, not before, the host's table names it and END
// Internet Game, which the host's player then chooses and which ends the game cleanly. A remote
// answering with the wrong code instead is cut off on its answer, no wait ever named, with the
// message of a broken line.
TEST(AppMachine, AQuietRemoteIsNamedAfterItsQuietTimeAndAWrongAnswerIsCutOff) {
    for (const bool quiet : {true, false}) {
        SCOPED_TRACE(quiet ? "quiet" : "wrong code");
        Copies copies(quiet ? "quiet" : "wrongcode");
        MachineSetup host = TwoPlayerHost();
        host.endOnWait = 1;
        const fs::path h = copies.Start(host);
        RawPeer mallory = JoinWhenListening(host.port);
        const bool hostFirst = JoinAndDeal(mallory);
        if (hostFirst) {
            ASSERT_TRUE(mallory.Hear("\nPC  ", kStepSeconds)) << mallory.heard();  // host's play
        } else {
            mallory.Send("PC  2# 7\n");  // a discard, whose "OK" the host then waits for
            ASSERT_TRUE(mallory.Hear("\nPC\n", kStepSeconds)) << mallory.heard();
        }
        if (quiet) {
            // The host's wait began before its line was heard: it may be named a moment less
            // than 20 s after, never much less; a loaded machine names it later.
            const double named =
                SecondsUntil([&] { return fs::exists(h / "waits"); }, 20 + kStepSeconds);
            EXPECT_GE(named, 19.0);
            EXPECT_EQ(ReadFile(h / "waits"),
                      "Waiting for Mallory...\nEND Internet Game (F11) ends this game.\n");
            EXPECT_TRUE(mallory.HearClosed(kStepSeconds));
            EXPECT_GE(SecondsUntil(
                          [&] {
                              return Says(h / "boxes",
                                          "Do you want to end this Quorvane Online Game?");
                          },
                          kStepSeconds),
                      0);
        } else {
            mallory.Send("WT\n");
            EXPECT_TRUE(mallory.HearClosed(kStepSeconds));
            const std::string why = hostFirst ? "an answer of the wrong kind"
                                              : "\"WT\" closing a play that ends the turn";
            const std::string told =
                "[Quorvane] Mallory's program sent something this game "
                "cannot use (" +
                why + "). The Internet game with Mallory has been ended.";
            EXPECT_GE(SecondsUntil([&] { return Says(h / "boxes", told); }, kStepSeconds), 0)
                << ReadFile(h / "boxes");
            EXPECT_FALSE(fs::exists(h / "waits"));
        }
        EXPECT_TRUE(copies.WaitAll(kStepSeconds));
    }
}

// A real remote copy stopped (SIGSTOP) while the host's player looks at its turn: the host's
// first play waits on it, and once it has been quiet for 20 s, not before, the host's table names
// it. Continued (SIGCONT), it answers and both copies play on the same game until the host's
// player ends it from the Internet menu.
TEST(AppMachine, AStoppedRemoteIsNamedAndPlaysOnWhenContinued) {
    Copies copies("stopped");
    MachineSetup host = TwoPlayerHost();
    host.endAt = 8;
    host.think = 2;
    const fs::path h = copies.Start(host);
    ASSERT_TRUE(UntilListening(host.port)) << ReadFile(h / "steps");
    MachineSetup remote;
    remote.port = host.port;
    const fs::path r = copies.Start(remote);
    // From the second turn on: the game's first turn may come while the deal is still answered.
    ASSERT_TRUE(StopWhileTheHostLooks(copies, 1, h, 2)) << ReadFile(h / "positions");
    // The host's play comes after its player's look at the turn, which a loaded machine
    // stretches; only a host that never waits on the stopped copy reaches the bound.
    const double named =
        SecondsUntil([&] { return Says(h / "table", "Waiting for P1..."); }, 20 + 2 * kStepSeconds);
    kill(copies.Pid(1), SIGCONT);
    EXPECT_GE(named, 19.0) << LogsOf({h, r});
    // Once the stopped copy answers, the notice goes; on a loaded machine the answer takes its
    // time, so the bound is the game's, not a moment's.
    EXPECT_GE(
        SecondsUntil([&] { return !Says(h / "table", "Waiting for P1..."); }, 2 * kStepSeconds), 0)
        << LogsOf({h, r});
    ExpectPlayedOnToTheEnd(copies, {h, r});
    const auto hostTurns = AppMachineLines(ReadFile(h / "digests")),
               remoteTurns = AppMachineLines(ReadFile(r / "digests"));
    ASSERT_GE(hostTurns.size(), 8u) << LogsOf({h, r});
    ASSERT_GE(remoteTurns.size(), 7u) << LogsOf({h, r});
    for (size_t i = 0; i < std::min(hostTurns.size(), remoteTurns.size()); ++i)
        EXPECT_EQ(remoteTurns[i], hostTurns[i]) << i;
}

// In a game of three copies, the first remote stopped (SIGSTOP) while the host's player looks at
// its turn: the host's first play waits for it, and so, through the host, does the other remote.
// Once it has been quiet for 20 s, not before, both tables name the stopped player, and the other
// remote never names the host. Continued, the stopped copy answers and the game goes on until the
// host's player ends it.
TEST(AppMachine, AStoppedRemoteIsNamedOnEveryOtherCopy) {
    Copies copies("stopped3");
    MachineSetup host = TwoPlayerHost();
    host.players = 3;
    host.endAt = 6;
    host.think = 3;
    const fs::path h = copies.Start(host);
    ASSERT_TRUE(UntilListening(host.port)) << ReadFile(h / "steps");
    MachineSetup remote;
    remote.port = host.port;
    const fs::path bob = copies.Start(remote);
    ASSERT_TRUE(UntilGreeted(bob)) << ReadFile(bob / "steps");
    const fs::path carol = copies.Start(remote);
    ASSERT_TRUE(StopWhileTheHostLooks(copies, 1, h, 1)) << ReadFile(h / "steps");
    bool hostNamed = false, carolNamedTheHost = false;
    const double named = SecondsUntil(
        [&] {
            carolNamedTheHost = carolNamedTheHost || Says(carol / "table", "Waiting for P0...");
            hostNamed = hostNamed || Says(h / "table", "Waiting for P1...");
            return hostNamed && Says(carol / "table", "Waiting for P1...");
        },
        20 + 2 * kStepSeconds);
    kill(copies.Pid(1), SIGCONT);
    EXPECT_GE(named, 19.0) << LogsOf({h, bob, carol});
    EXPECT_TRUE(hostNamed) << ReadFile(h / "table");
    EXPECT_FALSE(carolNamedTheHost);
    EXPECT_TRUE(Says(carol / "table", "Waiting for P1...")) << ReadFile(carol / "table");
    // The host's word that the wait is over clears the notice (its lines are pinned by the
    // dispatch tests); on a loaded machine it takes its time, so the bound is the game's.
    EXPECT_GE(
        SecondsUntil([&] { return !Says(carol / "table", "Waiting for P1..."); }, 2 * kStepSeconds),
        0)
        << LogsOf({h, bob, carol});
    ExpectPlayedOnToTheEnd(copies, {h, bob, carol});
    EXPECT_GE(TurnsLogged(h), 6u) << LogsOf({h, bob, carol});
}
