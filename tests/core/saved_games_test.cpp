// The Save and Restore commands around a scripted saved-game dialog, on a dealt game.
#include "records/saved_games.h"

#include <gtest/gtest.h>

#include "headless_table.h"

namespace {

// Drives the Save and Restore commands over a dealt headless table. The members `parts` wires the
// game, the record store and the services into the commands, with fixed date and time text, and
// the constructor swaps in a scripted dialog that stores the state it was shown and returns
// `answer`.
struct Commands : HeadlessTable {
    SaveDialogState shown;
    SaveDialogResult answer;
    SavedGamesParts parts{g, records, h.services, {}, {}, "3/9/2025", "14:05"};

    Commands() {
        g.NumPlayers = 2, g.NumCards = 104, g.NumCenters = 3;
        // Assigned in the body because the lambda captures `this`; every command call then records
        // the offered list in `shown`.
        parts.showDialog = [this](const SaveDialogState& st, const SaveContext&) {
            shown = st;
            return answer;
        };
        // A fixed seed, so every test gets the same deal from Game_New.
        g.Rng.Rnd(-1);
        g.Rng.Randomize(7);
        e.Game_New();
    }
    // Clears `cancelled` so that the next dialog confirms this slot and title.
    void Choose(int slot, const std::string& title) {
        answer.cancelled = false;
        answer.choice = {slot, title};
    }
    // The read's result is not checked; the no-game test relies on an unwritten slot reading back
    // with Pturn 0.
    GameStateRecord Stored(int slot) {
        GameStateRecord rec;
        records.ReadRecordAt(SnapshotFile::SavedGames, slot, rec);
        return rec;
    }
};

}  // namespace

// A title of 50 characters is stored as its first 30. The second, cancelled Save returns false,
// lists the stored title and leaves CancelFlag at VbFalse.
TEST(SaveCommand, WritesTheGameIntoTheChosenSlotUnderItsTitle) {
    Commands c;
    ASSERT_NE(c.g.Pturn, 0);
    c.Choose(3, "2P_Sunday " + std::string(40, 'x'));
    EXPECT_TRUE(SaveGameCommand(c.parts));
    EXPECT_EQ(c.shown.mode, SaveMode::Save);
    EXPECT_EQ(c.shown.titles[3], "game  3");
    const GameStateRecord rec = c.Stored(3);
    EXPECT_EQ(rec.Pturn, c.g.Pturn);
    EXPECT_EQ(rec.Title, ("2P_Sunday " + std::string(40, 'x')).substr(0, 30));
    // The next Save lists it.
    c.answer.cancelled = true;
    c.g.CancelFlag = VbTrue;
    EXPECT_FALSE(SaveGameCommand(c.parts));
    EXPECT_EQ(c.shown.titles[3], rec.Title);
    EXPECT_EQ(c.g.CancelFlag, VbFalse);
}

// With Pturn 0 the command shows kNoGameToSave and writes nothing.
TEST(SaveCommand, WithNoGameOnThereIsNothingToSave) {
    Commands c;
    c.g.Pturn = 0;
    c.Choose(1, "x");
    EXPECT_FALSE(SaveGameCommand(c.parts));
    EXPECT_EQ(c.h.dialogs.lastText, kNoGameToSave);
    EXPECT_EQ(c.Stored(1).Pturn, 0);
}

// Records 4, 11 and 12 each hold a game, so the record a choice restored can be read from
// SaveSlot. In developer mode the auto-save at move 0 asks for a turn count: an answer of 2 reads
// record 12, and no answer restores nothing.
TEST(RestoreCommand, TheRecordEachChoiceReads) {
    struct Case {
        int slot;
        int moveCounter;
        bool dev;
        int asked;   // the developer's answer, 0 none
        int record;  // 0: nothing restored
    } cases[] = {{4, 0, false, 0, 4},   {11, 0, false, 0, 0}, {11, 2, false, 0, 12},
                 {11, 3, false, 0, 11}, {11, 0, true, 2, 12}, {11, 0, true, 0, 0}};
    for (const Case& k : cases) {
        Commands c;
        // Every candidate record holds the game under a title naming its record.
        for (int slot : {4, 11, 12})
            c.records.SaveGameToSlot(slot, "record" + std::to_string(slot));
        c.g.MoveCounter = static_cast<i16>(k.moveCounter);
        c.g.DevMode = VbBool(k.dev);
        // Captures the row by reference; the lambda is used only within this iteration.
        c.parts.askTurnCount = [&]() -> std::optional<int> {
            return k.asked ? std::optional<int>(k.asked) : std::nullopt;
        };
        c.Choose(k.slot, "");
        const RestoreOutcome out = RestoreGameCommand(c.parts);
        EXPECT_EQ(out.restored, k.record != 0) << k.slot << " " << k.moveCounter;
        if (k.record) {
            EXPECT_EQ(c.g.SaveSlot, k.record);
            EXPECT_EQ(c.g.GameRestored, VbTrue);
        } else {
            EXPECT_EQ(c.h.dialogs.lastText, kNoMoveToRestore);
            EXPECT_EQ(c.h.dialogs.lastTitle, "Previous Turn");
        }
    }
}

// A cancelled Restore returns false and leaves CancelFlag at VbTrue, the reverse of a cancelled
// Save. The list still enables only the filled slots 2 and 11.
TEST(RestoreCommand, ListsOnlySlotsWithAGameAndHonoursCancel) {
    Commands c;
    c.records.SaveGameToSlot(2, "^^NET2P_x");
    c.records.AutoSaveSlots();
    c.g.TempMovesOpen = VbTrue;
    c.answer.cancelled = true;
    EXPECT_FALSE(RestoreGameCommand(c.parts).restored);
    EXPECT_EQ(c.g.CancelFlag, VbTrue);
    EXPECT_EQ(c.shown.mode, SaveMode::Restore);
    EXPECT_FALSE(c.shown.boxes[1].enabled);
    EXPECT_TRUE(c.shown.boxes[2].enabled);
    EXPECT_EQ(c.shown.boxes[2].text, "NET2P_x");
    EXPECT_TRUE(c.shown.boxes[11].enabled);
    EXPECT_TRUE(c.shown.autoSaveTicked);
}

// A position the next read would call damaged (here a card both in the used pile and in the
// player's hand) is never written: the automatic save keeps what it held, and the player is
// told why it could not be saved.
TEST(SaveCommand, APositionThatWouldNotReadBackWholeIsNotWritten) {
    Commands c;
    ASSERT_TRUE(c.records.AutoSaveSlots());
    const GameStateRecord before = c.Stored(save_slot::kLatest);
    int slot = kFirstHandSlot;
    while (c.g.HumanCards[kId][slot] == 0) ++slot;
    ++c.g.UsedCount;
    c.g.UsedPile[kId][c.g.UsedCount] = c.g.HumanCards[kId][slot];
    c.g.UsedPile[kRank][c.g.UsedCount] = c.g.HumanCards[kRank][slot];
    EXPECT_FALSE(c.records.AutoSaveSlots());
    EXPECT_EQ(c.Stored(save_slot::kLatest).UsedCount, before.UsedCount);
    EXPECT_EQ(c.h.dialogs.lastTitle, "AutoSave");
    EXPECT_NE(
        c.h.dialogs.lastText.find("The position would not read back whole: player 1 hand: "
                                  "card " +
                                  std::to_string(c.g.HumanCards[kId][slot]) + " is in two places."),
        std::string::npos)
        << c.h.dialogs.lastText;
}
