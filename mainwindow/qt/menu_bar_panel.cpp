/*
 * Paints the drawn menu bar and its small reveal picture, and hands pointer moves, presses and
 * hovers to callbacks the owner sets. The bar keeps its art in a cached image. It rebuilds the
 * image only after SetHot clears it, or when the wood style read at paint time differs from the
 * style the cache was drawn in. The reveal picture is drawn afresh on every paint.
 */
#include "mainwindow/qt/menu_bar_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "mainwindow/menu_bar.h"
#include "mainwindow/qt/menu_art.h"

MenuBarPanel::MenuBarPanel(std::function<bool()> wood, QWidget* parent)
    : QWidget(parent), wood_(std::move(wood)) {
    setObjectName("picPanel");
    setFixedSize(menu_bar::kWidth, menu_bar::kHeight);
    setMouseTracking(true);
    // The bar starts hidden and is shown from outside.
    hide();
}

void MenuBarPanel::SetHot(int menu) {
    if (menu == hot_) return;
    hot_ = menu;
    art_ = QImage();
    update();
}

void MenuBarPanel::paintEvent(QPaintEvent*) {
    const bool wood = wood_();
    if (art_.isNull() || wood != artWood_) art_ = MenuBarArt(wood, hot_, devicePixelRatioF());
    artWood_ = wood;
    QPainter(this).drawImage(QPoint(0, 0), art_);
}

void MenuBarPanel::mouseMoveEvent(QMouseEvent* e) {
    onMove(e->position().toPoint());
}

void MenuBarPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) onPress(e->position().toPoint());
}

void MenuBarPanel::leaveEvent(QEvent*) {
    // Leaving the bar unlights every title.
    SetHot(0);
}

MenuReveal::MenuReveal(std::function<bool()> wood, QWidget* parent)
    : QWidget(parent), wood_(std::move(wood)) {
    setObjectName("imgMenu");
    setMouseTracking(true);
    setToolTip("Menus");
}

void MenuReveal::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(QPoint(0, 0), MenuRevealArt(wood_(), size(), devicePixelRatioF()));
}

void MenuReveal::enterEvent(QEnterEvent*) {
    onHover();
}

void MenuReveal::mouseMoveEvent(QMouseEvent*) {
    onHover();
}
