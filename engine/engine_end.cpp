/*
 * Ends a game once the human's or the current opponent's side pile is empty. Game_End checks that;
 * TallyGameEnd then counts the result and shows the margin message. After that, a local game
 * writes the profile statistics, while an Internet game updates the session score and, on a
 * remote, waits for the host's next game. DoTheUpdate loads one profile category's tallies into
 * Game, runs DoTheMath on them and stores them back, so the Game tallies are scratch holding
 * whichever category was updated last.
 */
#include <algorithm>

#include "engine/engine.h"
#include "platform/scoped_flag.h"
#include "platform/vb_strings.h"

// The margin is every side-pile card still left, since the winner's own count is 0: a human win
// against opponents left with 4 and 7 cards gives 11. Opp[1] to Opp[NumPlayers-1] are the
// opponents, and the sum is saturated to 16 bits.
i16 Engine::DoTheMargin() const {
    int m = g.HumanSideCount;
    for (int k = 1; k < g.NumPlayers; ++k) m += g.Opp[k].SideCount;
    return Saturated16(m);
}

// Works on whichever category's tallies DoTheUpdate loaded. A loss subtracts the margin, so losing
// with 5 cards left in the human's side pile takes the margin tally down by 5.
void Engine::DoTheMath() {
    g.GamesPlayedTally = Saturated16(g.GamesPlayedTally + 1);
    if (g.GamesPlayedTally > kGamesWarningCount && sv.dialogs)
        sv.dialogs->MsgBox(kGamesWarningText, mb::Information, kGamesWarningTitle);
    g.LastMargin = DoTheMargin();
    if (g.HumanSideCount != 0) {
        g.MarginTally = Saturated16(g.MarginTally - g.LastMargin);
    } else {
        g.GamesWonTally = Saturated16(g.GamesWonTally + 1);
        g.MarginTally = Saturated16(g.MarginTally + g.LastMargin);
    }
}

void Engine::DoTheUpdate(int thisScore) {
    // Only categories 0-6 exist; any other category, or a missing records port, leaves both the
    // profile and the Game tallies alone.
    if (thisScore < 0 || thisScore > 6 || !sv.records) return;
    const auto c = static_cast<size_t>(thisScore);
    PrefsRecord& prefs = sv.records->Profile().PlayerPrefs;
    g.GamesPlayedTally = prefs.GamesPlayed[c];
    g.GamesWonTally = prefs.GamesWon[c];
    g.MarginTally = prefs.MarginTotal[c];
    DoTheMath();
    prefs.GamesPlayed[c] = g.GamesPlayedTally;
    prefs.GamesWon[c] = g.GamesWonTally;
    prefs.MarginTotal[c] = g.MarginTally;
}

// m is DoTheMargin's total. The close and teasing remarks are added only in a local game, and the
// one-card line replaces the card count when the loser kept exactly one card.
void Engine::ShowResult(i16 m, bool humanWon) {
    const bool local = g.NetConnected == 0;
    if (humanWon) {
        PlayPersonalitySound(g.CompSounds[14]);
        g.EndMessage = "That was your LAST CARD! OK, so you won!!!  ";
        if (g.CurSideCount != 1) {
            if (local && m < 6) g.EndMessage += "Whew, that was close!";
            if (local && m >= 11) g.EndMessage += g.CurName + " needs" + " more memory...";
            g.EndMessage += "\n";
            g.EndMessage += g.NumPlayers > 2
                                ? "(Your opponents had" + Str(m) + " cards left.)"
                                : "(" + g.CurName + " had" + Str(g.CurSideCount) + " cards left.)";
        } else {
            g.EndMessage += "You beat " + g.CurName + " by one card!";
            if (local) g.EndMessage += " I DEMAND a rematch!";
        }
    } else {
        g.EndMessage =
            "That was the last card, " + g.CurName + " WON with a margin of " + Str(m) + " ! ";
        if (g.HumanSideCount == 1) {
            g.EndMessage += "You ONLY had 1 card left! That was CLOSE!";
        } else {
            if (local && g.HumanSideCount < 6) g.EndMessage += "That was pretty close!";
            if (local && g.HumanSideCount > 11) g.EndMessage += "Were you SLEEPING?";
            g.EndMessage += "\nYou had" + Str(g.HumanSideCount) + " cards left!";
        }
        PlayPersonalitySound(g.CompSounds[15], true);
    }
    Message(1, g.EndMessage);
}

void Engine::WriteProfileStats() {
    // Category 0 is updated first so that g.Msg shows its totals before the next two updates reuse
    // the Game tallies. The second category follows the first opponent's level and the third
    // follows the number of players.
    DoTheUpdate(0);
    g.Msg = g.PlayerName + "\nGames Won:" + Str(g.GamesWonTally) +
            "\nGames Lost:" + Str(g.GamesPlayedTally - g.GamesWonTally);
    DoTheUpdate(g.Opp[1].Level + 1);
    DoTheUpdate(g.NumPlayers + 2);
    if (!sv.records) return;
    sv.records->StatsSave(2, 0);
    sv.records->StatsSave(4, 5);
    sv.records->SaveGameEnd();
}

void Engine::EndNetSession(bool humanWon, const std::string& winner) {
    // The session margin is shown as it stands; it is not changed here.
    if (humanWon) g.NetSessionWins = Saturated16(g.NetSessionWins + 1);
    g.NetSessionGames = Saturated16(g.NetSessionGames + 1);
    if (sv.records) sv.records->Scores_Net(humanWon ? "" : winner);
    Message(2, "Your scores this NET session:\n" + std::to_string(g.NetSessionGames) +
                   " games played\n" + Str(g.NetSessionWins) + " wins, " + Str(g.NetSessionMargin) +
                   " margin");
}

void Engine::AwaitNextNetGame() {
    // Only a remote waits, and GS or LO from the host means a next game is coming. A wait that
    // failed without a stop, with the connection gone or GO received, sets NetConnected to 99.
    // Game_End reads that as no longer online, which skips the local end show, and then clears it
    // to 0.
    if (g.IsHost == 1) return;
    const bool heard = WaitFor(0, [this] { return g.NetCode == net::GS || g.NetCode == net::LO; });
    if (!heard && !g.StopFlag && (g.NetConnected == 0 || g.NetCode == net::GO)) g.NetConnected = 99;
}

// Returns true for an Internet game; the wait for the next game then runs after both flags below
// have been released on return.
bool Engine::TallyGameEnd(bool humanWon, std::string& winner) {
    // The game's end is shown and counted with the flow busy and the menus locked; a remote's
    // wait for the host's next game comes after, with both free again.
    const auto busy = HoldWhile(g.ComputerBusy, VbTrue);
    const auto locked = HoldWhile(g.MenusLocked, VbTrue);
    if (sv.window) sv.window->StopIdleTimer();
    EnableHuman(false, kFirstHandSlot, kLastHandSlot);
    if (!humanWon) {
        GoUpdateOpponents();
        winner = g.CurName;
    }
    // Row pairs 1-2 are compared for a human win, 3-4 for a loss.
    if (sv.records) sv.records->StatsCk(humanWon ? 1 : 3, humanWon ? 2 : 4);
    g.Pturn = 0;
    sv.Tell(TurnMoment::GameOver);
    Message(1, " ");
    if (g.NetConnected == 0) Message(2, " ");
    g.EndMessage = " ";
    // With Peeking set, cards are drawn face up for the result.
    g.Peeking = VbTrue;
    if (sv.board) sv.board->Peek();
    ShowResult(DoTheMargin(), humanWon);
    if (g.NetConnected == 0) {
        WriteProfileStats();
        return false;
    }
    EndNetSession(humanWon, winner);
    return true;
}

void Engine::ShowLocalEnd(bool humanWon, const std::string& winner) {
    // The menus stay locked while the winner's show runs.
    const auto locked = HoldWhile(g.MenusLocked, VbTrue);
    if (!humanWon && !g.NoWinAnimation) {
        PlayPersonalitySound(g.CompSounds[13]);
        if (sv.window) sv.window->Flash(winner);
        if (g.StopFlag) return;
    }
    Message(2, g.Msg);
    if (sv.window) sv.window->ShowDealButton(true);
    if (humanWon && !g.NoLoseAnimation && sv.window)
        sv.window->AnimateCardsFlow(g.CosmeticRng.Draw1To(2));
}

void Engine::Game_End() {
    // Both counts 0: the table was reset, there is no game to end.
    if (g.HumanSideCount == 0 && g.CurSideCount == 0) return;
    const bool humanWon = g.HumanSideCount == 0;
    if (!humanWon && g.CurSideCount != 0) return;  // nobody has emptied a side pile
    std::string winner;
    if (TallyGameEnd(humanWon, winner)) AwaitNextNetGame();
    if (g.StopFlag) return;
    EnableHuman(true, kFirstHoldSlot, kLastHoldSlot);
    if (!humanWon) EnableHuman(true, kSideSlot, kSideSlot);
    g.MoveCounter = 0;
    // An Internet game that has just dropped (NetConnected 99, or NetCode GO) skips the winner's
    // show and the deal button.
    if (g.NetConnected == 0 && g.NetCode != net::GO) ShowLocalEnd(humanWon, winner);
    if (g.StopFlag) return;
    if (g.NetConnected == 99) g.NetConnected = 0;
}
