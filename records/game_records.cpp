/*
 * Keeps and restores game positions as fixed-size GameStateRecords in two files: the saved-games
 * file, whose slots hold saves, autosaves and a pair of previous-turn slots, and a move-history
 * file holding each move of the current turn for Undo. Every write goes through WriteRecordAt,
 * which refuses a record the damage check would reject, and every restore through RestorePosition,
 * which checks the record, lays out the table, loads the state and hands over the turn. The
 * previous-turn pair alternates by MoveCounter parity, so Restart Turn reads this turn's start
 * while Previous Turn reads the other slot.
 */
#include "records/game_records.h"

#include "engine/engine.h"
#include "engine/opp_swap.h"
#include "engine/snapshot_codec.h"
#include "platform/file_util.h"
#include "platform/record_file.h"
#include "platform/vb_strings.h"
#include "records/save_slot_checks.h"
#include "shared/prefs_record.h"
#include "shared/record_io.h"

namespace {

constexpr const char* kRestoreTitle = "Restore Game";
constexpr const char* kRestartTitle = "Restart Turn";

bool Odd(int n) {
    return n % 2 != 0;
}

}  // namespace

std::string NetRecordRefusal(const GameStateRecord& rec, int netConnected,
                             const std::string& peerVersion, std::string& title) {
    // A record fits an Internet game when its player count is the connected peers plus this
    // player, the peer is at least "52", and below "74" it does not use 4 centers; two peers
    // connected need a 3-player record.
    const bool fits = rec.NumPlayers == netConnected + 1 && peerVersion >= "52" &&
                      (peerVersion > "74" || rec.NumCenters != 4);
    if (fits) return "";
    // Refusals are chosen from the newest peer down, and title is set only when refusing.
    if (peerVersion > "74") {
        title = "Saved Game for" + Str(rec.NumPlayers) + " players";
        return "You don't have enough players to play this saved game.\n"
               "Connect to all players first, then Send the Saved game.";
    }
    if (peerVersion >= "52") {
        title = "Saved Game for" + Str(rec.NumPlayers) + " players and" + Str(rec.NumCenters) +
                " centers";
        return "This game was saved with features that your opponent's older version of the "
               "game cannot play.";
    }
    title = "Your opponent's program is not compatible";
    return "Unable to send a saved game.";
}

std::string GameRecords::SavedGamesPath() const {
    return JoinPath(g.AppFolder, "Data/backup.sav");
}
std::string GameRecords::MoveFilePath() const {
    return JoinPath(g.AppFolder, "~tempmoves.sav");
}
std::string GameRecords::PrefsPath() const {
    return JoinPath(g.AppFolder, "Data/Prefs.sav");
}

std::string GameRecords::PathOf(SnapshotFile file) const {
    return file == SnapshotFile::SavedGames ? SavedGamesPath() : MoveFilePath();
}

bool GameRecords::ReadRecordAt(SnapshotFile file, int slot, GameStateRecord& out) const {
    // Slots start at 1; a slot of 0 or less fails without opening the file.
    return slot >= 1 && ReadRecord(RecordFile(PathOf(file), GameStateRecord::kSize), slot, out);
}

bool GameRecords::WriteRecordAt(SnapshotFile file, int slot, const GameStateRecord& rec,
                                std::string* error) {
    // A position is kept only as the next read will take it: one it would call damaged is a
    // fault of the game's, never written over a sound record.
    if (const std::string damage = SavedGameDamage(rec, true); !damage.empty()) {
        if (error) *error = "The position would not read back whole: " + damage + ".";
        return false;
    }
    return WriteRecord(RecordFile(PathOf(file), GameStateRecord::kSize), slot, rec, error);
}

// --- Saving -------------------------------------------------------------------------------

bool GameRecords::WriteAutoSave(int slot) {
    // A success clears the flag, so a later failure is shown again.
    std::string error;
    if (WriteRecordAt(SnapshotFile::SavedGames, slot, g.GameRecord, &error)) {
        autoSaveFailureShown_ = false;
        return true;
    }
    // Said once until a save succeeds again, not at every turn.
    if (!autoSaveFailureShown_ && sv.dialogs)
        sv.dialogs->MsgBox(
            "The game could not be saved automatically, so Previous Turn and "
            "Restart Current Game may not find this position.\n\n" +
                error,
            mb::Exclamation, "AutoSave");
    autoSaveFailureShown_ = true;
    return false;
}

bool GameRecords::AutoSaveSlots() {
    GameToRecord(g, g.GameRecord);
    // An odd or zero counter writes kPreviousEven and an even one kPreviousOdd: move 3 writes the
    // even slot, move 4 the odd one.
    g.SaveSlot =
        static_cast<i16>(Odd(g.MoveCounter) || g.MoveCounter == 0 ? save_slot::kPreviousEven
                                                                  : save_slot::kPreviousOdd);
    g.GameRecord.Title = "AutoSave";
    // && stops at the first failed write, so later slots are not tried once one fails.
    bool ok = WriteAutoSave(g.SaveSlot) && WriteAutoSave(save_slot::kLatest);
    // At move 0 all four slots get the starting position, so Previous Turn and Restart Current
    // Game find it from the first turn on.
    if (ok && g.MoveCounter == 0)
        ok = WriteAutoSave(save_slot::kPreviousOdd) && WriteAutoSave(save_slot::kGameStart);
    return ok;
}

void GameRecords::AutoSave() {
    AutoSaveSlots();
    // The move history starts afresh at each autosave.
    StartMoveHistory();
}

void GameRecords::StartMoveHistory() {
    if (!g.TempMovesOpen) return;
    // Undo steps back through records 2.. of this turn only: record 1 starts it afresh.
    g.MoveRecordNo = 0;
    // SaveMove then writes record 1 and lifts MoveRecordNo to 1.
    SaveMove();
}

void GameRecords::SaveMove() {
    if (!g.TempMovesOpen) return;
    GameToRecord(g, g.GameRecord);
    g.GameRecord.Title = StatsTitle(g);
    std::string error;
    // The record written is MoveRecordNo+1, and the counter rises only after a good write, so it
    // counts the records written this turn.
    if (!WriteRecordAt(SnapshotFile::MoveHistory, g.MoveRecordNo + 1, g.GameRecord, &error))
        return MoveHistoryFailed(error);
    ++g.MoveRecordNo;
}

void GameRecords::MoveHistoryFailed(const std::string& error) {
    // Closing the history zeroes MoveCounter and MoveRecordNo as well, and the profile's AutoSave
    // is cleared.
    TempMovesFile(false);
    profile_.PlayerPrefs.AutoSave = VbFalse;
    if (sv.dialogs)
        sv.dialogs->MsgBox(
            "The move history could not be written, so AutoSave has been turned "
            "off and Undo and Restart Turn are not available.\n\n" +
                error,
            mb::Exclamation, "AutoSave");
}

bool GameRecords::TempMovesFile(bool open, std::string* error) {
    if (!open) {
        g.TempMovesOpen = VbFalse;
        g.MoveCounter = 0;
        g.MoveRecordNo = 0;
        return true;
    }
    // Prove the file can be written now rather than losing the first move later.
    GameStateRecord first;
    // Record 1 is written back as read, or as a default record when the read fails, straight
    // through WriteRecord without WriteRecordAt's damage check.
    ReadRecordAt(SnapshotFile::MoveHistory, 1, first);
    std::string why;
    if (!WriteRecord(RecordFile(MoveFilePath(), GameStateRecord::kSize), 1, first, &why)) {
        g.TempMovesOpen = VbFalse;
        if (error)
            *error = "The move history file " + MoveFilePath() + " cannot be written: " + why;
        return false;
    }
    g.TempMovesOpen = VbTrue;
    return true;
}

bool GameRecords::SaveGameToSlot(int slot, const std::string& title) {
    // A slot below 1 fails with no message.
    if (slot < 1) return false;
    GameToRecord(g, g.GameRecord);
    g.GameRecord.Title = title;
    std::string error;
    if (WriteRecordAt(SnapshotFile::SavedGames, slot, g.GameRecord, &error)) return true;
    if (sv.dialogs)
        sv.dialogs->MsgBox("The game could not be saved.\n\n" + error, mb::Critical, "Save Game");
    return false;
}

// --- Restoring ----------------------------------------------------------------------------

bool GameRecords::Refuse(const std::string& text, int style, const std::string& title) {
    // Each refusal sets CancelFlag and clears PreviousTurn, so the caller can see the restore did
    // not happen.
    g.CancelFlag = VbTrue;
    g.PreviousTurn = VbFalse;
    if (sv.dialogs) sv.dialogs->MsgBox(text, style, title);
    return false;
}

bool GameRecords::RecordToGame(SnapshotFile file) {
    g.CancelFlag = VbFalse;
    GameStateRecord rec;
    if (!ReadRecordAt(file, g.SaveSlot, rec))
        return Refuse("The saved game could not be read from " + PathOf(file) + ".", mb::Critical,
                      kRestoreTitle);
    return RestorePosition(rec, file);
}

bool GameRecords::RestorePosition(const GameStateRecord& rec, SnapshotFile file) {
    g.CancelFlag = VbFalse;
    // A record with no players and no turn is taken as an empty slot.
    if (rec.NumPlayers == 0 && rec.Pturn == 0)
        return Refuse("There is no saved game in this slot.", mb::Information, kRestoreTitle);
    if (std::string fault = ValidateRecord(rec); !fault.empty())
        return Refuse("This saved game is damaged and cannot be restored (" + fault + ").",
                      mb::Critical, kRestoreTitle);
    if (g.NetConnected != 0) {
        std::string title;
        std::string text = NetRecordRefusal(rec, g.NetConnected, g.PeerVersion, title);
        if (!text.empty()) return Refuse(text, mb::Critical, title);
    }

    // The old table size is kept so the layout is rebuilt only when players or centers change.
    g.PrevPlayers = g.NumPlayers;
    g.PrevCenters = g.NumCenters;
    // Undo and Restart Turn keep the status bar; any other restore but Previous Turn clears it.
    const bool withinTurn = g.RestartWholeTurn || g.UndoMove;
    if (!withinTurn && !g.PreviousTurn && sv.status) sv.status->StatusBar_Clear();
    if (sv.board) {
        sv.board->SetMessage(1, "\n");
        sv.board->SetMessage(2, "");
    }
    // SoundMode 2 or the tutorial plays nothing; a restore from saved games other than Restart
    // Turn plays one sound, the rest another.
    if (g.SoundMode != 2 && !g.TutorialOn && sv.sounds) {
        const bool fromStore = file == SnapshotFile::SavedGames && !g.RestartWholeTurn;
        sv.sounds->PlaySound(JoinPath(g.AppFolder, fromStore ? "Data/~121.tmp" : "Data/~117.tmp"),
                             false);
    }

    // From here on the record is known to be sound: the table is laid out for it and filled.
    g.NumPlayers = rec.NumPlayers;
    g.NumCenters = rec.NumCenters;
    if (sv.board) {
        if (g.NumPlayers != g.PrevPlayers || g.NumCenters != g.PrevCenters)
            sv.board->SetupLayout(g.PrevPlayers, g.PrevCenters);
        sv.board->ResetTable();
    }
    g.GameRecord = rec;
    RecordToState(rec, g);
    // For Undo the statistics come back from the record's title, where SaveMove put them with
    // StatsTitle.
    if (g.UndoMove) StatsFromTitle(rec.Title, g);
    ShowRestoredTable(file);
    HandOverTurn();
    return true;
}

void GameRecords::ShowRestoredTable(SnapshotFile file) {
    // After Undo, hand slots whose rank is 0 are hidden.
    if (g.UndoMove && sv.board)
        for (int slot = kFirstHandSlot; slot <= kLastHandSlot; ++slot)
            if (g.HumanCards[kRank][slot] == 0) sv.board->HideCard(PileRow::Human, slot);
    // The restored position is where the next Previous Turn or Restart Turn starts from.
    if (!g.RestartWholeTurn && file == SnapshotFile::SavedGames) {
        // Both previous-turn slots take the restored position.
        WriteAutoSave(save_slot::kPreviousOdd);
        WriteAutoSave(save_slot::kPreviousEven);
    }
    if (g.UndoMove || g.RestartWholeTurn) ShowHumanRun();
    if (g.PreviousTurn && sv.status) {
        sv.status->SetPanelText(2, "");
        sv.status->SetPanelText(6, "");
    }
    if (g.NetResume == 1)
        g.Msg = Trim(g.GameRecord.Title.size() > 2 ? g.GameRecord.Title.substr(2) : "");
    // The side piles' depth shapes go with the restored piles: an Internet game given again
    // shows them as its table is laid, not only once play resumes.
    if (sv.window) sv.window->ShowSideStack(true);
    g.GameStarted = VbTrue;
    if (sv.board) sv.board->DrawTable();
    if (sv.window) sv.window->ShowHoldImage(g.HumanSideCount != 1);
    Engine(g, sv).ShowRulesCaption();
    if (sv.status) sv.status->ShowCounter();
    // PreviousTurn is cleared only after the status panels above used it.
    g.PreviousTurn = VbFalse;
    OppSwap(g, 1, false, sv.board);
    if (sv.status) sv.status->WildUpdate();
    // Undo and Restart Turn keep the history here; RestartTurn starts it itself after a whole-turn
    // restore.
    if (!g.RestartWholeTurn && !g.UndoMove) StartMoveHistory();
}

void GameRecords::ShowHumanRun() {
    if (sv.status) sv.status->SetPanelText(2, StatsRowText(g.StatsTable, 1, 0));
}

void GameRecords::HandOverTurn() {
    const bool humanOnTurn = g.Pturn == 1;
    if (sv.board)
        sv.board->SetMessage(1, humanOnTurn ? "\nIt's still your turn." : "\nIt's NOT your turn.");
    if (sv.window) sv.window->ShowTurnMarker(g.Pturn);
    // Offline, a computer's turn waits 1.5 seconds first.
    if (!humanOnTurn && g.NetConnected == 0) sv.Pause(1.5);
    // A resumed Internet game only sets the deal flags; no turn is started from here.
    if (g.NetResume == 1) {
        if (!humanOnTurn) g.NewDeal = 1, g.NoMissCheck = 0;
        return;
    }
    if (humanOnTurn) {
        if (sv.board) sv.board->EnableHumanPiles(true, 1, 10);
        g.NoMissCheck = 1;
        g.NewDeal = 0;
        return;
    }
    g.NewDeal = 1;
    g.NoMissCheck = 0;
    // Otherwise the computer's turn starts at once.
    if (sv.turns) sv.turns->ComputerTurn();
}

void GameRecords::RestartTurn() {
    // info also clears RestartWholeTurn and UndoMove, so a refused request leaves no flag set.
    auto info = [&](const std::string& text) {
        if (sv.dialogs) sv.dialogs->MsgBox(text, mb::Information, kRestartTitle);
        g.RestartWholeTurn = g.UndoMove = VbFalse;
    };
    if (g.NetConnected != 0) return info("Restart turn cannot be used during an Internet game");
    if (!g.TempMovesOpen)
        return info(
            "The AutoSave box from the Game Menu, Restore Game option,\n"
            "must be checked to use this option.");
    if (!g.GameStarted) return info("Huh? No turn to restart! (?)");
    g.GameRestored = VbTrue;
    if (g.RestartWholeTurn) {
        // Restart Turn reads the slot this turn's AutoSaveSlots wrote: an odd counter gives
        // kPreviousEven, the same choice made there.
        g.SaveSlot = static_cast<i16>(Odd(g.MoveCounter) ? save_slot::kPreviousEven
                                                         : save_slot::kPreviousOdd);
        const bool restored = RecordToGame(SnapshotFile::SavedGames);
        g.RestartWholeTurn = VbFalse;
        if (restored) StartMoveHistory();
    } else if (g.UndoMove && g.MoveRecordNo >= 2) {
        // Undo needs at least two records: with N written it restores record N-1, and on success
        // MoveRecordNo drops so the next SaveMove writes over record N.
        g.SaveSlot = static_cast<i16>(g.MoveRecordNo - 1);
        if (RecordToGame(SnapshotFile::MoveHistory)) --g.MoveRecordNo;
    }
    g.UndoMove = VbFalse;
}

bool GameRecords::PreviousTurnRestore() {
    // Previous Turn reads the other slot of the pair: an odd counter reads kPreviousOdd, last
    // written by an autosave at an even counter.
    g.SaveSlot =
        static_cast<i16>(Odd(g.MoveCounter) ? save_slot::kPreviousOdd : save_slot::kPreviousEven);
    g.PreviousTurn = VbTrue;
    g.GameRestored = VbTrue;
    return RecordToGame(SnapshotFile::SavedGames);
}

bool GameRecords::RestartCurrentGame() {
    // The game-start slot, filled by AutoSaveSlots at move 0.
    g.SaveSlot = save_slot::kGameStart;
    return RecordToGame(SnapshotFile::SavedGames);
}
