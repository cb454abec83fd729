#include "board/qt/board_shell.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "board/qt/card_looks_setup.h"
#include "board/qt/cls_dll.h"
#include "board/qt/hold_caption.h"
#include "board/qt/layout_applier.h"
#include "board/qt/table_painter.h"
#include "board/qt/table_view.h"
#include "board/qt/text_fit.h"
#include "board/qt/tip_pointer_box.h"

namespace {
// The message lines and the players' names: Label9_1 to Label9_6.
constexpr int kLastNameLabel = 6;

QString Hex(Rgb c) {
    return QString("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString LabelStyle(Rgb colour, std::optional<Rgb> backdrop) {
    return QString("color: %1; background: %2;")
        .arg(Hex(colour), backdrop ? Hex(*backdrop) : QString("transparent"));
}

// The players' names and the message lines take the player's font colour, whatever made their
// widgets and whenever; with the font backdrop the remarks stand on the mat colour, which keeps
// them readable over a busy picture.
void ColourNameLabels(QWidget& view, const BoardLooks& looks) {
    for (int k = 1; k <= kLastNameLabel; ++k) {
        auto* label =
            view.findChild<QLabel*>(QString("Label9_%1").arg(k), Qt::FindDirectChildrenOnly);
        if (!label) continue;
        const bool backdrop = k == 2 && looks.FontBackdrop != VbFalse;
        const QString style =
            LabelStyle(looks.FontColor, backdrop ? std::optional(looks.MatColor) : std::nullopt);
        if (label->styleSheet() != style) label->setStyleSheet(style);
    }
}

// Over the painted table, pictures and piles are clear boxes that only take the mouse; labels
// and buttons are real widgets. The frames behind the hold piles are painted with their
// captions under the cards, so theirs are clear boxes too: a label widget would write its
// caption across the cards.
QWidget* MakeWidgetOverPaintedTable(const std::string& key, const ControlGeom& c, QWidget* table) {
    if (IsTipPointer(key)) return new TipPointerBox(key == "imgTipUp", table);
    const bool holdFrame = key.rfind("Label3_", 0) == 0;
    switch (holdFrame ? ControlKind::Shape : c.Kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(table);
            // Captions carry other players' names and words: never read as markup.
            label->setTextFormat(Qt::PlainText);
            // The table's labels only show: the message lines reach over the Deal button and the
            // piles, the Peek notice over the player's first hold pile, the stock's frame, the
            // hold piles' labels and the keypad's frame lie on their piles. Presses, drags and the
            // piles' tips go through them to what is underneath.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (key == "lblHighlight") {
                // The frame round the card the keypad chose.
                label->setStyleSheet(
                    "border: 3px solid #FFD23F; border-radius: 6px; background: transparent;");
                return label;
            }
            label->setWordWrap(true);
            label->setAlignment(LabelTextAlignment(key));
            label->setStyleSheet(LabelStyle(kCreamText, std::nullopt));
            return label;
        }
        case ControlKind::CommandButton:
            return new QPushButton(table);
        default: {
            auto* box = new QWidget(table);
            box->setAttribute(Qt::WA_NoSystemBackground);
            return box;
        }
    }
}
}  // namespace

BoardShell::BoardShell(BoardShellParts parts, QWidget* parent)
    : layout(parts.screenWidthTwips, parts.largeFonts),
      pictures(parent ? parent->devicePixelRatioF() : 1.0),
      flash(parts.appFolder, parts.media),
      parts_(parts) {
    view = new TableView(layout.Form(), canvas, pictures, parts.looks, parts.media, parent);
    board = std::make_unique<QtBoard>(
        QtBoardParts{parts.game, layout, parts.looks, pictures, *view, parts.clock, parts.pump,
                     parts.sounds, parts.dialogs, parts.appFolder, [this] { ApplyWidgets(); },
                     parts.media},
        canvas);
}

BoardShell::~BoardShell() = default;

DeckChoice BoardShell::StartUp(int savedDisplayMode) {
    layout.PlaceholderStyle = parts_.looks.PlaceholderStyle != VbFalse;
    layout.StartUp(parts_.game, savedDisplayMode);
    ClsDll dll = ClsDll::Installed();
    std::string told;
    const DeckChoice inEffect = ApplyCardLooks(parts_.looks, pictures, dll, told);
    if (!told.empty() && parts_.dialogs)
        parts_.dialogs->MsgBox(told, mb::Exclamation, kCardDecksTitle);
    view->resize(static_cast<int>(layout.Form().Width), static_cast<int>(layout.Form().Height));
    board->LoadBackground();
    board->DrawTable();
    board->FollowWindowRequests();
    return inEffect;
}

void BoardShell::ApplyWidgets() {
    // The window cannot be made narrower than its table (up to the screen's width).
    view->setProperty(kMinimumTableWidthProperty,
                      static_cast<int>(std::ceil(layout.MinTableWidth())));
    view->setProperty(kMinimumTableHeightProperty,
                      static_cast<int>(std::ceil(layout.MinTableHeight())));
    view->SetDrawTexts(false);
    board->FitInfoLine();
    ApplyLayout(layout.Form(), view, MakeWidgetOverPaintedTable);
    // The names take their width from their letters, which only the window measures: the
    // captions are placed again by a name that is wider or narrower than the layout knew.
    if (TellNameWidths()) {
        layout.PlaceRulesCaptions();
        ApplyLayout(layout.Form(), view, MakeWidgetOverPaintedTable);
    }
    ColourNameLabels(*view, parts_.looks);
    // The remark's widget takes only the part of its box that covers no pile: with the font
    // backdrop the whole widget is filled.
    if (auto* remark = view->findChild<QWidget*>("Label9_2", Qt::FindDirectChildrenOnly)) {
        const BoxRect r = layout.RemarkBox();
        // Whole pixels inside the box, so that rounding never takes it onto a neighbour.
        const int left = static_cast<int>(std::ceil(r.left));
        const int top = static_cast<int>(std::ceil(r.top));
        remark->setGeometry(left, top, static_cast<int>(std::floor(r.Right())) - left,
                            static_cast<int>(std::floor(r.Bottom())) - top);
        const ControlGeom& c = layout.Ctl("Label9", 2);
        FitTextToBox(*qobject_cast<QLabel*>(remark), QString::fromStdString(c.Caption), c.FontSize);
    }
    ShowHoldCaptionTips();
}

// True where a name's width as drawn is not the one the layout knew.
bool BoardShell::TellNameWidths() {
    bool changed = false;
    for (int seat = 3; seat <= 6; ++seat) {
        const std::string key = ControlKey("Label9", seat);
        const auto* name =
            view->findChild<QLabel*>(QString::fromStdString(key), Qt::FindDirectChildrenOnly);
        if (!name || !layout.Form().IsLoaded("Label9", seat)) continue;
        const double width = name->width();
        const auto known = layout.NameWidths.find(key);
        if (known != layout.NameWidths.end() && known->second == width) continue;
        layout.NameWidths[key] = width;
        changed = true;
    }
    return changed;
}

// A hold frame's caption shortened to its line shows whole in the frame's tool tip.
void BoardShell::ShowHoldCaptionTips() {
    for (int player = 0; player < kMaxPlayers; ++player) {
        const std::string key = ControlKey("Label3", player);
        auto* frame =
            view->findChild<QWidget*>(QString::fromStdString(key), Qt::FindDirectChildrenOnly);
        if (!frame) continue;
        const HoldCaption caption = HoldCaptionOf(layout.Form(), key);
        frame->setToolTip(caption.text.shortened
                              ? QString::fromStdString(layout.Form().At(key).Caption)
                              : QString());
    }
}
