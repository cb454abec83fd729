// The composition root's part for the windows of the settings and of Internet play: each gets
// its hands on the table, the profile and the main window, and joins the dialog host.
#include <QImage>

#include "board/qt/board_shell.h"
#include "board/qt/table_view.h"
#include "mainwindow/change_person.h"
#include "mainwindow/qt/app_root.h"
#include "mainwindow/qt/avatar_remarks.h"
#include "mainwindow/qt/dialog_openers.h"
#include "mainwindow/qt/frm_background.h"
#include "mainwindow/qt/main_window.h"
#include "mainwindow/qt/main_window_keys.h"
#include "mainwindow/qt/menu_controller.h"
#include "mainwindow/qt/preferences_apply.h"
#include "mainwindow/qt/table_controls.h"
#include "mainwindow/qt/window_profile_target.h"
#include "net/qt/net_windows.h"
#include "records/folder_lists.h"
#include "records/profiles.h"
#include "records/qt/settings_windows.h"

namespace {
// Key code the settings window's background cycling compares against: a code equal to it steps
// with Qt::Key_Up, and any other code steps with Qt::Key_Down.
constexpr int kKeyUp = 38;
}

// The table's background picture, null while the plain mat shows.
QImage AppRoot::BackgroundPicture() const {
    return TableBackgroundPicture(looks_, appFolder_, media_);
}

// Both the settings and the Internet windows come here. The flag is set on the layout's ImgAvatar
// control, and ApplyWidgets carries it to the shown widgets; without that call the layout alone
// would change.
void AppRoot::ShowAvatar(bool on) {
    board_->layout.Ctl("ImgAvatar").Visible = on;
    board_->ApplyWidgets();
}

// Gives no list when the main window's Get_Avatars reports false, so the callers can tell "no
// avatars" from an empty folder listing.
std::optional<std::vector<std::string>> AppRoot::ImportAvatar() {
    if (!main_->Get_Avatars()) return std::nullopt;
    return ListAvatars(appFolder_);
}

// Each parts struct gets callbacks that capture this and are moved into its window object, which
// then joins dialogHost_. The members they use, such as keys_, menus_, profiles_ and
// profileTarget_, are only reached when a callback runs, and keys_ is checked for null each time.
void AppRoot::ComposeDialogWindows() {
    SettingsWindowsParts s{engine_, records_.Profile()};
    s.window = &window_;
    s.flowWaits = [this] { return FlowWaits(); };
    // Only a known depth below 16 counts as low: 8 gives true, 16 gives false, and 0 gives false.
    s.lowColour = state_.ColorDepth > 0 && state_.ColorDepth < 16;
    s.currentPrefs = [this] { return profileTarget_->CurrentWorkingPrefs(); };
    s.applyPrefs = [this](const PreferenceValues& v, const PreferenceEffects& fx) {
        ApplyPreferences({game_, *board_, looks_, *profileTarget_}, v, fx);
        // The drawn menu bar takes the menu style at once, as a start gives it.
        if (fx.skins) menus_->Place();
    };
    s.background = [this] { return BackgroundPicture(); };
    // The code is turned into an arrow key press through the key handler, so background cycling
    // takes the same path as pressing the key on the table.
    s.cycleBackground = [this](int keyCode) {
        if (keys_) keys_->KeyPressed(keyCode == kKeyUp ? Qt::Key_Up : Qt::Key_Down, {});
    };
    s.saveProfile = [this] { return profiles_->OpenPlayerPrefs(false); };
    s.changePerson = [this] {
        ChangePerson(game_, board_->layout);
        board_->ApplyWidgets();
    };
    s.showAvatar = [this](bool on) { ShowAvatar(on); };
    // Reads the layout's flag, which ShowAvatar sets, rather than the widget itself.
    s.avatarShown = [this] { return board_->layout.Ctl("ImgAvatar").Visible; };
    s.importAvatar = [this] { return ImportAvatar(); };
    s.showHelp = [this](const std::string& topic) {
        if (keys_) keys_->ShowHelp(topic);
    };
    settingsWindows_ = std::make_unique<SettingsWindows>(std::move(s));
    RegisterSettingsWindows(dialogHost_, *settingsWindows_);

    NetWindowsParts n{engine_, records_.Profile(), looks_, chatSeq_, records_.CompetitionFile};
    n.window = &window_;
    n.saveProfile = [this] { return profiles_->OpenPlayerPrefs(false); };
    n.showAvatar = [this](bool on) { ShowAvatar(on); };
    n.avatarShown = [this] { return board_->layout.Ctl("ImgAvatar").Visible; };
    // Only repaints the table view; the layout is not reapplied.
    n.redrawAvatars = [this] { board_->view->update(); };
    // The caption of control Label9, index 3, takes the player's name before the names are shown
    // again.
    n.showPlayerNames = [this] {
        board_->layout.Ctl("Label9", 3).Caption = game_.PlayerName;
        ShowPlayerNames();
    };
    n.importAvatar = [this] { return ImportAvatar(); };
    n.avatarSlap = [this] {
        if (avatarRemarks_) avatarRemarks_->AvatarSlap();
    };
    n.showEmoticon = [this](const std::string& path) { ShowTableEmoticon(*board_, path); };
    // The clean-up after an Internet game sends "": the notice goes with its text.
    n.showPeek = [this](const std::string& text) {
        // The label takes the text first. An empty text also hides the label, so no empty notice
        // stays on the table.
        ShowTableLabel(*board_, "LabelPeek", text);
        if (text.empty()) SetTableControlVisible(*board_, "LabelPeek", false);
    };
    n.showHelp = [this](const std::string& topic) {
        if (keys_) keys_->ShowHelp(topic);
    };
    // The Internet windows are composed after the settings windows, and both use the same avatar
    // and help callbacks.
    netWindows_ = std::make_unique<NetWindows>(std::move(n));
    RegisterNetWindows(dialogHost_, *netWindows_);
}
