/*
 * Shows one menu as a frameless tool window: a title strip picture over a list whose rows a custom
 * delegate draws as menu entries. LoadList fills the rows from MenuRow records, works out one tab
 * stop for all key names, then sizes the list, the strip and the window to fit. An event filter on
 * the list's viewport follows the pointer: moving over an enabled row highlights it, leaving
 * clears it, and a left press reports the row through onRowPressed. Releases and double clicks are
 * swallowed there, and hiding the window calls onClosed.
 */
#include "mainwindow/qt/frm_menu.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "mainwindow/menu_bar.h"
#include "mainwindow/qt/menu_art.h"

namespace {

// Item data roles above Qt::UserRole carry each row's separator flag, key name and tab stop; the
// delegate and ListWidth read them back.
constexpr int kSeparatorRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2;
constexpr int kTabRole = Qt::UserRole + 3;
// Every row has this height, both in sizeHint and in LoadList's height sum, so the list always
// holds all rows exactly.
constexpr int kRowHeight = 20;
// Divides ListExtraWidthTwips's result into pixels.
constexpr int kFrmMenuTwipsPerPixel = 15;

// Dialog units to pixels: a quarter of the font's average character width each.
int DluToPixels(int dlu, const QFontMetrics& fm) {
    // Example: 8 dialog units with an average character width of 7 gives 8 * 7 / 4 = 14 pixels;
    // the integer division drops any remainder.
    return dlu * fm.averageCharWidth() / 4;
}

// Draws a row the way a menu does: the caption, the key name at the list's tab stop, a line for
// a separator, a highlight under the pointer, grey for a row that cannot run now.
class RowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opt,
               const QModelIndex& index) const override {
        p->save();
        const QRect r = opt.rect;
        if (index.data(kSeparatorRole).toBool()) {
            const int y = r.center().y();
            p->setPen(opt.palette.color(QPalette::Mid));
            p->drawLine(r.left() + 4, y, r.right() - 4, y);
            p->setPen(opt.palette.color(QPalette::Light));
            p->drawLine(r.left() + 4, y + 1, r.right() - 4, y + 1);
            p->restore();
            return;
        }
        const bool enabled = index.flags() & Qt::ItemIsEnabled;
        const bool selected = opt.state & QStyle::State_Selected;
        // Only an enabled row gets the highlight fill, even when it is the selected one.
        if (selected && enabled) p->fillRect(r, opt.palette.color(QPalette::Highlight));
        QColor text = opt.palette.color(selected && enabled ? QPalette::HighlightedText
                                                            : QPalette::ToolTipText);
        // Grey overrides both other colours, so a disabled row looks the same selected or not.
        if (!enabled) text = opt.palette.color(QPalette::Disabled, QPalette::Text);
        p->setPen(text);
        p->setFont(opt.font);
        const QRect textRect = r.adjusted(8, 0, -8, 0);
        p->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
        const QString key = index.data(kKeyRole).toString();
        if (!key.isEmpty()) {
            const int tab = index.data(kTabRole).toInt();
            // The key starts `tab` pixels right of the 8-pixel text inset, the same origin
            // ListWidth measures from.
            p->drawText(textRect.adjusted(tab, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, key);
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        // Keeps the base width but fixes the height, matching the row height LoadList uses to size
        // the list.
        return {QStyledItemDelegate::sizeHint(opt, index).width(), kRowHeight};
    }
};

}  // namespace

FrmMenu::FrmMenu(QWidget* mainWindow)
    // A tool window of the main window, above the table and the chat but under any box the
    // program raises while it is open (a peer's notice arriving meanwhile).
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint),
      imgTop_(new QLabel(this)),
      list_(new QListWidget(this)) {
    setObjectName("frmMenu");
    // Showing the menu does not activate it, and the list never takes focus, so the focus stays
    // where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    imgTop_->setObjectName("imgTop");
    list_->setObjectName("List1");
    list_->setItemDelegate(new RowDelegate(list_));
    list_->setMouseTracking(true);
    list_->setFrameShape(QFrame::NoFrame);
    // No scroll bars: LoadList makes the list tall and wide enough for every row.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFocusPolicy(Qt::NoFocus);
    // The tool-tip colours, as a menu of the game has always looked.
    QPalette pal = list_->palette();
    // The list's base and text colours become the tool-tip ones; the delegate draws normal rows in
    // ToolTipText.
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    list_->setPalette(pal);
    // Mouse events land on the viewport, not on the list itself, so the filter watches the
    // viewport.
    list_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    // These margins and spacing are the sums LoadList adds by hand: 3 + 3 across, and 2 spacing +
    // 3 bottom below the list.
    layout->setContentsMargins(3, 0, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(imgTop_);
    layout->addWidget(list_);
}

FrmMenu::~FrmMenu() = default;

// The widest row is the larger of its caption and its tab plus key width, separators skipped.
// Adding 16 covers the delegate's 8-pixel inset on each side, plus the menu's extra width.
// Example: tab 94 + key 40 = 134 beats caption 70; 134 + 16 + 300 / 15 = 170.
int FrmMenu::ListWidth() const {
    const QFontMetrics fm(list_->font());
    int widest = 0;
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        if (item->data(kSeparatorRole).toBool()) continue;
        int w = fm.horizontalAdvance(item->text());
        const QString key = item->data(kKeyRole).toString();
        if (!key.isEmpty())
            w = std::max(w, item->data(kTabRole).toInt() + fm.horizontalAdvance(key));
        widest = std::max(widest, w);
    }
    return widest + 16 + ListExtraWidthTwips(menu_) / kFrmMenuTwipsPerPixel;
}

void FrmMenu::LoadList(int menu, const std::vector<MenuRow>& rows, bool wood) {
    menu_ = menu;
    wood_ = wood;
    list_->clear();
    // The key names line up at the list's tab stop, kept clear of the widest caption that has
    // a key.
    const QFontMetrics fm(list_->font());
    // The tab starts at the menu's stop and is pushed to 24 pixels past the widest caption that
    // has a key. Example: stop 60, keyed caption 70 wide: tab 94.
    int tab = DluToPixels(ListTabStopDlu(menu), fm);
    for (const MenuRow& r : rows)
        if (!r.key.empty())
            tab = std::max(tab, fm.horizontalAdvance(QString::fromStdString(r.caption)) + 24);
    for (const MenuRow& r : rows) {
        auto* item = new QListWidgetItem(QString::fromStdString(r.caption), list_);
        item->setData(kSeparatorRole, r.separator);
        item->setData(kKeyRole, QString::fromStdString(r.key));
        item->setData(kTabRole, tab);
        // Separators and disabled rows lose ItemIsEnabled, so the delegate greys them and Track
        // never highlights them.
        if (r.separator || !r.enabled) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    const int width = ListWidth();
    const int height = kRowHeight * list_->count() + 4;
    list_->setFixedSize(width, height);
    // Six more for the layout's side margins, so the strip below gets exactly the list's width.
    const int windowWidth = width + 6;
    imgTop_->setPixmap(
        QPixmap::fromImage(MenuTitleStrip(wood, windowWidth - 6, devicePixelRatioF())));
    imgTop_->setFixedSize(windowWidth - 6, 14);
    // Height is the list plus the 14-pixel strip plus 5 (2 spacing and 3 bottom margin).
    setFixedSize(windowWidth, height + 14 + 5);
}

void FrmMenu::Track(QPoint pos) {
    QListWidgetItem* item = list_->itemAt(pos);
    // Over a separator, a disabled row or empty space the current item is cleared, so nothing
    // stays highlighted.
    if (item && (item->flags() & Qt::ItemIsEnabled))
        list_->setCurrentItem(item);
    else
        list_->setCurrentItem(nullptr);
}

bool FrmMenu::eventFilter(QObject* watched, QEvent* e) {
    if (watched != list_->viewport()) return QWidget::eventFilter(watched, e);
    if (e->type() == QEvent::MouseMove) {
        Track(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (e->type() == QEvent::Leave) {
        list_->setCurrentItem(nullptr);
    } else if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // Other buttons are consumed without a report.
        if (me->button() != Qt::LeftButton) return true;
        // A press below the last row finds no item and gives a negative row, which is not
        // reported; separators and disabled rows are still reported to the hook.
        const int row = list_->row(list_->itemAt(me->position().toPoint()));
        if (row >= 0 && onRowPressed) onRowPressed(row, me->globalPosition().toPoint());
        return true;
    } else if (e->type() == QEvent::MouseButtonDblClick ||
               e->type() == QEvent::MouseButtonRelease) {
        // Swallowed so the list's own handling never changes the selection behind Track's back.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void FrmMenu::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Runs after the base handler on every hide, whether from close() or hide().
    onClosed();
}
