#pragma once
// Makes the card pictures follow the player's choices, at profile start-up and after the
// preferences change: the face source (number design, built-in sheet or an installed deck), the
// back, the plain back's colour and the placeholder style.
#include <string>

#include "board/board_looks.h"
#include "board/deck_catalog.h"

class CardPictures;
class ClsDll;

// Returns the face style and back in effect: a deck or back that this machine does not have
// gives the built-in sheet (6) and the plain back (0) for this run, and the profile keeps the
// player's choice for another machine. A deck this machine has whose file cannot be drawn gives
// way for good: `looks` take the built-in sheet or the plain back, and `told` says so for the
// player ("" when every choice could be drawn).
DeckChoice ApplyCardLooks(BoardLooks& looks, CardPictures& pictures, ClsDll& dll,
                          std::string& told);
inline constexpr const char* kCardDecksTitle = "Card Decks";
