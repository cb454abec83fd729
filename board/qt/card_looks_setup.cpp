/*
 * Applies the stored face and back choices to the card pictures. When an installed deck's file
 * cannot be drawn, it falls back and writes a message.
 */
#include "board/qt/card_looks_setup.h"

#include "board/qt/card_pictures.h"
#include "board/qt/cls_dll.h"

namespace {

std::string DeckNamed(const ClsDll& dll, int index) {
    const InstalledDeck& d = dll.Deck(index);
    return "The card deck \"" + d.name + "\" (" + d.svgPath + ") cannot be drawn";
}

}  // namespace

DeckChoice ApplyCardLooks(BoardLooks& looks, CardPictures& pictures, ClsDll& dll,
                          std::string& told) {
    told.clear();
    // Face choices 0-5 are number designs, 6 is the built-in sheet and 7 and up are installed
    // decks, so choice 7 names deck 0.
    DeckChoice c = UsableDeckChoice(looks.FaceDeck, looks.BackStyle, dll.GetDecksQuantity(),
                                    dll.GetBacksQuantity());
    if (c.faceDeck <= 5) {
        pictures.LoadFaceDeck(c.faceDeck);
    } else {
        if (!dll.GetCardFaces(c.faceDeck, pictures)) {
            told = DeckNamed(dll, c.faceDeck - 7) + ", so the game's own cards are used.";
            c.faceDeck = looks.FaceDeck = 6;
        }
        pictures.MakeCardFiles();
    }
    pictures.SetPlainBack(looks.DeckColor);
    if (!dll.GetCardBacks(c.backStyle, pictures)) {
        const std::string backs =
            DeckNamed(dll, c.backStyle - 1) + ", so the cards' backs are plain.";
        // If the faces already failed, a shorter sentence follows instead of naming the deck a
        // second time.
        told += (told.empty() ? backs : " Its backs cannot be drawn either: they are plain.");
        c.backStyle = looks.BackStyle = 0;
    }
    pictures.SetPlaceholderStyle(looks.PlaceholderStyle != VbFalse);
    return c;
}
