/*
 * Opens the modal settings dialogs (speed, preferences, rules and opponents setup), building each
 * one anew for every call from the engine, the profile and the main window's hooks. OpponentLists
 * collects the personalities, comment sets and avatars from the application folder for the
 * opponents setup. After the opponents dialog, a changed player avatar is applied through
 * `applyPrefs`, and the profile is saved unless the dialog reports CancelFlag.
 */
#include "records/qt/settings_windows.h"

#include <QWidget>

#include "board/qt/cls_dll.h"
#include "platform/file_util.h"
#include "platform/qt/standing_window.h"
#include "records/folder_lists.h"
#include "records/opponents_setup.h"
#include "records/qt/frm_multi.h"
#include "records/qt/frm_options.h"
#include "records/qt/frm_rules.h"
#include "records/qt/frm_speed.h"

namespace {

// The colour the chooser starts from when no preset colour is given.
constexpr i32 kWhite = 0xFFFFFF;

// The opponents setup's lists: the personalities with their descriptions, the comment sets
// ("Default Personality", the comment files, "No Comments") and the avatar pictures.
SetupLists OpponentLists(const std::string& appFolder) {
    SetupLists lists;
    for (const PersonalityEntry& e : ListPersonalities(appFolder)) {
        lists.personalities.push_back(e.name);
        lists.descriptions.push_back(e.description);
    }
    lists.comments.push_back(kDefaultComments);
    const std::vector<std::string> files = ListCommentFiles(appFolder);
    // Skips the first entry ListCommentFiles returns. The empty check keeps begin() + 1 valid:
    // files {a, b, c} give Default, b, c, No Comments.
    if (!files.empty()) lists.comments.insert(lists.comments.end(), files.begin() + 1, files.end());
    lists.comments.push_back(kNoComments);
    lists.avatars = ListAvatars(appFolder);
    return lists;
}

}  // namespace

void SettingsWindows::ShowSpeed() {
    // The speed window opens with the current result of `flowWaits`.
    OpenWindow(*new FrmSpeed(p_.engine.g, p_.window), p_.flowWaits());
}

bool SettingsWindows::ShowPreferences() {
    // `decks` is a local variable that `parts.decks` points to; it stays valid because the form
    // runs and ends inside this function.
    ClsDll decks = ClsDll::Installed();
    OptionsParts parts;
    parts.applied = p_.currentPrefs();
    parts.decks = &decks;
    parts.lowColour = p_.lowColour;
    parts.apply = p_.applyPrefs;
    parts.background = p_.background;
    parts.cycleBackground = p_.cycleBackground;
    Dialogs* dialogs = p_.engine.sv.dialogs;
    parts.chooseColour = [dialogs](std::optional<i32> preset) -> std::optional<i32> {
        // Without a dialogs service no colour can be chosen, so the chooser returns nullopt.
        if (!dialogs) return std::nullopt;
        return dialogs->ChooseColor(preset.value_or(kWhite));
    };
    FrmOptions form(std::move(parts), p_.window);
    form.exec();
    return form.cancelled();
}

bool SettingsWindows::ShowRules() {
    return FrmRules::Run(p_.engine, p_.showHelp, p_.window);
}

bool SettingsWindows::ShowOpponentsSetup() {
    Game& g = p_.engine.g;
    ProfileState& ps = p_.profile;
    PreferenceValues prefs = p_.currentPrefs();
    // `avatar` is passed by reference into the parts, so the dialog can change it; it is compared
    // with the value from before the dialog afterwards.
    std::string avatar = prefs.PlayerAvatar;
    OpponentsSetupParts parts(g, ps.PlayerPrefs.Seats, avatar, *p_.engine.sv.dialogs,
                              *p_.engine.sv.media);
    parts.sounds = p_.engine.sv.sounds;
    parts.board = p_.engine.sv.board;
    parts.avatarShown = p_.avatarShown();
    parts.lists = OpponentLists(g.AppFolder);
    parts.saveProfile = p_.saveProfile;
    parts.changePerson = p_.changePerson;
    parts.showAvatar = p_.showAvatar;
    parts.importAvatar = p_.importAvatar;
    Dialogs& dialogs = *p_.engine.sv.dialogs;
    // Captures `dialogs` by reference, which holds because the form is executed and destroyed
    // within this call.
    parts.chooseSound = [&dialogs](const std::string& folder) {
        return dialogs.ChooseOpenFile("Get New Sound", folder, "Wav Sounds (*.wav)");
    };
    parts.faceDeck = prefs.FaceDeck;
    FrmMulti form(std::move(parts), p_.window);
    form.exec();
    // "Save Player" chose the player's picture: it goes with the rest of the player's settings.
    if (avatar != prefs.PlayerAvatar) {
        g.PlayerAvatar = avatar;
        // The preferences are read again so that only the avatar differs from what the table holds
        // now, instead of applying the snapshot taken before the dialog.
        prefs = p_.currentPrefs();
        prefs.PlayerAvatar = avatar;
        // The empty second argument passes no PreferenceEffects with the changed avatar.
        p_.applyPrefs(prefs, {});
    }
    // The seats saved meanwhile are written already; the switches go with the profile.
    if (!form.cancelFlag()) p_.saveProfile();
    return form.cancelFlag();
}
