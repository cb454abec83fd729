/*
 * Runs the Save and Restore commands around the dialog. Each reads the saved-games store into a
 * slot list, marks damaged slots with DamagedSaveSlots and shows the dialog through p.showDialog.
 * It then writes or reads the chosen record through p.records. The shared Game's CancelFlag,
 * SaveSlot and restore flags carry the outcome to the rest of the program.
 */
#include "records/saved_games.h"

#include "platform/record_file.h"
#include "records/save_slot_checks.h"

namespace {

int Message(const Services& sv, const std::string& text, int style, const std::string& title) {
    // With no dialog service, every message is answered as OK.
    return sv.dialogs ? sv.dialogs->MsgBox(text, style, title) : mb::Ok;
}

long StoreRecordCount(const GameRecords& records) {
    // Counts the store's records of GameStateRecord size; this tells the Restore list which slots
    // exist.
    return RecordFile(records.SavedGamesPath(), GameStateRecord::kSize).RecordCount();
}

}  // namespace

SaveContext SaveContextOf(const SavedGamesParts& p) {
    SaveContext c;
    c.numPlayers = p.g.NumPlayers;
    c.netConnected = p.g.NetConnected;
    c.isHost = p.g.IsHost != 0;
    c.devMode = p.g.DevMode != 0;
    c.opponentName = p.g.Opp[1].Name;
    c.hostPlayerName = p.g.HostPlayerName;
    c.dateText = p.dateText;
    c.timeText = p.timeText;
    return c;
}

bool SaveGameCommand(SavedGamesParts& p) {
    Game& g = p.g;
    if (g.Pturn == 0) {
        Message(p.sv, kNoGameToSave, mb::OkOnly, "Brivo & Tessik");
        return false;
    }
    std::array<std::string, 11> titles{};
    for (int k = 1; k <= save_records::kSlots; ++k) {
        GameStateRecord rec;
        // Gathers the stored titles of slots 1-10. Index 0 stays empty, since SaveListFor reads
        // from 1.
        p.records.ReadRecordAt(SnapshotFile::SavedGames, k, rec);
        titles[k] = rec.Title;
    }
    const SaveDialogResult r = p.showDialog(
        SaveListFor(g.NetConnected != 0, titles, DamagedSaveSlots(p.records.SavedGamesPath())),
        SaveContextOf(p));
    // A cancelled Save leaves CancelFlag false, while a cancelled Restore sets it true.
    if (r.cancelled) {
        g.CancelFlag = VbFalse;
        return false;
    }
    g.CancelFlag = VbFalse;
    g.SaveSlot = static_cast<i16>(r.choice.slot);
    // The title is cut to the stored width, so the NET mark plus the typed text cannot exceed the
    // field.
    const bool saved = p.records.SaveGameToSlot(r.choice.slot, StoredTitle(r.choice.title));
    // NetSaveFlag is cleared whether or not the save succeeded.
    g.NetSaveFlag = VbFalse;
    return saved;
}

RestoreOutcome RestoreGameCommand(SavedGamesParts& p) {
    Game& g = p.g;
    g.CancelFlag = VbFalse;
    std::array<GameStateRecord, 12> recs{};
    const long count = StoreRecordCount(p.records);
    // At most 11 records are read, none past the store's end. Entries beyond count stay default,
    // and RestoreListFor leaves them disabled.
    for (int k = 1; k <= save_records::kAutoSlot && k <= count; ++k)
        p.records.ReadRecordAt(SnapshotFile::SavedGames, k, recs[k]);
    const std::vector<int> damaged = DamagedSaveSlots(p.records.SavedGamesPath());
    const SaveDialogResult r = p.showDialog(
        RestoreListFor(recs, count, damaged, g.NetConnected != 0, g.TempMovesOpen != 0),
        SaveContextOf(p));
    if (r.cancelled) {
        g.CancelFlag = VbTrue;
        return {};
    }
    int moveCounter = g.MoveCounter;
    // AutoSave chosen before any turn: in dev mode a typed counter is used and also written into
    // the game; otherwise the restore stops with a message.
    if (r.choice.slot == save_records::kAutoSlot && moveCounter == 0) {
        std::optional<int> asked;
        if (g.DevMode && p.askTurnCount) asked = p.askTurnCount();
        if (!asked) {
            Message(p.sv, kNoMoveToRestore, mb::Critical, "Previous Turn");
            return {};
        }
        moveCounter = *asked;
        g.MoveCounter = static_cast<i16>(moveCounter);
    }
    const std::optional<int> record = RestoreRecordFor(r.choice.slot, moveCounter);
    if (!record) {
        Message(p.sv, kNoMoveToRestore, mb::Critical, "Previous Turn");
        return {};
    }
    // Deal is hidden before the read; a failed read with no game on shows it again below.
    if (p.sv.window) p.sv.window->ShowDealButton(false);
    // SaveSlot gets the record number, not the box: AutoSave at counter 4 stores 12.
    g.SaveSlot = static_cast<i16>(*record);
    RestoreOutcome out;
    out.restored = p.records.RecordToGame(SnapshotFile::SavedGames);
    if (out.restored) {
        g.GameRestored = VbTrue;
        // secureSave is passed on only from a successful restore.
        out.secureSave = r.secureSave;
    } else if (g.Pturn == 0 && p.sv.window) {
        // A refused record leaves the table as it was: with no game on, Deal is back.
        p.sv.window->ShowDealButton(true);
    }
    return out;
}
