#pragma once
// One copy of the running program (the AppRoot that main() builds) played by a test as a person
// plays it: every step goes through the program's own inputs - the drawn Internet menu's rows,
// the connection dialog's fields and button, the Deal button, the table's card boxes dragged
// with the mouse, the window's close box - and every message box the program raises is answered
// by pressing one of its buttons. It only reads the game's state, to choose its moves and to log
// the position: as each turn begins, at that very moment inside the program, the whole position's
// digest is written to "<folder>/digests" (so that the machines of one game can be compared),
// each game's end to "<folder>/outcome", the position a game was saved in to "<folder>/saved",
// each message box's text to "<folder>/boxes", the table's labels and hold-frame captions to
// "<folder>/table" twice a second, a long wait's notice that made the player end the game to
// "<folder>/waits", the side piles of a game given again as its table shows them to
// "<folder>/sidepiles", the score file the player chose to "<folder>/scorefile", and the texts
// the windows check finds drawn over each other or cut off to "<folder>/overlaps". Whenever
// nothing of the program runs (its own event loop runs the player's tick), it checks that every
// mark of the game's flow is lowered and that no line from the other players waits unhandled,
// and writes what it finds otherwise to "<folder>/unrest". Not part of the program.
#include <QObject>
#include <QPointer>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/services.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/qt/fit_watch.h"
#include "tests/app_machine/qt/open_items.h"

class AppRoot;
class QAbstractButton;
class QMessageBox;
class QWidget;
struct Game;

class AppMachine : public QObject {
  public:
    AppMachine(MachineSetup setup, AppRoot& root);
    // Starts the player's hand on the program: before start-up, whose sign-in it answers.
    void Begin();
    // Start-up has returned: the player goes on to the Internet game.
    void Started();

  private:
    enum class Step {
        Connect,
        Joining,
        Seated,
        Playing,
        Resuming,
        GameOver,
        Leaving,
        LocalConnect,  // after the Internet game: F11 until the connection dialog opens
        LocalDeal,     // then New Game of the Game menu until a local game is dealt
        Done
    };

    const Game& g() const;
    void Tick();
    void Poll();
    bool AnswerModal(QWidget* modal);
    bool Held(QWidget& modal);
    bool NeedsTable() const;
    void AnswerBox(QMessageBox& box);
    void FillConnection(QWidget& dialog);
    void ChooseSlot(QWidget& dialog);
    void ChooseCompetition(QWidget& dialog);
    bool SendChat();
    void OpenOnTheirTurn();
    bool ChooseFromPopup();
    bool AwaitingGo();
    bool AwaitingReady();
    void CheckRest();
    void WatchBands();
    bool TendItem();
    void OpenNextItem();
    void ReleaseItem(const std::string& why, bool again);
    bool StalemateOver() const;
    bool AnswerStalemate(QMessageBox& box);
    void Act();
    void ActHost();
    void ActLocal();
    void PlayTurn();
    bool MenuCommand(int menu, int row);
    bool OpenMenu(int menu);
    void MenuOnce(bool& done, int menu, int row);
    void Press(QAbstractButton* button);
    void Drag(int slot, const char* toRow, int toIndex);
    bool Idle() const;
    bool OwnTurnOpen() const;
    bool Disconnected();
    void AtTurn(TurnMoment moment);
    void TurnBegun(const std::string& table);
    void GameEnded();
    void Note(const char* file, const std::string& text) const;
    void Shot(const char* name) const;

    MachineSetup s_;
    AppRoot& root_;
    FitWatch fit_;
    bool started_ = false;
    Step step_ = Step::Connect;
    Step noted_ = Step::Connect;
    int lastTurn_ = 0;  // the player on turn as the turn logged last began
    int turnEnds_ = 0;  // of the game being played
    int dragTurn_ = -1;
    int resumedAt_ = 0;  // the turn the game was given again at  // the turn a drag still being
                         // answered was made in
    int games_ = 0;      // games played to their end or ended
    bool saved_ = false, sent_ = false, restarted_ = false, ended_ = false, closed_ = false;
    int resumeShots_ = 0;             // turns until the table after a resume is saved as a picture
    bool tableSet_ = false;           // host: the table laid out for the players it waits for
    bool tableAnswered_ = false;      // host: that table's window answered
    bool rulesSet_ = false;           // host: the rules it was told to play by chosen
    bool competitionChosen_ = false;  // Internet Players Setup opened for the score file
    bool chatted_ = false;            // its chat line sent
    bool everConnected_ = false;
    bool dialogSeen_ = false;  // the connection dialog of the last connect command opened
    bool held_ = false;        // the window the setup names has been held open
    std::string heldText_;     // what the box held open says now, as last noted
    bool released_ = false;
    bool early_ = false;          // host: its early command chosen
    bool opened_ = false;         // what the setup names to open has been opened
    bool awaited_ = false;        // its wait for the test's "go" has been noted
    bool setUp_ = false;          // host: Host Setup and Rules chosen in the game
    bool newGameInPlay_ = false;  // host: New Game chosen while its play was answered
    qint64 nextTableNote_ = 0;
    qint64 connectAfter_ = 0;
    qint64 nextMove_ = 0;
    qint64 offSince_ = 0;    // since when the table has been out of an Internet game
    qint64 localTry_ = 0;    // when the player tries the local table's key or menu again
    int localTable_ = -1;    // the table New Game was chosen on (-1 not yet)
    bool choosing_ = false;  // the player is choosing a row of the menus
    // Raised while the player chooses from the menus, lowered however the choice ends.
    struct Choosing {
        explicit Choosing(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~Choosing() { flag_ = was_; }
        Choosing(const Choosing&) = delete;
        Choosing& operator=(const Choosing&) = delete;
        bool& flag_;
        bool was_;
    };
    int dealt_ = 0;  // deals seen (the first game is the first deal's)

    // Everything the menus and keys offer, opened one at a time during other players' turns.
    std::vector<OpenItem> items_;
    std::deque<size_t> toOpen_;  // the items of this round still to be opened, in order
    size_t itemIndex_ = 0;       // the item open now
    int rounds_ = 0;
    int otherTurns_ = 0;   // other players' turns begun from a game's second on: each owes an item
    int itemsOwed_ = 0;    // of those, the ones whose item has been opened or passed over
    int ownTurns_ = 0;     // own turns begun from a game's second on: each waits for a ready line
    int ownTurnsAll_ = 0;  // every own turn begun
    int awaitedReady_ = 0;
    bool itemOpen_ = false;
    bool itemReady_ = false;
    bool heldUp_ = false;
    int itemOwnTurns_ = 0;  // ownTurnsAll_ as the item opened
    qint64 itemSince_ = 0;
    std::string itemWhat_;
    std::vector<QPointer<QWidget>> beforeItem_, itemWindows_;
    bool tossed_ = false;  // the stalemate tossed, the next game not dealt yet
    bool tossSeen_ = false;
    bool sessionOver_ = false;

    // The flow at rest whenever the program is: what was found raised last, and since when lines
    // have been queued at rest.
    std::string unrest_;
    qint64 queuedSince_ = 0;
    int queuedTicks_ = 0;
    bool queuedNoted_ = false;

    // The side piles as the last tick saw them (empty out of an Internet game), whether the game
    // on the table was given again, and the bands found not following their piles.
    std::vector<int> sides_;
    bool resumedGame_ = false;
    std::set<std::string> bandsNoted_;
};
