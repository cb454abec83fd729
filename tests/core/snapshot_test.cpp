// Saving and restoring positions: the round trip through the record for every table size, the
// autosave's record choice, undo and whole-turn restart through the move history, and the
// refusal of every damaged record with the running game left as it was.
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/opp_swap.h"
#include "engine/snapshot_codec.h"
#include "position_bytes.h"
#include "position_fixture.h"
#include "records/game_records.h"
#include "shared/record_io.h"
#include "temp_folder.h"
#include "tests/support/headless_services.h"

namespace {

// One game's table: a mid-game position for the given player count, headless services, and
// GameRecords writing into its own temporary program folder. Members are built in declaration
// order, so folder and g exist before h and records take them.
struct SnapshotTable {
    explicit SnapshotTable(int players = 2)
        : g(MidGamePosition(players)), h(g), records(g, h.services) {
        g.AppFolder = folder.path();
        h.services.records = &records;
        OppSwap(g, 1, false);  // as after a deal or a restore
    }
    // Reads record n of the file, the saved games by default, so tests can compare the fields that
    // were written. The read's result is not checked.
    GameStateRecord Slot(int n, SnapshotFile f = SnapshotFile::SavedGames) {
        GameStateRecord r;
        records.ReadRecordAt(f, n, r);
        return r;
    }
    TempProgramFolder folder;
    Game g;
    HeadlessServices h;
    GameRecords records;
};

// The human lays the wild King of slot 2 on center 1, as a play would.
void PlayKing(Game& g) {
    // Pre-increment gives the new top position of center 1, where the card's id goes. The hand
    // slot is then cleared in both rows and the play is counted in StatsTable[1][1], which the
    // undo test checks comes back.
    const i16 n = ++g.CenterCount[1];
    g.Center[kId][1][n] = g.HumanCards[kId][2];
    g.Center[kRank][1][n] = kKing;
    g.HumanCards[kId][2] = g.HumanCards[kRank][2] = 0;
    --g.HandCount;
    ++g.StatsTable[1][1];
}

// The human plays a hand card onto a hold pile's top position without ending the turn: enough
// to change the position for the move history.
void MoveHandCard(Game& g) {
    // Id and rank are swapped together, so each card keeps its own rank. No card leaves the hand,
    // so the hand count and conservation stay as they were.
    std::swap(g.HumanCards[kId][3], g.HumanCards[kId][4]);
    std::swap(g.HumanCards[kRank][3], g.HumanCards[kRank][4]);
}

}  // namespace

TEST(Snapshot, RoundTripKeepsEveryPileForTwoThreeAndFourPlayers) {
    for (int players = 2; players <= 4; ++players) {
        Game g = MidGamePosition(players, 11 + players);
        ASSERT_EQ(CheckConservation(g), "");
        GameStateRecord rec;
        // Each position goes through GameToRecord, byte encoding and decoding, and must pass
        // validation before it is restored.
        GameToRecord(g, rec);
        RecordBuffer buf(GameStateRecord::kSize);
        rec.Encode(buf);
        GameStateRecord back;
        back.Decode(buf);
        ASSERT_EQ(ValidateRecord(back), "") << players;

        // The target starts from another table size and seed (4 players unless the source has 4,
        // then 2), so anything the restore fails to overwrite shows in the comparisons.
        Game r = MidGamePosition(players == 4 ? 2 : 4, 99);  // another table size
        RecordToState(back, r);
        EXPECT_EQ(CheckConservation(r), "");
        EXPECT_EQ(PositionBytes(r), PositionBytes(g)) << players;
        EXPECT_EQ(r.NumCards, 52 * players);
        for (int k = 1; k < players; ++k) {
            EXPECT_EQ(r.Opp[k].Hold, g.Opp[k].Hold);
            // Both expected values depend on k, so a restore that put one opponent's data under
            // another would fail.
            EXPECT_EQ(r.Opp[k].HoldPileInfo[4][2], 10 * k + 4);  // pattern flags per opponent
            EXPECT_EQ(r.Opp[k].WildHand, 2 * k + 2);
            EXPECT_EQ(r.Opp[k].SideShape, g.Opp[k].SideShape);
        }
        EXPECT_EQ(r.HumanWildSide, 1);
        EXPECT_EQ(r.NoWildAce, VbTrue);
        // Deck[2] is checked against where the cards now lie. The card at used-pile position 5
        // carries mark 1, and the card at Deck position 1 carries mark 0.
        EXPECT_EQ(r.Deck[2][r.UsedPile[kId][5]], 1);  // seen marks are rebuilt
        EXPECT_EQ(r.Deck[2][r.Deck[kId][1]], 0);
        EXPECT_EQ(r.TurnOrder[players], players);
    }
}

// Fields the position does not fill must come out of GameToRecord holding the bytes they held
// before, not zeros.
TEST(Snapshot, EntriesThePositionDoesNotUseKeepWhatTheRecordHeld) {
    namespace off = game_record_offsets;
    struct Case {
        const char* what;
        int players;
        size_t offset;
    } cases[] = {
        {"first reserved area", 2, 26},
        {"second reserved area", 2, off::kReserved2},
        {"stock entry 0", 2, off::kStock},
        {"stock past the decks", 2, off::kStock + 4 * 105},
        {"human side entry 0", 4, off::kSide},
        {"Opp1 side entry 0", 4, off::kSide + 108 + 2},
        {"Opp3 side entry 0", 4, off::kSide + 3 * 108},
        {"absent Opp2 side pile", 2, off::kSide + 2 * 108 + 4},
        {"Opp1 card slot 0", 4, off::kCards + 44},
        {"absent Opp3 cards", 3, off::kCards + 3 * 44 + 4},
        {"absent center 4", 2, off::kCenter + 4 * 4 + 20},
        {"absent Opp2 hold pile", 2, off::kOppHold + 2 + 12 + 60},
        {"absent Opp3 wild counter", 3, 5310 + 20 * 6},
        {"absent Opp3 hold count", 3, off::kOppHoldCount + 4 + 6},
    };
    for (const Case& c : cases) {
        RecordBuffer buf(GameStateRecord::kSize);
        // Every byte is set to 0xA5 and decoded, so each field starts with that pattern before
        // GameToRecord writes the position over it.
        std::fill(buf.bytes().begin(), buf.bytes().end(), std::uint8_t{0xA5});
        GameStateRecord rec;
        rec.Decode(buf);
        GameToRecord(MidGamePosition(c.players), rec);
        rec.Encode(buf);
        // After re-encoding, an untouched 16-bit entry reads back as 0xA5A5, while an entry
        // GameToRecord wrote would hold a position value.
        EXPECT_EQ(buf.GetI16(c.offset), static_cast<i16>(0xA5A5)) << c.what;
    }
}

TEST(Snapshot, AutoSaveChoosesItsRecordsByTheTurnCount) {
    SnapshotTable t;
    t.g.MoveCounter = 0;
    // At turn count 0 the autosave fills all four slots, 11 to 14, with the start position.
    t.records.AutoSave();
    for (int slot : {11, 12, 13, 14}) {
        EXPECT_EQ(t.Slot(slot).Title, "AutoSave") << slot;
        EXPECT_EQ(t.Slot(slot).Pturn, 1);
    }
    struct Case {
        i16 moveCounter;
        int written;
        int untouched;
    } cases[] = {{1, 12, 11}, {2, 11, 12}, {3, 12, 11}};
    for (const Case& c : cases) {
        t.g.MoveCounter = c.moveCounter;
        t.g.HandCount = c.moveCounter;  // marks the position of this turn
        t.records.AutoSave();
        EXPECT_EQ(t.Slot(c.written).HandCount, c.moveCounter);
        EXPECT_EQ(t.Slot(14).HandCount, c.moveCounter);
        EXPECT_NE(t.Slot(c.untouched).HandCount, c.moveCounter);
        // The value 4 was written by the count-0 autosave.
        EXPECT_EQ(t.Slot(13).HandCount, 4);  // the game's start stays
    }
}

TEST(Snapshot, UndoStepsBackOnePlayAndRestartGoesBackToTheTurnsStart) {
    SnapshotTable t;
    // Opens the move history. The autosave then writes the turn's first record into it, leaving
    // MoveRecordNo at 1.
    ASSERT_TRUE(t.records.TempMovesFile(true));
    t.g.GameStarted = VbTrue;
    t.g.MoveCounter = 1;
    t.records.AutoSave();
    EXPECT_EQ(t.g.MoveRecordNo, 1);
    const auto start = PositionBytes(t.g);

    // Undo right at the start of the turn has nothing to undo.
    t.g.UndoMove = VbTrue;
    t.records.RestartTurn();
    EXPECT_EQ(PositionBytes(t.g), start);
    EXPECT_EQ(t.g.UndoMove, VbFalse);

    PlayKing(t.g);
    t.records.SaveMove();
    const auto afterFirst = PositionBytes(t.g);
    MoveHandCard(t.g);
    t.records.SaveMove();
    // Each SaveMove adds one record: 1 at the turn start, 2 after the King, 3 after the swap.
    EXPECT_EQ(t.g.MoveRecordNo, 3);

    // Checked as absent first, so finding it after the undo proves the restore redrew slot 2.
    ASSERT_FALSE(t.h.log.Contains("HideCard 7,2"));
    t.g.UndoMove = VbTrue;
    t.records.RestartTurn();
    EXPECT_EQ(PositionBytes(t.g), afterFirst);
    // Undo reads the record before the current one, record 2, and the history continues from
    // there.
    EXPECT_EQ(t.g.MoveRecordNo, 2);
    EXPECT_TRUE(t.h.log.Contains("HideCard 7,2"));  // the King's slot was empty there
    EXPECT_EQ(t.g.StatsTable[1][1], 1);             // the turn's counts come back with the position
    EXPECT_TRUE(t.h.log.Contains("Panel 2  0- 1- 0- [ 1 ]"));
    EXPECT_EQ(t.g.GameRestored, VbTrue);
    EXPECT_EQ(CheckConservation(t.g), "");

    // A whole-turn restart goes back to record 1, the turn's start, even though the history now
    // stands at record 2.
    t.g.RestartWholeTurn = VbTrue;
    t.records.RestartTurn();
    EXPECT_EQ(PositionBytes(t.g), start);
    EXPECT_EQ(t.g.MoveRecordNo, 1);
    EXPECT_EQ(t.g.RestartWholeTurn, VbFalse);
    // The history starts again: an undo now finds nothing before the start.
    t.g.UndoMove = VbTrue;
    t.records.RestartTurn();
    EXPECT_EQ(PositionBytes(t.g), start);
}

// Each case sets one reason to refuse. The position must stay as it was, and the dialog must say
// why under the Restart Turn title.
TEST(Snapshot, RestartTurnRefusesWithItsMessages) {
    SnapshotTable t;
    struct Case {
        std::function<void(Game&)> set;
        const char* text;
    } cases[] = {
        {[](Game& g) { g.NetConnected = 1; },
         "Restart turn cannot be used during an Internet game"},
        {[](Game& g) { g.TempMovesOpen = VbFalse; }, "must be checked to use this option."},
        {[](Game& g) { g.TempMovesOpen = VbTrue, g.GameStarted = VbFalse; },
         "Huh? No turn to restart! (?)"},
    };
    // Changes carry over between cases: the second leaves TempMovesOpen false and the third sets
    // it true again. Only NetConnected is reset after each case, so the later cases are not run
    // inside an Internet game.
    for (const auto& c : cases) {
        c.set(t.g);
        t.g.RestartWholeTurn = VbTrue;
        const auto before = PositionBytes(t.g);
        t.records.RestartTurn();
        EXPECT_NE(t.h.dialogs.lastText.find(c.text), std::string::npos) << c.text;
        EXPECT_EQ(t.h.dialogs.lastTitle, "Restart Turn");
        EXPECT_EQ(PositionBytes(t.g), before);
        t.g.NetConnected = 0;
    }
}

// A four-player game with seat 3 on turn is saved in one table. Its saved-games file is then
// copied into a two-player table with the move history on and restored there.
TEST(Snapshot, RestoreLaysOutTheTableForTheRecordThenHandsOverTheTurn) {
    SnapshotTable four(4);
    four.g.Pturn = 3;
    ASSERT_TRUE(four.records.SaveGameToSlot(2, "Four at the table"));

    SnapshotTable t;  // two players, move history on
    std::filesystem::copy_file(four.records.SavedGamesPath(), t.records.SavedGamesPath());
    ASSERT_TRUE(t.records.TempMovesFile(true));
    // Set past 1 so the restore's reset of the move history to 1 can be seen.
    t.g.MoveRecordNo = 5;
    bool computerPlayed = false;
    // The turns hook records the call, showing that the restore passes play on when seat 3 is on
    // turn.
    t.h.turns.run = [&] { computerPlayed = true; };
    t.g.SaveSlot = 2;
    ASSERT_TRUE(t.records.RecordToGame(SnapshotFile::SavedGames));

    EXPECT_EQ(t.g.NumPlayers, 4);
    EXPECT_EQ(t.g.Opp[3].HoldPileInfo[2][2], 32);
    EXPECT_EQ(t.g.WorkingOpp, 1);  // Opp1 is loaded into the working copy
    EXPECT_TRUE(computerPlayed);
    EXPECT_EQ(t.g.MoveRecordNo, 1);  // the restored position starts the move history
    EXPECT_EQ(t.Slot(1, SnapshotFile::MoveHistory).Pturn, 3);
    EXPECT_EQ(t.Slot(11).Title, "Four at the table");  // Previous Turn starts from here
    const auto& log = t.h.log.lines;
    // Gives the index of a line in the log. A missing line gives the log's size and so sorts after
    // every line that is present.
    auto at = [&](const std::string& s) {
        return std::find(log.begin(), log.end(), s) - log.begin();
    };
    EXPECT_LT(at("SetupLayout 2,3"), at("ResetTable"));
    EXPECT_LT(at("ResetTable"), at("DrawTable"));
    EXPECT_EQ(t.h.board.messages[1], "\nIt's NOT your turn.");
}

TEST(Snapshot, TheHoldImageIsHiddenOnlyOverTheLastSideCard) {
    for (const bool lastCard : {false, true}) {
        SnapshotTable t;
        if (lastCard) {  // the cards under the side top go to the used pile
            const i16 n = t.g.HumanSideCount;
            // Side positions 1 to n-1 go to the used pile and the top card moves down to position
            // 1, so every card is still in exactly one place.
            for (int j = 1; j < n; ++j) {
                ++t.g.UsedCount;
                for (int c = 0; c < 2; ++c) t.g.UsedPile[c][t.g.UsedCount] = t.g.HumanSide[c][j];
            }
            for (int c = 0; c < 2; ++c) t.g.HumanSide[c][1] = t.g.HumanSide[c][n];
            t.g.HumanSideCount = 1;
        }
        ASSERT_EQ(CheckConservation(t.g), "");
        ASSERT_TRUE(t.records.SaveGameToSlot(1, "Side"));
        t.g.SaveSlot = 1;
        ASSERT_TRUE(t.records.RecordToGame(SnapshotFile::SavedGames));
        EXPECT_EQ(t.h.log.Contains("HideHoldImage"), lastCard);
        EXPECT_EQ(t.h.log.Contains("ShowHoldImage"), !lastCard);
    }
}

// The hand count of the player on turn is taken from the cards: a record whose counter is at
// odds with the hand still plays on, refilling when the hand runs out.
TEST(Snapshot, TheRestoredHandCountIsTheCardsInTheHandOnTurn) {
    for (const i16 stored : {0, 2, 5}) {
        SnapshotTable t;
        ASSERT_EQ(CountHand(t.g.HumanCards), 4);
        GameStateRecord rec;
        GameToRecord(t.g, rec);
        // Each of 0, 2 and 5 passes validation, because the restore succeeds, even though it
        // disagrees with the four cards in the hand.
        rec.HandCount = stored;
        ASSERT_TRUE(t.records.RestorePosition(rec));
        EXPECT_EQ(t.g.HandCount, 4) << stored;
    }
}

// Each damaged copy of a valid two-player record is written to slot 3 of a three-player game and
// restored from there.
TEST(Snapshot, EveryDamagedRecordIsRefusedAndTheGameIsUntouched) {
    struct Damage {
        const char* name;
        std::function<void(GameStateRecord&)> spoil;
        const char* says;
    } damages[] = {
        {"empty slot", [](GameStateRecord& r) { r = GameStateRecord{}; }, "no saved game"},
        {"players", [](GameStateRecord& r) { r.NumPlayers = 5; }, "players"},
        {"centers", [](GameStateRecord& r) { r.NumCenters = 2; }, "centers"},
        {"three centers for three",
         [](GameStateRecord& r) {
             r.NumPlayers = 3;
             r.NumCenters = 3;
         },
         "four centers"},
        {"side-pile size", [](GameStateRecord& r) { r.SidePileSize = 20; }, "side-pile size"},
        {"forced cards", [](GameStateRecord& r) { r.ForcedCards = 8; }, "forced"},
        {"nobody on turn", [](GameStateRecord& r) { r.Pturn = 0; }, "on turn"},
        {"turn past the players", [](GameStateRecord& r) { r.Pturn = 3; }, "on turn"},
        {"hand count", [](GameStateRecord& r) { r.HandCount = 9; }, "hand"},
        {"shape", [](GameStateRecord& r) { r.OppSideShape[0] = 200; }, "shapes"},
        {"stock count", [](GameStateRecord& r) { r.StockCount = 300; }, "StockCount"},
        {"card past the decks", [](GameStateRecord& r) { r.Stock[kId][1] = 105; }, "not a card"},
        {"rank of another card", [](GameStateRecord& r) { r.Used[kRank][2] ^= 1; }, "not a card"},
        {"card twice",
         [](GameStateRecord& r) {
             // The comma operator copies both id and rank, so the stock's first card is a real
             // card that also lies in the used pile.
             r.Stock[kId][1] = r.Used[kId][1], r.Stock[kRank][1] = r.Used[kRank][1];
         },
         "two places"},
        {"hold count", [](GameStateRecord& r) { r.HumanHoldCount[3] = 31; }, "hold count"},
        {"opponent hold count", [](GameStateRecord& r) { r.OppHoldCount[1][0] = -1; },
         "hold count"},
        {"center count", [](GameStateRecord& r) { r.CenterCount[1] = 12; }, "center"},
        {"side count", [](GameStateRecord& r) { r.HumanSideCount = 27; }, "side count"},
        {"stale id past the decks", [](GameStateRecord& r) { r.Used[kId][100] = 500; },
         "not a card"},
        {"wild counter", [](GameStateRecord& r) { r.Wild(3) = -4; }, "wild"},
        // Empty places carry no rank: the game would find a card there that the check never
        // counted.
        {"rank in an empty hand slot", [](GameStateRecord& r) { r.Cards[0][kRank][6] = 5; },
         "visible card"},
        {"rank past a side pile", [](GameStateRecord& r) { r.Side[1][kRank][26] = 7; },
         "side-pile card"},
        {"rank past a center pile", [](GameStateRecord& r) { r.Center[kRank][1][12] = 12; },
         "center-pile card"},
    };
    SnapshotTable saved;
    GameStateRecord good;
    GameToRecord(saved.g, good);
    good.Title = "Good";
    ASSERT_EQ(ValidateRecord(good), "");

    for (const auto& d : damages) {
        // A fresh table for each case, with its rules and MoveRecordNo set to known values that
        // are checked after the refusal.
        SnapshotTable t(3);  // the running game: another table size and rules
        t.g.SidePileSize = 25;
        t.g.ForcedCards = 0;
        t.g.MoveRecordNo = 4;
        GameStateRecord bad = good;
        d.spoil(bad);
        // The damaged record is written directly with WriteRecord, not through GameRecords' save.
        ASSERT_TRUE(
            WriteRecord(RecordFile(t.records.SavedGamesPath(), GameStateRecord::kSize), 3, bad));
        const auto before = PositionBytes(t.g);
        t.g.SaveSlot = 3;
        // Set so the refusal can be seen clearing it.
        t.g.PreviousTurn = VbTrue;
        EXPECT_FALSE(t.records.RecordToGame(SnapshotFile::SavedGames)) << d.name;
        EXPECT_EQ(t.g.CancelFlag, VbTrue);
        EXPECT_EQ(t.g.PreviousTurn, VbFalse);
        EXPECT_EQ(PositionBytes(t.g), before) << d.name;
        EXPECT_EQ(t.g.SidePileSize, 25);
        EXPECT_EQ(t.g.MoveRecordNo, 4);
        // Exactly one dialog is shown, and its text names the damage.
        EXPECT_EQ(t.h.dialogs.asked, 1);
        EXPECT_NE(t.h.dialogs.lastText.find(d.says), std::string::npos)
            << d.name << ": " << t.h.dialogs.lastText;
        EXPECT_FALSE(t.h.log.Contains("ResetTable")) << d.name;
        EXPECT_FALSE(t.h.log.Contains("Play")) << d.name;
    }
}

TEST(Snapshot, AnInternetGameRefusesARecordForOtherPlayers) {
    GameStateRecord rec;
    rec.NumPlayers = 2;
    rec.NumCenters = 4;
    std::string title;
    // With peer version "84", a second argument of 1 passes and 2 is refused. The title names the
    // record's player count, and its centers in the later case.
    EXPECT_EQ(NetRecordRefusal(rec, 1, "84", title), "");
    EXPECT_EQ(NetRecordRefusal(rec, 2, "84", title),
              "You don't have enough players to play this saved game.\n"
              "Connect to all players first, then Send the Saved game.");
    EXPECT_EQ(title, "Saved Game for 2 players");
    // Peer "60" refuses the four-center record but takes it once it has three centers; peer "51"
    // is refused even with three.
    EXPECT_NE(NetRecordRefusal(rec, 1, "60", title), "");  // four centers need a newer peer
    EXPECT_EQ(title, "Saved Game for 2 players and 4 centers");
    rec.NumCenters = 3;
    EXPECT_EQ(NetRecordRefusal(rec, 1, "60", title), "");
    EXPECT_EQ(NetRecordRefusal(rec, 1, "51", title), "Unable to send a saved game.");
}

// The two-player save meets the same refusal as the 2 case above. The rules set beforehand must
// survive, and CancelFlag is set.
TEST(Snapshot, AnInternetRefusalChangesNoRuleOfTheRunningGame) {
    SnapshotTable t;
    ASSERT_TRUE(t.records.SaveGameToSlot(1, "^^Two of us"));
    t.g.NetConnected = 2;
    t.g.PeerVersion = "84";
    t.g.SidePileSize = 25;
    t.g.ForcedCards = 0;
    t.g.SaveSlot = 1;
    EXPECT_FALSE(t.records.RecordToGame(SnapshotFile::SavedGames));
    EXPECT_EQ(t.h.dialogs.lastTitle, "Saved Game for 2 players");
    EXPECT_EQ(t.g.SidePileSize, 25);
    EXPECT_EQ(t.g.ForcedCards, 0);
    EXPECT_EQ(t.g.CancelFlag, VbTrue);
}

TEST(Snapshot, AMoveFileThatCannotBeWrittenIsReported) {
    SnapshotTable t;
    // An AppFolder inside a missing folder makes opening the move file fail, and the error text
    // names the file.
    t.g.AppFolder = t.folder.File("no/such/folder");
    std::string error;
    EXPECT_FALSE(t.records.TempMovesFile(true, &error));
    EXPECT_EQ(t.g.TempMovesOpen, VbFalse);
    EXPECT_NE(error.find("~tempmoves.sav"), std::string::npos);

    // A write failing later turns autosave off and tells the player.
    t.g.AppFolder = t.folder.path();
    ASSERT_TRUE(t.records.TempMovesFile(true));
    // Pointing AppFolder at a missing folder after opening makes the next SaveMove's write fail.
    t.g.AppFolder = t.folder.File("gone");
    t.records.SaveMove();
    EXPECT_EQ(t.g.TempMovesOpen, VbFalse);
    EXPECT_EQ(t.h.dialogs.lastTitle, "AutoSave");
}
