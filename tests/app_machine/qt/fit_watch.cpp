/*
 * Runs the windows checks inside the running program and appends each new finding to
 * "<folder>/overlaps". Look takes a text snapshot of every visible top-level window's place and
 * size and of the main window's visible labels. It runs the checks only when that snapshot differs
 * from the one before. Each finding is tagged with a game state read from the Game. LookAtModal
 * checks a box the player must answer. Both pass their findings through Note, whose shared noted_
 * set keeps any text from being written twice.
 */
#include "tests/app_machine/qt/fit_watch.h"

#include <QApplication>
#include <QLabel>
#include <fstream>

#include "board/qt/table_view.h"
#include "board/table_layout.h"
#include "engine/game.h"
#include "mainwindow/qt/app_root.h"
#include "platform/file_util.h"
#include "tests/support/qt/window_fit.h"

namespace {

// The state of the Internet game as its player sees it.
const char* StateOf(const Game& g, bool everConnected) {
    // NetConnected 99 is tested first, so a game in that state never reads as playing or ended
    // whatever Pturn holds.
    if (g.NetConnected == 99) return "waiting";
    if (g.NetConnected == 0) return everConnected ? "ended" : "local";
    if (g.Pturn != 0) return "playing";
    if (g.HumanSideCount != 0 || g.CurSideCount != 0) return "ended";
    return "joining";
}

// The texts the table and the window's other windows show, and where.
QString Shown(QWidget& main) {
    QString seen;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        seen += top->objectName() + QString(" %1,%2 %3x%4;")
                                        .arg(top->x())
                                        .arg(top->y())
                                        .arg(top->width())
                                        .arg(top->height());
    }
    for (QLabel* l : main.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect r = l->geometry();
        seen += QString("%1 %2,%3 %4x%5 %6;")
                    .arg(l->objectName())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(l->text());
    }
    return seen;
}

}  // namespace

void FitWatch::Look() {
    const Game& g = root_.game();
    // Sticky: once NetConnected has been anything but 0 or 99, a later 0 reads as "ended" rather
    // than "local".
    everConnected_ = everConnected_ || (g.NetConnected != 0 && g.NetConnected != 99);
    QWidget& main = root_.Window();
    auto* table = main.findChild<TableView*>();
    // Returns before taking the snapshot, so last_ keeps the earlier one and the next visible
    // frame is checked even if it shows the same texts.
    if (!main.isVisible() || !table) return;
    const QString shown = Shown(main);
    // The snapshot also holds top-level windows' places, so a dialog that moves or opens triggers
    // the checks even when no label changed.
    if (shown == last_) return;
    last_ = shown;
    const std::string state = StateOf(g, everConnected_);
    Findings found;
    CheckTextOverlaps(*table, root_.tableLayout().Form(), state, found);
    CheckTableFaces(*table, root_.tableLayout().Form(), state, found);
    CheckTextsFit(main, state, found);
    if (QWidget* chat = main.findChild<QWidget*>("frmChat"); chat && chat->isVisible())
        CheckTextsFit(*chat, state, found);
    Note(found);
}

void FitWatch::LookAtModal(QWidget& modal) {
    Findings found;
    CheckBoxOnTop(modal, StateOf(root_.game(), everConnected_), found);
    Note(found);
}

void FitWatch::Note(const std::vector<std::string>& found) {
    // The file is opened for appending on every call, even with nothing found; insert(...).second
    // is true only on a text's first sighting.
    std::ofstream out(JoinPath(folder_, "overlaps"), std::ios::app);
    for (const std::string& f : found)
        if (noted_.insert(f).second) out << f << "\n";
}
