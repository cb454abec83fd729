/*
 * Tests how a card box is drawn. CellOfCard maps a card id to its cell on the face sheet.
 * DecideCardLook turns a pile row, slot index, card id, kind and a CardDrawContext of table
 * settings into a CardLook of picture, face, colour, border and sound. Most cases go through one
 * decision table, with separate tests for narrow large-font screens, number faces, back colours
 * and sounds.
 */
#include "board/card_look.h"

#include <gtest/gtest.h>

#include "board/card_geometry.h"

namespace {
using CardLookP = CardPicture;

// Sets only the four fields the cases vary and leaves the rest of the context at its defaults.
// faceDeck defaults to 6, and the cases that want number faces pass 3 or 0.
CardDrawContext Ctx(int players, int pturn, int mode, int faceDeck = 6) {
    CardDrawContext c;
    c.numPlayers = players;
    c.pturn = pturn;
    c.displayMode = mode;
    c.faceDeck = faceDeck;
    return c;
}
}  // namespace

// Cells are 71 wide and 96 high, offset 1 pixel from the left: card 13 is in column 12 at x 853,
// and card 14 starts the second row at y 96. Id 52 * 3 + 27 = 183 maps back to card 27 of the
// first deck, row 2, column 0. RankForDrawing reduces an id to 1..13, so 40 gives 1 and 52 gives
// 13.
TEST(CardGeometry, LaterDecksShareTheFirstDecksCells) {
    EXPECT_EQ(CellOfCard(1).x, 1);
    EXPECT_EQ(CellOfCard(13).x, 71 * 12 + 1);
    EXPECT_EQ(CellOfCard(14).y, 96);
    const SheetCell c = CellOfCard(52 * 3 + 27);  // fourth deck, third suit's Ace
    EXPECT_EQ(c.card, 27);
    EXPECT_EQ(c.row, 2);
    EXPECT_EQ(c.column, 0);
    EXPECT_EQ(RankForDrawing(40), 1);
    EXPECT_EQ(RankForDrawing(52), 13);
}

// The face, back and placeholder chosen for each kind of box.
TEST(CardLook, DecisionTable) {
    // Card 0 marks a box with no face, and kind 88 marks the empty cases; the label is streamed
    // when a row fails.
    struct Case {
        const char* what;
        PileRow row;
        int index, card, kind;
        CardDrawContext ctx;
        CardLookP want;
    } cases[] = {
        {"two players: opponent full size", PileRow::Opp1, 3, 5, 0, Ctx(2, 2, 0),
         CardLookP::SheetFace},
        {"three players: opponent small", PileRow::Opp2, 3, 5, 0, Ctx(3, 1, 0),
         CardLookP::SmallFace},
        {"three players: human full size", PileRow::Human, 3, 5, 0, Ctx(3, 2, 0),
         CardLookP::SheetFace},
        {"four players: center full size", PileRow::Center, 2, 5, 0, Ctx(4, 3, 0),
         CardLookP::SheetFace},
        {"mover while the human plays", PileRow::Opp1, 0, 5, 0, Ctx(4, 1, 0), CardLookP::SheetFace},
        {"mover while an opponent plays", PileRow::Opp1, 0, 5, 0, Ctx(4, 2, 0),
         CardLookP::SmallFace},
        {"small display: human small", PileRow::Human, 3, 5, 0, Ctx(2, 1, 2), CardLookP::SmallFace},
        {"small display: sample stays large", PileRow::Sample, 1, 5, 0, Ctx(2, 1, 3),
         CardLookP::SheetFace},
        {"hold window always small", PileRow::HoldWindow, 1, 5, 0, Ctx(2, 1, 0),
         CardLookP::SmallFace},
        {"number design ignores size", PileRow::Opp3, 2, 40, 0, Ctx(4, 2, 2, 3),
         CardLookP::NumberFace},
        {"empty: human row large", PileRow::Human, 7, 0, 88, Ctx(4, 2, 0), CardLookP::LargeEmpty},
        {"empty: opponent row on human turn", PileRow::Opp2, 7, 0, 88, Ctx(4, 1, 0),
         CardLookP::LargeEmpty},
        {"empty: opponent row otherwise", PileRow::Opp2, 7, 0, 88, Ctx(4, 3, 0),
         CardLookP::SmallEmpty},
        {"empty: small display", PileRow::Human, 7, 0, 88, Ctx(2, 1, 2), CardLookP::SmallEmpty},
        {"empty: center on an opponent's turn", PileRow::Center, 1, 0, 88, Ctx(4, 3, 0),
         CardLookP::LargeEmpty},
        {"empty: center with small cards", PileRow::Center, 2, 0, 88, Ctx(4, 1, 2),
         CardLookP::SmallEmpty},
        {"back: two players large", PileRow::Opp1, 2, 0, 0, Ctx(2, 2, 1), CardLookP::LargeBack},
        {"back: three players opponent small", PileRow::Opp1, 2, 0, 0, Ctx(3, 1, 0),
         CardLookP::SmallBack},
        {"back: small display", PileRow::Human, 1, 0, 3, Ctx(2, 1, 2), CardLookP::SmallBack},
        {"back: the stock of four players", PileRow::Center, 0, 0, 0, Ctx(4, 3, 1),
         CardLookP::LargeBack},
        {"back: the stock with small cards", PileRow::Center, 0, 0, 0, Ctx(2, 1, 2),
         CardLookP::SmallBack},
    };
    // Only the picture is compared here; colour, border and sound are checked in the tests below.
    for (const auto& c : cases)
        EXPECT_EQ(DecideCardLook(c.row, c.index, c.card, c.kind, c.ctx).picture, c.want) << c.what;
}

// At screen width 9600 the large-fonts flag alone turns a human card from the sheet face into the
// small face.
TEST(CardLook, NarrowScreenWithLargeFontsShowsOnlySmallFaces) {
    CardDrawContext c = Ctx(2, 1, 0);
    c.screenWidth = 9600;
    c.largeFonts = true;
    EXPECT_EQ(DecideCardLook(PileRow::Human, 2, 7, 0, c).picture, CardLookP::SmallFace);
    c.largeFonts = false;
    EXPECT_EQ(DecideCardLook(PileRow::Human, 2, 7, 0, c).picture, CardLookP::SheetFace);
}

// With faceDeck 0, ids from each suit and from a second deck (66) all get face 1 on a white box
// with a border.
TEST(CardLook, NumberFacesShowTheRankOnWhiteWithABorder) {
    for (int id : {1, 14, 27, 40, 53 + 13}) {
        const CardLook l = DecideCardLook(PileRow::Human, 2, id, 0, Ctx(2, 1, 0, 0));
        EXPECT_EQ(l.face, 1) << id;
        EXPECT_TRUE(l.border);
        EXPECT_EQ(l.colour, BoxColour::White);
    }
}

// With the default backStyle a back is drawn in the deck colour. backStyle 2 keeps the box's
// colour and drops the border.
TEST(CardLook, PlainBacksTakeTheDeckColourAndLibraryBacksDoNot) {
    CardDrawContext c = Ctx(2, 1, 0);
    EXPECT_EQ(DecideCardLook(PileRow::Human, 2, 0, 0, c).colour, BoxColour::Deck);
    c.backStyle = 2;
    const CardLook l = DecideCardLook(PileRow::Human, 2, 0, 0, c);
    EXPECT_EQ(l.colour, BoxColour::Keep);
    EXPECT_FALSE(l.border);
}

// A face with kind 0 and the empty kind 88 make no sound, kind 4 gives sound 4, and soundMode 2
// silences it. CardSoundFile gives no file for 88.
TEST(CardLook, SoundsPlayOnlyForKindsOneToFiveAndNotWhenSilent) {
    CardDrawContext c = Ctx(2, 1, 0);
    EXPECT_EQ(DecideCardLook(PileRow::Human, 2, 9, 0, c).sound, 0);
    EXPECT_EQ(DecideCardLook(PileRow::Human, 7, 0, 88, c).sound, 0);
    EXPECT_EQ(DecideCardLook(PileRow::Human, 2, 9, 4, c).sound, 4);
    c.soundMode = 2;
    EXPECT_EQ(DecideCardLook(PileRow::Human, 2, 9, 4, c).sound, 0);
    EXPECT_EQ(CardSoundFile(1, 0), "~118.tmp");
    EXPECT_EQ(CardSoundFile(4, 1), "~115.tmp");
    EXPECT_EQ(CardSoundFile(88, 1), "");
}
