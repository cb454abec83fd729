/*
 * Builds and steers the saved-game dialog's state. SaveListFor or RestoreListFor fill a
 * SaveDialogState; SlotPressed and SlotClicked change the chosen box and its look as the player
 * acts; Confirm turns the chosen box into a SaveChoice. Stored NET titles carry a mark that the
 * lists strip for showing and Confirm puts back in front, and TitleRoom keeps space for it.
 * RestoreRecordFor maps the AutoSave box to record 11 or 12.
 */
#include "records/save_slots.h"

#include <algorithm>

#include "platform/text_codec.h"
#include "platform/vb_strings.h"

namespace {

constexpr const char* kNetMark = "^^";

// True in both save modes; only Restore gives false.
bool SaveModeOf(const SaveDialogState& st) {
    return st.mode != SaveMode::Restore;
}

// The mark is two characters, so substr(2) drops exactly it.
std::string WithoutNetMark(const std::string& title) {
    return IsNetSaveTitle(title) ? title.substr(2) : title;
}

// A NET Save in an Internet game marks its title.
bool NetMarked(SaveMode mode, const SaveContext& ctx) {
    return ctx.netConnected != 0 && mode == SaveMode::NetSave;
}

bool IsDamaged(const std::vector<int>& damaged, int slot) {
    return std::find(damaged.begin(), damaged.end(), slot) != damaged.end();
}

}  // namespace

bool IsNetSaveTitle(const std::string& title) {
    // rfind from position 0 only tests for the mark as a prefix, so a title holding the mark
    // elsewhere does not count.
    return title.rfind(kNetMark, 0) == 0;
}

SaveDialogState SaveListFor(bool internetGame, const std::array<std::string, 11>& titles,
                            const std::vector<int>& damaged) {
    SaveDialogState st;
    st.mode = internetGame ? SaveMode::NetSave : SaveMode::Save;
    for (int k = 1; k <= save_records::kSlots; ++k) {
        // titles is read from index 1, so index 0 is never used. A blank stored title falls back
        // to a name built from the slot number.
        const std::string t = Trim(titles[k]);
        st.titles[k] = IsDamaged(damaged, k) ? kDamagedSlotText
                       : t.empty()           ? "game " + Str(k)
                                             : WithoutNetMark(t);
        // A damaged slot stays enabled here, so a save may overwrite it, but it shows the damaged
        // text instead of its stored title.
        st.boxes[k] = {st.titles[k], true, SlotLook::Rest, IsDamaged(damaged, k)};
    }
    // The AutoSave box is disabled in the save list, so it cannot be saved into.
    st.boxes[save_records::kAutoSlot] = {"autosaved game", false, SlotLook::Rest};
    return st;
}

SaveDialogState RestoreListFor(const std::array<GameStateRecord, 12>& records, long recordCount,
                               const std::vector<int>& damaged, bool internetGame,
                               bool moveHistoryOn) {
    SaveDialogState st;
    st.mode = SaveMode::Restore;
    // The loop includes box 11, so the AutoSave box is enabled only when record 11 holds a game.
    // The damaged text is set before the skip, so a damaged slot shows it while disabled.
    for (int k = 1; k <= save_records::kAutoSlot; ++k) {
        SlotBox& box = st.boxes[k];
        box.enabled = false;
        box.damaged = IsDamaged(damaged, k);
        if (box.damaged) box.text = kDamagedSlotText;
        // Slots past the store's end stay disabled: with 4 records, boxes 5-11 are never enabled.
        if (k > recordCount || !HoldsGame(records[k]) || IsDamaged(damaged, k)) continue;
        box.enabled = true;
        box.text = WithoutNetMark(Trim(records[k].Title));
    }
    // Box 11 always reads AutoSave, which overwrites any title or damaged text the loop set.
    st.boxes[save_records::kAutoSlot].text = "AutoSave";
    st.autoSaveShown = !internetGame;
    // It is ticked only when shown, so in an Internet game both flags are false.
    st.autoSaveTicked = st.autoSaveShown && moveHistoryOn;
    return st;
}

size_t TitleRoom(SaveMode mode, const SaveContext& ctx) {
    // The mark's stored length is taken off only for a connected NET Save, so the mark and the
    // typed title together fit the field.
    return GameStateRecord::kTitleWidth - (NetMarked(mode, ctx) ? StoredLength(kNetMark) : 0);
}

std::string ProposedTitle(SaveMode mode, const SaveContext& ctx) {
    // A local Save proposes only the player count, e.g. "2P_" for 2 players.
    const std::string players = std::to_string(ctx.numPlayers) + "P_";
    if (mode == SaveMode::Save) return players;
    // The host names its opponent; a remote player names the host.
    const std::string& other = ctx.isHost ? ctx.opponentName : ctx.hostPlayerName;
    // The other player's name comes last, so cutting to TitleRoom shortens it first.
    return FitStored("NET" + players + ctx.dateText + "_" + ctx.timeText + other,
                     TitleRoom(mode, ctx));
}

void SlotPressed(SaveDialogState& st, int slot, const SaveContext& ctx) {
    if (slot < 1 || slot > save_records::kAutoSlot) return;
    // Only a local Save clears the box; a NET Save and connected games keep the proposed text.
    if (st.mode == SaveMode::Save && ctx.netConnected == 0) st.boxes[slot].text.clear();
}

std::string SlotClicked(SaveDialogState& st, int slot, const SaveContext& ctx,
                        const GameStateRecord& clickedRecord, bool& secureSave) {
    // A slot out of range or disabled does nothing and gives no message.
    if (slot < 1 || slot > save_records::kAutoSlot || !st.boxes[slot].enabled) return "";
    st.hint.clear();
    // The previously chosen box goes back to rest before the new one is marked.
    if (st.selSlot != 0) st.boxes[st.selSlot].look = SlotLook::Rest;
    if (SaveModeOf(st)) {
        // Every box gets back its list title, so a title proposed for an earlier click does not
        // linger.
        for (int k = 1; k <= save_records::kSlots; ++k) st.boxes[k].text = st.titles[k];
        st.boxes[slot].look = SlotLook::Chosen;
        st.boxes[slot].text = ProposedTitle(st.mode, ctx);
        st.selSlot = slot;
        return "";
    }
    st.boxes[slot].look = SlotLook::Highlight;
    st.selSlot = slot;
    secureSave = false;
    // Unmarked titles restore freely; the checks below apply only to NET saves.
    if (!IsNetSaveTitle(clickedRecord.Title)) return "";
    // Outside an Internet game, a NET save is refused and the selection undone, unless devMode is
    // on.
    if (ctx.netConnected == 0 && !ctx.devMode) {
        st.boxes[slot].look = SlotLook::Rest;
        st.selSlot = 0;
        return kNetRestoreRefusal;
    }
    // In dev mode while offline, secureSave stays false.
    if (ctx.netConnected >= 1) secureSave = true;
    return "";
}

std::optional<SaveChoice> Confirm(SaveDialogState& st, const SaveContext& ctx) {
    if (st.selSlot == 0) {
        st.hint = "Select a game slot!";
        return std::nullopt;
    }
    SlotBox& box = st.boxes[st.selSlot];
    box.look = SlotLook::Rest;
    // The trimmed text decides blankness, so a title of only spaces counts as blank.
    if (Trim(box.text).empty()) box.text = "saved game" + Str(st.selSlot);
    SaveChoice choice{st.selSlot, Trim(box.text)};
    // The mark goes on after trimming, so the stored title starts exactly with it and
    // IsNetSaveTitle finds it.
    if (NetMarked(st.mode, ctx)) choice.title = kNetMark + choice.title;
    return choice;
}

bool CancelAsks(const SaveDialogState& st) {
    return SaveModeOf(st) && st.selSlot != 0;
}

std::optional<int> PreviousTurnRecord(int moveCounter) {
    if (moveCounter == 0) return std::nullopt;
    // Odd counters give record 11 and even ones record 12: counter 3 gives 11, counter 4 gives 12.
    return moveCounter % 2 != 0 ? 11 : 12;
}

std::optional<int> RestoreRecordFor(int slot, int moveCounter) {
    // Only the AutoSave box consults the counter; slots 1-10 map to their own record numbers.
    if (slot == save_records::kAutoSlot) return PreviousTurnRecord(moveCounter);
    return slot;
}

std::string StoredTitle(const std::string& title) {
    return FitStored(title, GameStateRecord::kTitleWidth);
}
