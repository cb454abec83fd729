// What the table shows follows the game at every step, for every seat: the whole program as
// main() builds it plays each kind of move that changes a side pile, a hand, a hold pile or a
// center (the player's and the computers' plays, the test keys, undo, previous turn, the
// restarts and a restored game), with two, three and four players, and after each step, and at
// every moment the program lets its events run in between, what the table draws is compared with
// the state the game holds: the band of card edges beside each side pile, the side card, the
// hand and hold cards, the centers' tops and the values of their Kings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/card_look.h"
#include "board/table_draw.h"
#include "engine/engine.h"
#include "mainwindow/qt/frm_brivo.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/vb_strings.h"
#include "tests/qt/dealt_program.h"
#include "tests/support/side_bands.h"

namespace {

using side_bands::kRows;
using side_bands::SideCount;
constexpr PileRow kPileRows[] = {PileRow::Human, PileRow::Opp1, PileRow::Opp2, PileRow::Opp3};

const PorC& SeatCards(const Game& g, int seat) {
    return seat == 0 ? g.HumanCards : OpponentCards(g, seat);
}

void CompareBands(AppRoot& root, const std::string& when, std::vector<std::string>& out) {
    side_bands::Compare(root.CurrentGame(), root.Board().layout, when, out);
}

// The card a box draws against the card the game has there.
bool Draws(AppRoot& root, PileRow row, int index, i16 card) {
    const std::string key = ControlKey(RowName(row), index);
    const BoxFace* face = root.Board().canvas.FaceOf(key);
    if (!face || !root.Board().layout.Ctl(key).Visible) return false;
    const CardLook want = DecideCardLook(row, index, card, card_kind::kSilent,
                                         root.Board().board->Inputs().Context());
    return face->look.picture == want.picture && face->look.face == want.face;
}

// Everything the table draws of the game, at rest.
void CompareAtRest(AppRoot& root, const std::string& when, std::vector<std::string>& out) {
    CompareBands(root, when, out);
    const Game& g = root.CurrentGame();
    const TableLayout& t = root.Board().layout;
    const auto tell = [&](const std::string& what) { out.push_back(when + ": " + what); };
    for (int seat = 0; seat < g.NumPlayers; ++seat) {
        const PorC& cards = SeatCards(g, seat);
        const PileRow row = kPileRows[seat];
        const std::string who = "seat " + std::to_string(seat + 1);
        if (SideCount(g, seat) > 0 && !Draws(root, row, kSideSlot, cards[kId][kSideSlot]))
            tell(who + "'s side card is not the game's");
        for (int s = kFirstHandSlot; s <= kLastHandSlot; ++s) {
            const bool held = cards[kRank][s] != 0;
            if (t.Ctl(kRows[seat], s).Visible != held)
                tell(who + "'s hand slot " + std::to_string(s) + (held ? " hidden" : " shown"));
            if (held && seat == 0 && !Draws(root, row, s, cards[kId][s]))
                tell(who + "'s hand slot " + std::to_string(s) + " is not the game's card");
        }
        for (int s = kFirstHoldSlot; s <= kLastHoldSlot; ++s)
            if (cards[kRank][s] != 0 && !Draws(root, row, s, cards[kId][s]))
                tell(who + "'s hold pile " + std::to_string(s - 6) + " is not the game's card");
    }
    for (int k = 1; k <= g.NumCenters; ++k) {
        const int n = g.CenterCount[k];
        if (n > 0 && !Draws(root, PileRow::Center, k, g.Center[kId][k][n]))
            tell("center " + std::to_string(k) + "'s top is not the game's card");
        const bool king = n > 0 && g.Center[kRank][k][n] == kKing;
        const ControlGeom& value = t.Ctl("LblWild", k);
        if (value.Visible != king || (king && Trim(value.Caption) != std::to_string(n)))
            tell("center " + std::to_string(k) + "'s King value shows \"" + value.Caption + "\"");
    }
}

struct TableFollowsGame : DealtProgram, testing::WithParamInterface<int> {
    std::vector<std::string> found;
    std::string step = "the deal";
    QTimer watch;

    // The bands at every moment the program runs its events, during plays and turns too.
    void Watch() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (root && found.size() < 40) CompareBands(*root, step + " (under way)", found);
        });
        watch.start(0);
    }

    void Players(int players) {
        if (players == G().NumPlayers) return;
        modals.Expect("frmMulti", [players](QWidget& w) {
            w.findChild<QAbstractButton*>(("Option1_" + std::to_string(players - 2)).c_str())
                ->click();
            w.findChild<QAbstractButton*>("cmdDone")->click();
        });
        root->Menus().Commands().Run(2, 5);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] { return G().NumPlayers == players && PlayersTurn(); }));
    }

    // The keypad's move: slot, Enter, target (1-4 a center, 6-9 a hold pile).
    void Keypad(int slot, int target) {
        const auto pad = [](int n) { return static_cast<Qt::Key>(Qt::Key_0 + n % 10); };
        Key(pad(slot), Qt::KeypadModifier);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        Key(pad(target), Qt::KeypadModifier);
    }

    // Center `k` made to take `rank` next, drawn as the game now has it.
    void CenterTakes(int k, i16 rank) {
        Game& g = G();
        if (rank == kKing || g.CenterCount[k] + 1 == rank) return;
        g.CenterCount[k] = static_cast<i16>(rank - 1);
        for (int n = 1; n < rank; ++n) {
            g.Center[kRank][k][n] = static_cast<i16>(n);
            g.Center[kId][k][n] = static_cast<i16>(n);
        }
        root->Board().board->DrawTable();
    }

    // The player's side card onto a center that takes it.
    void PlaySide() {
        const i16 before = G().HumanSideCount;
        CenterTakes(1, G().HumanCards[kRank][kSideSlot]);
        Keypad(kSideSlot, 1);
        ASSERT_TRUE(WaitFor([&] { return PlayersTurn() && G().HumanSideCount < before; }));
    }

    // Every computer's side card made to fit a center of its own, and the player's turn ended
    // with a discard: the computers play theirs in their turns (a computer can first lay another
    // card on a center made ready for the next one: the turns go round until each has played).
    void ComputersPlaySides() {
        Game& g = G();
        std::vector<bool> played(g.NumPlayers, false);
        for (int round = 0; round < 4; ++round) {
            std::vector<i16> before;
            for (int seat = 0; seat < g.NumPlayers; ++seat) before.push_back(SideCount(g, seat));
            for (int seat = 1; seat < g.NumPlayers && seat <= g.NumCenters; ++seat)
                if (!played[seat]) CenterTakes(seat, SeatCards(g, seat)[kRank][kSideSlot]);
            int hand = kFirstHandSlot;
            while (g.HumanCards[kRank][hand] == 0) ++hand;
            const i16 discard = g.HumanCards[kId][hand];
            Keypad(hand, kFirstHoldSlot);
            ASSERT_TRUE(WaitFor(
                [&] { return PlayersTurn() && g.HumanCards[kId][kFirstHoldSlot] == discard; },
                60000));
            bool all = true;
            for (int seat = 1; seat < g.NumPlayers; ++seat) {
                played[seat] = played[seat] || SideCount(g, seat) < before[seat];
                all = all && played[seat];
            }
            if (all) return;
        }
        ADD_FAILURE() << "a computer never played its side card";
    }

    void SaveAndRestore() {
        modals.Expect("frmSave", [](QWidget& w) {
            QTest::mouseClick(w.findChild<QLineEdit*>("Text1_7"), Qt::LeftButton);
            w.findChild<QLineEdit*>("Text1_7")->setText("follows");
            w.findChild<QAbstractButton*>("cmdSave")->click();
            if (w.isVisible()) static_cast<QDialog&>(w).reject();
        });
        root->Menus().Commands().Run(1, 3);
        ASSERT_TRUE(modals.Closed());
        PlaySide();
        modals.Expect("frmSave", [](QWidget& w) {
            QTest::mouseClick(w.findChild<QLineEdit*>("Text1_7"), Qt::LeftButton);
            w.findChild<QAbstractButton*>("cmdSave")->click();
        });
        root->Menus().Commands().Run(1, 4);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] { return PlayersTurn(); }));
    }

    void Undo() {
        QLabel* panel = root->Window().Panel(2);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->rect().center());
        ASSERT_TRUE(WaitFor([&] { return PlayersTurn(); }));
    }
};

TEST_P(TableFollowsGame, EveryStepForEverySeat) {
    ASSERT_NO_FATAL_FAILURE(Players(GetParam()));
    Watch();
    const auto waitTurn = [this] { ASSERT_TRUE(WaitFor([&] { return PlayersTurn(); })); };
    const struct {
        const char* name;
        std::function<void()> run;
    } steps[] = {
        {"the player's side card", [&] { PlaySide(); }},
        {"Undo", [&] { Undo(); }},
        {"the player's side card again", [&] { PlaySide(); }},
        {"Restart Turn (Backspace)",
         [&] {
             Key(Qt::Key_Backspace);
             waitTurn();
         }},
        {"the computers' side cards", [&] { ComputersPlaySides(); }},
        {"Previous Turn (F4)",
         [&] {
             Key(Qt::Key_F4);
             waitTurn();
         }},
        {"the player's test key (Shift+Ctrl+P)",
         [&] { Key(Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier); }},
        {"the opponent's test key (Shift+Ctrl+Alt+S)",
         [&] { Key(Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier); }},
        {"a save, a side card and Restore", [&] { SaveAndRestore(); }},
        {"Restart Current Game",
         [&] {
             root->Menus().Commands().Run(1, 7);
             waitTurn();
         }},
        {"the player's side card after the restart", [&] { PlaySide(); }},
    };
    for (const auto& s : steps) {
        step = s.name;
        ASSERT_NO_FATAL_FAILURE(s.run()) << s.name;
        QApplication::processEvents();
        CompareAtRest(*root, step, found);
        if (found.size() > 20) break;
    }
    watch.stop();
    for (const std::string& f : found) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Players, TableFollowsGame, testing::Values(2, 3, 4),
                         [](const testing::TestParamInfo<int>& p) {
                             return std::to_string(p.param) + "Players";
                         });

}  // namespace
