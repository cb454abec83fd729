#pragma once
// How a table text is drawn in the room it has: in the largest face, from the one asked for down
// to the smallest the table uses, that shows all its lines whole; a text too long for its room
// even in the smallest face is shortened there with an ellipsis, and the player reads it whole in
// its tool tip. Every text that the table draws smaller to fit (the names, the remark, the
// information line, the wild Kings' values, the hold piles' captions) is fitted by this one rule.
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

struct FittedText {
    QFont face;
    QString shown;  // the text as drawn: whole, or shortened with an ellipsis
    bool shortened = false;
};

// Whether `text` in `face` takes no more than `room`, wrapped at its words where `wrap`.
bool TextFits(const QFont& face, const QString& text, QSize room, bool wrap);

// `text` in `face` made no larger than `points` and no smaller than the table's smallest face,
// as large as shows it whole in `room`. Where it must be shortened, `shortenFirst` (a name the
// text was built from) gives up its letters first, so that the rest still says what the text is.
FittedText FitText(QFont face, double points, const QString& text, QSize room, bool wrap,
                   const QString& shortenFirst = {});

// Fits `text` to `label`'s box by FitText, wrapped as the label wraps: the label shows it in the
// face chosen, and where it is shortened, whole in its tool tip (else the label has none).
void FitTextToBox(QLabel& label, const QString& text, double points);
