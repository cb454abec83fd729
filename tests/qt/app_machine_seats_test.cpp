// The seats of a host copy of the whole program as joiners come, are taken, are refused or leave
// before the host's player answers, one at a time, two at once or in a crowd, and as Host Setup
// changes the table between them: after each step the host's rows of opponents, the layout line
// each seated remote was sent last and every remote copy's own rows name the same players in the
// same seats. The joiners after the first are played by the test over raw sockets.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/raw_joins.h"

using namespace app_copies;

namespace {

constexpr const char* kHost = "Frank";

// The names a table shows on its rows of opponents, Opp1 to the last, as "Ann|Cy|": each row's
// name, empty where the row names nobody.
std::string Rows(const fs::path& home, int players) {
    std::map<std::string, std::string> shown;
    std::istringstream table(ReadFile(home / "table"));
    for (std::string line; std::getline(table, line);)
        if (const size_t colon = line.find(": "); colon != std::string::npos)
            shown[line.substr(0, colon)] = line.substr(colon + 2);
    std::string rows;
    for (int opp = 1; opp < players; ++opp)
        rows += (opp > 1 ? "|" : "") + shown["Label9_" + std::to_string(opp + 3)];
    return rows;
}

std::vector<std::string> AppMachineSeatsSplit(const std::string& rows) {
    std::vector<std::string> names;
    std::istringstream in(rows);
    for (std::string name; std::getline(in, name, '|');) names.push_back(name);
    if (!rows.empty() && rows.back() == '|') names.push_back("");
    return names;
}

// The rows a remote in host seat `seat` shows when the host's rows read `hostRows`: the players
// after it in turn order, the host among them.
std::string RowsOfSeat(const std::string& hostRows, int seat) {
    const std::vector<std::string> seats = AppMachineSeatsSplit(hostRows);
    const int players = static_cast<int>(seats.size()) + 1;
    std::string rows;
    for (int opp = 1; opp < players; ++opp) {
        const int player = (seat + opp) % players + 1;  // the host is player 1
        rows += (opp > 1 ? "|" : "") +
                (player == 1 ? std::string(kHost) : seats[static_cast<size_t>(player - 2)]);
    }
    return rows;
}

// The seat and the names of the last layout line `heard`, as "2 Ann|Cy|"; "" before any.
std::string LastLayout(const std::string& heard) {
    const size_t at = heard.rfind("\nLO ");
    const size_t end = at == std::string::npos ? at : heard.find('\n', at + 1);
    if (end == std::string::npos) return "";
    // "LO  4  2|Ann|Cy||": the players, the seat, then the names between bars.
    const std::string line = heard.substr(at + 4, end - at - 4);
    const size_t bar = line.find('|');
    if (bar == std::string::npos) return "";
    int players = 0, seat = 0;
    std::istringstream(line.substr(0, bar)) >> players >> seat;
    std::string names = line.substr(bar + 1);
    if (!names.empty() && names.back() == '|') names.pop_back();
    return std::to_string(seat) + " " + names;
}

enum class AppMachineSeatsAct {
    Connect,     // the joiners connect, each greeted before the next
    Hello,       // they answer the host's hello with theirs, and say nothing more yet
    Name,        // they say their name (and their hello, unless they did)
    Leave,       // they hang up
    Crowd,       // the crowd connects at once and says hello; all but the first say their
                 // names, the last first
    Release,     // the host's player answers the box held open
    TurnedAway,  // the joiners hear the busy line and the farewell
    HostSays,    // the host's steps or table show `what`
    Seats,       // every table names the seats `what`
};

struct Step {
    AppMachineSeatsAct act;
    std::string what;  // the joiners ("Bea Cy"), the text or the seats
};

struct Case {
    const char* title;
    int players;                       // the host's table
    std::vector<const char*> remotes;  // the copies that join first, seated in this order
    std::vector<Step> steps;
    MachineSetup host;  // what the host's player does besides
};

std::vector<std::string> Joiners(const std::string& names) {
    std::vector<std::string> each;
    std::istringstream in(names);
    for (std::string name; in >> name;) each.push_back(name);
    return each;
}

// The crowd that connects at once: twenty programs, named M00 to M19 in the order they connect.
constexpr int kCrowd = 20;
std::string CrowdName(int k) {
    return std::string("M") + char('0' + k / 10) + char('0' + k % 10);
}

// The joiners played by the test, by name, with the seated copies' homes.
struct AppMachineSeatsTable {
    fs::path host;
    std::vector<fs::path> copies;  // seated in host seats 1, 2, ...
    std::map<std::string, AnsweringRemote*> raw;
    std::vector<AnsweringRemote> joined;  // every raw joiner, in the order it connected
    std::set<std::string> helloSaid;

    void Say(const std::string& name, bool withName) {
        std::string lines;
        if (helloSaid.insert(name).second) lines += "IP ^ 8. 4. 0\n";
        if (withName) lines += "NM " + name + "\n";
        raw.at(name)->peer.Send(lines);
    }

    void AnswerAll() {
        for (AnsweringRemote& r : joined) r.Answer(0.01);
    }
    // The tables that disagree with `rows`, and how; "" when all agree.
    std::string Disagreeing(const std::string& rows) {
        const int players = static_cast<int>(AppMachineSeatsSplit(rows).size()) + 1;
        std::string found;
        if (const std::string shown = Rows(host, players); shown != rows)
            found += "host rows " + shown + "\n";
        for (size_t i = 0; i < copies.size(); ++i)
            if (const std::string shown = Rows(copies[i], players);
                shown != RowsOfSeat(rows, static_cast<int>(i) + 1))
                found += copies[i].filename().string() + " rows " + shown + "\n";
        const std::vector<std::string> seats = AppMachineSeatsSplit(rows);
        for (auto& [name, r] : raw) {
            const std::string layout = LastLayout(r->peer.heard());
            const bool turnedAway = r->peer.heard().find("\nGO\n") != std::string::npos;
            const auto seat = std::find(seats.begin(), seats.end(), name);
            const std::string want = seat == seats.end() || turnedAway
                                         ? ""
                                         : std::to_string(seat - seats.begin() + 1) + " " + rows;
            // A joiner without a seat may have heard no layout, or one from before it left.
            if (layout != want && !(want.empty() && (turnedAway || !r->peer.connected())))
                found += name + " layout " + layout + "\n";
        }
        return found;
    }
};

}  // namespace

// A host copy of four players (three in the last case, made four in the game) with a remote
// copy seated first; the test's joiners then come as each case says, the host's player answering
// Yes to every request but the one named. A seat taken by a later joiner while an earlier one is
// still joining, a joiner refused or gone before the answer, a crowd: the host's rows, the
// layouts and the remote copies' rows name the same seats after each step.
TEST(NetLoopback, EverySeatGivenOrTakenBackIsNamedAlikeOnEveryTable) {
    auto host = [](const char* hold, const char* refuse, int setupAt = 0) {
        MachineSetup s;
        s.hold = hold;
        s.refuse = refuse;
        s.setupAt = setupAt;
        s.setupPlayers = 4;
        return s;
    };
    const Case cases[] = {
        {"the later of two joiners named first, the earlier silent, then named",
         4,
         {"Ann"},
         {{AppMachineSeatsAct::Connect, "Bea Cy"},
          {AppMachineSeatsAct::Hello, "Bea"},
          {AppMachineSeatsAct::Name, "Cy"},
          {AppMachineSeatsAct::Seats, "Ann|Cy|"},
          {AppMachineSeatsAct::Name, "Bea"},
          {AppMachineSeatsAct::Seats, "Ann|Bea|Cy"}},
         host("", "")},
        {"the later joiner taken, the earlier refused",
         4,
         {"Ann"},
         {{AppMachineSeatsAct::Connect, "Bea Cy"},
          {AppMachineSeatsAct::Hello, "Bea"},
          {AppMachineSeatsAct::Name, "Cy"},
          {AppMachineSeatsAct::Seats, "Ann|Cy|"},
          {AppMachineSeatsAct::Name, "Bea"},
          {AppMachineSeatsAct::TurnedAway, "Bea"},
          {AppMachineSeatsAct::Seats, "Ann|Cy|"}},
         host("", "Bea")},
        {"two named at once, both taken",
         4,
         {"Ann"},
         {{AppMachineSeatsAct::Connect, "Bea Cy"},
          {AppMachineSeatsAct::Name, "Bea Cy"},
          {AppMachineSeatsAct::Seats, "Ann|Bea|Cy"}},
         host("", "")},
        {"a crowd at once: the later greeted taken, the earlier silent then gone, the rest turned "
         "away",
         4,
         {"Ann"},
         {{AppMachineSeatsAct::Crowd, ""},
          {AppMachineSeatsAct::TurnedAway, "M02 M03 M19"},
          {AppMachineSeatsAct::Seats, "Ann|M01|"},
          {AppMachineSeatsAct::Leave, "M00"},
          {AppMachineSeatsAct::HostSays, "left before taking a seat"},
          {AppMachineSeatsAct::Seats, "Ann|M01|"}},
         host("", "")},
        {"one who leaves before the answer, another coming in his place who is refused",
         4,
         {"Ann"},
         {{AppMachineSeatsAct::Connect, "Bea"},
          {AppMachineSeatsAct::Name, "Bea"},
          {AppMachineSeatsAct::HostSays, "held Bea has requested"},
          {AppMachineSeatsAct::Leave, "Bea"},
          {AppMachineSeatsAct::HostSays, "left before taking a seat"},
          {AppMachineSeatsAct::Connect, "Dee"},
          {AppMachineSeatsAct::Name, "Dee"},
          {AppMachineSeatsAct::Release, ""},
          {AppMachineSeatsAct::TurnedAway, "Dee"},
          {AppMachineSeatsAct::Seats, "Ann||"}},
         host("Bea has requested", "Dee")},
        {"a table of three made four in the game, then a joiner",
         3,
         {"Ann", "Bea"},
         {{AppMachineSeatsAct::HostSays, "StatusMsg: Number of players is 4"},
          {AppMachineSeatsAct::Seats, "Ann|Bea|"},
          {AppMachineSeatsAct::Connect, "Cy"},
          {AppMachineSeatsAct::Name, "Cy"},
          {AppMachineSeatsAct::Seats, "Ann|Bea|Cy"}},
         host("", "", 2)},
    };
    ForEachCase(std::size(cases), [&](size_t i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        Copies copies("seats" + std::to_string(i));
        MachineSetup setup = c.host;
        setup.host = true;
        setup.players = c.players;
        setup.port = FreePort();
        setup.name = kHost;
        AppMachineSeatsTable t;
        t.host = copies.Start(setup);
        std::vector<fs::path> homes{t.host};
        ASSERT_TRUE(UntilListening(setup.port)) << LogsOf(homes);
        for (const char* name : c.remotes) {
            MachineSetup remote;
            remote.port = setup.port;
            remote.name = name;
            t.copies.push_back(copies.Start(remote));
            homes.push_back(t.copies.back());
            // The next one joins once this one is greeted, and so sits after it.
            ASSERT_TRUE(UntilGreeted(t.copies.back())) << LogsOf(homes);
        }
        // The copies have their seats before the test's joiners come.
        ASSERT_GE(SecondsUntil([&] { return Rows(t.host, c.players).rfind(c.remotes[0], 0) == 0; },
                               kStepSeconds),
                  0)
            << LogsOf(homes);
        // The joiners stay where they are: the table keeps pointers to them.
        t.joined.reserve(kCrowd + 4);
        auto until = [&](auto done) {
            return SecondsUntil([&] { return t.AnswerAll(), done(); }, 2 * kStepSeconds) >= 0;
        };
        for (const Step& step : c.steps) {
            switch (step.act) {
                case AppMachineSeatsAct::Connect:
                    for (const std::string& name : Joiners(step.what)) {
                        t.joined.push_back({RawPeer::Connect(setup.port)});
                        t.raw[name] = &t.joined.back();
                        ASSERT_TRUE(until([&] { return t.raw[name]->peer.Hear("IP ^", 0.01); }))
                            << name << LogsOf(homes);
                    }
                    break;
                case AppMachineSeatsAct::Hello:
                case AppMachineSeatsAct::Name:
                    for (const std::string& name : Joiners(step.what))
                        t.Say(name, step.act == AppMachineSeatsAct::Name);
                    break;
                case AppMachineSeatsAct::Crowd:
                    for (int k = 0; k < kCrowd; ++k) {
                        t.joined.push_back({RawPeer::Connect(setup.port)});
                        t.raw[CrowdName(k)] = &t.joined.back();
                    }
                    for (int k = kCrowd; k-- > 0;) t.Say(CrowdName(k), k != 0);
                    break;
                case AppMachineSeatsAct::Leave:
                    for (const std::string& name : Joiners(step.what)) t.raw[name]->peer.Close();
                    break;
                case AppMachineSeatsAct::Release:
                    std::ofstream(t.host / "release") << "\n";
                    break;
                case AppMachineSeatsAct::TurnedAway:
                    for (const std::string& name : Joiners(step.what))
                        ASSERT_TRUE(until([&] {
                            return t.raw[name]->peer.heard().find("\nGO\n") != std::string::npos;
                        })) << name
                            << " " << t.raw[name]->peer.heard() << LogsOf(homes);
                    break;
                case AppMachineSeatsAct::HostSays:
                    ASSERT_TRUE(until([&] {
                        return Says(t.host / "table", step.what) ||
                               Says(t.host / "steps", step.what);
                    })) << step.what
                        << LogsOf(homes);
                    break;
                case AppMachineSeatsAct::Seats:
                    // The tables are noted twice a second: each must come to name these seats.
                    EXPECT_TRUE(until([&] { return t.Disagreeing(step.what).empty(); }))
                        << "seats " << step.what << "\n"
                        << t.Disagreeing(step.what) << LogsOf(homes);
                    break;
            }
        }
    });
}
