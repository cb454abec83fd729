#pragma once
// What one copy of the program run by a test is told to do as a player: host or join, its name,
// the port, and the Internet menu commands its player chooses after so many turn ends. The table
// hands it to the machine as "key=value" arguments. Not part of the program.
#include <optional>
#include <string>
#include <vector>

struct MachineSetup {
    bool host = false;
    int players = 2;  // host: the players it waits for before it deals
    int port = 0;     // the port the host listens on and the remotes join
    std::string name = "Player";
    std::string folder;  // the machine's home: its settings, its program folder, its logs
    // Host: Save This Game, then Send Saved Internet Game and Restart Current Game, each after
    // this many turn ends of its game (0 never).
    int saveAt = 0;
    int sendAt = 0;
    int restartAt = 0;
    // The game (1 the first) whose player sends the game saved in the first.
    int sendGame = 1;
    // END Internet Game after this many turn ends (0: the game is played to its end); a remote's
    // player chooses it at its own turn.
    int endAt = 0;
    // Internet games played one after the other by the same copies (the host's choice).
    int games = 1;
    // The window's close box after this many turn ends, while another player is on turn.
    int closeAt = 0;
    // END Internet Game as soon as the table says which player a long wait is held up by.
    int endOnWait = 0;
    // Leaves the program when its Internet game ends before a deal, as one cut off by the host,
    // instead of joining again (0: joins again, as one the host could not seat yet).
    int leaveIfCut = 0;
    // Once its Internet game is over the player checks that the table is a local one again:
    // F11 opens the connection dialog (which it cancels), and New Game of the Game menu deals a
    // local game; then it closes the window.
    int localAfter = 0;
    // Seconds the player looks at each of its turns before its first move.
    int think = 0;
    // Host: the side piles' size (10, 15, 20 or 26 cards) chosen in Host Setup and Rules' rules;
    // 0 keeps the rules as they are.
    int side = 0;
    // The window or message box (its object name, or words of its text) the player leaves open,
    // once it is shown, until the test puts a file "release" in the machine's folder; the
    // first one held is noted in "steps" as "held " and its name or text, and again as its
    // text changes while it stands open. Empty: none.
    std::string hold;
    // Host: the joiner whose request to join the player answers No (its name; "": every request
    // is answered Yes).
    std::string refuse;
    // Host: once the table is set up and one player seated, before every player it waits for
    // has joined, its player chooses 1 New Game or 2 Host Setup and Rules (again) of the
    // Internet menu.
    int early = 0;
    // Host: the seed its random generator is set to as its player chooses New Game, so that the
    // test knows the deal (and so who begins); 0 leaves the program's own seed. Test control.
    int seed = 0;
    // The competition whose score file the player chooses in Internet Players Setup once seated
    // ("" keeps the player's default score file).
    std::string competition;
    // Once seated (the host: once every player it waits for is), the player types this line
    // into the chat window and sends it before the first deal ("" none).
    std::string chat;
    // Once, as soon as another player's turn has begun (from the game's second turn on), the
    // player opens this: "menu M R" chooses row R of menu M of the drawn menus, "key K" presses
    // the key K ("F3") on the main window, "logging" the chat window's Start Logging from its
    // title's pop-up ("" nothing).
    std::string open;
    // From the game's second turn on, the player makes no move of its own turn until the test
    // puts a file "go" in the machine's folder; it notes in "steps" "awaiting go" as it waits.
    int awaitGo = 0;
    // Host: Host Setup and Rules of the Internet menu while another player is on turn, after
    // this many turn starts of the first game, choosing `setupPlayers` players (two players
    // again: the other number of centers); the table is laid out anew (0: never).
    int setupAt = 0;
    int setupPlayers = 2;
    // A picture this machine keeps for an Internet opponent before it connects, as
    // "name:picture" (a file of "Avatars/"); "" none.
    std::string keptAvatar;
    // From the game's second turn on, at each turn of another player, the player opens the next
    // of everything the menus and keys offer (found from the program's own menu rows and key
    // tables as the game stands at the first), leaves what it opens standing until its own turn
    // has begun, and then closes it as a person would (No, Cancel, Esc, the close box). After
    // the last it begins again at the first, `openAll` rounds in all (0 none). Each step is
    // noted in "steps" ("open N", "held N", "nothing N", "released N", "held up by N" when its
    // own turn has not come a minute later), a line goes to "<folder>/ready" for each turn as
    // what it opened stands (or nothing opened), and "session over" once the rounds are done
    // (and, with `stalemate`, the next game has begun).
    int openAll = 0;
    // A file another copy writes (its "ready"): from the game's second turn on, each of the
    // player's own turns waits before its first move until the file holds a line for it, or
    // says that copy's player has opened all it opens.
    std::string readyFrom;
    // In its first game the player never lays the card that would finish a center pile, so that
    // the stock runs out into a stalemate; the host's player tosses it with Esc, the key that
    // closes boxes, and deals a new game, played as usual.
    int stalemate = 0;
    // Host: in its first game, while the answer to its first play of a turn of its own is
    // awaited, its player chooses New Game of the Internet menu (0 never).
    int newGameInPlay = 0;
};

std::vector<std::string> MachineArgs(const MachineSetup& setup);
std::optional<MachineSetup> MachineFromArgs(const std::vector<std::string>& args);
