/*
 * Turns a MachineSetup into "key=value" argument strings and back. The text fields are handled one
 * by one by name. Every int field is reached through one table of member pointers, so MachineArgs
 * and MachineFromArgs share a single list, and a number added there travels both ways.
 */
#include "tests/app_machine/machine_setup.h"

#include <cstdlib>
#include <map>

namespace {

// The numbers of the setup by their argument names.
std::map<std::string, int MachineSetup::*> Numbers() {
    // Built anew on each call. Argument names need not match field names: "save" sets saveAt, "go"
    // sets awaitGo.
    return {{"players", &MachineSetup::players},
            {"port", &MachineSetup::port},
            {"save", &MachineSetup::saveAt},
            {"send", &MachineSetup::sendAt},
            {"sendgame", &MachineSetup::sendGame},
            {"restart", &MachineSetup::restartAt},
            {"end", &MachineSetup::endAt},
            {"games", &MachineSetup::games},
            {"close", &MachineSetup::closeAt},
            {"endwait", &MachineSetup::endOnWait},
            {"leave", &MachineSetup::leaveIfCut},
            {"side", &MachineSetup::side},
            {"seed", &MachineSetup::seed},
            {"local", &MachineSetup::localAfter},
            {"think", &MachineSetup::think},
            {"early", &MachineSetup::early},
            {"go", &MachineSetup::awaitGo},
            {"setup", &MachineSetup::setupAt},
            {"setupplayers", &MachineSetup::setupPlayers},
            {"openall", &MachineSetup::openAll},
            {"stalemate", &MachineSetup::stalemate},
            {"newgameinplay", &MachineSetup::newGameInPlay}};
}

}  // namespace

// Text arguments come first, then the numbers in the map's key order, which is alphabetical. For
// example, players 3 gives "players=3".
std::vector<std::string> MachineArgs(const MachineSetup& s) {
    std::vector<std::string> args{"host=" + std::to_string(s.host ? 1 : 0),
                                  "name=" + s.name,
                                  "folder=" + s.folder,
                                  "competition=" + s.competition,
                                  "hold=" + s.hold,
                                  "refuse=" + s.refuse,
                                  "chat=" + s.chat,
                                  "open=" + s.open,
                                  "kept=" + s.keptAvatar,
                                  "ready=" + s.readyFrom};
    // Each field is read through its member pointer, so the key and the value always come from the
    // same table entry.
    for (const auto& [key, field] : Numbers()) args.push_back(key + "=" + std::to_string(s.*field));
    return args;
}

// Parsing starts from the defaults, so any key left out keeps its default, and a key given twice
// keeps its last value. One argument without '=' or with an unknown key rejects the whole list.
std::optional<MachineSetup> MachineFromArgs(const std::vector<std::string>& args) {
    MachineSetup s;
    const auto numbers = Numbers();
    for (const std::string& arg : args) {
        // The split is at the first '=', so a value such as "name:picture" or one holding '='
        // stays whole.
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string key = arg.substr(0, eq), value = arg.substr(eq + 1);
        // Only the exact value "1" makes a host; "true" or "2" give false.
        if (key == "host")
            s.host = value == "1";
        else if (key == "name")
            s.name = value;
        else if (key == "folder")
            s.folder = value;
        else if (key == "competition")
            s.competition = value;
        else if (key == "hold")
            s.hold = value;
        else if (key == "refuse")
            s.refuse = value;
        else if (key == "chat")
            s.chat = value;
        else if (key == "open")
            s.open = value;
        else if (key == "kept")
            s.keptAvatar = value;
        else if (key == "ready")
            s.readyFrom = value;
        else if (auto it = numbers.find(key); it != numbers.end())
            s.*(it->second) = std::atoi(value.c_str());
        else
            return std::nullopt;
    }
    // Numbers went through atoi, so a value that is not a number, such as "port=abc", sets 0
    // without an error.
    return s;
}
