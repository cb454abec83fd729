// A picture or sound of the program folder found damaged as it is shown or played, after the
// start's checks: mended at once as a start mends it, so that what is shown next is whole, and
// told once the handler that was showing or playing it has returned (a table being painted
// raises no box).
#include <QTimer>
#include <utility>

#include "board/qt/board_shell.h"
#include "board/qt/qt_board.h"
#include "engine/sound_files.h"
#include "mainwindow/qt/app_root.h"
#include "mainwindow/startup_texts.h"
#include "platform/qt/picture_check.h"
#include "platform/wave_check.h"
#include "records/background_choices.h"
#include "records/file_mending.h"
#include "records/folder_lists.h"
#include "records/media_checks.h"

void AppRoot::MendDamagedMedia(const std::string& used) {
    // The game's sounds play under a second name of the shipped file: that file is told of and
    // mended, and the second name made to reach it again.
    const std::optional<std::string> shippedSound = ShippedSoundOf(appFolder_, used);
    const std::string path = shippedSound.value_or(used);
    const std::vector<std::string> backgrounds = ListBackgrounds(appFolder_);
    ShippedCopies shipped(appFolder_, shippedFolder_, PictureWhole);
    std::optional<FileNote> note;
    if (!shippedSound || !WaveFileWhole(path)) note = DamagedMediaNote(appFolder_, path, shipped);
    const std::string text = note ? note->text + MendFile(appFolder_, *note) : "";
    shipped.Save(nullptr);
    if (shippedSound) SetUpSoundAgain(appFolder_, used);
    if (note) TellDamageFound(backgrounds, text);
}

// Everything one handler finds (a show reading its seven frames) is told in one box, as a start
// tells what it finds.
void AppRoot::TellDamageFound(const std::vector<std::string>& backgroundsBefore,
                              const std::string& text) {
    if (damageFound_) {
        damageFound_->text += "\n\n" + text;
        return;
    }
    damageFound_ = DamageFound{backgroundsBefore, text};
    QTimer::singleShot(0, &window_, [this] {
        const DamageFound found = *std::exchange(damageFound_, std::nullopt);
        FollowBackgrounds(found.backgroundsBefore);
        dialogs_.MsgBox(found.text, mb::Exclamation, startup_text::kTitle);
    });
}

// A background set aside: the table's choice and every player's kept one follow their pictures
// in the list, as at a start, and the table shows the one its choice falls to.
void AppRoot::FollowBackgrounds(const std::vector<std::string>& before) {
    const std::vector<std::string> now = ListBackgrounds(appFolder_);
    if (now == before) return;
    BoardLooks& l = looks_;
    l.BackgroundFiles = now;
    l.BackgroundCount = static_cast<i16>(ListCount(now));
    l.BackgroundIndex = static_cast<i16>(BackgroundPlaceNow(l.BackgroundIndex, before, now));
    if (l.BackgroundChoice != 0)
        l.BackgroundChoice = static_cast<i16>(BackgroundPlaceNow(l.BackgroundChoice, before, now));
    board_->board->LoadBackground();
    if (std::string error; !FollowBackgroundChoices(appFolder_, before, &error))
        dialogs_.MsgBox("The players' table backgrounds could not be kept: " + error,
                        mb::Exclamation, startup_text::kTitle);
}
