/*
 * Picks what one card box shows. DecideCardLook chooses between a face, an empty-pile placeholder,
 * the stock's back and a row's back, checked in that order, then adds the card sound. The helpers
 * decide large or small from the row, the player count, who is on turn and the display mode.
 * StockIsNormalSize also sizes the stock's flash strip, so the stock's drawing and its box agree.
 * CardSoundFile and ShowCardProblem map a sound kind to its file and build the error text for a
 * box that cannot be drawn.
 */
#include "board/card_look.h"

#include "board/card_geometry.h"
#include "platform/vb_strings.h"

namespace {
bool NormalDisplay(const CardDrawContext& c) {
    return c.displayMode < 2;
}

CardLook FaceLook(PileRow row, int index, int card, const CardDrawContext& c) {
    // Number designs show the rank on a white, bordered box and ignore every size rule below.
    if (c.faceDeck <= 5)
        return {CardPicture::NumberFace, RankForDrawing(card), true, BoxColour::White, 0};
    // A 640-pixel screen with large fonts has no room for full-size faces anywhere.
    const bool fullSizeAllowed = (row != PileRow::HoldWindow && NormalDisplay(c) &&
                                  !(c.screenWidth == 9600 && c.largeFonts)) ||
                                 row == PileRow::Sample;
    // Example: with three players and pturn 1, Opp1's first box (index 0) is full size but its
    // second is small. The hold window never gets full size unless the row is Sample.
    const bool fullSizeRow = row == PileRow::Human || c.numPlayers == 2 || row == PileRow::Center ||
                             row == PileRow::Sample ||
                             (row == PileRow::Opp1 && c.pturn == 1 && index == 0);
    const CardPicture p =
        fullSizeAllowed && fullSizeRow ? CardPicture::SheetFace : CardPicture::SmallFace;
    return {p, ReducedCard(card), false, BoxColour::Keep, 0};
}

CardLook EmptyLook(PileRow row, const CardDrawContext& c) {
    // A center's box has the display mode's card size whoever is on turn: the normal placeholder
    // ran past a small box, the small one stood in the corner of a normal box.
    const bool large = NormalDisplay(c) && (c.numPlayers == 2 || row == PileRow::Human ||
                                            row == PileRow::Center || c.pturn == 1);
    return {large ? CardPicture::LargeEmpty : CardPicture::SmallEmpty, 0, false, BoxColour::Keep,
            0};
}

CardLook BackLook(PileRow row, const CardDrawContext& c) {
    // Example: four players, normal display, an opponent's row gives SmallBack; the human's row
    // gives LargeBack.
    const bool large = NormalDisplay(c) && (c.numPlayers == 2 || row == PileRow::Human);
    // Only the plain back is bordered and filled with the deck colour; an installed back leaves
    // the box's colour as it was.
    const bool plain = c.backStyle == 0;
    return {large ? CardPicture::LargeBack : CardPicture::SmallBack, 0, plain,
            plain ? BoxColour::Deck : BoxColour::Keep, 0};
}
}  // namespace

bool StockIsNormalSize(int displayMode, int screenWidth) {
    return displayMode < 2 && screenWidth > 12000;
}

CardLook StockLook(const CardDrawContext& ctx) {
    const bool normal = StockIsNormalSize(ctx.displayMode, ctx.screenWidth);
    return {normal ? CardPicture::LargeBack : CardPicture::SmallBack, 0, true, BoxColour::Deck, 0};
}

CardLook DecideCardLook(PileRow row, int index, int card, int kind, const CardDrawContext& ctx) {
    CardLook look;
    const bool stock = row == PileRow::Center && index == 0;
    // A non-zero card wins over any kind. The empty-pile check comes before the stock check, so an
    // empty stock shows a placeholder rather than a back.
    if (card != 0)
        look = FaceLook(row, index, card, ctx);
    else if (kind == card_kind::kEmptyPile)
        look = EmptyLook(row, ctx);
    else if (stock)
        // The other rows' backs shrink with three and four players; the stock keeps its size.
        look = StockLook(ctx);
    else
        look = BackLook(row, ctx);
    // Kinds 1-5 name a card sound; sound mode 2 leaves sound at 0 so nothing plays.
    if (kind >= 1 && kind <= 5 && ctx.soundMode != 2) look.sound = kind;
    return look;
}

std::string CardSoundFile(int kind, int cardSoundSet) {
    static const char* const kMetal[] = {"~113.tmp", "~112.tmp", "~111.tmp", "~115.tmp",
                                         "~114.tmp"};
    static const char* const kWood[] = {"~118.tmp", "~117.tmp", "~116.tmp", "~120.tmp", "~119.tmp"};
    // Out-of-range kinds return before the arrays are indexed.
    if (kind < 1 || kind > 5) return "";
    // Any set other than 1 takes the wooden files; kind 3 takes the third entry of its array.
    return cardSoundSet == 1 ? kMetal[kind - 1] : kWood[kind - 1];
}

std::string ShowCardProblem(int errorNumber, const std::string& description,
                            const std::string& boxName, int index, int card) {
    // The reduced card is shown only for a real card; card 0 prints 0 without calling ReducedCard.
    return "Houston, we have a problem:\nError " + Str(errorNumber) + "\n: " + description +
           "\nObject is: " + boxName + "\nToPicNum: " + Str(index) + "  FromPicNum: " + Str(card) +
           "  adjusted (From): " + Str(card == 0 ? 0 : ReducedCard(card));
}
