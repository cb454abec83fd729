#pragma once
// A remote played by a test over a raw socket against a host copy of the program: it joins once
// the copy listens and answers as a remote program answers up to the first turn. Not part of
// the program.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app_machine/copies.h"
#include "tests/support/raw_peer.h"

namespace app_copies {

// A remote played by the test over a raw socket, once the host copy on `port` listens.
inline RawPeer JoinWhenListening(int port) {
    EXPECT_TRUE(UntilListening(port)) << "nothing listens on " << port;
    return RawPeer::Connect(port);
}

// The raw remote greeted, seated and answering as a remote program answers up to the first
// turn. True when the host goes first.
inline bool JoinAndDeal(RawPeer& peer) {
    EXPECT_TRUE(peer.Hear("IP ^", kStepSeconds));
    peer.Send("IP ^ 8. 4. 0\nNM Mallory\n");
    EXPECT_TRUE(peer.Hear("LO ", kStepSeconds)) << peer.heard();
    peer.Send("LO\n");
    for (const char* code : {"GS", "DK", "TR"}) {
        EXPECT_TRUE(peer.Hear(std::string("\n") + code, kStepSeconds)) << peer.heard();
        peer.Send(std::string(code) + "\n");
    }
    // The first player's line whole, up to its newline: it may come in two pieces.
    const size_t first = peer.heard().find("\nTR");
    EXPECT_GE(SecondsUntil(
                  [&] {
                      if (first == std::string::npos) return true;
                      peer.Hear("\x01", 0.05);
                      return peer.heard().find('\n', first + 1) != std::string::npos;
                  },
                  kStepSeconds),
              0)
        << peer.heard();
    // "TR  2": the host's own player (the remote's second) begins.
    return peer.heard().find("\nTR  2") != std::string::npos;
}

// What a remote program answers to a line of the host: the bare code of a layout, a new game
// (its player presses Deal), a deal, a first player, or the host's card play and its close; ""
// to anything else.
inline std::string RemoteAnswer(const std::string& line) {
    const std::string code = line.substr(0, 2);
    const bool payload = line.size() > 2;
    if (code == "LO" || code == "GS" || code == "DK" || code == "TR" || code == "RC" ||
        (code == "PC" && payload) || ((code == "WT" || code == "OK") && !payload))
        return code + "\n";
    return "";
}

// A seated remote played by the test: it answers the host's lines one by one as `reply` says (a
// remote program's answers unless the test says otherwise) and makes no play of its own.
struct AnsweringRemote {
    RawPeer peer;
    std::function<std::string(const std::string& line)> reply = RemoteAnswer;
    size_t answered = 0;  // what of the heard text has been answered
    // Reads what comes within `seconds` and answers each whole line.
    void Answer(double seconds = 0.05) {
        peer.Hear("\x01", seconds);
        for (size_t end; (end = peer.heard().find('\n', answered)) != std::string::npos;
             answered = end + 1)
            peer.Send(reply(peer.heard().substr(answered, end - answered)));
    }
    // The chat and system lines heard, in order.
    std::vector<std::string> ChatLines() const {
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = peer.heard().find('\n', at)) != std::string::npos;
             at = end + 1)
            if (peer.heard().compare(at, 3, "SY ") == 0)
                lines.push_back(peer.heard().substr(at, end - at));
        return lines;
    }
};

// Answers for the remotes `remotes` until `done` holds or `seconds` pass; the seconds it took, or
// -1.
template <typename Done>
double AnsweringUntil(std::vector<AnsweringRemote>& remotes, Done done, double seconds) {
    return SecondsUntil(
        [&] {
            for (AnsweringRemote& r : remotes) r.Answer(0.01);
            return done();
        },
        seconds);
}

// A remote that connects to the host copy on `port` once it listens and introduces itself as
// `name` once greeted, joining `remotes`, which answer meanwhile.
inline void JoinAsRemote(int port, const std::string& name, std::vector<AnsweringRemote>& remotes) {
    RawPeer peer = JoinWhenListening(port);
    AnsweringUntil(
        remotes, [&] { return peer.Hear("IP ^", 0.01) || !peer.connected(); }, kStepSeconds);
    EXPECT_TRUE(peer.Hear("IP ^", 0.01)) << name << ": " << peer.heard();
    peer.Send("IP ^ 8. 4. 0\nNM " + name + "\n");
    remotes.push_back({std::move(peer)});
}

// A listening socket on a free port of the loopback address, for a test that plays the host;
// -1 when none could be had.
inline int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0)
        return -1;
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// The raw host takes the connection of a copy that joins within `seconds` (a copy starts up,
// signs in and fills its connection dialog first).
inline RawPeer AcceptWithin(int listenFd, double seconds) {
    pollfd p{listenFd, POLLIN, 0};
    poll(&p, 1, static_cast<int>(seconds * 1000));
    return RawPeer::Accept(listenFd);
}

}  // namespace app_copies
