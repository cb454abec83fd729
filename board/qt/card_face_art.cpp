/*
 * Draws every card face the program makes itself, with QPainter alone. PaintCardFace turns a card
 * number into suit and rank through CellOfCard, lays a white rounded blank, then draws either a
 * pip pattern for ranks 1-10 or a framed court figure for 11-13, and draws the corner indices
 * last. BuildStandardSheet repeats this for cards 1-52 onto one sheet image. PaintNumberCard takes
 * a rank and a design number, looks up colours and font in StyleOf and centres the rank as a text
 * path, and NumberCardImage scales that drawing onto an image of any card size.
 */
#include "board/qt/card_face_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <vector>

#include "board/card_geometry.h"
#include "board/qt/suit_paths.h"
#include "board/qt/textures.h"

namespace {
// One pip's centre as fractions of the pip area, so a layout fits any card size: x 0 is the area's
// left edge and 1 its right.
struct Pip {
    double x, y;  // within the pip area, 0-1
};

// The index is the rank, so entry 0 is empty and only ranks up to 10 have a layout. Court ranks
// never reach here, and PaintPips draws the ace itself before reading the table.
const std::vector<Pip>& PipLayout(int rank) {
    static const std::array<std::vector<Pip>, 11> kLayouts = {{
        {},
        {{0.5, 0.5}},
        {{0.5, 0}, {0.5, 1}},
        {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
        {{0, 0},
         {1, 0},
         {0, 1 / 3.},
         {1, 1 / 3.},
         {0.5, 0.5},
         {0, 2 / 3.},
         {1, 2 / 3.},
         {0, 1},
         {1, 1}},
        {{0, 0},
         {1, 0},
         {0.5, 1 / 6.},
         {0, 1 / 3.},
         {1, 1 / 3.},
         {0, 2 / 3.},
         {1, 2 / 3.},
         {0.5, 5 / 6.},
         {0, 1},
         {1, 1}},
    }};
    return kLayouts[rank];
}

QFont FaceFont(double pixelSize, bool bold = true, const char* family = "DejaVu Sans") {
    QFont f(family);
    // Pixel sizes below 1 become 1, so a scaled-down size never asks for a font of size 0.
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    f.setBold(bold);
    return f;
}

void PaintCardBlank(QPainter& p, const QRectF& cell, const QColor& fill) {
    // Moving half a pixel in from each side puts the 1-pixel border on whole pixels, so it stays
    // inside the cell.
    const QRectF r = cell.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 4, 4);
}

// Draws `what` upright in the top half, then again turned round, as cards read both ways up.
template <typename F>
void BothWaysUp(QPainter& p, const QRectF& cell, F what) {
    // The save and restore keep the 180-degree turn from reaching later drawing. Turning about the
    // cell's centre carries a mark near the top-left corner to the bottom-right, upside down.
    what();
    p.save();
    p.translate(cell.center());
    p.rotate(180);
    p.translate(-cell.center());
    what();
    p.restore();
}

void PaintIndex(QPainter& p, const QRectF& cell, int rank, Suit suit) {
    const QColor ink = SuitColour(suit);
    BothWaysUp(p, cell, [&] {
        p.setPen(ink);
        // "10" is two characters wide, so it gets the smaller font to fit the 13-pixel box the
        // other ranks fill.
        p.setFont(FaceFont(rank == 10 ? 10 : 12));
        const QRectF textBox(cell.left() + 1, cell.top() + 2, 13, 13);
        p.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop, RankText(rank));
        p.fillPath(SuitPath(suit, QRectF(cell.left() + 3, cell.top() + 16, 9, 9)), ink);
    });
}

void PaintPips(QPainter& p, const QRectF& cell, int rank, Suit suit) {
    const QColor ink = SuitColour(suit);
    // The ace shows one large centred pip instead of a layout: 34 pixels for spades and 26 for the
    // other suits.
    if (rank == 1) {
        const double s = suit == Suit::Spades ? 34 : 26;
        p.fillPath(
            SuitPath(suit, QRectF(cell.center().x() - s / 2, cell.center().y() - s / 2, s, s)),
            ink);
        return;
    }
    // The pip area is the card less 21 pixels at each side and 15 at top and bottom. On a 71 x 96
    // card that is 29 x 66, so a pip at (1, 0.25) is centred 50 from the left and 31.5 from the
    // top.
    const QRectF area(cell.left() + 21, cell.top() + 15, cell.width() - 42, cell.height() - 30);
    const double s = 13;
    for (const Pip& pip : PipLayout(rank)) {
        const QPointF c(area.left() + pip.x * area.width(), area.top() + pip.y * area.height());
        p.save();
        p.translate(c);
        // Rows at 0.5 stay upright and rows from 2/3 down turn, so a 9 has five pips upright, the
        // centre one included, and four turned.
        if (pip.y > 0.55) p.rotate(180);  // the lower pips point the other way
        p.fillPath(SuitPath(suit, QRectF(-s / 2, -s / 2, s, s)), ink);
        p.restore();
    }
}

// The headgear over a court figure, fitted to box b: a crown for rank 13, a tiara for 12, and a
// cap for any other rank, which here means 11.
QPainterPath Emblem(int rank, const QRectF& b) {
    QPainterPath e;
    if (rank == 13) {  // a crown
        e.moveTo(b.left(), b.bottom());
        e.lineTo(b.left(), b.top() + b.height() * 0.3);
        e.lineTo(b.left() + b.width() * 0.25, b.top() + b.height() * 0.6);
        e.lineTo(b.center().x(), b.top());
        e.lineTo(b.right() - b.width() * 0.25, b.top() + b.height() * 0.6);
        e.lineTo(b.right(), b.top() + b.height() * 0.3);
        e.lineTo(b.right(), b.bottom());
        e.closeSubpath();
    } else if (rank == 12) {  // a tiara with three jewels
        e.moveTo(b.left(), b.bottom());
        e.quadTo(b.center().x(), b.top() - b.height() * 0.2, b.right(), b.bottom());
        e.closeSubpath();
        for (double f : {0.25, 0.5, 0.75})
            e.addEllipse(QPointF(b.left() + b.width() * f, b.top() + b.height() * 0.25),
                         b.width() * 0.08, b.width() * 0.08);
    } else {  // a cap with a feather
        e.moveTo(b.left(), b.bottom());
        e.quadTo(b.left(), b.top() + b.height() * 0.3, b.center().x(), b.top() + b.height() * 0.3);
        e.quadTo(b.right(), b.top() + b.height() * 0.3, b.right(), b.bottom());
        e.closeSubpath();
        e.moveTo(b.center().x(), b.top() + b.height() * 0.35);
        e.quadTo(b.right() + 2, b.top() - 2, b.right(), b.top());
        e.quadTo(b.right() - 4, b.top() + b.height() * 0.3, b.center().x() + 2,
                 b.top() + b.height() * 0.4);
        e.closeSubpath();
    }
    // Winding fill makes overlapping pieces, such as the jewels on the tiara's arch or the feather
    // over the cap, fill as one shape instead of cutting holes where they cross.
    e.setFillRule(Qt::WindingFill);
    return e;
}

void PaintCourt(QPainter& p, const QRectF& cell, int rank, Suit suit) {
    const QColor ink = SuitColour(suit);
    // The frame sits 15 pixels in from the sides and 12 from top and bottom, which leaves the
    // corners clear for the index.
    const QRectF frame = cell.adjusted(15, 12, -15, -12);
    QLinearGradient g(frame.topLeft(), frame.bottomRight());
    g.setColorAt(0, QColor(0xFF, 0xF3, 0xC8));
    g.setColorAt(1, QColor(0xF3, 0xD9, 0x8A));
    p.setPen(QPen(ink, 1.2));
    p.setBrush(g);
    p.drawRect(frame);
    p.setPen(QPen(QColor(0xC9, 0x9A, 0x2E), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(2, 2, -2, -2));
    // The robe takes the other colour family from the suit: blue for the red suits and red for the
    // black ones.
    const QColor robe = suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(0x2A, 0x4D, 0xA8)
                                                                       : QColor(0xB8, 0x22, 0x2A);
    // Each half draws a head, its headgear above it, shoulders curving up from the frame's middle,
    // and the rank and suit in the frame's corner. The turn then fills the lower half.
    BothWaysUp(p, cell, [&] {
        const double cx = frame.center().x();
        const QRectF head(cx - 8, frame.top() + 14, 16, 14);
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 0.8));
        p.setBrush(QColor(0xF6, 0xD2, 0xB0));
        p.drawEllipse(head);
        p.setBrush(QColor(0xE8, 0xB8, 0x20));
        p.drawPath(Emblem(rank, QRectF(cx - 9, frame.top() + 4, 18, 11)));
        QPainterPath shoulders;
        shoulders.moveTo(frame.left() + 4, frame.center().y() - 1);
        shoulders.quadTo(cx, head.bottom() - 4, frame.right() - 4, frame.center().y() - 1);
        shoulders.closeSubpath();
        p.setBrush(robe);
        p.drawPath(shoulders);
        p.setPen(ink);
        p.setFont(FaceFont(11));
        p.drawText(QRectF(frame.left() + 2, frame.top() + 1, 12, 13), Qt::AlignCenter,
                   RankText(rank));
        p.fillPath(SuitPath(suit, QRectF(frame.right() - 12, frame.top() + 3, 9, 9)), ink);
    });
    // The dividing line is drawn once, after both halves, across the middle where the two figures
    // meet.
    p.setPen(QPen(ink, 0.6));
    p.drawLine(QPointF(frame.left(), frame.center().y()),
               QPointF(frame.right(), frame.center().y()));
}
}  // namespace

QString RankText(int rank) {
    static const char* const kNames[] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? kNames[rank] : "";
}

void PaintCardFace(QPainter& p, const QRectF& cell, int card) {
    // Suit comes from the cell's row and rank from its column plus one, so card 14 (row 1, column
    // 0) is rank 1 of suit 1.
    const SheetCell c = CellOfCard(card);
    const Suit suit = static_cast<Suit>(c.row);
    const int rank = c.column + 1;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintCardBlank(p, cell, Qt::white);
    if (rank >= 11)
        PaintCourt(p, cell, rank, suit);
    else
        PaintPips(p, cell, rank, suit);
    // The index is drawn after the body so it lies on top of it.
    PaintIndex(p, cell, rank, suit);
    p.restore();
}

QImage BuildStandardSheet(qreal dpr) {
    QImage sheet = BlankImage(kSheetWidth, kSheetHeight, dpr);
    QPainter p(&sheet);
    // Each card's cell comes from CellOfCard, so the sheet matches the cells SheetFace later cuts
    // from it.
    for (int n = 1; n <= 52; ++n) {
        const SheetCell c = CellOfCard(n);
        PaintCardFace(p, QRectF(c.x, c.y, kCardWidth, kCardHeight), n);
    }
    return sheet;
}

namespace {
struct NumberStyle {
    QColor paper, paper2, ink, outline;
    const char* family;
    bool bold, italic, wood;
};

// Returns the colours, font and wood grain for a design. Any design number outside 1-5 falls to
// the plain one.
NumberStyle StyleOf(int design, int rank) {
    switch (design) {
        case 1:  // Tessik: cream and navy, with a double rule
            return {QColor(0xFB, 0xF4, 0xE2),
                    QColor(0xF1, 0xE6, 0xC8),
                    QColor(0x1B, 0x2A, 0x5C),
                    QColor(0x1B, 0x2A, 0x5C),
                    "DejaVu Serif",
                    true,
                    false,
                    false};
        case 2: {  // Artsy: a pastel per rank
            // Each rank gets its own hue, 27 degrees apart, with ink in the opposite hue. Rank 2
            // has paper at 54 and ink at 234; rank 13 has paper at 351 and ink at 171.
            const QColor c = QColor::fromHsv((rank * 27) % 360, 70, 250);
            return {c,
                    c.lighter(112),
                    QColor::fromHsv((rank * 27 + 180) % 360, 200, 120),
                    QColor(0x44, 0x44, 0x44),
                    "DejaVu Serif",
                    false,
                    true,
                    false};
        }
        case 3:  // Shout: yellow and red, outlined
            return {QColor(0xFF, 0xE0, 0x30),
                    QColor(0xFF, 0xB0, 0x20),
                    QColor(0xE0, 0x18, 0x18),
                    Qt::black,
                    "DejaVu Sans",
                    true,
                    false,
                    false};
        case 4:  // Brivo's: green baize and gold
            return {QColor(0x1F, 0x6B, 0x3A),
                    QColor(0x12, 0x4A, 0x26),
                    QColor(0xF2, 0xCC, 0x4A),
                    QColor(0xE0, 0xB8, 0x48),
                    "DejaVu Serif",
                    true,
                    false,
                    false};
        case 5:  // Viking: dark timber and bone
            return {QColor(0x5A, 0x36, 0x1C),
                    QColor(0x3E, 0x24, 0x12),
                    QColor(0xF0, 0xE6, 0xD0),
                    QColor(0x20, 0x10, 0x08),
                    "DejaVu Sans Condensed",
                    true,
                    false,
                    true};
        default:  // the plain design
            return {Qt::white,     QColor(0xF2, 0xF2, 0xF2),
                    Qt::black,     QColor(0x60, 0x60, 0x60),
                    "DejaVu Sans", true,
                    false,         false};
    }
}

QString NumberText(int rank) {
    // Rank 13 shows K. Every other rank shows its number, including the ace, 11 and 12.
    return rank == 13 ? "K" : QString::number(rank);
}
}  // namespace

void PaintNumberCard(QPainter& p, const QRectF& cell, int rank, int design) {
    const NumberStyle s = StyleOf(design, rank);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    g.setColorAt(0, s.paper);
    g.setColorAt(1, s.paper2);
    p.setPen(QPen(s.outline, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(cell.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    if (s.wood) PaintWood(p, cell.adjusted(3, 3, -3, -3), true);
    // Designs 1 and 5 add a double rule: two rectangles, 4 and 6 pixels in from the edge.
    if (design == 1 || design == 5) {
        p.setPen(QPen(s.ink, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(4, 4, -4, -4));
        p.drawRect(cell.adjusted(6, 6, -6, -6));
    }
    QFont f(s.family);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    // Ranks 10 and up, the K included, get 34 pixels; single digits get 44.
    f.setPixelSize(rank >= 10 ? 34 : 44);
    QPainterPath text;
    // The text becomes a path at the origin and is then moved by the difference of centres. It
    // lands centred on its drawn shape, not on font metrics.
    text.addText(0, 0, f, NumberText(rank));
    const QRectF tb = text.boundingRect();
    text.translate(cell.center() - tb.center());
    // Only design 3 strokes an outline. The stroke comes before the fill, so the fill covers the
    // stroke's inner half.
    if (design == 3)
        p.strokePath(text, QPen(s.outline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(text, s.ink);
    // Small ranks in two corners, so a fanned card still reads.
    QFont small(s.family);
    small.setBold(true);
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(s.ink);
    p.drawText(cell.adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop, NumberText(rank));
    p.drawText(cell.adjusted(4, 3, -4, -3), Qt::AlignRight | Qt::AlignBottom, NumberText(rank));
    // Rank 13 adds the word below the centre, 16 pixels above the bottom edge.
    if (rank == 13) {
        small.setPixelSize(9);
        p.setFont(small);
        p.drawText(cell.adjusted(0, 0, 0, -16), Qt::AlignHCenter | Qt::AlignBottom, "wild");
    }
    p.restore();
}

QImage NumberCardImage(int rank, int design, qreal dpr, QSize size) {
    QImage img = BlankImage(size.width(), size.height(), dpr);
    QPainter p(&img);
    // A small card is the normal one shrunk whole, so its corner indices and "wild" keep their
    // places and stay clear of the rank.
    p.scale(qreal(size.width()) / kCardWidth, qreal(size.height()) / kCardHeight);
    PaintNumberCard(p, QRectF(0, 0, kCardWidth, kCardHeight), rank, design);
    return img;
}
