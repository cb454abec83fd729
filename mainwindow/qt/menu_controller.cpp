/*
 * Ties the drawn menu bar, its reveal picture and the drop-down lists to the game's commands. An
 * event filter on the whole application watches pointer moves on the main window: near the top
 * edge they show the bar, and they can also stop a running animation. It also watches presses
 * elsewhere, which hide the bar. A press on a title passes GateMenuTitle before OpenList builds an
 * FrmMenu under it. A row press reaches Choose directly or through a pop-up. Choose closes the
 * list and defers the command to the event loop, where MenuCommands runs it inside a HandlerScope.
 * The MenuShell methods are what those commands call back to act on the window, board and looks.
 */
#include "mainwindow/qt/menu_controller.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cctype>

#include "board/qt/board_shell.h"
#include "board/qt/table_view.h"
#include "mainwindow/close_guard.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_rows.h"
#include "mainwindow/qt/frm_brivo.h"
#include "mainwindow/qt/frm_menu.h"
#include "mainwindow/qt/main_window.h"
#include "mainwindow/qt/menu_bar_panel.h"
#include "mainwindow/qt/menu_popups.h"
#include "platform/file_util.h"
#include "platform/web_address.h"
#include "records/folder_lists.h"

namespace {

// Turns DropDownLeftTwips into pixels: 1500 twips give 100 pixels.
constexpr int kTwipsPerPixel = 15;

// Lengths are compared first, so std::equal never reads past the end of b. The cast to unsigned
// char keeps tolower defined for bytes above 127.
bool SameNameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

// Both widgets are children of the board view. Their style callbacks capture this, so the wood or
// metallic style is read at each paint.
MenuController::MenuController(MenuControllerParts parts, MenuHooks hooks)
    : p_(parts),
      hooks_(std::move(hooks)),
      panel_(new MenuBarPanel([this] { return Wood(); }, parts.board.view)),
      reveal_(new MenuReveal([this] { return Wood(); }, parts.board.view)) {
    // The commands get this controller as their shell and act back through the MenuShell methods
    // below.
    MenuCommandsParts cp{p_.g, p_.engine, p_.records, p_.sv, p_.state, *this};
    cp.nextChatSeq = [this] { return hooks_.nextChatSeq(); };
    cp.oppPeeking = [this] { return hooks_.oppPeeking(); };
    commands_ = std::make_unique<MenuCommands>(std::move(cp));
    panel_->onMove = [this](QPoint at) { MoveOverBar(at); };
    panel_->onPress = [this](QPoint at) { PressBar(at); };
    reveal_->onHover = [this] {
        if (!p_.g.MenusLocked) ShowBar();
    };
    // Pointer moves anywhere on the main window (the top edge) and presses beside the menus.
    qApp->installEventFilter(this);
    Place();
}

MenuController::~MenuController() {
    qApp->removeEventFilter(this);
    // Only a list still held is deleted here.
    if (dropDown_) delete dropDown_.data();
}

bool MenuController::Wood() const {
    return p_.looks.MenuStyle != VbFalse;
}

// The reveal picture follows imgMenu's geometry when that control is loaded. It is raised over the
// table, and the bar, only while shown, over it.
void MenuController::Place() {
    const TableLayout& layout = p_.board.layout;
    panel_->update();
    reveal_->update();
    if (layout.Form().IsLoaded("imgMenu")) {
        const ControlGeom& m = layout.Ctl("imgMenu");
        reveal_->setGeometry(static_cast<int>(m.Left), static_cast<int>(m.Top),
                             static_cast<int>(m.Width), static_cast<int>(m.Height));
    }
    reveal_->show();
    reveal_->raise();
    if (panel_->isVisible()) panel_->raise();
}

bool MenuController::BarShown() const {
    return panel_->isVisible();
}

FrmMenu* MenuController::DropDown() const {
    return dropDown_.data();
}

void MenuController::ShowBar() {
    // The layout model's picPanel flag is kept in step with the widget.
    if (p_.board.layout.Form().IsLoaded("picPanel")) p_.board.layout.Ctl("picPanel").Visible = true;
    panel_->move(0, 0);
    panel_->show();
    panel_->raise();
}

void MenuController::HideMenuBar() {
    // Any open list closes first. Clearing hoverPlayed_ lets the hover sound play again the next
    // time the bar is entered.
    CloseList();
    if (p_.board.layout.Form().IsLoaded("picPanel"))
        p_.board.layout.Ctl("picPanel").Visible = false;
    panel_->hide();
    panel_->SetHot(0);
    hoverPlayed_ = false;
}

void MenuController::PlayMenuSound(int id) const {
    // SoundMode 2 silences menu sounds. For id 106 the file is AppFolder/Data/~106.tmp.
    if (p_.g.SoundMode == 2 || !p_.sv.sounds) return;
    p_.sv.sounds->PlaySound(JoinPath(p_.g.AppFolder, "Data/~" + std::to_string(id) + ".tmp"),
                            false);
}

void MenuController::MoveOverBar(QPoint at) {
    // The hover sound plays once per showing of the bar, until HideMenuBar resets the flag.
    if (!hoverPlayed_) {
        PlayMenuSound(106);
        hoverPlayed_ = true;
    }
    const BarPress over = PressOnBar(at.x(), at.y());
    panel_->SetHot(over.hit == BarHit::Title ? over.menu : 0);
    // A move that ClosesDropDown accepts closes the open list even while the bar stays.
    if (menuOpen_ && ClosesDropDown(at.x(), at.y())) CloseList();
}

void MenuController::PressBar(QPoint at) {
    const BarPress press = PressOnBar(at.x(), at.y());
    if (press.hit == BarHit::Outside) return;
    // A press between titles closes the list and plays no sound.
    if (press.hit == BarHit::Between) {
        CloseList();
        return;
    }
    PlayMenuSound(107);
    CloseList();
    const GateAnswer title = GateMenuTitle(SituationOf(p_.g), press.menu);
    // Any verdict but Run leaves the list closed. Only Refuse shows its message, and a refused
    // Game menu also hides the bar.
    if (title.verdict != GateVerdict::Run) {
        if (title.verdict == GateVerdict::Refuse && p_.sv.dialogs)
            p_.sv.dialogs->MsgBox(title.text, title.style, title.title);
        if (press.menu == menu::kGame && title.verdict == GateVerdict::Refuse) HideMenuBar();
        return;
    }
    OpenList(press.menu);
}

void MenuController::OpenList(int menu) {
    MenuView view;
    view.peeking = p_.g.Peeking != VbFalse;
    view.statusBarShown = StatusBarShown();
    view.netConnected = p_.g.NetConnected;
    view.isHost = p_.g.IsHost;
    auto* list = new FrmMenu(&p_.window);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->LoadList(menu, GatedMenuRows(menu, view, SituationOf(p_.g)), Wood());
    // Style 0 is wood and 1 is metallic. The pixel left edge is clamped into 0 to right. For
    // example, with a view 640 wide and a list 200 wide, a left of 500 becomes 440. A list wider
    // than the view gives a negative right and so starts at 0.
    const int left = DropDownLeftTwips(menu, Wood() ? 0 : 1, p_.state.LargeFonts) / kTwipsPerPixel;
    // Under its title, but kept whole within the table: in a narrow window the last list ran
    // past its right edge.
    const int right = p_.board.view->width() - list->width();
    list->move(p_.board.view->mapToGlobal(
        QPoint(std::max(0, std::min(left, right)), menu_bar::kBandBottom - 2)));
    list->onRowPressed = [this, menu](int row, QPoint at) {
        (void)menu;
        PressRow(row, at);
    };
    // Only the list still current clears the state, so a late close of an older list cannot mark a
    // newer one closed.
    list->onClosed = [this, list] {
        if (dropDown_ == list) {
            menuOpen_ = false;
            dropDown_.clear();
        }
    };
    dropDown_ = list;
    menuOpen_ = true;
    list->show();
    list->raise();
}

void MenuController::CloseList() {
    if (!dropDown_) {
        menuOpen_ = false;
        return;
    }
    // The pointer and flag are cleared before close(), so the onClosed callback finds another list
    // in dropDown_ and does nothing. Without a list, only menuOpen_ is reset.
    FrmMenu* list = dropDown_.data();
    dropDown_.clear();
    menuOpen_ = false;
    list->close();
}

// A row pressed in the open list: separators and rows that cannot run now keep the list open,
// and so does a pop-up left without a new choice; otherwise the list closes and the command
// runs once it has gone. A row's pop-up stands while the game goes on behind it, and its
// choice runs once it has closed.
void MenuController::PressRow(int row, QPoint globalPos) {
    FrmMenu* list = dropDown_.data();
    if (!list) return;
    const int menu = list->MenuNumber();
    if (IsSeparatorRow(menu, row)) return;
    QListWidgetItem* item = list->List1()->item(row);
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
    // The pop-up callback hands the keyboard back first and runs Choose only when a value came
    // back.
    auto chosen = [this, menu, row](std::optional<int> value) {
        KeysBackToWindow();
        if (value) Choose(menu, row, *value);
    };
    // Three rows open pop-ups: Options row 1 for the sound level, Options row 13 for the display
    // size, and Help row 7 for the internet.
    if (menu == menu::kOptions && row == 1) {
        NoiseControl(list, globalPos, p_.g.SoundMode, std::move(chosen));
    } else if (menu == menu::kOptions && row == 13) {
        const TableLayout& t = p_.board.layout;
        const std::array<std::string, 3> captions{t.Display[0].Caption, t.Display[1].Caption,
                                                  "Reset Default Window Size"};
        // The two display choices keep the layout's enabled state, and the reset entry is always
        // enabled.
        const std::array<bool, 3> enabled{t.Display[0].Enabled, t.Display[1].Enabled, true};
        DisplaySize(list, globalPos, captions, enabled, std::move(chosen));
    } else if (menu == menu::kHelp && row == 7) {
        ToInternet(list, globalPos, std::move(chosen));
    } else {
        Choose(menu, row, 0);
    }
}

void MenuController::Choose(int menu, int row, int value) {
    // The sound level is set here, and the command then runs with value 0. Choosing level 1 while
    // SoundMode is 2 sets SoundMode to 1 and calls RunChosen(kOptions, 1, 0).
    if (menu == menu::kOptions && row == 1) {
        // The sound level chosen is the one in force already: nothing to change.
        if (value == p_.g.SoundMode) return;
        p_.g.SoundMode = static_cast<i16>(value);
        value = 0;
    }
    CloseList();
    // A zero-time single shot runs the command only after the list has closed and its press has
    // returned.
    QTimer::singleShot(0, this, [this, menu, row, value] { RunChosen(menu, row, value); });
}

// A closed pop-up hands the keyboard to the window it was opened from, the drop-down list, which
// takes no keys: the main window gets it back, so that Esc and the other keys go on working.
void MenuController::KeysBackToWindow() {
    p_.window.activateWindow();
}

void MenuController::RunChosen(int menu, int row, int value) {
    // The command runs inside a HandlerScope on the main window state, as start-up does.
    HandlerScope handler(p_.state);
    commands_->Run(menu, row, value);
}

void MenuController::PointerAtTop(int y) {
    // Entered is fed every move, even below the band, so its record of the pointer's position is
    // current when the pointer next reaches the edge.
    const bool entered = topBand_.Entered(y);
    if (y >= menu_bar::kRevealBand) return;
    // In the tutorial the reminder comes once each time the pointer reaches the edge.
    if (entered && p_.g.TutorialOn && p_.sv.dialogs)
        p_.sv.dialogs->MsgBox(gate_text::kTutorial, mb::Information, gate_text::kTutorialTitle);
    // The bar is shown on each move within the band unless the menus are locked, and the tutorial
    // reminder comes first only when the band was just entered.
    if (!p_.g.MenusLocked) ShowBar();
}

void MenuController::PressOnWindow(QObject* watched) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Presses in other top-level windows, and on the bar or its children, are ignored.
    if (!w || w->window() != &p_.window) return;
    if (w == panel_ || panel_->isAncestorOf(w)) return;
    // Any other press on the main window asks a running animation to stop, then hides the bar and
    // any list.
    if (p_.g.AnimationRunning && !p_.state.AnimationStop) p_.state.AnimationStop = true;
    if (panel_->isVisible() || menuOpen_) HideMenuBar();
}

bool MenuController::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Each widget under the pointer reports its own moves: any of the main window's counts.
        if (w && w->window() == &p_.window) {
            const QPoint global = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            // y is measured from the board view's top, not from the widget that reported the move.
            const int y = p_.board.view->mapFromGlobal(global).y();
            PointerAtTop(y);
            // The watch is forgotten while nothing animates. During an animation, a move that Left
            // reports sets AnimationStop.
            if (!p_.g.AnimationRunning)
                animationWatch_.Forget();
            else if (animationWatch_.Left(y))
                p_.state.AnimationStop = true;
        }
    } else if (e->type() == QEvent::MouseButtonPress) {
        PressOnWindow(watched);
    }
    // Events always go on to their targets: the filter only watches.
    return QObject::eventFilter(watched, e);
}

// ---- MenuShell ----

void MenuController::CloseMainWindow() {
    // The close is deferred, so the command that asked for it returns before the window closes.
    QTimer::singleShot(0, &p_.window, [w = &p_.window] { w->close(); });
}

void MenuController::ChangeNoise() {
    hooks_.changeNoise();
}

void MenuController::CycleBackground(int keyCode) {
    p_.board.board->CycleBackground(keyCode);
}

void MenuController::LoadBackground() {
    p_.board.board->LoadBackground();
}

void MenuController::ShowBackground(const std::string& fileName) {
    BoardLooks& l = p_.looks;
    // The background list is read afresh, and the name is matched ignoring case against the
    // 1-based entries. With no match, the index and choice stay as they were, but the background
    // is still reloaded.
    l.BackgroundFiles = ListBackgrounds(p_.g.AppFolder);
    l.BackgroundCount = static_cast<i16>(ListCount(l.BackgroundFiles));
    for (int i = 1; i <= l.BackgroundCount; ++i)
        if (SameNameNoCase(l.BackgroundFiles[i], fileName)) {
            l.BackgroundIndex = static_cast<i16>(i);
            l.BackgroundChoice = l.BackgroundIndex;
            break;
        }
    p_.board.board->LoadBackground();
}

void MenuController::SetStretchBackground(bool stretch) {
    p_.looks.StretchBackground = stretch ? VbTrue : VbFalse;
}

void MenuController::AfterLayoutChange() {
    TableLayout& t = p_.board.layout;
    // A board clear also reloads the background, whether or not a reload was requested.
    const LayoutRequests r = t.TakeRequests();
    if (r.ClearBoard) t.ClearBoard();
    p_.board.board->DrawTable();
    if (r.LoadBackground || r.ClearBoard) p_.board.board->LoadBackground();
    if (r.ShowRulesCaption) p_.engine.ShowRulesCaption();
    const FormModel& f = t.Form();
    if (r.WindowSize) {
        // The window is resized only to a positive form size and never while maximised.
        // TakeWindowSize then lays the board out, except during start-up.
        if (f.Width > 0 && f.Height > 0 && !p_.window.isMaximized())
            p_.window.ResizeWithinScreen(
                QSize(static_cast<int>(f.Width), static_cast<int>(f.Height)));
        p_.main.TakeWindowSize();
    }
    p_.board.ApplyWidgets();
    Place();
    p_.board.view->update();
}

void MenuController::ChangeDisplay(int action) {
    p_.board.layout.Change_Display(action);
    AfterLayoutChange();
}

void MenuController::PlaceStatusArea() {
    // A maximised or full-screen window is restored to normal before the status area is placed.
    if (p_.window.isMaximized() || p_.window.isFullScreen()) p_.window.showNormal();
    p_.board.layout.PlaceStatusArea();
    AfterLayoutChange();
}

bool MenuController::StatusBarShown() const {
    // isHidden reflects only an explicit hide, so a bar not hidden counts as shown even while the
    // window is off screen.
    return !p_.window.StatusBar1()->isHidden();
}

void MenuController::ShowStatusBar(bool show) {
    p_.window.StatusBar1()->setVisible(show);
    if (show) p_.window.StatusBar1()->raise();
}

void MenuController::ShowCounter() {
    // The status fills the grid only when the counter window already exists, before the main
    // window shows the counter.
    if (p_.sv.status) p_.sv.status->ShowCounter();
    p_.main.ShowCounter();
}

void MenuController::RefreshCounterIfShown() {
    // Nothing is refreshed while no counter window exists.
    if (p_.main.Counter() && p_.sv.status) p_.sv.status->ShowCounter();
}

void MenuController::ShowPeekLabel(const std::string& text, bool visible) {
    TableLayout& t = p_.board.layout;
    // The model and the widget are updated together. The widget is looked for only among the
    // view's direct children.
    if (!t.Form().IsLoaded("LabelPeek")) return;
    ControlGeom& label = t.Ctl("LabelPeek");
    label.Caption = text;
    label.Visible = visible;
    if (auto* w = p_.board.view->findChild<QLabel*>("LabelPeek", Qt::FindDirectChildrenOnly)) {
        w->setText(QString::fromStdString(text));
        w->setVisible(visible);
    }
    p_.board.view->update();
}

bool MenuController::OpenWeb(const std::string& address) {
    // Only an address IsWebAddress accepts is opened. The result is false when it is refused or
    // openUrl fails.
    return IsWebAddress(address) &&
           QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void MenuController::StopAnimation() {
    // Without a window service nothing happens.
    if (p_.sv.window) p_.sv.window->AnimateCardsFlow(0);
}

void MenuController::TakeFontSize() {
    hooks_.takeFontSize();
}

void MenuController::SetupOpponents(bool rulesOnly) {
    hooks_.setupOpponents(rulesOnly);
}

void MenuController::SetupInternet() {
    // The dialog host is used without a null check, unlike the other services here.
    p_.sv.dialogHost->Show(DialogForm::Players);
}

void MenuController::SendRecover(const ResumeNote& note) {
    hooks_.sendRecover(note);
}
