#pragma once
// The protocol's own state of this machine's Internet game: one entry per peer with how far it
// has come, and the exchange whose answers are being counted. It belongs to the network
// session; the game reads only what the actions copy into it.
#include <array>
#include <string>
#include <vector>

#include "net/chat_seq.h"
#include "net/wire_format.h"

namespace net {

// How far a connection has come. A peer gets moves, chat and the layout only once seated; its
// hello is taken once, and its name only after its hello.
enum class Phase {
    Empty,     // no connection on this socket
    Accepted,  // connected; on the host its hello has been sent
    Greeted,   // its hello has been handled
    Named,     // its name has been handled (on the host: waiting for the player's yes or no)
    Seated,    // it plays: has its seat and the layout (or plays an older program's game)
    Gone,      // it left or broke the protocol; nothing more is taken from it
};

struct PeerState {
    Phase phase = Phase::Empty;
    std::string name;
    int seat = 0;        // host: the opponent seat 1-3 it plays
    i16 awaiting = 0;    // the code of the exchange it has yet to answer (0 none)
    bool moved = false;  // it announced a card play whose close ("WT" or "OK") is to come
    i16 owedClose = 0;   // that close, when only one can be right (0: either)
    // Host, a named joiner: its seat waits until the table may be laid out again (seatDue), and
    // the host player is asked before it sits down (askSeat: others had joined before it).
    bool seatDue = false;
    bool askSeat = false;
};

// What the program is and has, fixed for the session.
struct SessionConfig {
    bool host = false;
    Version version{8, 4, 0};
    std::string playerName;
    // The files of the program folder's Sounds and Icons folders: the only sounds and pictures a
    // peer's chat may name.
    std::vector<std::string> soundFiles;
    std::vector<std::string> iconFiles;
    // The program's running number of the chat and system lines it sends, which the chat
    // window, the menus and shutdown number theirs from too: every line this machine sends
    // carries the next number, whoever sends it. It outlives the session.
    ChatSeq* chatSeq = nullptr;
};

struct SessionState {
    SessionConfig config;
    std::array<PeerState, 5> peers{};  // host: sockets 1-4; remote: 0 is the host
    int numSockets = 0;                // host: the highest socket in use
    bool versionKnown = false;         // the peer's (host: the first joiner's) hello is in
    std::string peerVersion;           // two digits, as the game compares them
    int answered = 0;                  // answers counted in the current exchange
    bool sessionUp = false;            // the first connection has been made
    bool netReceived = false;          // a line was handled (the first connection's wait)
    bool oppPeeking = false;
    // Host: the player whose discard has been announced (0 none): until the next play, the
    // player after it may already be playing on its own machine.
    int turnClosing = 0;
    // Remote: the player the host said its game waits for, until the host's next line.
    std::string hostWaitsFor;
    bool ownPlay = false;  // remote: its own card play's close ("WT" or "OK") is still to be sent
    // A player's farewell ("<name> Quit!") is the remark on the table, and stays there as the
    // table is told that player has gone; until the next game's own remark.
    bool farewellShown = false;
};

// A session needs the program's running number of chat lines (config.chatSeq).
SessionState NewSession(SessionConfig config);

}  // namespace net
