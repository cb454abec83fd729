/*
 * Runs the Internet players' setup dialog, which shows one seat at a time in `panel_`. Indexes 0
 * to 2 are the opponents in Opp[1] to Opp[3], and index 3 is this player. Edits mark the panel
 * changed (`applyEnabled_`) until Apply saves it: the player's choices go to the profile through
 * the saveProfile hook, and an opponent's go to the avatar file kept under that person's name.
 * Switching panels, Done and Cancel all first offer to save unsaved panel changes. Done checks the
 * names and the score-file choice before it writes the player's name and the competition file.
 */
#include "net/net_players_setup.h"

#include <algorithm>

#include "engine/personality.h"
#include "engine/shared_helpers.h"
#include "net/name_compare.h"
#include "net/net_avatars.h"
#include "platform/vb_strings.h"
#include "shared/profile_state.h"

namespace {

constexpr const char* kErrorTitle = "Unanticipated error in Internet Player Setup";

// An index outside the list gives an empty string, so callers treat out-of-range and blank entries
// alike.
std::string At(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : "";
}

}  // namespace

NetPlayersSetup::NetPlayersSetup(NetPlayersParts parts) : parts_(std::move(parts)) {}

void NetPlayersSetup::Open() {
    const Game& g = parts_.game;
    playerName_ = g.PlayerName;
    opponentName_ = g.Opp[1].Name;
    competitionText_ = parts_.competitionFile;
    scoreCaption_ = ScoreFileCaption(parts_.competitionFile);
    // A competition file carried in selects the score-file option and fills its list; none selects
    // the default.
    ScoreOptionClicked(parts_.competitionFile.empty() ? 0 : 1);
    applyEnabled_ = false;
    // The dialog always opens on the first opponent, Opp[1].
    ShowOpponent(0);
}

bool NetPlayersSetup::setupEnabled(int index) const {
    const int players = parts_.game.NumPlayers;
    // Opponent panels follow the player count: with 3 players, panels 0, 1 and the player's panel
    // 3 are enabled, and panel 2 is not.
    return index == 0 || index == 3 || (index == 1 && players > 2) || (index == 2 && players == 4);
}

void NetPlayersSetup::SetupClicked(int index) {
    if (index < 0 || index > 3 || !setupEnabled(index)) return;
    // Unsaved edits on the panel being left are offered for saving before the new panel overwrites
    // `panel_`.
    if (index != panel_.setup) AskSaveSettings();
    if (index == 3)
        ShowPlayer();
    else
        ShowOpponent(index);
    applyEnabled_ = false;
}

int NetPlayersSetup::FindAvatar(const std::string& file) const {
    const auto& avatars = parts_.lists.avatars;
    // Entry 0 is skipped, so a match is only ever reported at index 1 or later.
    for (size_t i = 1; i < avatars.size(); ++i)
        if (avatars[i] == Trim(file)) return static_cast<int>(i);
    // An unknown file falls back to the first real entry, or to 0 when the list holds only entry
    // 0.
    return avatars.size() > 1 ? 1 : 0;
}

int NetPlayersSetup::CommentIndex(const std::string& set) const {
    const auto& comments = parts_.lists.comments;
    const auto it = std::find(comments.begin(), comments.end(), Trim(set));
    // An unknown set gives index 0, the same index as the list's first entry.
    return it == comments.end() ? 0 : static_cast<int>(it - comments.begin());
}

std::string NetPlayersSetup::CommentAt(int index) const {
    const std::string set = At(parts_.lists.comments, index);
    // Index 0's entry, if blank, or an index out of range both come back as the default remarks.
    return set.empty() ? kDefaultComments : set;
}

void NetPlayersSetup::ShowOpponent(int index) {
    const Game& g = parts_.game;
    const OpponentRecord& opp = g.Opp[static_cast<size_t>(index + 1)];
    panel_ = {};
    panel_.setup = index;
    panel_.frame = "Setup for Opponent";
    panel_.nameLabel = "Opponent Name:";
    panel_.avatarLabel = "Avatar:";
    panel_.applyCaption = "Save Opponent";
    // When NetConnected is 99 the name field starts empty, but the kept picture is still looked up
    // under the seat's current name.
    opponentName_ = g.NetConnected == 99 ? "" : opp.Name;
    panel_.name = opponentName_;
    const auto kept = LoadNetAvatar(g.AppFolder, g.PlayerName, opp.Name);
    // A picture kept on this machine for the name wins over the one the seat arrived with, and the
    // same holds for the comments below.
    const std::string avatar = kept && !kept->avatar.empty() ? kept->avatar : opp.Avatar;
    panel_.avatar = FindAvatar(avatar);
    panel_.avatarFile = At(parts_.lists.avatars, panel_.avatar);
    panel_.comment =
        CommentIndex(kept && !kept->comments.empty() ? kept->comments : opp.CommentFile);
}

void NetPlayersSetup::ShowPlayer() {
    const SeatRecord& own = parts_.ownSeat;
    panel_ = {};
    panel_.setup = 3;
    panel_.frame = "Setup for Player";
    panel_.nameLabel = "Your Name:";
    panel_.avatarLabel = "Your Avatar:";
    panel_.applyCaption = "Save Player";
    panel_.name = playerName_;
    // A blank own avatar leaves the avatar box unticked and the shown file empty, while the index
    // still points at a real entry.
    panel_.playerAvatar = !Trim(own.Avatar).empty();
    panel_.avatar = FindAvatar(own.Avatar);
    panel_.avatarFile = panel_.playerAvatar ? At(parts_.lists.avatars, panel_.avatar) : "";
    panel_.comment = CommentIndex(own.Comments);
    // The personality whose remarks the chat offers is chosen only with its default remarks.
    panel_.personalityShown = panel_.comment == 0;
    const auto& names = parts_.lists.personalities;
    const auto it = std::find(names.begin(), names.end(), parts_.netCommentFile);
    // The personality list index comes from the chat's current comment file, and falls back to 0
    // when that file is not listed.
    panel_.personality = it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

void NetPlayersSetup::Changed() {
    applyEnabled_ = true;
}

void NetPlayersSetup::NameEdited(const std::string& text) {
    panel_.name = text;
    (panel_.setup == 3 ? playerName_ : opponentName_) = text;
    Changed();
}

void NetPlayersSetup::AvatarScrolled(int value) {
    const int count = static_cast<int>(parts_.lists.avatars.size()) - 1;
    if (count < 1) return;
    // Only entries 1 to size-1 can be chosen: with 5 entries, count is 4, so a value of 9 is
    // clamped to 4 and a value of 0 to 1.
    panel_.avatar = std::clamp(value, 1, count);
    panel_.avatarFile = At(parts_.lists.avatars, panel_.avatar);
    if (panel_.setup == 3) panel_.playerAvatar = true;
    Changed();
}

void NetPlayersSetup::PlayerAvatarTicked(bool on) {
    panel_.playerAvatar = on;
    // Ticking while the index is 0 shows entry 1, and the next line moves the index to match that
    // file.
    panel_.avatarFile = on ? At(parts_.lists.avatars, std::max(panel_.avatar, 1)) : "";
    if (on && panel_.avatar == 0) panel_.avatar = FindAvatar("");
    Changed();
}

void NetPlayersSetup::ShowAvatarTicked(bool on) {
    // The avatar display setting goes to the caller and its hook at once rather than waiting for
    // Apply; the panel is still marked changed.
    parts_.avatarShown = on;
    parts_.showAvatar(on);
    Changed();
}

void NetPlayersSetup::CommentChosen(int index) {
    if (index < 0 || index >= static_cast<int>(parts_.lists.comments.size())) return;
    panel_.comment = index;
    // On the player's panel the personality choice is only offered while the default remarks
    // (index 0) are chosen.
    if (panel_.setup == 3) panel_.personalityShown = index == 0;
    Changed();
}

void NetPlayersSetup::PersonalityChosen(int index) {
    if (index < 0 || index >= static_cast<int>(parts_.lists.personalities.size())) return;
    panel_.personality = index;
    Changed();
}

void NetPlayersSetup::AddAvatar() {
    // The list is copied before import so that the entry the import added can be found by
    // comparison afterwards.
    const auto before = parts_.lists.avatars;
    auto listed = parts_.importAvatar();
    if (!listed) return;
    parts_.lists.avatars = *listed;
    // An empty result gets a blank entry 0, keeping the rule that real entries start at index 1.
    if (parts_.lists.avatars.empty()) parts_.lists.avatars.emplace_back();
    for (size_t i = 1; i < parts_.lists.avatars.size(); ++i)
        if (std::find(before.begin(), before.end(), parts_.lists.avatars[i]) == before.end()) {
            // The first entry not in the old list is selected as if scrolled to, which also marks
            // the panel changed.
            AvatarScrolled(static_cast<int>(i));
            return;
        }
    // When nothing new appeared, the list may still have been reordered, so the index is found
    // again from the file shown.
    panel_.avatar = FindAvatar(panel_.avatarFile);
}

void NetPlayersSetup::Apply() {
    // A failed save leaves the panel marked changed, so leaving it will ask again.
    if (panel_.setup == 3 ? SavePlayer() : SaveOpponent()) applyEnabled_ = false;
}

bool NetPlayersSetup::SavePlayer() {
    Game& g = parts_.game;
    SeatRecord& own = parts_.ownSeat;
    // A copy of the seat is kept so that a failed profile write can undo both the seat and the
    // game's picture.
    const SeatRecord before = own;
    const std::string avatar = panel_.playerAvatar ? panel_.avatarFile : "";
    const std::string comments = CommentAt(panel_.comment);
    if (ChosenFilesRefused(avatar, comments)) return false;
    own.Avatar = avatar;
    own.Comments = comments;
    // The profile's record takes the player's picture from the one in use.
    const std::string pictureBefore = g.PlayerAvatar;
    // The game's picture is set before saving because the profile record copies the player's
    // picture from it.
    g.PlayerAvatar = avatar;
    if (!parts_.saveProfile()) {
        own = before;
        g.PlayerAvatar = pictureBefore;
        parts_.dialogs.MsgBox("Here's the problem:\nThe player file could not be written.",
                              mb::OkOnly | mb::Exclamation, kErrorTitle);
        return false;
    }
    g.PlayerAvatar = own.Avatar;
    parts_.redrawAvatars();
    // The chat's remarks follow the choice at once.
    bool loaded = false;
    // Default remarks load the chosen personality's comments; "no comments" loads nothing, and any
    // other set loads its own comment file.
    if (own.Comments == kDefaultComments) {
        parts_.netCommentFile = At(parts_.lists.personalities, panel_.personality);
        loaded = LoadPmsComments(g, parts_.netCommentFile);
    } else if (own.Comments != kNoComments) {
        loaded = LoadCmtFile(g, own.Comments);
    }
    // The chat hook runs only when some remarks were actually loaded.
    if (loaded) parts_.chatLinesLoaded();
    return true;
}

bool NetPlayersSetup::SaveOpponent() {
    Game& g = parts_.game;
    const std::string typed = Trim(panel_.name);
    // A blank name skips the name checks, because the seat's current name is used instead.
    if (!typed.empty() && RefusedPlayerName(typed)) return false;
    OpponentRecord& opp = g.Opp[static_cast<size_t>(panel_.setup + 1)];
    // An empty name keeps the name the opponent uses.
    const std::string name = typed.empty() ? opp.Name : StoredPlayerName(typed);
    const std::string comments = CommentAt(panel_.comment);
    if (ChosenFilesRefused(panel_.avatarFile, comments)) return false;
    std::string error;
    // The file is written before the seat is changed, so a failed write leaves Opp untouched.
    if (!SaveNetAvatar(g.AppFolder, g.PlayerName, name, panel_.avatarFile, comments, &error)) {
        parts_.dialogs.MsgBox("Here's the problem:\n" + error, mb::OkOnly | mb::Exclamation,
                              kErrorTitle);
        return false;
    }
    opp.Name = name;
    opp.Avatar = panel_.avatarFile;
    opp.CommentFile = comments;
    parts_.redrawAvatars();
    parts_.showPlayerNames();
    return true;
}

void NetPlayersSetup::AskSaveSettings() {
    // Without unsaved edits nothing is asked.
    if (!applyEnabled_) return;
    const std::string text = panel_.setup == 3 ? "Did you want to save your settings?"
                                               : "Did you want to save Opponent" +
                                                     Str(panel_.setup + 1) + "'s settings?";
    if (parts_.dialogs.MsgBox(text, mb::YesNo | mb::Question, "Save Settings?") == mb::Yes) Apply();
    // The changed flag is cleared whatever the answer, so a No, or a failed save, discards the
    // pending edits instead of asking again.
    applyEnabled_ = false;
}

void NetPlayersSetup::ScoreOptionClicked(int index) {
    // Any index other than 1 selects the default score file.
    scoreOption_ = index == 1 ? 1 : 0;
    if (scoreOption_ == 0) {
        scoreCaption_ = ScoreFileCaption("");
        return;
    }
    competitions_ =
        FillScoreFileList(parts_.game.AppFolder, Trim(playerName_), parts_.competitionFile);
    scoreCaption_ = competitions_.caption;
    // The text box takes the list's first entry whenever a shown entry exists, and is emptied
    // otherwise.
    competitionText_ = competitions_.shown >= 0 ? competitions_.entries[0] : "";
}

void NetPlayersSetup::CompetitionChosen(int index) {
    const std::string name = At(competitions_.entries, index);
    if (name.empty()) return;
    // A pick from the list is stored in the caller's competition file at once, before Done or
    // Cancel.
    parts_.competitionFile = name;
    competitionText_ = name;
    scoreCaption_ = ScoreFileCaption(name);
}

void NetPlayersSetup::CompetitionTyped(const std::string& text) {
    // Typed text only changes the display; it reaches the competition file when Done accepts it.
    competitionText_ = text;
    scoreCaption_ = "Use Score File: " + text;
}

bool NetPlayersSetup::RefusedName(const std::string& name) const {
    // Names stand in file names and, one byte a letter, in the score files and on the wire.
    const std::string n = Trim(name);
    // A blank name is never refused here; the checks that refuse one show their own message.
    return !n.empty() &&
           (BadFileChars(n, parts_.dialogs) || BadLetters(n, kNameLetters, parts_.dialogs));
}

// A player's name is kept in the name fields of the profile and the avatar file besides.
// The picture and comment file are kept by name in a seat's fields.
bool NetPlayersSetup::ChosenFilesRefused(const std::string& avatar,
                                         const std::string& comments) const {
    // Each chosen name is checked against its seat field's width, with labels naming the thing and
    // its folder for the message.
    return ChosenNameRefused(avatar, SeatRecord::kAvatarWidth, {"The picture", "Avatars"},
                             parts_.dialogs) ||
           ChosenNameRefused(comments, SeatRecord::kCommentsWidth, {"The comment file", "users"},
                             parts_.dialogs);
}

bool NetPlayersSetup::RefusedPlayerName(const std::string& name) const {
    const std::string n = Trim(name);
    // A player's name must also fit the profile's name field, on top of the file and letter
    // checks.
    return RefusedName(n) || TooLong(n, kPlayerNameWidth, kNameLength, parts_.dialogs);
}

bool NetPlayersSetup::Done() {
    // Either name failing its checks stops Done before anything is written.
    if (RefusedPlayerName(playerName_) || RefusedPlayerName(opponentName_)) return false;
    if (scoreOption_ == 1 && RefusedName(competitionText_)) return false;
    if (SameName(opponentName_, "BRIVO")) {
        parts_.dialogs.MsgBox(
            "Pick a different player name. There is only ONE Brivo and he doesn't play on the "
            "Internet.",
            mb::OkOnly | mb::Exclamation, "Quorvane");
        return false;
    }
    if (scoreOption_ == 1) {
        const std::string chosen = Trim(competitionText_);
        if (chosen.empty()) {
            parts_.dialogs.MsgBox(
                "Pick a Score file name, enter a new competition filename,\nor switch back to "
                "default.",
                mb::OkOnly | mb::Information, "Which Score File?");
            return false;
        }
        parts_.competitionFile = chosen;
    } else {
        // The default option clears the competition file even if one was picked from the list
        // earlier.
        parts_.competitionFile.clear();
    }
    // A blank player name leaves the game's current name in place.
    if (!Trim(playerName_).empty()) parts_.game.PlayerName = StoredPlayerName(playerName_);
    // The save prompt comes after the names are stored and before the names are shown again.
    AskSaveSettings();
    parts_.showPlayerNames();
    return true;
}

void NetPlayersSetup::Cancel() {
    // Cancel writes no names to the game, but a competition picked from the list earlier is
    // already stored.
    AskSaveSettings();
}
