/*
 * Each tutorial pointer is a widget of its own that lets presses through and paints its picture
 * stretched over its rectangle; KeepTipPointersInFront raises both pointers, found by key, after
 * other widgets of the table are raised.
 */
#include "board/qt/tip_pointer_box.h"

#include <QPainter>

#include "board/qt/board_art.h"

bool IsTipPointer(const std::string& key) {
    return key == "imgTip" || key == "imgTipUp";
}

TipPointerBox::TipPointerBox(bool up, QWidget* table) : QWidget(table), up_(up) {
    // Presses and drags go through to the card it points at.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TipPointerBox::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    // The picture is kept and made again only when none exists yet or the widget's pixel ratio has
    // changed.
    if (picture_.isNull() || picture_.devicePixelRatio() != dpr) picture_ = TipPointer(up_, dpr);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), picture_);
}

void KeepTipPointersInFront(QWidget& table) {
    for (const char* key : {"imgTipUp", "imgTip"})
        if (auto* pointer = table.findChild<QWidget*>(key, Qt::FindDirectChildrenOnly))
            pointer->raise();
}
