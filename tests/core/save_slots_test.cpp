/*
 * Checks the logic behind the saved-game dialog without files or windows. SaveListFor and
 * RestoreListFor turn stored titles or records into a SaveDialogState of numbered slot boxes, and
 * SlotPressed, SlotClicked, Confirm and CancelAsks change that state as the user acts.
 * ProposedTitle, TitleRoom, StoredTitle and RestoreRecordFor derive titles and record numbers from
 * a SaveContext that holds the player count, the network link, the host role, names, and the date
 * and time text. A title starting with "^^" marks an internet save: the lists show it without the
 * mark, and Confirm adds the mark back for NetSave.
 */
#include "records/save_slots.h"

#include <gtest/gtest.h>

namespace {

// A record filled as a saved game would be; records left default in the arrays below stand for
// empty slots.
GameStateRecord SavedGame(const std::string& title) {
    GameStateRecord r;
    r.Pturn = 1;
    r.NumPlayers = 2;
    r.Title = title;
    return r;
}

// A context with no network link, so proposals take the local form "<n>P_".
SaveContext SaveSlotsLocal(int players = 2) {
    SaveContext c;
    c.numPlayers = players;
    return c;
}

}  // namespace

// Slots 1 to 10 are listed. Stored titles are trimmed and lose their "^^" mark, and a blank slot
// shows "game" followed by two spaces and its number.
TEST(SaveList, TitlesUntitledSlotsAndDropsTheInternetMark) {
    std::array<std::string, 11> titles{};
    titles[1] = "  Sunday game ";
    titles[2] = "^^NET2P_x";
    SaveDialogState st = SaveListFor(false, titles, {});
    EXPECT_EQ(st.mode, SaveMode::Save);
    EXPECT_EQ(st.titles[1], "Sunday game");
    EXPECT_EQ(st.titles[2], "NET2P_x");
    EXPECT_EQ(st.titles[3], "game  3");
    EXPECT_EQ(st.boxes[10].text, "game  10");
    EXPECT_FALSE(st.autoSaveShown);
    // The first argument chooses the internet form of Save.
    EXPECT_EQ(SaveListFor(true, titles, {}).mode, SaveMode::NetSave);
}

// Slots 1 to 10 and the auto-save slot 11 are enabled only when their record holds a game. Slot 6
// holds one here only to test the store-size cut below.
TEST(RestoreList, OffersOnlySlotsWithAGameAndTheAutoSaveOutsideInternetGames) {
    std::array<GameStateRecord, 12> recs{};
    recs[1] = SavedGame("First");
    recs[4] = SavedGame("^^  NET2P_a");
    recs[11] = SavedGame("AutoSave");
    recs[6] = SavedGame("past the end");
    // The store holds 11 records, which reaches slot 11, so the auto-save box is shown and ticked.
    SaveDialogState st = RestoreListFor(recs, 11, {}, false, true);
    EXPECT_TRUE(st.boxes[1].enabled);
    EXPECT_EQ(st.boxes[1].text, "First");
    EXPECT_FALSE(st.boxes[2].enabled);
    EXPECT_EQ(st.boxes[4].text, "  NET2P_a");  // the mark goes, the rest stays untrimmed
    EXPECT_TRUE(st.boxes[11].enabled);
    EXPECT_EQ(st.boxes[11].text, "AutoSave");
    EXPECT_TRUE(st.autoSaveShown);
    EXPECT_TRUE(st.autoSaveTicked);

    // Slots past the end of the store stay closed, whatever the buffer holds.
    SaveDialogState shortStore = RestoreListFor(recs, 5, {}, true, true);
    EXPECT_FALSE(shortStore.boxes[6].enabled);
    EXPECT_FALSE(shortStore.boxes[11].enabled);
    EXPECT_FALSE(shortStore.autoSaveShown);
    EXPECT_FALSE(shortStore.autoSaveTicked);
}

// An internet proposal is "NET", the player count with "P_", the date, "_", the time, and then the
// other side's name: the opponent's when hosting, the host's when joining.
TEST(SaveDialog, ProposedTitlesForLocalAndInternetSaves) {
    SaveContext host = SaveSlotsLocal(2);
    host.netConnected = 1;
    host.isHost = true;
    host.opponentName = "Ann";
    host.hostPlayerName = "Bob";
    host.dateText = "3/9/2025";
    host.timeText = "14:05";
    EXPECT_EQ(ProposedTitle(SaveMode::Save, SaveSlotsLocal(3)), "3P_");
    EXPECT_EQ(ProposedTitle(SaveMode::NetSave, host), "NET2P_3/9/2025_14:05Ann");
    host.isHost = false;
    EXPECT_EQ(ProposedTitle(SaveMode::NetSave, host), "NET2P_3/9/2025_14:05Bob");
    // The "^^" in front leaves 28 of the title's 30 characters: the proposal ends with what of
    // the name fits there, in characters, so what the box shows is what is kept.
    EXPECT_EQ(TitleRoom(SaveMode::Save, SaveSlotsLocal(2)), 30u);
    EXPECT_EQ(TitleRoom(SaveMode::NetSave, host), 28u);
    // The fixed part "NET2P_3/9/2025_14:05" takes 20 characters, which leaves 8 of the 28 for the
    // name: Z, o, ë, a space, Å, n, g and s. Counting characters rather than bytes keeps the
    // two-byte letters whole.
    host.hostPlayerName = "Zo\u00eb \u00c5ngstr\u00f6m-Lef\u00e8vre";
    EXPECT_EQ(ProposedTitle(SaveMode::NetSave, host), "NET2P_3/9/2025_14:05Zo\u00eb \u00c5ngs");
}

// Pressing a slot blanks its box, and the click that follows fills in the proposal and marks the
// box as chosen.
TEST(SaveDialog, ClickingASlotProposesATitleAndRestoresTheOthers) {
    std::array<std::string, 11> titles{};
    titles[2] = "Old";
    SaveDialogState st = SaveListFor(false, titles, {});
    bool secure = true;
    SlotPressed(st, 2, SaveSlotsLocal());
    EXPECT_EQ(st.boxes[2].text, "");
    SlotClicked(st, 2, SaveSlotsLocal(), {}, secure);
    EXPECT_EQ(st.boxes[2].text, "2P_");
    EXPECT_EQ(st.boxes[2].look, SlotLook::Chosen);
    st.boxes[2].text = "2P_typed";
    // Moving to slot 5 discards what was typed in slot 2 and restores its stored title and resting
    // look.
    SlotClicked(st, 5, SaveSlotsLocal(), {}, secure);
    EXPECT_EQ(st.boxes[2].text, "Old");
    EXPECT_EQ(st.boxes[2].look, SlotLook::Rest);
    EXPECT_EQ(st.selSlot, 5);
    EXPECT_TRUE(secure);  // only Restore touches it
}

// Confirm with no slot chosen returns nothing and sets the hint; a title of blanks becomes "saved
// game" and the slot number.
TEST(SaveDialog, ConfirmNeedsASlotAndTitlesABlankOne) {
    SaveDialogState st = SaveListFor(false, {}, {});
    EXPECT_FALSE(Confirm(st, SaveSlotsLocal()));
    EXPECT_EQ(st.hint, "Select a game slot!");
    bool secure = false;
    SlotClicked(st, 3, SaveSlotsLocal(), {}, secure);
    st.boxes[3].text = "   ";
    auto choice = Confirm(st, SaveSlotsLocal());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->slot, 3);
    EXPECT_EQ(choice->title, "saved game 3");

    SaveContext net = SaveSlotsLocal();
    net.netConnected = 1;
    SaveDialogState ns = SaveListFor(true, {}, {});
    SlotClicked(ns, 1, net, {}, secure);
    ns.boxes[1].text = " NET2P_x ";
    // An internet title is trimmed and then given the "^^" mark in front.
    EXPECT_EQ(Confirm(ns, net)->title, "^^NET2P_x");
}

// Each row starts `secure` at the opposite of its expected value, so every row proves that
// SlotClicked writes it. Offline, only developer mode may select an internet save; a refusal
// returns a message and leaves no slot selected.
TEST(SaveDialog, AnInternetSaveIsRestoredOnlyOnlineOrByTheDeveloper) {
    std::array<GameStateRecord, 12> recs{};
    recs[1] = SavedGame("^^NET2P_x");
    recs[2] = SavedGame("local");
    struct Case {
        int net;
        bool dev;
        bool refused;
        bool secure;
    } cases[] = {{0, false, true, false}, {0, true, false, false}, {1, false, false, true}};
    for (const Case& c : cases) {
        SaveDialogState st = RestoreListFor(recs, 2, {}, c.net != 0, false);
        SaveContext ctx = SaveSlotsLocal();
        ctx.netConnected = c.net;
        ctx.devMode = c.dev;
        bool secure = !c.secure;
        const std::string msg = SlotClicked(st, 1, ctx, recs[1], secure);
        EXPECT_EQ(msg.empty(), !c.refused) << c.net << c.dev;
        EXPECT_EQ(st.selSlot, c.refused ? 0 : 1);
        EXPECT_EQ(secure, c.secure);
        EXPECT_EQ(st.boxes[1].look, c.refused ? SlotLook::Rest : SlotLook::Highlight);
    }
}

// Cancel asks for confirmation only in Save mode once a slot has been chosen; a selection in
// Restore mode never makes it ask.
TEST(SaveDialog, CancelAsksOnlyAfterChoosingASlotToSaveInto) {
    SaveDialogState st = SaveListFor(false, {}, {});
    EXPECT_FALSE(CancelAsks(st));
    bool secure = false;
    SlotClicked(st, 1, SaveSlotsLocal(), {}, secure);
    EXPECT_TRUE(CancelAsks(st));
    std::array<GameStateRecord, 12> recs{};
    recs[1] = SavedGame("x");
    SaveDialogState rs = RestoreListFor(recs, 1, {}, false, false);
    SlotClicked(rs, 1, SaveSlotsLocal(), recs[1], secure);
    EXPECT_FALSE(CancelAsks(rs));
}

// Slots 1 to 10 read their own record. The auto-save slot 11 reads nothing at move 0, and in these
// rows odd move counts read record 11 while even nonzero counts read record 12.
TEST(SaveDialog, RecordEachRestoreReads) {
    struct Case {
        int slot;
        int moveCounter;
        std::optional<int> record;
    } cases[] = {{4, 0, 4},   {10, 7, 10}, {11, 0, std::nullopt}, {11, 1, 11}, {11, 2, 12},
                 {11, 5, 11}, {11, 6, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(RestoreRecordFor(c.slot, c.moveCounter), c.record)
            << c.slot << " " << c.moveCounter;
}

// The cut is made in characters: 29 x's and two é's make 31 characters, so the 30 kept end with
// one whole é, which is 31 bytes.
TEST(SaveDialog, StoredTitlesKeepThirtyCharacters) {
    EXPECT_EQ(StoredTitle("short"), "short");
    EXPECT_EQ(StoredTitle(std::string(35, 'x')), std::string(30, 'x'));
    EXPECT_EQ(StoredTitle(std::string(29, 'x') + "éé"), std::string(29, 'x') + "é");
}
