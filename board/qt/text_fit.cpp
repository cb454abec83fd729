#include "board/qt/text_fit.h"

#include <QFontMetrics>
#include <QStringList>

#include "board/table_design.h"

namespace {

// The steps by which a face is made smaller.
constexpr double kFaceStep = 0.5;
const QChar kEllipsis(0x2026);

// The width a line of text takes as a label lays it out.
int LineWidth(const QFontMetrics& fm, const QString& line) {
    return fm
        .boundingRect(QRect(0, 0, 100000, 100000),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, line)
        .width();
}

// `line` cut at its end and ended with an ellipsis, no wider than `width`.
QString CutLine(const QFontMetrics& fm, QString line, int width) {
    while (!line.isEmpty() && LineWidth(fm, line + kEllipsis) > width) line.chop(1);
    while (line.endsWith(' ')) line.chop(1);
    return line + kEllipsis;
}

// The lines a paragraph takes in `width`, broken at its blanks; a word wider than the whole line
// (a long name in a narrow room) is cut on a line of its own.
QStringList WrapLines(const QFontMetrics& fm, const QString& paragraph, int width) {
    QStringList lines;
    QString line;
    bool started = false;
    for (const QString& word : paragraph.split(' ')) {
        const QString joined = started ? line + ' ' + word : word;
        if (LineWidth(fm, joined) <= width) {
            line = joined;
            started = true;
            continue;
        }
        if (started) lines << line;
        line = LineWidth(fm, word) <= width ? word : CutLine(fm, word, width);
        started = true;
    }
    lines << line;
    return lines;
}

// The text as far as `room` holds it in `face`: each line no wider than the room, and the lines
// past its height left out, the last one kept ended with an ellipsis.
QString CutToRoom(const QFont& face, const QString& text, QSize room, bool wrap) {
    const QFontMetrics fm(face);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        if (wrap)
            lines += WrapLines(fm, paragraph, room.width());
        else
            lines << (LineWidth(fm, paragraph) <= room.width()
                          ? paragraph
                          : CutLine(fm, paragraph, room.width()));
    }
    QString shown = lines.join('\n');
    while (lines.size() > 1 && !TextFits(face, shown, room, wrap)) {
        lines.removeLast();
        lines.last() = CutLine(fm, lines.last(), room.width());
        shown = lines.join('\n');
    }
    return shown;
}

// The text with `name` (where it holds it) cut from its end just as far as needed to fit, down
// to its first letter; empty when even that does not fit.
QString CutName(const QFont& face, const QString& text, const QString& name, QSize room,
                bool wrap) {
    const qsizetype at = name.isEmpty() ? -1 : text.indexOf(name);
    if (at < 0) return {};
    for (qsizetype keep = name.size() - 1; keep >= 1; --keep) {
        QString cut = text;
        cut.replace(at, name.size(), name.left(keep) + kEllipsis);
        if (TextFits(face, cut, room, wrap)) return cut;
    }
    return {};
}

}  // namespace

bool TextFits(const QFont& face, const QString& text, QSize room, bool wrap) {
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (wrap) flags |= Qt::TextWordWrap;
    const QRect bounds(0, 0, wrap ? room.width() : 100000, 100000);
    const QSize need = QFontMetrics(face).boundingRect(bounds, flags, text).size();
    return need.width() <= room.width() && need.height() <= room.height();
}

FittedText FitText(QFont face, double points, const QString& text, QSize room, bool wrap,
                   const QString& shortenFirst) {
    constexpr double smallest = table_design::kSmallestFacePoints;
    for (double size = points; size > smallest; size -= kFaceStep) {
        face.setPointSizeF(size);
        if (TextFits(face, text, room, wrap)) return {face, text, false};
    }
    face.setPointSizeF(smallest);
    if (TextFits(face, text, room, wrap)) return {face, text, false};
    QString shown = CutName(face, text, shortenFirst, room, wrap);
    if (shown.isEmpty()) shown = CutToRoom(face, text, room, wrap);
    return {face, shown, true};
}

void FitTextToBox(QLabel& label, const QString& text, double points) {
    const int m = label.margin();
    const QSize box = label.contentsRect().adjusted(m, m, -m, -m).size();
    const FittedText fit = FitText(label.font(), points, text, box, label.wordWrap());
    if (fit.face != label.font()) label.setFont(fit.face);
    if (label.text() != fit.shown) label.setText(fit.shown);
    label.setToolTip(fit.shortened ? text : QString());
}
