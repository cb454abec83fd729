// The resize handler, the avatar import and the system-information box.
#include <QFileDialog>
#include <QStyle>
#include <QTimer>

#include "board/qt/board_shell.h"
#include "board/qt/table_view.h"
#include "mainwindow/avatar_import.h"
#include "mainwindow/qt/frm_brivo.h"
#include "mainwindow/qt/frm_counter.h"
#include "mainwindow/qt/main_window.h"
#include "mainwindow/resize_rules.h"
#include "mainwindow/startup_texts.h"
#include "mainwindow/system_info.h"
#include "platform/file_util.h"
#include "platform/qt/desktop.h"
#include "platform/vb_strings.h"
#include "records/picked_files.h"

void MainWindow::Form_Resize() {
    Game& g = p_.game;
    MainWindowState& w = p_.state;
    FrmBrivo& window = p_.window;
    ResizeInputs in;
    in.StartingUp = g.StartingUp != VbFalse;
    // Minimised is tested before maximised, so a window reported as both counts as minimised.
    in.Show = window.isMinimized()   ? WindowShow::Minimised
              : window.isMaximized() ? WindowShow::Maximised
                                     : WindowShow::Normal;
    in.NetConnected = g.NetConnected;
    in.NumPlayers = g.NumPlayers;
    in.ScreenWidthTwips = w.ScreenWidth;
    const BoardLooks& looks = p_.looks;
    // An index of 0 or of one past BackgroundCount does not count as a picture. With 5
    // backgrounds, only indices 1 to 5 set this flag. ApplyResize uses the same test before it
    // reloads the background.
    in.BackgroundPicture =
        looks.BackgroundIndex != 0 && looks.BackgroundIndex != looks.BackgroundCount + 1;
    in.ClientWidth = window.BoardSize().width();
    in.ClientHeight = window.BoardSize().height();
    in.AvatarWidth = p_.board.layout.Ctl("ImgAvatar").Width;
    // PlanResize alone decides what happens. The steps below only carry out the flags it returns,
    // in this order.
    const ResizeActions a = PlanResize(in);
    if (a.Nothing) return;
    if (a.StopAnimation) w.AnimationStop = true;
    if (a.StopIdleTimer) window.Timer1()->stop();
    if (a.CloseMenus) calls_.closeMenus();
    // Closing the small windows ends the handler: the board is not laid out again for this size.
    if (a.CloseSmallWindows) {
        if (counter_) Counter()->close();
        calls_.closeSmallWindows();
        return;
    }
    // The size is kept only while the window is not maximised, so WindowWidth and WindowHeight
    // hold the normal size the window returns to.
    if (a.TakeSize && !window.isMaximized()) {
        w.WindowWidth = window.width();
        w.WindowHeight = window.height();
    }
    ApplyResize();
}

// During start-up nothing is done here, because PlaceWindow calls ApplyResize itself once the
// window is placed.
void MainWindow::TakeWindowSize() {
    if (p_.game.StartingUp == VbFalse) ApplyResize();
}

// The board takes the window's inside size: the background covers it and the avatar stays at
// its right edge.
void MainWindow::ApplyResize() {
    MainWindowState& w = p_.state;
    FrmBrivo& window = p_.window;
    TableLayout& layout = p_.board.layout;
    // The inside size is read once, and both the state and the layout's form take it before any
    // control is placed against it.
    const QSize inside = window.BoardSize();
    w.BoardWidthPx = inside.width();
    w.BoardHeightPx = inside.height();
    layout.Form().Width = inside.width();
    layout.Form().Height = inside.height();
    layout.PlaceAvatars();
    layout.PlaceStatusNotice();
    layout.FitRemarkToTable();
    // The avatar's box as the window's width leaves it.
    const Game& g = p_.game;
    // Only the player count, screen width, client width and avatar width are filled. This plan is
    // read only for MoveAvatar and AvatarLeft.
    ResizeInputs in;
    in.NumPlayers = g.NumPlayers;
    in.ScreenWidthTwips = w.ScreenWidth;
    in.ClientWidth = inside.width();
    in.AvatarWidth = layout.Ctl("ImgAvatar").Width;
    const ResizeActions a = PlanResize(in);
    if (a.MoveAvatar) {
        layout.Ctl("ImgAvatar").Left = a.AvatarLeft;
        // imgSlap takes the same left edge as the avatar, so the two stay one over the other.
        layout.Ctl("imgSlap").Left = a.AvatarLeft;
        // The stock and the turn markers stand under the avatar on a wide table.
        layout.SizeDeckAndTurn();
        layout.PlaceRulesCaptions();
    }
    const BoardLooks& looks = p_.looks;
    // The same picture test as in Form_Resize: a plain mat needs no reload at a new size.
    if (looks.BackgroundIndex != 0 && looks.BackgroundIndex != looks.BackgroundCount + 1)
        p_.board.board->LoadBackground();
    // The layout model is pushed to the widgets before the view repaints, so the repaint shows the
    // new places.
    p_.board.ApplyWidgets();
    p_.board.view->update();
}

// Returns true only when a picture was chosen, accepted and imported. Otherwise nothing about the
// avatar changes but its visibility.
bool MainWindow::Get_Avatars() {
    TableLayout& layout = p_.board.layout;
    layout.Ctl("ImgAvatar").Visible = true;
    const std::string folder = JoinPath(p_.game.AppFolder, "Avatars");
    const char* title = "Change/Import Avatar Pic";
    const QString chosen =
        QFileDialog::getOpenFileName(&p_.window, title, QString::fromStdString(folder),
                                     "Pictures (*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)");
    if (chosen.isEmpty()) return false;  // cancelled
    // PictureRefused gives a message when the chosen file may not be used, and no message when it
    // may.
    if (const auto refused = PictureRefused(*p_.services.media, chosen.toStdString())) {
        p_.services.dialogs->MsgBox(*refused, mb::Exclamation, startup_text::kTitle);
        return false;
    }
    // The plan fixes the file name in the avatar folder. That name is stored and loaded only after
    // ImportAvatar succeeds.
    const AvatarImport plan = PlanAvatarImport(folder, chosen.toStdString());
    std::string error;
    if (!ImportAvatar(folder, chosen.toStdString(), plan, &error)) {
        if (p_.services.dialogs)
            p_.services.dialogs->MsgBox("Here's the problem:\n" + error, mb::Exclamation,
                                        startup_text::kTitle);
        return false;
    }
    p_.state.ShownAvatarName = plan.FileName;
    p_.board.board->LoadAvatar(plan.FileName);
    p_.board.ApplyWidgets();
    return true;
}

void MainWindow::DisplayStats() {
    MainWindowState& w = p_.state;
    // The title bar height is measured again from this window's style, and then kept in the state
    // as well as shown.
    w.TitleBarHeight = p_.window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    SystemFacts f;
    f.ScreenWidthTwips = w.ScreenWidth;
    f.ScreenHeightTwips = w.ScreenHeight;
    f.ColorDepth = w.ColorDepth;
    f.SmallFonts = IsSmallFonts() != VbFalse;
    f.WindowWidthPx = p_.window.width();
    f.WindowHeightPx = p_.window.height();
    f.TitleBarHeight = w.TitleBarHeight;
    f.CpuMHz = w.CpuMHz;
    // Without a dialog service the facts are gathered but nothing is shown.
    if (p_.services.dialogs)
        p_.services.dialogs->MsgBox(DisplayStatsText(f), mb::Information, startup_text::kTitle);
}
