/*
 * Checks whether a name or text the player typed can be kept in the game's one-byte files, and
 * reads blocks of text from a fixed-width record file. Each check returns VbTrue only after
 * showing its message box, and VbFalse without any message, so a caller can simply refuse the
 * input on a true result.
 */
#include "engine/shared_helpers.h"

#include "platform/file_util.h"
#include "platform/record_file.h"
#include "platform/text_codec.h"

i16 BadFileChars(const std::string& name, Dialogs& dialogs) {
    // An empty name contains no forbidden character and passes.
    if (name.find_first_of(kForbiddenFileChars) == std::string::npos) return VbFalse;
    const std::string text = std::string("Please do not use the following characters:  ") + "\n\n" +
                             "/ \\ : * . ? ! < > | " + "\"" + "\n\n" + "Please re-enter.";
    dialogs.MsgBox(text, mb::Exclamation, "Non-standard filename character");
    return VbTrue;
}

i16 BadLetters(const std::string& text, const LetterRefusal& refusal, Dialogs& dialogs) {
    if (KeptInOneByte(text)) return VbFalse;
    dialogs.MsgBox(refusal.text, mb::Exclamation, refusal.title);
    return VbTrue;
}

i16 TooLong(const std::string& text, size_t width, const LengthRefusal& refusal, Dialogs& dialogs) {
    // StoredLength counts the places the one-byte field takes, so a letter of several UTF-8 bytes
    // counts once; with width 20, a 21-letter name gives "The name is 21 characters long, and only
    // 20 fit in the game's files."
    const size_t length = StoredLength(text);
    if (length <= width) return VbFalse;
    const std::string w = std::to_string(width);
    dialogs.MsgBox(std::string(refusal.subject) + " is " + std::to_string(length) +
                       " characters long, and only " + w + " fit in " + refusal.file + ".\n\n" +
                       refusal.request + " of " + w + " characters or fewer.",
                   mb::Exclamation, refusal.title);
    return VbTrue;
}

i16 ChosenNameRefused(const std::string& name, size_t width, const ChosenFile& file,
                      Dialogs& dialogs) {
    const std::string named = std::string(file.what) + " \"" + name + "\"";
    const std::string rename = std::string("Rename it in the ") + file.folder + " folder ";
    // The letter check comes first, so a name that fails both checks gets only the letter message.
    if (!KeptInOneByte(name)) {
        dialogs.MsgBox(named + " has a letter in its name that the player's file cannot keep.\n\n" +
                           rename + "with other letters to choose it.",
                       mb::Exclamation, "Non-standard name character");
        return VbTrue;
    }
    const size_t length = StoredLength(name);
    if (length <= width) return VbFalse;
    const std::string w = std::to_string(width);
    dialogs.MsgBox(named + " has a name of " + std::to_string(length) + " characters, and only " +
                       w + " fit in the player's file.\n\n" + rename + "to a name of " + w +
                       " characters or fewer to choose it.",
                   mb::Exclamation, "Name Too Long");
    return VbTrue;
}

std::string ReadTextBlock(const std::string& appFolder, int first, int last) {
    std::string out;
    RecordFile file(JoinPath(appFolder, "Data/snack.ade"), 100);
    RecordBuffer rec;
    for (int n = first; n <= last; ++n) {
        // A failed read clears the buffer, so a missing record adds only a blank instead of
        // repeating the previous record's text; first greater than last gives an empty string.
        if (!file.Read(n, rec)) rec.Clear();
        out += rec.GetText(0, 100) + " ";
    }
    return out;
}
