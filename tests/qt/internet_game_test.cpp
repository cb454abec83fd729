// The Internet game on the window's side: the farewell reaches every peer, and the clean-up
// brings back what the game had before it went online.
#include "net/qt/internet_game.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "net/qt/net_sockets.h"
#include "qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// One remote program with its own game, sockets and link; the link is begun in the constructor, so
// the sockets are tied to the link before Begin. `link` is declared after every member its
// initializer uses, so reordering the fields would hand it members not yet built.
struct Remote {
    explicit Remote(std::string name) {
        TestApp();
        g.NumPlayers = 3;
        g.NumCenters = 4;
        g.NetConnected = 99;
        sockets.SetLink(&link);
        net::SessionConfig config;
        config.playerName = std::move(name);
        config.chatSeq = &seq;
        link.Begin(config);
    }
    Game g;
    ChatSeq seq;
    NetSockets sockets;
    std::vector<std::string> chat;
    SteadyClock clock;
    net::NetLink link{g, sockets, sockets, clock,
                      net::LinkWindow{[this](const net::Action& a) {
                                          // Only ChatShown actions are kept, as lines in `chat`;
                                          // the test reads the last one to see the host's
                                          // farewell.
                                          if (auto* c = std::get_if<net::act::ChatShown>(&a))
                                              chat.push_back(c->line);
                                      },
                                      [](int, net::SocketFault, const std::string&, bool) {},
                                      [] { return false; }, "F11"}};
};

// The host side, whose InternetGame owns the sockets and link. `services` starts as the headless
// set and then points its net at that link.
struct HostRig {
    HostRig() : sv(g) {
        TestApp();
        g.NumPlayers = 3;
        g.NumCenters = 4;
        g.PlayerName = "Hostess";
        services = sv.services;
        services.net = &internet.link();
    }
    // Listens as the connection command would after the dialog, with the pause it shortens.
    quint16 Listen() {
        // The pause before shortening is kept in SavedPause: 1.5 is saved, 0.01 is used while
        // online, and NetCleanUp must put 1.5 back and leave SavedPause at 0.
        g.SavedPause = g.MovePause;
        g.MovePause = 0.01f;
        g.NetConnected = 99;
        g.IsHost = 1;
        net::SessionConfig config;
        config.host = true;
        config.playerName = g.PlayerName;
        config.chatSeq = &seq;
        internet.link().Begin(config);
        net::SocketFault fault{};
        std::string what;
        // Port 0 lets the system choose a free port; ListeningPort returns the one chosen, which
        // the remotes connect to.
        EXPECT_TRUE(internet.sockets().Listen(0, &fault, &what, QHostAddress::LocalHost));
        return internet.sockets().ListeningPort();
    }
    Game g;
    HeadlessServices sv;
    Services services = UnwatchedServices();
    Engine engine{g, services};
    ChatSeq seq;
    SteadyClock clock;
    // `internet` is declared after `engine`, `seq` and `clock`, which Parts() reads while it is
    // built.
    InternetGame internet{Parts()};
    // The window's side of the clean-up is not watched here.
    InternetGameParts Parts() {
        InternetGameParts p{engine, seq, clock};
        p.endGameKey = "F11";
        p.playerName = [this] { return g.PlayerName; };
        p.setPlayerName = p.showHelp = [](const std::string&) {};
        p.statusMsg = [](const std::string&, bool) {};
        p.showPlayerNames = p.resetNetPlayers = p.askSaveEndedGame = p.avatarSlap =
            p.numberCardsOnly = [] {};
        p.loadNetAvatar = [](int) {};
        p.moveFile = [](bool) {};
        p.flowBusy = [] { return false; };
        return p;
    }
};

TEST(InternetGame, TheFarewellReachesEveryPeerAndTheCleanUpRestoresThePause) {
    HostRig host;
    host.g.MovePause = 1.5f;
    const quint16 port = host.Listen();
    Remote ann("Ann"), bob("Bob");
    ann.sockets.Connect("127.0.0.1", port);
    ASSERT_TRUE(ann.link.WaitForOpponent());
    bob.sockets.Connect("127.0.0.1", port);
    ASSERT_TRUE(bob.link.WaitForOpponent());
    // The host counts its connected peers: one for each remote, 2 after both joined.
    ASSERT_EQ(host.g.NetConnected, 2);

    host.internet.SignOff();
    QElapsedTimer t;
    t.start();
    // Bounded for a loaded machine; the farewell comes at once on an idle one.
    while ((ann.g.NetConnected != 0 || bob.g.NetConnected != 0) && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (Remote* r : {&ann, &bob}) {
        EXPECT_EQ(r->g.NetConnected, 0);
        // Asserted first, since back() on an empty vector is undefined.
        ASSERT_FALSE(r->chat.empty());
        EXPECT_EQ(r->chat.back(), "Hostess Quit!");
    }

    // Cleared so that Contains sees only what NetCleanUp logged.
    host.sv.log.Clear();
    host.internet.NetCleanUp();
    EXPECT_TRUE(host.sv.log.Contains("StatusBar_Clear"));
    EXPECT_FLOAT_EQ(host.g.MovePause, 1.5f);
    EXPECT_EQ(host.g.SavedPause, 0.0f);
    EXPECT_EQ(host.g.NetConnected, 0);
    EXPECT_EQ(host.g.HostPlayerName, "Brivo");
    EXPECT_FALSE(host.internet.link().Running());
}

}  // namespace
