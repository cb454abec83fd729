/*
 * Drives an opponents-setup dialog. panel_ holds what is shown for one seat at a time: opponent
 * seats 0 to 2, or the player at 3. Each choice method edits panel_ and marks it changed. Save
 * copies the panel into the seat record (seat index plus one), writes the profile and reloads that
 * personality into the game. Leaving a seat, Done and Cancel ask first when a change is unsaved.
 * The player and center counts stay in setupPlayers_ and setupCenters_ and reach the game only in
 * Done, while the custom-sound methods work on choices_, read for the last saved personality.
 */
#include "records/opponents_setup.h"

#include <algorithm>
#include <filesystem>

#include "engine/personality.h"
#include "engine/shared_helpers.h"
#include "platform/file_util.h"
#include "platform/vb_strings.h"
#include "records/picked_files.h"

namespace fs = std::filesystem;

namespace {

// A field whose trimmed text is empty or starts with a NUL character counts as never set.
bool IsBlank(const std::string& field) {
    const std::string t = Trim(field);
    return t.empty() || t[0] == '\0';
}

std::string OpponentsSetupUpper(std::string s) {
    // Each byte goes through unsigned char so a byte above 127 is not handed to toupper as a
    // negative value; the result is used to compare names regardless of case.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

int IndexOf(const std::vector<std::string>& list, const std::string& wanted) {
    const auto it = std::find(list.begin(), list.end(), wanted);
    // -1 for a missing entry, which At then reads as an empty string.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string At(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : "";
}

}  // namespace

OpponentsSetup::OpponentsSetup(OpponentsSetupParts parts) : parts_(std::move(parts)) {}

void OpponentsSetup::Open() {
    const Game& g = parts_.game;
    // Only the first opponent's level is read here; each other seat's level enters seatLevels_
    // when that seat is shown.
    seatLevels_[0] = parts_.seats[1].Level;
    adjust_ = {g.NoWinAnimation != VbFalse, g.NoLoseAnimation != VbFalse, g.SoundMode != 0};
    // A two-player table keeps 3 centers only when the game has 3; any other count is shown as 4.
    if (g.NumPlayers == 2) setupCenters_ = g.NumCenters != 3 ? 4 : 3;
    changedSetting_ = changedPerson_ = saveEnabled_ = false;
    // Opening shows the last opponent seat of the current table: seat 0 for two players, 1 for
    // three, 2 for four.
    PlayersClicked(std::clamp<int>(g.NumPlayers - 2, 0, 2));
}

void OpponentsSetup::PlayersClicked(int index) {
    index = std::clamp(index, 0, 2);
    const Game& g = parts_.game;
    setupPlayers_ = index + 2;
    // For two players, the center count set at opening or by CentersClicked stays when the game is
    // already two-player on a count other than 3.
    if (index > 0)
        setupCenters_ = 4;  // three or four players always play on four centers
    else if (g.NumPlayers != 2 || g.NumCenters == 3)
        setupCenters_ = 3;
    SeatClicked(index);
}

void OpponentsSetup::CentersClicked(int index) {
    setupCenters_ = index == 1 ? 4 : 3;
}

void OpponentsSetup::SeatClicked(int index) {
    if (index < 0 || index > 3) return;
    // The question comes before the panel is reset, so Save still sees the seat being left.
    if (index != panel_.seat && changedSetting_) AskSaveSettings();
    if (index == 3)
        ShowPlayerSeat();
    else
        ShowOpponentSeat(index);
}

void OpponentsSetup::ShowOpponentSeat(int index) {
    const SetupLists& l = parts_.lists;
    SeatRecord& seat = parts_.seats[static_cast<size_t>(index + 1)];
    // The comment set shown on the seat being left is kept so that a seat set up for the first
    // time takes it.
    const int shownComment = panel_.comment;
    panel_ = {};
    panel_.seat = index;
    panel_.caption = "Setup for Opponent" + Str(index + 1);
    if (IsBlank(seat.Name)) {
        // A seat never set up starts as the personality of its place in the list (the first one
        // where the list is shorter).
        std::string name = At(l.personalities, index);
        if (name.empty()) name = At(l.personalities, 0);
        if (name.empty()) name = kDefaultPersonality;
        seat.Name = name;
        seat.Level = 0;
        seat.Avatar = name + ".jpg";
        seat.SoundSet = 0;
        const std::string comments = At(l.comments, shownComment);
        seat.Comments = comments.empty() ? kDefaultComments : comments;
        // The made-up seat is written to the profile at once, before the player saves anything.
        WriteProfile();
    }
    oldPersonality_ = Trim(seat.Name);
    // A personality no longer listed gives -1 here and an empty description, and Save then keeps
    // oldPersonality_.
    panel_.personality = IndexOf(l.personalities, oldPersonality_);
    panel_.description = At(l.descriptions, panel_.personality);
    panel_.level = std::clamp<int>(seat.Level, 0, 2);
    seatLevels_[static_cast<size_t>(index)] = static_cast<i16>(panel_.level);
    panel_.avatar = FindAvatar(Trim(seat.Avatar));
    panel_.avatarFile = At(l.avatars, panel_.avatar);
    panel_.soundSet = seat.SoundSet == 1 ? 1 : 0;
    panel_.comment = CommentIndexOf(seat);
    changedSetting_ = changedPerson_ = saveEnabled_ = false;
}

void OpponentsSetup::ShowPlayerSeat() {
    // The player's seat keeps the picture index of the seat shown before, unless the player has an
    // avatar of their own.
    const int avatar = panel_.avatar;
    panel_ = {};
    panel_.seat = 3;
    panel_.caption = "Setup for Player";
    panel_.avatar = avatar;
    if (!parts_.playerAvatar.empty()) {
        panel_.showPlayerAvatar = true;
        panel_.avatar = FindAvatar(parts_.playerAvatar);
        panel_.avatarFile = At(parts_.lists.avatars, panel_.avatar);
    }
    changedSetting_ = saveEnabled_ = false;
}

int OpponentsSetup::FindAvatar(const std::string& file) const {
    const auto& avatars = parts_.lists.avatars;
    // Entry 0 is never a picture: the search starts at 1, and a name not found gives the first
    // picture, or 0 when the list holds none.
    for (size_t i = 1; i < avatars.size(); ++i)
        if (Trim(avatars[i]) == file) return static_cast<int>(i);
    return avatars.size() > 1 ? 1 : 0;
}

// The comment set's entry; a comment file that has gone turns the seat back to the
// personality's own remarks, and the profile keeps that.
int OpponentsSetup::CommentIndexOf(SeatRecord& seat) {
    const auto& comments = parts_.lists.comments;
    const std::string set = Trim(seat.Comments);
    // The no-comments choice maps to the list's last entry, and the default to entry 0.
    if (set == kNoComments) return std::max(0, static_cast<int>(comments.size()) - 1);
    if (set == kDefaultComments || set.empty()) return 0;
    const int at = IndexOf(comments, set);
    if (at > 0 && CommentFilePath(parts_.game.AppFolder, set)) return at;
    seat.Comments = kDefaultComments;
    WriteProfile();
    return 0;
}

void OpponentsSetup::Changed() {
    changedSetting_ = true;
    saveEnabled_ = true;
}

void OpponentsSetup::PersonalityChosen(int index) {
    const SetupLists& l = parts_.lists;
    // The player's seat has no personality, so a choice there is ignored.
    if (index < 0 || index >= static_cast<int>(l.personalities.size()) || panel_.seat == 3) return;
    const std::string& name = l.personalities[static_cast<size_t>(index)];
    panel_.personality = index;
    panel_.avatar = FindAvatar(name + ".jpg");
    panel_.avatarFile = At(l.avatars, panel_.avatar);
    panel_.level = 0;
    seatLevels_[static_cast<size_t>(panel_.seat)] = 0;
    panel_.description = At(l.descriptions, index);
    panel_.comment = 0;
    panel_.soundSet = 0;
    panel_.soundPanel = false;
    // changedPerson_ keeps ChangeSounds closed until this personality is saved, since custom
    // sounds are read for oldPersonality_.
    changedPerson_ = true;
    Changed();
}

void OpponentsSetup::LevelChosen(int index) {
    if (panel_.seat == 3) return;
    panel_.level = std::clamp(index, 0, 2);
    // Save reads the level from seatLevels_, not from the panel.
    seatLevels_[static_cast<size_t>(panel_.seat)] = static_cast<i16>(panel_.level);
    Changed();
}

void OpponentsSetup::CommentChosen(int index) {
    if (index < 0 || index >= static_cast<int>(parts_.lists.comments.size())) return;
    panel_.comment = index;
    Changed();
}

void OpponentsSetup::SoundSetChosen(int index) {
    panel_.soundSet = index == 1 ? 1 : 0;
    Changed();
}

void OpponentsSetup::AvatarScrolled(int value) {
    // Pictures sit at 1 to count; with a list of size 5, a scroll to 9 shows entry 4, and on the
    // player's seat scrolling turns the avatar on.
    const int count = static_cast<int>(parts_.lists.avatars.size()) - 1;
    if (count < 1) return;
    panel_.avatar = std::clamp(value, 1, count);
    panel_.avatarFile = parts_.lists.avatars[static_cast<size_t>(panel_.avatar)];
    if (panel_.seat == 3) panel_.showPlayerAvatar = true;
    Changed();
}

void OpponentsSetup::AddAvatar() {
    const auto before = parts_.lists.avatars;
    auto listed = parts_.importAvatar();
    if (!listed) return;
    parts_.lists.avatars = *listed;
    // An empty list gets a blank entry 0 so pictures still start at 1.
    if (parts_.lists.avatars.empty()) parts_.lists.avatars.emplace_back();
    // The picture just imported is the one the list did not have before.
    int pick = static_cast<int>(parts_.lists.avatars.size()) - 1;
    // The last entry missing from the old list wins: {"", a, c} becoming {"", a, b, c} picks 2;
    // with none new, the last entry is shown.
    for (size_t i = 1; i < parts_.lists.avatars.size(); ++i)
        if (std::find(before.begin(), before.end(), parts_.lists.avatars[i]) == before.end())
            pick = static_cast<int>(i);
    AvatarScrolled(pick);
}

void OpponentsSetup::PlayerAvatarTicked(bool on) {
    if (panel_.seat != 3) return;
    if (on) {
        AvatarScrolled(1);
        return;
    }
    panel_.showPlayerAvatar = false;
    panel_.avatarFile.clear();
}

void OpponentsSetup::ShowAvatarTicked(bool on) {
    parts_.avatarShown = on;
    parts_.showAvatar(on);
}

void OpponentsSetup::Save() {
    const std::string avatar = Trim(panel_.avatarFile);
    if (panel_.seat == 3) {
        // A picture is checked only when it is to be shown; turning it off saves an empty avatar.
        if (panel_.showPlayerAvatar && AvatarRefused(avatar)) return;
        parts_.playerAvatar = panel_.showPlayerAvatar ? avatar : "";
        changedSetting_ = saveEnabled_ = false;
        return;
    }
    const SetupLists& l = parts_.lists;
    const int s = panel_.seat + 1;
    // -1 from IndexOf means the saved personality is no longer listed, so it is kept as it was.
    const std::string name =
        panel_.personality >= 0 ? At(l.personalities, panel_.personality) : oldPersonality_;
    std::string comments = Trim(At(l.comments, panel_.comment));
    if (comments.empty()) comments = kDefaultComments;
    // Any refusal returns with nothing stored and the changed flags still set.
    if (ChosenNameRefused(name, SeatRecord::kNameWidth, {"The personality", "Data/PMS"},
                          parts_.dialogs) ||
        AvatarRefused(avatar) ||
        ChosenNameRefused(comments, SeatRecord::kCommentsWidth, {"The comment file", "users"},
                          parts_.dialogs))
        return;
    CheckPersonalitySounds(name);
    SeatRecord& seat = parts_.seats[static_cast<size_t>(s)];
    Game& g = parts_.game;
    seat.Name = name;
    seat.Level = seatLevels_[static_cast<size_t>(panel_.seat)];
    seat.Avatar = avatar;
    seat.Comments = comments;
    seat.SoundSet = static_cast<i16>(panel_.soundSet);
    // No comments also sets QuietComp and clears entries 1 to 33 of CompComments.
    if (seat.Comments == kNoComments) {
        g.QuietComp = VbTrue;
        for (int i = 1; i <= 33; ++i) g.CompComments[static_cast<size_t>(i)].clear();
    } else {
        g.QuietComp = VbFalse;
    }
    // This runs after seat.Name takes the new name, so ForgetUnpackedSounds no longer counts this
    // seat as a user of the old one.
    if (name != oldPersonality_) ForgetUnpackedSounds(oldPersonality_);
    WriteProfile();

    SeatToOpp(g, s, seat);
    // The seat is copied into the game first so LoadPersonality reads the saved choices; a warning
    // it returns is shown only after seat 1's change callback.
    const std::string warning = LoadPersonality(g, s, s == 1 ? 1 : 0, parts_.board);
    if (s == 1 && parts_.changePerson) parts_.changePerson();
    if (!warning.empty()) Tell(warning, "Opponents Setup");
    oldPersonality_ = name;
    changedPerson_ = false;
    changedSetting_ = saveEnabled_ = false;
}

// A personality's unpacked chat sounds go with the last seat that used it; the default
// personality keeps them.
void OpponentsSetup::ForgetUnpackedSounds(const std::string& oldName) {
    // A name with characters a file name cannot hold is left alone, since it is matched against
    // file names.
    if (oldName.empty() ||
        OpponentsSetupUpper(oldName) == OpponentsSetupUpper(kDefaultPersonality) ||
        HasBadFileChars(oldName))
        return;
    for (int s = 1; s <= 3; ++s)
        if (Trim(parts_.seats[static_cast<size_t>(s)].Name) == oldName) return;
    const std::string folder = JoinPath(parts_.game.AppFolder, "Sounds");
    const std::string ending = OpponentsSetupUpper(oldName + ".pmw");
    std::error_code ec;
    // The error code is shared, so a failed listing step or a failed removal ends the walk.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() >= ending.size() && it->is_regular_file() &&
            OpponentsSetupUpper(file.substr(file.size() - ending.size())) == ending)
            fs::remove(it->path(), ec);
    }
}

// Once per opening: a personality other than the default one whose sound files are not in the
// Sounds folder plays silently, and the player is told why.
void OpponentsSetup::CheckPersonalitySounds(const std::string& name) {
    if (soundsWarned_) return;
    soundsWarned_ = true;
    if (OpponentsSetupUpper(name) == OpponentsSetupUpper(kDefaultPersonality)) return;
    PmsRecord pms;
    // soundsWarned_ is already set, so an unreadable personality file still uses up the one check;
    // only slot 0 of each event is looked for.
    if (!ReadPersonalityFile(parts_.game.AppFolder, name, pms)) return;
    const std::string folder = JoinPath(parts_.game.AppFolder, "Sounds");
    bool missing = false;
    for (int e = 1; e <= kSoundEvents; ++e) {
        const std::string file = Trim(pms.Sound(e, 0));
        if (!file.empty() && !FindNoCase(folder, file)) missing = true;
    }
    if (!missing) return;
    Tell(name +
             "'s personality sounds were not found.\n\nYou can download them separately "
             "from\nthe Quorvane package: installing it again puts them back in the Sounds "
             "folder.\n\nYou can still use these personalities but only Brivo's personality "
             "currently has sounds.",
         "Missing Personality Sounds");
}

void OpponentsSetup::ChangeSounds() {
    if (changedPerson_) {
        Tell("Save this new opponent first, then customize your sounds.",
             "Save before customizing sounds");
        return;
    }
    std::string error;
    // choices_ is filled for the saved personality; on failure the sound panel stays closed.
    if (!ReadCustomSounds(parts_.game.AppFolder, oldPersonality_, choices_, &error)) {
        Tell("The sounds of " + oldPersonality_ + " could not be read.\n\n" + error,
             "Change Sounds");
        return;
    }
    panel_.soundPanel = true;
}

void OpponentsSetup::PlayEvent(int event) {
    if (event < 1 || event > kSoundEvents) return;
    // The event is selected even when it has no sound, so GetNewSound can still give it one.
    panel_.soundEvent = event;
    const std::string& path = choices_[static_cast<size_t>(event)].path;
    if (!path.empty() && parts_.sounds) parts_.sounds->PlaySound(path, false);
}

void OpponentsSetup::GetNewSound() {
    if (panel_.soundEvent < 1 || !parts_.chooseSound) return;
    const auto path = parts_.chooseSound(JoinPath(parts_.game.AppFolder, "Sounds"));
    if (!path) return;
    // A refused sound is told and leaves choices_ as it was.
    if (const auto refused = SoundRefused(parts_.media, *path)) {
        Tell(*refused, "Opponents Setup");
        return;
    }
    choices_[static_cast<size_t>(panel_.soundEvent)] = {fs::path(*path).filename().string(), *path};
    // Only saveEnabled_ is set, not changedSetting_, so leaving the seat does not ask about these
    // sounds.
    saveEnabled_ = true;
}

void OpponentsSetup::SaveCustom() {
    std::string error;
    if (!SaveCustomSounds(parts_.game.AppFolder, oldPersonality_, choices_, &error)) {
        Tell("The custom sounds could not be saved.\n\n" + error, "Save Custom");
        return;
    }
    // Only after a successful save do the game's sounds take the chosen paths for every event; a
    // failed save keeps the panel open.
    for (int e = 1; e <= kSoundEvents; ++e)
        parts_.game.CompSounds[static_cast<size_t>(e)] = choices_[static_cast<size_t>(e)].path;
    panel_.soundPanel = false;
}

void OpponentsSetup::ResetCustom() {
    std::string error;
    if (!ResetCustomSounds(parts_.game.AppFolder, oldPersonality_, choices_, &error))
        Tell("The custom sounds could not be reset.\n\n" + error, "Reset Custom");
}

void OpponentsSetup::AdjustmentClicked(int index, bool on) {
    Game& g = parts_.game;
    if (index < 0 || index > 2) return;
    adjust_[static_cast<size_t>(index)] = on;
    if (index == 0) g.NoWinAnimation = VbBool(on);
    if (index == 1) g.NoLoseAnimation = VbBool(on);
    if (index != 2) return;
    if (on) {
        // A sound mode already set stays; only 0 becomes 1. An opponent on sound set 1 goes back
        // to set 0 through SoundSetChosen, which also marks the panel changed.
        if (g.SoundMode == 0) g.SoundMode = 1;
        if (panel_.soundSet != 0 && panel_.seat != 3) SoundSetChosen(0);
        panel_.soundPanel = false;
    } else if (g.SoundMode != 0) {
        g.SoundMode = 0;
    }
}

void OpponentsSetup::AskSaveSettings() {
    const std::string question =
        panel_.seat == 3 ? "Did you want to save your Avatar?"
                         : "Did you want to save Opponent" + Str(panel_.seat + 1) + "'s settings?";
    // Save may still refuse; changedSetting_ is cleared either way, so the player is not asked
    // twice.
    if (parts_.dialogs.MsgBox(question, mb::YesNo | mb::Question, "Save Settings?") == mb::Yes)
        Save();
    else
        saveEnabled_ = false;
    changedSetting_ = false;
}

void OpponentsSetup::Done() {
    if (changedSetting_) AskSaveSettings();
    Game& g = parts_.game;
    // Unchanged counts leave the game alone and set cancelFlag_.
    if (setupPlayers_ == g.NumPlayers && setupCenters_ == g.NumCenters) {
        cancelFlag_ = true;  // the table stays as it is
        return;
    }
    // Going from three or four players back to two empties the cards and hold of opponents 2 and
    // 3, unless cancelled and only when parts_.faceDeck is at least 6.
    if (!cancelFlag_ && parts_.faceDeck >= 6 && setupPlayers_ == 2 && g.NumPlayers != 2) {
        for (int k = 2; k <= 3; ++k) {
            g.Opp[static_cast<size_t>(k)].Cards = {};
            g.Opp[static_cast<size_t>(k)].Hold = {};
        }
    }
    if (setupCenters_ != 0) g.NumCenters = static_cast<i16>(setupCenters_);
    g.NumPlayers = static_cast<i16>(setupPlayers_);
}

void OpponentsSetup::Cancel() {
    if (changedSetting_) AskSaveSettings();
    cancelFlag_ = true;
}

bool OpponentsSetup::WriteProfile() {
    // A failed write is told, but the choices stay in memory; the callers here do not check the
    // result.
    if (parts_.saveProfile()) return true;
    Tell(
        "Your profile could not be written, so these choices are kept only until the game "
        "ends.",
        "Opponents Setup");
    return false;
}

// The picture name is checked against the width of the seat's avatar field.
bool OpponentsSetup::AvatarRefused(const std::string& avatar) {
    return ChosenNameRefused(avatar, SeatRecord::kAvatarWidth, {"The picture", "Avatars"},
                             parts_.dialogs);
}

void OpponentsSetup::Tell(const std::string& text, const std::string& title) {
    parts_.dialogs.MsgBox(text, mb::Information, title);
}
