#pragma once
// The windows check run inside a copy of the program as its Internet game goes on: whenever the
// table's texts or their places change, the table's texts and piles are checked for lying on
// each other and the main window's and the chat window's texts for fitting their boxes. Each
// finding not noted before is written once to "<folder>/overlaps", with the state of the game
// it was seen in (waiting, joining, playing, ended). So is each window the player must answer
// that another window of the program could stand over. Not part of the program.
#include <QString>
#include <set>
#include <string>
#include <vector>

class AppRoot;
class QWidget;
struct Game;

class FitWatch {
  public:
    FitWatch(std::string folder, AppRoot& root) : folder_(std::move(folder)), root_(root) {}
    void Look();
    // A window the player must answer, as it opens: nothing of the program may stand over it.
    void LookAtModal(QWidget& modal);

  private:
    void Note(const std::vector<std::string>& found);

    std::string folder_;
    AppRoot& root_;
    QString last_;  // what the table showed at the last check, and where
    std::set<std::string> noted_;
    bool everConnected_ = false;
};
