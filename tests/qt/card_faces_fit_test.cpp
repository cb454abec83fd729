// Every deck the player can choose in Preferences, with two, three and four players and with
// normal and small cards: each card on the table shows its picture at its box's size, so that a
// face in a small box (59 x 80: the opponents' rows of three and four players, every row after
// Make Display Smaller) shows whole with its corner index, not a normal face cut by the box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTabWidget>
#include <string>

#include "board/qt/board_shell.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_controller.h"
#include "tests/qt/dealt_program.h"
#include "tests/qt/offscreen_screen.h"
#include "tests/support/qt/window_fit.h"

namespace {

struct CardFacesFit : DealtProgram {
    ScreenOfSize screen{QSize(1024, 768)};

    // The deck chosen on the first page of Preferences: `option` a number design's button, or
    // else `deck` an entry of the deck list. False when the list has no such entry.
    bool ChooseDeck(const char* option, const char* deck) {
        bool listed = true;
        modals.Expect("frmOptions", [&](QWidget& w) {
            w.findChild<QTabWidget*>("tbsOptions")->setCurrentIndex(0);
            if (option) {
                w.findChild<QAbstractButton*>(option)->click();
            } else {
                auto* list = w.findChild<QComboBox*>("cboDeck");
                const int i = list->findText(deck);
                listed = i >= 0;
                if (listed) {
                    list->setCurrentIndex(i);
                    emit list->activated(i);
                }
            }
            w.findChild<QAbstractButton*>("cmdOK")->click();
        });
        root->Menus().Commands().Run(menu::kOptions, 2);
        EXPECT_TRUE(modals.Closed());
        return listed;
    }

    // A new game of `players` (F10), dealt up to the player's turn.
    void Play(int players) {
        modals.Expect("frmMulti", [players](QWidget& setup) {
            setup.findChild<QAbstractButton*>(("Option1_" + std::to_string(players - 2)).c_str())
                ->click();
            setup.findChild<QAbstractButton*>("cmdDone")->click();
        });
        Key(Qt::Key_F10);
        ASSERT_TRUE(modals.Closed());
        ASSERT_TRUE(WaitFor([&] { return G().NumPlayers == players && PlayersTurn(); }, 60000));
    }

    void CheckCards(const std::string& where) {
        QApplication::processEvents();
        Findings found;
        CheckCardPictures(root->Board().layout.Form(), root->Board().canvas, root->Board().pictures,
                          where, found);
        for (const std::string& f : found) ADD_FAILURE() << f;
    }
};

TEST_F(CardFacesFit, EveryDeckShowsEachCardWholeInItsBoxAtEveryCardSize) {
    const struct {
        const char* name;
        const char* option;
        const char* deck;
        int faceDeck;
    } decks[] = {
        {"number cards (Artsy)", "OptCard_2", nullptr, 2},
        {"the built-in deck", nullptr, "Deck  1", 6},
        // The first desktop deck installed, where the machine has one.
        {"a desktop deck", nullptr, "Deck  2", 7},
    };
    for (const auto& d : decks) {
        if (!ChooseDeck(d.option, d.deck)) continue;
        ASSERT_EQ(root->Board().board->Inputs().looks.FaceDeck, d.faceDeck) << d.name;
        for (int players : {2, 3, 4}) {
            Play(players);
            const std::string where =
                std::string(d.name) + ", " + std::to_string(players) + " players";
            CheckCards(where + ", normal cards");
            root->Menus().Commands().Run(menu::kOptions, 13, 1);  // Make Display Smaller
            ASSERT_EQ(root->Board().layout.Ctl("Picture7", 2).Width, 59) << where;
            CheckCards(where + ", small cards");
            root->Menus().Commands().Run(menu::kOptions, 13, 1);  // Make Display Larger
        }
    }
}

}  // namespace
