#pragma once
// Small services every subsystem calls: the forbidden-character test for names and the
// label-text reader.
#include <string>

#include "platform/dialogs.h"
#include "platform/file_util.h"
#include "platform/vb_types.h"

// True, after telling the player, when `name` holds a character that may not stand in a file
// or player name (! " * . / : < > ? \ |); False otherwise, with no message.
i16 BadFileChars(const std::string& name, Dialogs& dialogs);

// What a text box says when its text holds a letter that its one-byte file cannot keep.
struct LetterRefusal {
    const char* text;
    const char* title;
};
inline constexpr LetterRefusal kNameLetters{
    "The name holds a letter that the game's files cannot keep.\n\nPlease enter the name with "
    "other letters.",
    "Non-standard name character"};
// True, after telling the player, when `text` holds a letter that the one-byte files cannot keep
// (it would be written as "?"); False otherwise, with no message.
i16 BadLetters(const std::string& text, const LetterRefusal& refusal, Dialogs& dialogs);

// What a text box or a file chooser says when a text is longer than the one-byte field it goes
// into: "<subject> is 21 characters long, and only 20 fit in <file>.", then "<request> of 20
// characters or fewer."
struct LengthRefusal {
    const char* subject;  // "The name"
    const char* file;     // "the game's files"
    const char* request;  // "Please enter a name"
    const char* title;
};
inline constexpr LengthRefusal kNameLength{"The name", "the game's files", "Please enter a name",
                                           "Name Too Long"};
// True, after telling the player, when `text` takes more than `width` characters of a one-byte
// field (the field would keep only its start); False otherwise, with no message.
i16 TooLong(const std::string& text, size_t width, const LengthRefusal& refusal, Dialogs& dialogs);

// A file a window's list offers, chosen for a field of the player's file: the list offers every
// file of its folder, some put there by hand.
struct ChosenFile {
    const char* what;    // "The picture"
    const char* folder;  // "Avatars", where the player can rename it
};
// True, after telling the player, when the name of the chosen file takes more than `width`
// characters of its one-byte field or holds a letter that field cannot keep: the field would keep
// another name, and the choice would be lost at the next start. False otherwise, with no message.
i16 ChosenNameRefused(const std::string& name, size_t width, const ChosenFile& file,
                      Dialogs& dialogs);

// The texts of records first..last of "Data/snack.ade" in `appFolder`, each trimmed and followed
// by one blank. A missing file or record reads as empty text.
std::string ReadTextBlock(const std::string& appFolder, int first, int last);
