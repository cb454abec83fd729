#include "mainwindow/qt/frm_brivo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "board/qt/table_view.h"
#include "board/qt/text_fit.h"
#include "board/table_design.h"

FrmBrivo::FrmBrivo(QWidget* parent)
    : QMainWindow(parent),
      host_(new QWidget(this)),
      statusBar_(new QStatusBar(host_)),
      timer_(new QTimer(this)) {
    setObjectName("frmBrivo");
    setWindowTitle(kCaption);
    host_->setObjectName("tableHost");
    setCentralWidget(host_);

    statusBar_->setObjectName("StatusBar1");
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setFixedHeight(static_cast<int>(table_design::kStatusBarHeight));
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = new QLabel(statusBar_);
        panel->setTextFormat(Qt::PlainText);  // the panels name the other players
        panel->setObjectName(QString("Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        statusBar_->addWidget(panel, i == 1 || i == 5 ? 2 : 1);
        panels_[i] = panel;
    }
    statusBar_->hide();

    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);

    // Keys reach the window before the control with the focus.
    qApp->installEventFilter(this);
}

void FrmBrivo::SetTable(QWidget* table) {
    table_ = table;
    table->setParent(host_);
    table->show();
    KeepTableWidth();
    PlaceStatusBar();
}

QLabel* FrmBrivo::Panel(int panel) const {
    return panel >= 1 && panel <= kPanels ? panels_[panel - 1] : nullptr;
}

namespace {
// A panel keeps its whole text and its own tip beside what it shows.
constexpr const char* kWholeText = "wholeText";
constexpr const char* kOwnTip = "ownTip";
}  // namespace

void FrmBrivo::SetPanelText(int panel, const QString& text) {
    QLabel* label = Panel(panel);
    if (!label) return;
    label->setProperty(kWholeText, text);
    FitPanel(*label);
}

void FrmBrivo::SetPanelTip(int panel, const QString& tip) {
    QLabel* label = Panel(panel);
    if (!label) return;
    label->setProperty(kOwnTip, tip);
    FitPanel(*label);
}

void FrmBrivo::FitPanel(QLabel& panel) {
    const QString whole = panel.property(kWholeText).toString();
    const QString tip = panel.property(kOwnTip).toString();
    const QFont face = statusBar_->font();
    // A panel not laid out yet shows its text whole; it is fitted as it takes its width.
    const FittedText fit = panel.isVisible() ? FitText(face, face.pointSizeF(), whole,
                                                       panel.contentsRect().size(), false)
                                             : FittedText{face, whole, false};
    if (panel.font() != fit.face) panel.setFont(fit.face);
    if (panel.text() != fit.shown) panel.setText(fit.shown);
    const QString shownTip = !fit.shortened ? tip : tip.isEmpty() ? whole : whole + "\n" + tip;
    if (panel.toolTip() != shownTip) panel.setToolTip(shownTip);
}

QSize FrmBrivo::BoardSize() const {
    return host_->size();
}

void FrmBrivo::PlaceStatusBar() {
    if (table_) table_->setGeometry(host_->rect());
    statusBar_->setGeometry(0, host_->height() - statusBar_->height(), host_->width(),
                            statusBar_->height());
    statusBar_->raise();
}

void FrmBrivo::closeEvent(QCloseEvent* e) {
    if (!onQueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
}

void FrmBrivo::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    PlaceStatusBar();
    onResize();
}

namespace {
// The measurement scripts ask for the moments they time on standard error.
bool ReportAsked() {
    static const bool asked = qEnvironmentVariableIsSet("QUORVANE_REPORT_SHOWN");
    return asked;
}
}  // namespace

QSize FrmBrivo::RoomInScreen() const {
    const QScreen* s = screen();
    if (!s) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect inside = geometry(), outside = frameGeometry();
    const bool drawn = outside != inside;
    const int edge = drawn ? inside.left() - outside.left() : kEdgeRoom;
    const int top = inside.top() - outside.top();
    const int above = drawn && top > edge ? top : std::max(top, kTitleBarRoom);
    const int sides = drawn ? outside.width() - inside.width() : 2 * kEdgeRoom;
    const int below = drawn ? outside.bottom() - inside.bottom() : kEdgeRoom;
    return s->availableGeometry().size() - QSize(sides, above + below);
}

void FrmBrivo::ResizeWithinScreen(QSize inside) {
    // The frame the window has now counts for its narrowest size too.
    KeepTableWidth();
    resize(inside.boundedTo(RoomInScreen()));
    if (const QScreen* s = screen()) move(s->availableGeometry().topLeft());
}

// The window keeps the table's narrowest width, but never asks for more than the screen has
// room for inside the window's frame: a maximised window stays as the screen makes it.
void FrmBrivo::KeepTableWidth() {
    const QSize room = RoomInScreen();
    const int width = std::min(table_->property(kMinimumTableWidthProperty).toInt(), room.width());
    if (host_->minimumWidth() != width) host_->setMinimumWidth(width);
    // Nor shorter than the player's row over the status bar: a low window let the bar cover the
    // hand.
    const int height =
        std::min(table_->property(kMinimumTableHeightProperty).toInt(), room.height());
    if (host_->minimumHeight() != height) host_->setMinimumHeight(height);
}

void FrmBrivo::ReportShown() {
    // The start-up measurement (scripts/measure_startup.sh) asks when the table first shows.
    if (!ReportAsked() || shownReported_) return;
    shownReported_ = true;
    std::fprintf(stderr, "shown %lld\n",
                 static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

void FrmBrivo::ReportTurn(int pturn) {
    if (!ReportAsked()) return;
    std::fprintf(stderr, "turn %d %lld\n", pturn,
                 static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

void FrmBrivo::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) onResize();
}

// The filter sees a key again at every parent it is passed on to, so only its first receiver
// counts. That is the control with the focus, or the window itself; when the application's focus
// did not come back to this window after another one closed, the platform hands its keys to the
// control that had the focus last (the Deal button, hidden by the deal meanwhile, which then took
// the arrows of every later key press).
bool FrmBrivo::FirstReceiverOfKey(QWidget* receiver) const {
    if (!receiver || receiver->window() != this) return false;
    if (QWidget* focus = QApplication::focusWidget()) return receiver == focus;
    return receiver == this || receiver == focusWidget();
}

bool FrmBrivo::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
        for (QLabel* panel : panels_)
            if (watched == panel) FitPanel(*panel);
    if (e->type() == QEvent::Paint && watched == table_) ReportShown();
    if (e->type() == QEvent::DynamicPropertyChange && watched == table_) KeepTableWidth();
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only keys meant for this window, once each.
        if (FirstReceiverOfKey(w)) {
            if (onKeyPreview(static_cast<QKeyEvent*>(e))) return true;
            // A control that has lost the focus or is hidden takes no key: Space on the hidden
            // Deal button dealt anew in the middle of a game.
            if (w != this && (!QApplication::focusWidget() || !w->isVisible())) return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
