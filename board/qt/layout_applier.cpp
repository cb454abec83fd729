#include "board/qt/layout_applier.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <set>

#include "board/qt/text_fit.h"
#include "board/qt/tip_pointer_box.h"

namespace {

// Marks the widgets that stand for controls of the model, so that an unloaded control's widget
// can be told from the table's other children.
constexpr const char* kControlProperty = "tableControl";

int Px(double v) {
    return static_cast<int>(std::lround(v));
}

void SetText(QWidget* w, const ControlGeom& c) {
    const QString text = QString::fromStdString(c.Caption);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
}

void SetFontSize(QWidget* w, const ControlGeom& c) {
    if (c.FontSize <= 0) return;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) return;
    QFont font = w->font();
    font.setPointSizeF(c.FontSize);
    w->setFont(font);
}

// The width the widget takes: a label sized to its caption is as wide as the caption in its own
// font where that is wider than laid out, up to the room it has.
int WidthOf(QWidget* w, const ControlGeom& c) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!c.AutoSize || !label) return Px(c.Width);
    const QMargins m = label->contentsMargins();
    const int text =
        static_cast<int>(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
    const int width = std::max(Px(c.Width), text + m.left() + m.right() + 2 * label->margin() + 1);
    return c.MaxWidth > 0 ? std::min(width, static_cast<int>(std::floor(c.MaxWidth))) : width;
}

void Place(QWidget* w, const ControlGeom& c) {
    SetText(w, c);
    SetFontSize(w, c);
    w->setGeometry(Px(c.Left), Px(c.Top), WidthOf(w, c), Px(c.Height));
    w->setEnabled(c.Enabled);
    w->setToolTip(QString::fromStdString(c.ToolTip));
    // A text fitted to its box keeps the tool tip that shows it whole where it is shortened.
    if (auto* label = qobject_cast<QLabel*>(w); label && c.FitText)
        FitTextToBox(*label, QString::fromStdString(c.Caption), c.FontSize);
    w->setProperty(kPictureProperty, QString::fromStdString(c.Picture));
    w->setVisible(c.Visible);
    if (c.Front) w->raise();
}

}  // namespace

QWidget* MakeDefaultTableWidget(const std::string&, const ControlGeom& c, QWidget* table) {
    switch (c.Kind) {
        case ControlKind::Label: {
            // Captions carry other players' names and words: never read as markup.
            auto* label = new QLabel(table);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::CommandButton:
            return new QPushButton(table);
        default: {
            auto* frame = new QFrame(table);
            frame->setFrameShape(c.Kind == ControlKind::Shape ? QFrame::Box : QFrame::NoFrame);
            return frame;
        }
    }
}

void ApplyLayout(const FormModel& model, QWidget* table, const TableWidgetFactory& make) {
    std::set<QString> keys;
    for (const auto& [key, c] : model.Controls) {
        // The window's own status bar stands outside the table.
        if (c.Kind == ControlKind::StatusBar) continue;
        const QString name = QString::fromStdString(key);
        keys.insert(name);
        QWidget* w = table->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!w) {
            w = make(key, c, table);
            w->setObjectName(name);
            w->setProperty(kControlProperty, true);
        }
        Place(w, c);
    }
    for (QWidget* w : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->property(kControlProperty).toBool() && !keys.count(w->objectName())) {
            w->hide();
            w->deleteLater();
        }
    }
    KeepTipPointersInFront(*table);
}
