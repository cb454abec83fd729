/*
 * Builders the dialogs call to make named controls, option buttons that only the dialog's logic
 * selects, frames, read-only text grids, filled lists and scaled avatar pictures. They keep no
 * state between calls. Each returned widget belongs to the parent it was given; a frame gets its
 * owner only when a layout takes it.
 */
#include "records/qt/dialog_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/file_util.h"
#include "platform/qt/picture_check.h"

// The profile's colour keeps red in the lowest byte, so 0x0080FF gives red 0xFF, green 0x80 and
// blue 0x00; any bits above the third byte are dropped.
QColor VbQColor(i32 colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The inverse of VbQColor, so red 0xFF, green 0x80 and blue 0x00 give 0x0080FF again; any alpha is
// lost.
i32 VbColourOf(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Element 3 of "Text1" is named "Text1_3", which is how the dialogs find an array's controls by
// name.
QString ElementName(const char* name, int index) {
    return QString("%1_%2").arg(name).arg(index);
}

namespace {

// An option button that a click does not select by itself: the click only tells the dialog,
// whose logic then selects. Selected on its own, a choice the dialog refuses with a box would
// show selected beside the choice in force for as long as the box is up.
class LogicOption : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    // With no state change of its own, a click still emits clicked(), and the dialog decides
    // whether to call setChecked.
    void nextCheckState() override {}
};

}  // namespace

QRadioButton* NewOption(const char* name, int index, const QString& caption, QWidget* parent) {
    auto* b = new LogicOption(caption, parent);
    b->setObjectName(ElementName(name, index));
    // The dialog's logic selects; Qt's own exclusivity would fight it over "none selected".
    b->setAutoExclusive(false);
    return b;
}

QCheckBox* NewCheck(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(objectName);
    return b;
}

// Without autoDefault a button does not become the default when it takes focus, so Enter reaches
// only a button made the default on purpose.
QPushButton* NewButton(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

QGroupBox* NewFrame(const QString& caption, std::span<QWidget* const> controls, bool horizontal) {
    // The frame has no parent here; the layout the caller adds it to gives it one.
    auto* frame = new QGroupBox(caption);
    QBoxLayout* box = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(frame))
                                 : static_cast<QBoxLayout*>(new QVBoxLayout(frame));
    for (QWidget* w : controls) box->addWidget(w);
    // The stretch keeps the controls packed at the start of the frame when it is given more room
    // than they need.
    box->addStretch();
    return frame;
}

QTableWidget* NewGrid(const char* name, const QStringList& columns, const QStringList& rows,
                      QWidget* parent) {
    // The row count follows `rows` even when its headings are hidden: {"", "", ""} makes three
    // rows with no row headings.
    auto* grid =
        new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(columns);
    if (rows.isEmpty() || rows.front().isEmpty()) {
        grid->verticalHeader()->setVisible(false);
    } else {
        grid->setVerticalHeaderLabels(rows);
    }
    // Cells take no edits, no selection and no focus, so only PutCell changes what the grid shows.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->horizontalHeader()->setHighlightSections(false);
    return grid;
}

void PutCell(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment align) {
    auto* cell = grid->item(row, column);
    // A cell never set has no item, so one is made and handed to the grid, which owns it from then
    // on.
    if (!cell) {
        cell = new QTableWidgetItem;
        grid->setItem(row, column, cell);
    }
    cell->setText(text);
    cell->setTextAlignment(align);
}

void PutNumberCell(QTableWidget* grid, int row, int column, int value) {
    PutCell(grid, row, column, QString::number(value), Qt::AlignCenter);
}

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent, bool wrap) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(wrap);
    return l;
}

QComboBox* NewList(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    return c;
}

void FillList(QComboBox* box, const std::vector<std::string>& items) {
    // Clearing first keeps a second fill from adding its entries after the first fill's.
    box->clear();
    for (const std::string& s : items) box->addItem(QString::fromStdString(s));
}

QPixmap AvatarPixmap(const std::string& appFolder, const std::string& file, int box,
                     const MediaCheck& media) {
    QImage img;
    // An empty file name skips the lookup and gives a null pixmap.
    if (!file.empty()) {
        const std::string folder = JoinPath(appFolder, "Avatars");
        // FindNoCase yields the name as it is spelt in the folder, so "brivo.JPG" still finds
        // "Brivo.jpg"; when nothing matches, the image stays null.
        if (auto real = FindNoCase(folder, file))
            img = ReadShownPicture(JoinPath(folder, *real), media);
    }
    if (img.isNull()) return QPixmap();
    // KeepAspectRatio fits the longer side to the box: a 128×64 picture in a 32-pixel box becomes
    // 32×16.
    return QPixmap::fromImage(img.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
