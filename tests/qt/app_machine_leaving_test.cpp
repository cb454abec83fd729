// A player who leaves an Internet game of three or four copies of the program is named on no
// copy's table after: the host's and the remaining remotes' tables name only the players still
// seated - above their seats, on their hold frames, in the status bar - and no notice there says
// he joined while another says he left; no avatar box shows the picture each copy kept for him.
// Every way of leaving: END of his Internet menu, his window's close box, his machine cut off (also
// after his program stopped and the others were told they wait for him), and his program turned
// away for a line this game cannot use.
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/raw_joins.h"

using namespace app_copies;

namespace {

enum class AppMachineLeavingWay { End, Close, Cut, StoppedThenCut, TurnedAway };

struct Leaving {
    const char* what;
    AppMachineLeavingWay way;
    int players;
};

constexpr const char* kLeaver = "Frank";
// The picture every copy keeps for him, which no seat has of its own.
constexpr const char* kLeaverPicture = "Frank:Pellor.jpg";
constexpr const char* kLeaverShown = "avatar: Pellor.jpg";

// The lines of the copy's table that name the player who left, apart from the notice that he
// left.
std::string NamingLines(const fs::path& home) {
    std::istringstream table(ReadFile(home / "table"));
    std::string naming;
    for (std::string line; std::getline(table, line);)
        if (line.find(kLeaver) != std::string::npos &&
            line.find("quit the game.") == std::string::npos &&
            line.find("Quit!") == std::string::npos && line.find("cannot use") == std::string::npos)
            naming += line + "\n";
    return naming;
}

// The status panels that show only the colon that follows a name: the panel of a seat nobody
// holds.
std::string NamelessPanels(const fs::path& home) {
    std::istringstream table(ReadFile(home / "table"));
    std::string found;
    for (std::string line; std::getline(table, line);)
        if (line.rfind("Panel", 0) == 0 && line.substr(line.find(' ') + 1) == ":")
            found += line + "\n";
    return found;
}

}  // namespace

TEST(NetLoopback, APlayerWhoLeftIsNamedOnNoTableThatStays) {
    const Leaving cases[] = {
        {"END of his menu, three players", AppMachineLeavingWay::End, 3},
        {"END of his menu, four players", AppMachineLeavingWay::End, 4},
        {"his window's close box, three players", AppMachineLeavingWay::Close, 3},
        {"his window's close box, four players", AppMachineLeavingWay::Close, 4},
        {"his machine cut off, three players", AppMachineLeavingWay::Cut, 3},
        {"his machine cut off, four players", AppMachineLeavingWay::Cut, 4},
        {"his program stops, is named as the wait, then is cut off",
         AppMachineLeavingWay::StoppedThenCut, 3},
        {"turned away for a broken line, three players", AppMachineLeavingWay::TurnedAway, 3},
        {"turned away for a broken line, four players", AppMachineLeavingWay::TurnedAway, 4},
    };
    ForEachCase(std::size(cases), [&](size_t i) {
        const Leaving& c = cases[i];
        SCOPED_TRACE(c.what);
        Copies copies("leaving" + std::to_string(i));
        MachineSetup host = HostFor(c.players);
        host.name = "Dan";
        host.side = 10;
        host.keptAvatar = kLeaverPicture;
        // The host's player looks at its turns a while: Frank is stopped meanwhile.
        if (c.way == AppMachineLeavingWay::StoppedThenCut) host.think = 2;
        std::vector<fs::path> homes{copies.Start(host)}, stay{homes[0]};
        ASSERT_TRUE(UntilListening(host.port)) << LogsOf(homes);
        // Carol, then Frank, then (four players) Eve, in that order at the table.
        std::vector<AnsweringRemote> raw;
        std::optional<size_t> frank;
        for (const char* name : {"Carol", kLeaver, "Eve"}) {
            if (homes.size() + raw.size() == static_cast<size_t>(c.players)) break;
            const bool leaver = std::string(name) == kLeaver;
            if (leaver && c.way == AppMachineLeavingWay::TurnedAway) {
                JoinAsRemote(host.port, name, raw);
                continue;
            }
            MachineSetup remote;
            remote.port = host.port;
            remote.name = name;
            remote.keptAvatar = kLeaverPicture;
            if (leaver && c.way == AppMachineLeavingWay::End) remote.endAt = 2;
            if (leaver && c.way == AppMachineLeavingWay::Close) remote.closeAt = 2;
            homes.push_back(copies.Start(remote));
            if (leaver)
                frank = homes.size() - 1;
            else
                stay.push_back(homes.back());
            // The next one joins once this one is greeted, and so sits after it.
            ASSERT_GE(
                AnsweringUntil(
                    raw, [&] { return Says(homes.back() / "steps", "step 2 "); }, 2 * kStepSeconds),
                0)
                << LogsOf(homes);
        }
        const auto hostSays = [&](const std::string& text) {
            return Says(homes[0] / "table", text);
        };
        // Frank leaves, as the case says, once the game is under way.
        const std::string left = c.way == AppMachineLeavingWay::TurnedAway
                                     ? std::string(kLeaver) + "'s program sent something"
                                     : std::string(kLeaver) + " quit the game.";
        ASSERT_GE(AnsweringUntil(
                      raw, [&] { return TurnsLogged(homes[0]) >= 1; }, 2 * kStepSeconds),
                  0)
            << LogsOf(homes);
        if (c.way == AppMachineLeavingWay::StoppedThenCut) {
            // Stopped on his own turn before a move, he would hold nobody up yet: he is stopped
            // while the host's player looks at its turn, whose plays then wait on him.
            ASSERT_TRUE(StopWhileTheHostLooks(copies, *frank, homes[0], 1)) << LogsOf(homes);
            EXPECT_GE(
                SecondsUntil([&] { return hostSays("Waiting for Frank..."); }, 20 + kStepSeconds),
                0)
                << LogsOf(homes);
        }
        if (c.way == AppMachineLeavingWay::Cut || c.way == AppMachineLeavingWay::StoppedThenCut)
            copies.Kill(*frank);
        if (c.way == AppMachineLeavingWay::TurnedAway) raw[0].peer.Send("PC  99# 1\n");
        ASSERT_GE(AnsweringUntil(
                      raw, [&] { return hostSays(left); }, kStepSeconds),
                  0)
            << LogsOf(homes);
        // Every copy that stays names only the players still seated.
        for (const fs::path& home : stay) {
            SCOPED_TRACE(home.filename().string());
            EXPECT_GE(AnsweringUntil(
                          raw,
                          [&] {
                              return NamingLines(home).empty() && NamelessPanels(home).empty() &&
                                     !Says(home / "table", kLeaverShown);
                          },
                          kStepSeconds),
                      0)
                << NamingLines(home) << NamelessPanels(home) << LogsOf(homes);
        }
    });
}

// The host's player lays the table out anew in the middle of a game with Host Setup and Rules,
// on his own turn (another player's turn refuses it): two players with the other number of
// centers, two players made three, three made four. Once the host's table tells how to start the
// new game, its message lines say nothing of whose turn it was or of the game set aside.
TEST(NetLoopback, ATableLaidOutAnewSaysNothingOfTheGameBefore) {
    struct Case {
        int players, setupPlayers;
    };
    const Case cases[] = {{2, 2}, {2, 3}, {3, 4}};
    ForEachCase(std::size(cases), [&](size_t i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.players) + " made " + std::to_string(c.setupPlayers));
        Copies copies("anew" + std::to_string(i));
        MachineSetup host = HostFor(c.players);
        host.name = "Dan";
        host.setupAt = 2;
        host.setupPlayers = c.setupPlayers;
        std::vector<fs::path> homes{copies.Start(host)};
        ASSERT_TRUE(UntilListening(host.port)) << LogsOf(homes);
        for (const char* name : {"Carol", "Frank"}) {
            if (homes.size() == static_cast<size_t>(c.players)) break;
            MachineSetup remote;
            remote.port = host.port;
            remote.name = name;
            // Each looks at its turns a while: the host's player chooses meanwhile.
            remote.think = 3;
            homes.push_back(copies.Start(remote));
            // The next one joins once this one is greeted, and so sits after it.
            ASSERT_GE(SecondsUntil([&] { return Says(homes.back() / "steps", "step 2 "); },
                                   2 * kStepSeconds),
                      0)
                << LogsOf(homes);
        }
        const fs::path& h = homes[0];
        ASSERT_GE(SecondsUntil(
                      [&] {
                          return Says(h / "steps", "host setup at turn") &&
                                 Says(h / "table", "StatusMsg: Number of players is " +
                                                       std::to_string(c.setupPlayers));
                      },
                      4 * kStepSeconds),
                  0)
            << LogsOf(homes);
        const std::string table = ReadFile(h / "table");
        EXPECT_EQ(table.find("Label9_1:"), std::string::npos) << table;
        EXPECT_EQ(table.find("Label9_2:"), std::string::npos) << table;
    });
}
