#include "board/qt/layout_applier.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <set>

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
// font where that is wider than laid out.
int WidthOf(QWidget* w, const ControlGeom& c) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!c.AutoSize || !label) return Px(c.Width);
    const QMargins m = label->contentsMargins();
    const int text =
        static_cast<int>(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
    return std::max(Px(c.Width), text + m.left() + m.right() + 2 * label->margin() + 1);
}

// The smallest face a text is fitted down to: below it no text is read.
constexpr double kSmallestFace = 4;
// The steps by which a face is made smaller.
constexpr double kFaceStep = 0.5;

// Whether `text` in `font` takes no more than `box`, wrapped at its words where `wrap`.
bool TextFits(const QFont& font, const QString& text, QSize box, bool wrap) {
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (wrap) flags |= Qt::TextWordWrap;
    const QRect room(0, 0, wrap ? box.width() : 100000, 100000);
    const QSize need = QFontMetrics(font).boundingRect(room, flags, text).size();
    return need.width() <= box.width() && need.height() <= box.height();
}

void Place(QWidget* w, const ControlGeom& c) {
    SetText(w, c);
    SetFontSize(w, c);
    w->setGeometry(Px(c.Left), Px(c.Top), WidthOf(w, c), Px(c.Height));
    if (auto* label = qobject_cast<QLabel*>(w); label && c.FitText)
        FitTextToBox(*label, c.FontSize);
    w->setEnabled(c.Enabled);
    w->setToolTip(QString::fromStdString(c.ToolTip));
    w->setProperty(kPictureProperty, QString::fromStdString(c.Picture));
    w->setVisible(c.Visible);
    if (c.Front) w->raise();
}

}  // namespace

void FitTextToBox(QLabel& label, double pointSize) {
    const int m = label.margin();
    const QSize box = label.contentsRect().adjusted(m, m, -m, -m).size();
    QFont font = label.font();
    double size = pointSize;
    for (; size > kSmallestFace; size -= kFaceStep) {
        font.setPointSizeF(size);
        if (TextFits(font, label.text(), box, label.wordWrap())) break;
    }
    font.setPointSizeF(std::max(size, kSmallestFace));
    if (font != label.font()) label.setFont(font);
}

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
}
