/*
 * Sets up the opponent seats around an Internet game. It loads a seat's picture from the one this
 * machine keeps for that person's name, and saves a picture back while keeping the comments
 * already stored with it. When the game is over it removes the unpacked chat sounds and puts the
 * computer personalities back in the seats, and it offers to save a game the others ended while
 * someone was on turn.
 */
#include "net/net_opponents.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/personality.h"
#include "net/net_avatars.h"
#include "platform/file_util.h"

void LoadNetAvatar(Game& g, int opp, const std::string& seatAvatar) {
    // Only opponent seats 1 to 3 take a picture; any other index does nothing.
    if (opp < 1 || opp > 3) return;
    OpponentRecord& r = g.Opp[static_cast<size_t>(opp)];
    const auto kept =
        r.Name.empty() ? std::nullopt : LoadNetAvatar(g.AppFolder, g.PlayerName, r.Name);
    // A kept record whose picture is empty still falls back to the seat's own.
    r.Avatar = kept && !kept->avatar.empty() ? kept->avatar : seatAvatar;
}

bool SaveNetAvatar(const Game& g, int opp, std::string* error) {
    if (opp < 1 || opp > 3) return false;
    const OpponentRecord& r = g.Opp[static_cast<size_t>(opp)];
    const auto kept = LoadNetAvatar(g.AppFolder, g.PlayerName, r.Name);
    // When nothing is kept for that name yet, the picture is saved with an empty comment set.
    return SaveNetAvatar(g.AppFolder, g.PlayerName, r.Name, r.Avatar, kept ? kept->comments : "",
                         error);
}

void ResetNetPlayers(Game& g, std::array<SeatRecord, 4>& seats, BoardPort* board) {
    if (g.StopFlag) return;
    const std::string sounds = JoinPath(g.AppFolder, "Sounds");
    std::error_code ec;
    // The error code makes a failed delete skip that file quietly instead of throwing.
    for (const std::string& name : ListFiles(sounds, ".pmw"))
        std::filesystem::remove(JoinPath(sounds, name), ec);
    ApplyOpponentSeats(g, seats, board);
}

void AskSaveEndedGame(Game& g, const Services& sv, const std::function<void()>& save) {
    if (g.Pturn == 0) return;
    g.Msg = "This game has ended. Would you like to save this game?";
    // Without a dialog service the answer counts as No, so the table is still reset without
    // saving.
    const int answer = sv.dialogs ? sv.dialogs->MsgBox(g.Msg, mb::YesNo, "Save Game") : mb::No;
    if (answer == mb::Yes) {
        g.NetSaveFlag = VbTrue;
        save();
    }
    Engine(g, sv).Reset_Table();
}
