/*
 * Qt message boxes and input, file and colour dialogs for the game. A style integer is split in
 * two: its low three bits choose the buttons and bits 0x70 the icon. The button pressed is mapped
 * back to an mb answer. MsgBox blocks until answered and frees its box. ShowBox returns at once:
 * its box frees itself on close, hands the answer to a callback, and can have its text changed
 * while it is shown. An empty title falls back to the program's own.
 */
#include "platform/qt/qt_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <memory>

#include "platform/qt/standing_window.h"

namespace {

QMessageBox::StandardButtons ButtonsOf(int style) {
    // Only the low three bits pick the buttons; any value not matched gets Ok alone.
    switch (style & 7) {
        case mb::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case 2:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case mb::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case mb::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case mb::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style) {
    // Bits 0x70 pick the icon; a value matching none gets no icon.
    switch (style & 0x70) {
        case mb::Critical:
            return QMessageBox::Critical;
        case mb::Question:
            return QMessageBox::Question;
        case mb::Exclamation:
            return QMessageBox::Warning;
        case mb::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return mb::Cancel;
        case QMessageBox::Abort:
            return mb::Abort;
        case QMessageBox::Retry:
            return mb::Retry;
        case QMessageBox::Ignore:
            return mb::Ignore;
        case QMessageBox::Yes:
            return mb::Yes;
        case QMessageBox::No:
            return mb::No;
        // Any other result, Ok among them, answers as Ok.
        default:
            return mb::Ok;
    }
}

// The room a window manager's title bar takes beside the title: the window's icon and its
// minimise, maximise and close buttons, some 64 pixels, on both sides of a centred title.
constexpr int kTitleFrameRoom = 136;

// The window manager writes the title across the box's own width and cuts what does not fit: a
// short message under a long title read "Resta...Game". The box is made as wide as its title.
void KeepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont bold = box.font();
    bold.setBold(true);
    const QMargins margins = grid->contentsMargins();
    // The spacer lies inside the grid's margins, so they are taken off. For example, a title 200
    // pixels wide in bold with margins of 10 on each side gives 200 + 136 − 20 = 316 pixels.
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleFrameRoom -
                      margins.left() - margins.right();
    // Added as a new row spanning every column. Its zero, fixed height adds no height, while its
    // Minimum width policy keeps the box from growing narrower than the title.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox* NewMessageBox(const std::string& text, int style, const std::string& title,
                           QWidget* parent) {
    auto* box =
        new QMessageBox(IconOf(style), QString::fromStdString(title.empty() ? "Quorvane" : title),
                        QString::fromStdString(text), ButtonsOf(style), parent);
    KeepTitleWhole(*box);
    return box;
}

}  // namespace

int QtDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
    // unique_ptr frees the box as soon as exec returns, rather than leaving it alive under its
    // parent.
    std::unique_ptr<QMessageBox> box(NewMessageBox(text, style, title, parent_));
    return AnswerOf(box->exec());
}

std::function<void(const std::string&)> QtDialogs::ShowBox(const std::string& text, int style,
                                                           const std::string& title,
                                                           std::function<void(int)> answered) {
    QMessageBox* box = NewMessageBox(text, style, title, parent_);
    // The box frees itself once it is closed, because nothing here keeps it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    MarkStanding(*box);
    // Modal as a box the player must answer, without a loop of its own: the caller has gone on.
    box->setWindowModality(Qt::ApplicationModal);
    // The box is the connection's context, so the callback goes with the box and is called with
    // the mapped answer when it finishes.
    QObject::connect(box, &QMessageBox::finished, box,
                     [answered = std::move(answered)](int result) { answered(AnswerOf(result)); });
    box->show();
    // QPointer turns null once the box is freed, so calling the returned function after the answer
    // does nothing.
    return [shown = QPointer<QMessageBox>(box)](const std::string& now) {
        if (shown) shown->setText(QString::fromStdString(now));
    };
}

namespace {
QString Title(const std::string& title) {
    return QString::fromStdString(title.empty() ? "Quorvane" : title);
}

std::optional<std::string> PathOf(const QString& chosen) {
    // A cancelled file dialog returns an empty name, which is read as no choice.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}
}  // namespace

std::optional<std::string> QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, Title(title), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    // ok is false only when the dialog is cancelled; accepted empty text is returned as an empty
    // string, not as nullopt.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtDialogs::ChooseOpenFile(const std::string& title,
                                                     const std::string& folder,
                                                     const std::string& filter) {
    return PathOf(QFileDialog::getOpenFileName(
        parent_, Title(title), QString::fromStdString(folder), QString::fromStdString(filter)));
}

// The profile's colours are 0x00BBGGRR.
std::optional<i32> QtDialogs::ChooseColor(i32 initial) {
    // The colour is unpacked with red in the low byte: 0x00336699 gives red 0x99, green 0x66 and
    // blue 0x33.
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, parent_);
    if (!chosen.isValid()) return std::nullopt;
    // Packed back in the same order, which leaves the top byte zero.
    return static_cast<i32>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}
