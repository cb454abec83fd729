/*
 * Makes the sign-in window's decisions. WelcomeNames builds the list of names offered.
 * CheckSignInName runs its checks in this order: two reserved names, then an empty name, then
 * known names, which are accepted at once. A new name then goes through the file-name, letter and
 * length checks. Every refusal first tells the player through dialogs, then returns Retry, or
 * ClearAndRetry for a reserved name.
 */
#include "records/sign_in.h"

#include <algorithm>

#include "engine/shared_helpers.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"
#include "shared/profile_state.h"

namespace {

constexpr LetterRefusal kSignInLetters{
    "Your name holds a letter that the score file cannot keep.\n\nPlease enter your name with "
    "other letters.",
    "Non-standard name character"};
constexpr LengthRefusal kSignInLength{"Your name", "the score file", "Please enter a name",
                                      "Name Too Long"};

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Both sides are trimmed and upper-cased before comparing, so " anna" matches "ANNA".
bool IsKnown(const std::string& name, const std::vector<std::string>& knownPlayers) {
    const std::string wanted = Upper(Trim(name));
    return std::any_of(knownPlayers.begin(), knownPlayers.end(),
                       [&](const std::string& k) { return Upper(Trim(k)) == wanted; });
}

}  // namespace

std::vector<std::string> WelcomeNames(const std::string& playerName,
                                      const std::string& lastPlayerName,
                                      const std::vector<std::string>& knownPlayers) {
    // The current player's name is used as it stands; the last player's is trimmed. When both are
    // empty, the first entry is "".
    const std::string first = playerName.empty() ? Trim(lastPlayerName) : playerName;
    std::vector<std::string> names{first};
    for (const std::string& k : knownPlayers)
        if (!Trim(k).empty() && Trim(k) != first) names.push_back(Trim(k));
    // The closing empty entry is where a new name is typed.
    names.emplace_back();
    return names;
}

NameCheck CheckSignInName(const std::string& typed, const std::vector<std::string>& knownPlayers,
                          const std::string& lastPlayerName, Dialogs& dialogs) {
    const std::string name = Trim(typed);
    const std::string upper = Upper(name);
    // Trimmed and upper-cased first, so the reserved names are refused in any case and with blanks
    // around them.
    if (upper == "BRIVO") {
        dialogs.MsgBox("There can ONLY be\nONE Brivo\nand that's me!\nEnter your real name please.",
                       mb::Exclamation, "Impersonator Alert");
        return NameCheck::ClearAndRetry;
    }
    if (upper == "TESSIK") {
        dialogs.MsgBox("Sorry dear, that name has been taken...\nEnter another name please.",
                       mb::Exclamation, "Impersonator Alert");
        return NameCheck::ClearAndRetry;
    }
    if (name.empty()) {
        dialogs.MsgBox("Please enter a name...\nI'd like to know who I'm playing with!",
                       mb::Exclamation, "Unknown Player");
        return NameCheck::Retry;
    }
    // A known name skips the checks below, so a name that is already recorded can still sign in
    // even if it would now fail them.
    if (name == Trim(lastPlayerName) || IsKnown(name, knownPlayers)) return NameCheck::Ok;
    if (BadFileChars(name, dialogs)) return NameCheck::Retry;
    // The profile keeps one byte a letter: a letter it has no byte for would turn into "?".
    if (BadLetters(name, kSignInLetters, dialogs)) return NameCheck::Retry;
    // Cut to the field, it would be someone else's name, or another player's record.
    if (TooLong(name, kPlayerNameWidth, kSignInLength, dialogs)) return NameCheck::Retry;
    return NameCheck::Ok;
}

bool NameIsText(const std::string& name) {
    return IsReadableText(name);
}
