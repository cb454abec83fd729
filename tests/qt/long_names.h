#pragma once
// The longest names a player or a personality can have: twenty of the widest letters a name can
// hold (those a player's file keeps) in the face the table's names are drawn in, which need not
// be W. Not part of the program.
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "board/table_design.h"
#include "platform/text_codec.h"

// The letters a name can hold, widest first.
inline const std::vector<std::string>& WidestLetters() {
    static const std::vector<std::string> widest = [] {
        QFont face = QApplication::font();
        face.setPointSizeF(table_design::kLabelFontSize);
        const QFontMetricsF fm(face);
        std::vector<std::pair<double, std::string>> letters;
        for (int byte = 0x41; byte <= 0xFF; ++byte) {
            const std::string letter = FromCp1252(std::string(1, static_cast<char>(byte)));
            const QString shown = QString::fromStdString(letter);
            if (shown.size() == 1 && shown[0].isLetter())
                letters.emplace_back(fm.horizontalAdvance(shown), letter);
        }
        std::stable_sort(letters.begin(), letters.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> byWidth;
        for (const auto& l : letters) byWidth.push_back(l.second);
        return byWidth;
    }();
    return widest;
}

inline std::string WidestLetter() {
    return WidestLetters().front();
}

// Twenty letters: the widest nineteen times, then the `seat`-th widest, so that the players at
// one table have names of their own.
inline std::string LongName(size_t seat = 0) {
    const std::vector<std::string>& widest = WidestLetters();
    std::string name;
    for (int i = 0; i < 19; ++i) name += widest.front();
    return name + widest.at(seat);
}
