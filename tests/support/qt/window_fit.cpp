#include "tests/support/qt/window_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <regex>
#include <utility>

#include "board/qt/card_pictures.h"
#include "board/qt/hold_caption.h"
#include "board/qt/table_painter.h"
#include "board/table_design.h"

namespace {

std::string Name(const QWidget* w) {
    const QString n = w->objectName();
    return (n.isEmpty() ? QString(w->metaObject()->className()) : n).toStdString();
}

std::string Text(const QString& t) {
    QString one = t.left(40);
    one.replace('\n', "\\n");
    return "\"" + one.toStdString() + (t.size() > 40 ? "...\"" : "\"");
}

std::string Size(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// The text as drawn: a single "&" marks the mnemonic and takes no room.
QString WithoutMnemonic(const QString& t) {
    QString out;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == '&' && i + 1 < t.size()) ++i;
        out += t[i];
    }
    return out;
}

// A control inside a scrolled area is cut by its viewport on purpose.
bool InScrollArea(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// The part of `r` (in w's coordinates) that its parents up to the window leave in sight.
QRect InSight(const QWidget* w, QRect r, const QWidget* window) {
    r.translate(w->mapTo(window, QPoint(0, 0)));
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window) break;
    }
    return r.translated(-w->mapTo(window, QPoint(0, 0)));
}

bool RichText(const QLabel* l) {
    return l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// Where a label draws its text, and how much room the text takes.
struct Drawn {
    QRect box;   // the label's room for text
    QRect text;  // the text, aligned in it
};

Drawn LabelText(const QLabel* l) {
    QRect box = l->contentsRect();
    const int m = l->margin();
    box.adjust(m, m, -m, -m);
    if (RichText(l)) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(l->font());
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(box.width());
        const QSize need(
            static_cast<int>(std::ceil(l->wordWrap() ? doc.size().width() : doc.idealWidth())),
            static_cast<int>(std::ceil(doc.size().height())));
        return {box, QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, box)};
    }
    const QFontMetrics fm(l->font());
    // Measured from the top left: centred in a large box, the rounding adds a pixel.
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect room = l->wordWrap() ? QRect(box.left(), box.top(), box.width(), 100000)
                                     : QRect(box.left(), box.top(), 100000, 100000);
    const QSize need = fm.boundingRect(room, flags, l->text()).size();
    return {box, QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, box)};
}

void Fit(const QWidget* w, const QWidget* window, QRect box, QSize need, const QString& text,
         const std::string& where, Findings& out) {
    std::string fault;
    if (need.width() > box.width() || need.height() > box.height())
        fault = "needs " + Size(need) + " in " + Size(box.size());
    else if (!InScrollArea(w, window)) {
        const QRect text_(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, need, box));
        const QRect seen = InSight(w, text_, window);
        if (seen != text_)
            fault = "reaches outside its window by " + Size(text_.size() - seen.size());
    }
    if (!fault.empty()) out.push_back(where + ": " + Name(w) + " " + Text(text) + " " + fault);
}

void CheckLabel(const QLabel* l, const QWidget* window, const std::string& where, Findings& out) {
    if (l->text().trimmed().isEmpty()) return;
    const Drawn d = LabelText(l);
    Fit(l, window, d.box, d.text.size(), l->text(), where, out);
}

void CheckButton(const QAbstractButton* b, const QWidget* window, const std::string& where,
                 Findings& out) {
    if (b->text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
    if (auto* push = qobject_cast<const QPushButton*>(b); push && push->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    QRect box = b->style()->subElementRect(element, &opt, b);
    const QString text = WithoutMnemonic(b->text());
    QSize need = QFontMetrics(b->font()).boundingRect(QRect(), Qt::AlignLeft, text).size();
    if (!b->icon().isNull() && element == QStyle::SE_PushButtonContents)
        need.rwidth() += b->iconSize().width() + 4;
    if (element != QStyle::SE_PushButtonContents) box.adjust(2, 0, 0, 0);
    Fit(b, window, box, need, b->text(), where, out);
}

void CheckTable(const QTableView* t, const std::string& where, Findings& out) {
    const QAbstractItemModel* m = t->model();
    if (!m) return;
    const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    for (int r = 0; r < m->rowCount(); ++r) {
        if (t->isRowHidden(r)) continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (t->isColumnHidden(c)) continue;
            const QModelIndex i = m->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const QVariant f = i.data(Qt::FontRole);
            const QFontMetrics fm(f.isValid() ? f.value<QFont>() : t->font());
            const QRect cell = t->visualRect(i).adjusted(margin, 0, -margin, 0);
            const int flags = t->wordWrap() ? Qt::TextWordWrap : 0;
            const QSize need =
                fm.boundingRect(QRect(0, 0, t->wordWrap() ? cell.width() : 100000, 100000), flags,
                                text)
                    .size();
            if (need.width() > cell.width() || need.height() > cell.height())
                out.push_back(where + ": " + Name(t) + " cell " + std::to_string(r) + "," +
                              std::to_string(c) + " " + Text(text) + " needs " + Size(need) +
                              " in " + Size(cell.size()));
        }
    }
    const QHeaderView* h = t->horizontalHeader();
    if (!h || h->isHidden()) return;
    // A heading is cut when its section is narrower than the header asks for its text.
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString text = m->headerData(c, Qt::Horizontal).toString();
        if (t->isColumnHidden(c) || text.isEmpty()) continue;
        const int need = h->sectionSizeHint(c);
        if (need > h->sectionSize(c))
            out.push_back(where + ": " + Name(t) + " header " + std::to_string(c) + " " +
                          Text(text) + " needs " + std::to_string(need) + " in " +
                          std::to_string(h->sectionSize(c)));
    }
}

// A tab's title is cut (elided, or clipped) when its tab is narrower than the title and the
// tab's padding, or when the tab reaches outside the window.
void CheckTabs(const QTabBar* bar, const QWidget* window, const std::string& where, Findings& out) {
    const QFontMetrics fm(bar->font());
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        const QRect tab = bar->tabRect(i);
        const QSize need(fm.size(Qt::TextShowMnemonic, text).width() + padding, tab.height());
        Fit(bar, window, tab, need, text, where + " tab", out);
    }
}

// --- The table ----------------------------------------------------------------------------

QRect Rect(const ControlGeom& c) {
    return QRect(static_cast<int>(std::lround(c.Left)), static_cast<int>(std::lround(c.Top)),
                 static_cast<int>(std::lround(c.Width)), static_cast<int>(std::lround(c.Height)));
}

bool IsTableControl(const QWidget* w) {
    return w->property("tableControl").toBool() && w->isVisible();
}

// The layout puts these on each other: the first named item over or under the second.
struct Meant {
    const char* a;
    const char* b;
    const char* why;
};

// Patterns are regular expressions over control keys.
const Meant kMeant[] = {
    {"Label3_0", "Picture7_([7-9]|10)", "a hold-pile frame stands behind its piles"},
    {"Label3_1", "Picture1_([7-9]|10)", "a hold-pile frame stands behind its piles"},
    {"Label3_2", "Picture2_([7-9]|10)", "a hold-pile frame stands behind its piles"},
    {"Label3_3", "Picture3_([7-9]|10)", "a hold-pile frame stands behind its piles"},
    {"imgCenter", "(PicCenter|LblWild)_[1-4]", "the center piles lie on their picture"},
    {"Stack_([1-9]|1[0-9]|2[0-5])", "Stack_([1-9]|1[0-9]|2[0-5])|Picture7_1|ImgHold",
     "the depth lines of a side pile stand behind it"},
    {"Stack_(2[6-9]|[34][0-9]|50)", "Stack_(2[6-9]|[34][0-9]|50)|Picture1_1",
     "the depth lines of a side pile stand behind it"},
    {"Stack_(5[1-9]|6[0-9]|7[0-5])", "Stack_(5[1-9]|6[0-9]|7[0-5])|Picture2_1",
     "the depth lines of a side pile stand behind it"},
    {"Stack_(7[6-9]|[89][0-9]|100)", "Stack_(7[6-9]|[89][0-9]|100)|Picture3_1",
     "the depth lines of a side pile stand behind it"},
    {"ImgHold", "Picture7_1", "the card back under the player's top side card"},
    {"Picture1_[1-6]", "Picture1_[2-6]|Stack_50",
     "an opponent's hand of three or four players fans out behind its side pile"},
    {"Picture2_[1-6]", "Picture2_[2-6]|Stack_75",
     "an opponent's hand of three or four players fans out behind its side pile"},
    {"Picture3_[1-6]", "Picture3_[2-6]|Stack_100",
     "an opponent's hand of three or four players fans out behind its side pile"},
    {"Label3_1", "Picture1_6", "the fan's last card reaches a pixel into its hold frame's top"},
    {"Label3_2", "Picture2_6", "the fan's last card reaches a pixel into its hold frame's top"},
    {"Label3_3", "Picture3_6", "the fan's last card reaches a pixel into its hold frame's top"},
    {"Label9_0", "cmdDeal", "a notice shows during a game, the Deal button between games"},
    {"imgSlap", "ImgAvatar", "the slap is drawn over the avatar"},
    {"Picture1_0", ".*", "the moving card slides over the table"},
    {"picPanel", ".*", "the drawn menu bar opens over the table's top edge"},
    {"imgMenu", "Stack_(2[6-9]|3[0-9]|4[0-9]|50)",
     "the menu picture stands in the table's top left corner, where the depth lines of the first "
     "opponent's side pile reach: on a wide table with the deepest pile, on an 800-pixel table "
     "of four players, whose three rows leave no room beside it, with the usual one"},
    {"imgTip(Up)?", ".*", "the tutorial's pointers point at the piles and labels of its step"},
};

bool OnPurpose(const std::string& a, const std::string& b) {
    // Compiled once: the tables' checks ask for every overlapping pair, thousands a table.
    static const std::vector<std::pair<std::regex, std::regex>> patterns = [] {
        std::vector<std::pair<std::regex, std::regex>> all;
        for (const Meant& m : kMeant) all.emplace_back(std::regex(m.a), std::regex(m.b));
        return all;
    }();
    for (const auto& [ra, rb] : patterns)
        if ((std::regex_match(a, ra) && std::regex_match(b, rb)) ||
            (std::regex_match(b, ra) && std::regex_match(a, rb)))
            return true;
    return false;
}

}  // namespace

namespace {
// A window manager's title bar, some 20 to 30 pixels high.
constexpr int kTitleBarHeight = 24;

// What a player reads or works: a control, not a frame or pane that holds others.
bool IsControl(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    // A scroll bar of a scrolled area moves that area; it is part of it.
    if (qobject_cast<const QAbstractSlider*>(w))
        return !qobject_cast<const QAbstractScrollArea*>(w->parentWidget()->parentWidget());
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// The part of `w` in sight within `window`: a scrolled pane, and what holds it, cut it only
// across the way it scrolls, since its bar brings the rest in.
QRect ControlInSight(const QWidget* w, const QWidget* window) {
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    QRect r = whole;
    bool acrossOnly = false, downOnly = false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        QRect frame(p->mapTo(window, QPoint(0, 0)), p->size());
        auto* scroll = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (scroll && scroll->viewport() == p) {
            downOnly = downOnly || scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            acrossOnly =
                acrossOnly || scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        }
        if (downOnly) frame.setTop(whole.top()), frame.setBottom(whole.bottom());
        if (acrossOnly) frame.setLeft(whole.left()), frame.setRight(whole.right());
        r &= frame;
        if (p == window) break;
    }
    return r;
}

// A window fitted to the screen scrolls its contents down where the screen is too low, never
// sideways as well; every control of it shows whole, or whole once scrolled to.
void CheckControlsWhole(QWidget& window, const std::string& where, Findings& out) {
    const std::string name = window.objectName().toStdString();
    for (QScrollArea* scroll : window.findChildren<QScrollArea*>("screenFitScroll"))
        if (scroll->horizontalScrollBar()->isVisible())
            out.push_back(where + " " + name + ": scrolls sideways, its contents " +
                          Size(scroll->widget()->size()) + " in " +
                          Size(scroll->viewport()->size()));
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisible() || !IsControl(w)) continue;
        const QRect whole(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QRect seen = ControlInSight(w, &window);
        if (seen != whole)
            out.push_back(where + " " + name + ": " + Name(w) + " shows " + Size(seen.size()) +
                          " of " + Size(whole.size()));
    }
}
}  // namespace

void CheckOnScreen(QWidget& window, const std::string& where, Findings& out) {
    // The main window's table is read by its own checks, pile by pile.
    if (!qobject_cast<QMainWindow*>(&window)) CheckControlsWhole(window, where, out);
    const std::string name = window.objectName().toStdString();
    const QRect screen = window.screen()->availableGeometry();
    const QRect at = window.geometry();
    // Where the platform draws no title bar, a window manager would add one above a window it
    // has not sized itself.
    const int frame =
        window.isMaximized()
            ? 0
            : std::max(0, kTitleBarHeight - (at.top() - window.frameGeometry().top()));
    if (!screen.contains(at) || at.height() + frame > screen.height())
        out.push_back(where + " " + name + ": " + std::to_string(at.width()) + "x" +
                      std::to_string(at.height()) + " at " + std::to_string(at.x()) + "," +
                      std::to_string(at.y()) + " does not fit the screen's " +
                      std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                      (frame ? " with a title bar" : ""));
    // A button beyond the window's edge is out of reach unless a scroll bar brings it in.
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&window)) continue;
        bool scrolled = false;
        for (QWidget* p = b->parentWidget(); p && p != &window; p = p->parentWidget())
            scrolled = scrolled || qobject_cast<QScrollArea*>(p);
        const QRect box(b->mapTo(&window, QPoint(0, 0)), b->size());
        if (!scrolled && !window.rect().contains(box))
            out.push_back(where + " " + name + ": " + b->objectName().toStdString() +
                          " lies beyond the window's edge");
    }
}

void CheckBoxOnTop(QWidget& box, const std::string& where, Findings& out) {
    const auto* message = qobject_cast<const QMessageBox*>(&box);
    const std::string here = where + ": " + Name(&box) + " " + Text(box.windowTitle()) +
                             (message ? " " + Text(message->text()) : "");
    if (!box.parentWidget()) out.push_back(here + " is owned by no window of the program");
    const bool boxOnTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &box || !w->isVisible() || box.isAncestorOf(w)) continue;
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !boxOnTop)
            out.push_back(here + " can be covered by " + Name(w) +
                          ", which the window system keeps above every window");
    }
}

namespace {
// The room a window manager's title bar takes beside the title: the window's icon and its
// minimise, maximise and close buttons, some 64 pixels, on both sides of a centred title.
constexpr int kTitleFrameRoom = 128;

// The window manager writes the title across the window's own width, beside its icon and
// buttons, and cuts what does not fit there.
void CheckTitle(QWidget& window, const std::string& where, Findings& out) {
    if (!window.isWindow() || window.windowTitle().isEmpty()) return;
    QFont bold = window.font();
    bold.setBold(true);
    const int needs = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kTitleFrameRoom;
    if (window.width() < needs)
        out.push_back(where + ": the title " + Text(window.windowTitle()) + " needs " +
                      std::to_string(needs) + " px, the window is " +
                      std::to_string(window.width()));
}
}  // namespace

void CheckTextsFit(QWidget& window, const std::string& where, Findings& out) {
    const std::string here = where + " " + Name(&window);
    CheckTitle(window, here, out);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) CheckLabel(l, &window, here, out);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) CheckButton(b, &window, here, out);
        if (auto* t = qobject_cast<QTableView*>(w)) CheckTable(t, here, out);
        if (auto* bar = qobject_cast<QTabBar*>(w)) CheckTabs(bar, &window, here, out);
    }
}

namespace {
// The labels' texts as aligned in their widgets and the buttons' widgets, by control key.
Geometry TableTexts(QWidget& table) {
    Geometry texts;
    for (QWidget* w : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsTableControl(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty()) continue;
            texts[w->objectName().toStdString()] =
                LabelText(l).text.translated(w->pos()) & w->geometry();
        } else if (qobject_cast<QAbstractButton*>(w)) {
            texts[w->objectName().toStdString()] = w->geometry();
        }
    }
    return texts;
}

// Every two items of `items` that overlap, of which one at least passes `counts`, apart from
// the pairs the layout puts on each other.
template <typename Counts>
void Overlaps(const Geometry& items, Counts counts, const std::string& where, Findings& out) {
    for (auto a = items.begin(); a != items.end(); ++a)
        for (auto b = std::next(a); b != items.end(); ++b) {
            const QRect both = a->second & b->second;
            if (both.isEmpty() || !(counts(a->first) || counts(b->first)) ||
                OnPurpose(a->first, b->first))
                continue;
            out.push_back(where + ": " + a->first + " and " + b->first + " overlap by " +
                          Size(both.size()));
        }
}
}  // namespace

Geometry TableItems(QWidget& table, const FormModel& form) {
    Geometry items;
    for (const auto& [key, c] : form.Controls) {
        const bool painted =
            key.rfind("Label3_", 0) == 0 ||
            (c.Kind != ControlKind::Label && c.Kind != ControlKind::CommandButton &&
             c.Kind != ControlKind::StatusBar);
        // A card brought to the front travels (a pile's top card sliding where it is played, or
        // dragged): it passes over what lies on its way.
        const bool travelling = c.Front && key.rfind("Picture", 0) == 0;
        if (painted && c.Visible && !travelling) items[key] = Rect(c);
    }
    for (const auto& [key, r] : TableTexts(table)) items[key] = r;
    return items;
}

void CheckTableOverlaps(QWidget& table, const FormModel& form, const std::string& where,
                        Findings& out) {
    Overlaps(
        TableItems(table, form), [](const std::string&) { return true; }, where, out);
}

void CheckTextOverlaps(QWidget& table, const FormModel& form, const std::string& where,
                       Findings& out) {
    const Geometry texts = TableTexts(table);
    Overlaps(
        TableItems(table, form), [&](const std::string& key) { return texts.count(key) != 0; },
        where, out);
}

namespace {
// A box that holds a card, or a pile's card: the player's and the opponents' rows, the center
// piles and the stock. The card in flight only passes.
bool IsCardBox(const std::string& key) {
    static const std::regex card("(Picture[1237]_([1-9]|10)|PicCenter_[0-4])");
    return std::regex_match(key, card);
}

// The table's items allowed past its edges or under the status bar.
bool MayLeaveTheTable(const std::string& key) {
    // The card in flight and the tutorial's pointers only pass; the drawn menu bar opens over
    // the table's top edge.
    return key == "Picture1_0" || key.rfind("imgTip", 0) == 0 || key == "picPanel";
}
}  // namespace

void CheckTableInWindow(QWidget& table, const FormModel& form, QRect bar, const std::string& where,
                        Findings& out) {
    const QRect inside = table.rect();
    for (const auto& [key, r] : TableItems(table, form)) {
        if (r.isEmpty() || MayLeaveTheTable(key)) continue;
        if (!inside.contains(r))
            out.push_back(where + ": " + key + " " + Size(r.size()) + " at " +
                          std::to_string(r.x()) + "," + std::to_string(r.y()) +
                          " reaches past the table's " + Size(inside.size()));
        else if (r.intersects(bar))
            out.push_back(where + ": the status bar covers " + key + " by " +
                          Size((r & bar).size()));
    }
}

void CheckLabelsLetMouseThrough(QWidget& table, const FormModel& form, const std::string& where,
                                Findings& out) {
    for (QWidget* w : table.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!IsTableControl(w)) continue;
        for (const auto& [key, c] : form.Controls) {
            const QRect pile = Rect(c) & table.rect();
            if (!c.Visible || !IsCardBox(key) || !pile.intersects(w->geometry())) continue;
            const QPoint at = (pile & w->geometry()).center();
            QWidget* pressed = table.childAt(at);
            if (pressed == w)
                out.push_back(where + ": " + Name(w) + " takes the presses on " + key + " at " +
                              std::to_string(at.x()) + "," + std::to_string(at.y()));
        }
    }
}

namespace {
const QChar kEllipsis(0x2026);

bool UnderSmallestFace(const QFont& face) {
    return QFontInfo(face).pointSizeF() < table_design::kSmallestFacePoints - 0.01;
}

std::string Points(const QFont& face) {
    return std::to_string(QFontInfo(face).pointSizeF()) + " points";
}

// A text shown shortened (`shown` differs from `whole`) ends in an ellipsis where it is cut and
// shows whole in `tip`.
void CheckShortened(const std::string& what, const QString& shown, const QString& whole,
                    const QString& tip, const std::string& where, Findings& out) {
    if (shown == whole) return;
    if (!shown.contains(kEllipsis))
        out.push_back(where + ": " + what + " shows " + Text(shown) + " of " + Text(whole) +
                      " without an ellipsis");
    if (tip != whole)
        out.push_back(where + ": " + what + " shows " + Text(shown) + " of " + Text(whole) +
                      " with the tool tip " + Text(tip));
}

void CheckHoldCaption(QWidget& table, const FormModel& form, const std::string& key,
                      const std::string& where, Findings& out) {
    const ControlGeom& frame = form.Controls.at(key);
    const HoldCaption caption = HoldCaptionOf(form, key);
    const std::string what = key + " caption";
    if (caption.room.isEmpty()) {
        if (frame.Height >= table_design::kHoldFrame.Height)
            out.push_back(where + ": " + what + " " + Text(QString::fromStdString(frame.Caption)) +
                          " does not show");
        return;
    }
    const FittedText& text = caption.text;
    if (UnderSmallestFace(text.face))
        out.push_back(where + ": " + what + " drawn at " + Points(text.face));
    const QSize need = QFontMetrics(text.face).boundingRect(text.shown).size();
    if (need.width() > caption.room.width() || need.height() > caption.room.height())
        out.push_back(where + ": " + what + " " + Text(text.shown) + " needs " + Size(need) +
                      " in its line of " + Size(caption.room.size()));
    if (!Rect(frame).contains(caption.room))
        out.push_back(where + ": " + what + " stands outside its frame");
    for (const auto& [card, c] : form.Controls)
        if (c.Visible && IsCardBox(card) && Rect(c).intersects(caption.room))
            out.push_back(where + ": " + what + " lies under " + card + " by " +
                          Size((Rect(c) & caption.room).size()));
    const QWidget* box =
        table.findChild<QWidget*>(QString::fromStdString(key), Qt::FindDirectChildrenOnly);
    CheckShortened(what, text.shown, QString::fromStdString(frame.Caption),
                   box ? box->toolTip() : QString(), where, out);
}
}  // namespace

void CheckTableFaces(QWidget& table, const FormModel& form, const std::string& where,
                     Findings& out) {
    for (QWidget* w : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsTableControl(w)) continue;
        const auto c = form.Controls.find(w->objectName().toStdString());
        if (c == form.Controls.end()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty()) continue;
            if (UnderSmallestFace(l->font()))
                out.push_back(where + ": " + Name(l) + " " + Text(l->text()) + " drawn at " +
                              Points(l->font()));
            CheckShortened(Name(l), l->text(), QString::fromStdString(c->second.Caption),
                           l->toolTip(), where, out);
        } else if (qobject_cast<QAbstractButton*>(w) && UnderSmallestFace(w->font())) {
            out.push_back(where + ": " + Name(w) + " drawn at " + Points(w->font()));
        }
    }
    for (const auto& [key, c] : form.Controls)
        if (key.rfind("Label3_", 0) == 0 && c.Visible && !c.Caption.empty())
            CheckHoldCaption(table, form, key, where, out);
}

void CheckCardPictures(const FormModel& form, const ModelCanvas& boxes,
                       const CardPictures& pictures, const std::string& where, Findings& out) {
    for (const auto& [key, c] : form.Controls) {
        if (!c.Visible || !IsCardBox(key)) continue;
        const QImage picture = CardBoxPicture(key, c, boxes, pictures);
        if (picture.isNull()) continue;
        const QSizeF shown = picture.deviceIndependentSize();
        if (std::abs(shown.width() - c.Width) > 1 || std::abs(shown.height() - c.Height) > 1)
            out.push_back(
                where + ": " + key + " shows " +
                (c.Picture.empty() ? std::string("a card's picture") : "the picture " + c.Picture) +
                " of " + Size(shown.toSize()) + " in its box of " + Size(Rect(c).size()));
    }
}

Geometry TableSnapshot(QWidget& table, const FormModel& form) {
    Geometry g;
    for (const auto& [key, c] : form.Controls)
        if (c.Kind != ControlKind::StatusBar) g[key] = Rect(c);
    g["table"] = table.geometry();
    g["window"] = table.window()->geometry();
    for (QWidget* w : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsTableControl(w)) continue;
        const auto* l = qobject_cast<QLabel*>(w);
        if ((l && !l->text().trimmed().isEmpty()) || qobject_cast<QAbstractButton*>(w))
            g["shown " + w->objectName().toStdString()] = w->geometry();
    }
    return g;
}

void CompareTables(const Geometry& got, const Geometry& fresh, const std::string& where,
                   Findings& out) {
    auto text = [](QRect r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + Size(r.size());
    };
    for (const auto& [key, r] : got) {
        // The tutorial's pointers stand wherever its last step pointed; hidden, they are not
        // part of the table.
        if (key.rfind("imgTip", 0) == 0) continue;
        // Nor does the card in flight, which stands where its last flight ended.
        if (key == "Picture1_0") continue;
        const auto f = fresh.find(key);
        if (f == fresh.end())
            out.push_back(where + ": " + key + " at " + text(r) + ", not there on a fresh start");
        else if (f->second != r)
            out.push_back(where + ": " + key + " at " + text(r) + ", on a fresh start at " +
                          text(f->second));
    }
    for (const auto& [key, r] : fresh)
        // A label or button hidden by the game's state (a deal under way) stands where it
        // stood; only one shown where a fresh start shows none is wrong.
        if (!got.count(key) && key.rfind("shown ", 0) != 0)
            out.push_back(where + ": " + key + " missing, on a fresh start at " + text(r));
}

namespace {
// The place of `r` on the table and a digest of what the table paints there.
QString Pixels(QWidget& table, QRect r) {
    const QImage seen = table.grab(r).toImage();
    const QByteArray pixels(reinterpret_cast<const char*>(seen.constBits()),
                            static_cast<qsizetype>(seen.sizeInBytes()));
    return QString("%1,%2 %3x%4 ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()) +
           QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex();
}
}  // namespace

Sayings TableSayings(QWidget& window, QWidget& table, const FormModel& form) {
    Sayings s;
    for (const auto& [key, c] : form.Controls)
        if (key.rfind("Label3_", 0) == 0 && c.Visible && !c.Caption.empty())
            s[key] = QString::fromStdString(c.Caption);
    for (QWidget* w : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsTableControl(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().trimmed().isEmpty())
            s[Name(w)] = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            s[Name(w)] = "shown: " + b->text();
    }
    if (auto* bar = window.findChild<QStatusBar*>(); bar && bar->isVisible())
        // A panel keeps the width its text gives it: an empty one as wide as a game's text
        // shows a stale bar.
        for (QLabel* panel : bar->findChildren<QLabel*>())
            s[Name(panel)] = panel->text() + QString(" (%1 wide)").arg(panel->width());
    if (auto a = form.Controls.find("ImgAvatar"); a != form.Controls.end() && a->second.Visible)
        s["ImgAvatar"] = Pixels(table, Rect(a->second));
    // What every card box shows: a pile left from the last game reads apart from the empty
    // one a start shows. The card in flight stands wherever its last flight ended.
    for (const auto& [key, c] : form.Controls) {
        const bool box = key.rfind("Picture", 0) == 0 || key.rfind("PicCenter_", 0) == 0;
        if (box && key != "Picture1_0" && c.Visible && c.Width > 0 && c.Height > 0)
            s["pixels " + key] = Pixels(table, Rect(c));
    }
    return s;
}

void CompareSayings(const Sayings& got, const Sayings& fresh, const std::string& where,
                    Findings& out) {
    for (const auto& [key, text] : got) {
        const auto f = fresh.find(key);
        if (f == fresh.end())
            out.push_back(where + ": " + key + " shows " + Text(text) + ", not on a fresh start");
        else if (f->second != text)
            out.push_back(where + ": " + key + " shows " + Text(text) + ", on a fresh start " +
                          Text(f->second));
    }
    for (const auto& [key, text] : fresh)
        if (!got.count(key))
            out.push_back(where + ": " + key + " does not show, on a fresh start " + Text(text));
}
