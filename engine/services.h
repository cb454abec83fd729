#pragma once
// Everything outside the game's core that the engine and the computer opponent reach: the
// window's dialogs, sounds, the board, the status bar, the network, the settings store, the
// pause and the computer's turn. The Qt shell fills it with the real ones, tests with headless
// ones (tests/support).
#include <functional>

#include "engine/ports/board_port.h"
#include "engine/ports/dialog_host.h"
#include "engine/ports/net_port.h"
#include "engine/ports/records_port.h"
#include "engine/ports/status_port.h"
#include "engine/ports/turn_port.h"
#include "engine/ports/window_port.h"
#include "platform/dialogs.h"
#include "platform/media_check.h"
#include "platform/pause.h"
#include "platform/settings_store.h"
#include "platform/sounds.h"

// The moments a turn begins (a dealt game's first turn, the next player's once a discard has
// handed the turn on, the turn an Internet game given again goes on from) and the moment a game
// ends with nobody on turn.
enum class TurnMoment { Dealt, Passed, Resumed, GameOver };

struct Services {
    Dialogs* dialogs = nullptr;
    Sounds* sounds = nullptr;
    // Whether a picture or sound the player picks can be taken.
    const MediaCheck* media = nullptr;
    BoardPort* board = nullptr;
    StatusPort* status = nullptr;
    NetPort* net = nullptr;
    RecordsPort* records = nullptr;
    SettingsStore* settings = nullptr;
    Pauser* pauser = nullptr;
    TurnPort* turns = nullptr;
    WindowPort* window = nullptr;
    // The dialog windows; never null: without windows every form answers "not available".
    DialogHost* dialogHost = &NoDialogHost::Instance();

    // Told at each turn moment, before anything of the new turn is played. Whoever puts the
    // services together sets it (the program's root checks it is set before the program starts):
    // the program itself does nothing then, a driver of the running program notes every copy's
    // table at that very moment.
    std::function<void(TurnMoment)> turnMoment;

    void Pause(double seconds) const {
        if (pauser) pauser->Pause(seconds);
    }
    void Tell(TurnMoment moment) const { turnMoment(moment); }
};
