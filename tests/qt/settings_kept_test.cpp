// Every choice the player can store gives, after the program is started again, the table it gave
// as it was made: each field of Preferences, Speed, Rules, Opponents Setup, Display Size and the
// background and status-bar commands is changed in turn through the program's own menu rows and
// dialog buttons and committed every way its dialog commits; the table's picture, its labels'
// texts and places, its status panels and what Preferences opens on are then read, the program
// is closed and started again in the same home, and the two are compared.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <sstream>

#include "board/qt/board_shell.h"
#include "board/qt/table_view.h"
#include "board/table_layout.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_bar_panel.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "records/qt/frm_options.h"
#include "tests/qt/offscreen_screen.h"
#include "tests/qt/program_run.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/qt/window_fit.h"

namespace {

using Act = std::function<void(QWidget*)>;

void SettingsKeptClick(QWidget* w, const char* name) {
    auto* b = w->findChild<QAbstractButton*>(name);
    ASSERT_TRUE(b) << name;
    b->click();
    QApplication::processEvents();
}

void Choose(QWidget* w, const char* box, const char* item) {
    auto* c = w->findChild<QComboBox*>(box);
    ASSERT_TRUE(c) << box;
    const int i = c->findText(item);
    ASSERT_GE(i, 0) << item;
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void Page(QWidget* w, int page) {
    w->findChild<QTabWidget*>("tbsOptions")->setCurrentIndex(page);
    QApplication::processEvents();
}

// What the table and the program show of the stored choices.
struct Look {
    QImage table;
    QImage menuBar;
    Sayings said;
    Geometry places;
    PreferenceValues prefs;
    std::string game;
    bool dealt = false;  // the choice dealt a new game
    // A King the computer played onto a center before the player's turn shows the value it
    // stands for, and the remark's box ends above it.
    bool wildShown = false;
};

std::string GameSettings(const Game& g) {
    std::ostringstream s;
    s << "speed " << g.SpeedLevel << " animation " << g.AnimationSpeed << " sound " << g.SoundMode
      << " no win/lose show " << g.NoWinAnimation << g.NoLoseAnimation << " rules "
      << g.SidePileSize << " " << g.ForcedCards << " " << g.NoWildAce << " " << g.ShuffleSeparately
      << " players " << g.NumPlayers << " centers " << g.NumCenters;
    for (int o = 1; o < g.NumPlayers; ++o) {
        const OpponentRecord& r = g.Opp[static_cast<size_t>(o)];
        s << " | " << r.Name << " " << r.Level << " " << r.Avatar << " " << r.SoundSet << " "
          << r.CommentFile;
    }
    return s.str();
}

// What a dealt game puts on the table besides the choices: the cards, the piles' counts and
// depths, the status panels, the turn notice and the Deal button's absence.
bool OfTheGame(std::string key) {
    if (key.rfind("shown ", 0) == 0) key.erase(0, 6);
    for (const char* prefix : {"pixels ", "Picture", "PicCenter", "Stack", "LblWild", "Label3_",
                               "LabelPeek", "Label9_0", "Panel", "cmdDeal", "imgTip", "ImgTurn"})
        if (key.rfind(prefix, 0) == 0) return true;
    return false;
}

class SettingsKeptHome {
  public:
    SettingsKeptHome() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
        folder_ = home_.path().toStdString() + "/Quorvane";
    }
    ProgramRun& run() { return *run_; }
    const std::string& folder() const { return folder_; }

    bool Start() {
        run_ = std::make_unique<ProgramRun>();
        run_->OnWindow("frmWelcome", [](QWidget* w) {
            w->findChild<QComboBox*>("Combo1")->setEditText("Ada");
            SettingsKeptClick(w, "Command1");
        });
        // The pointer rests over the table, below the edge where it calls the menu bar.
        QCursor::setPos(QPoint(500, 400));
        return run_->Start(folder_);
    }
    void Restart() {
        run_->Close();
        run_.reset();
        ASSERT_TRUE(Start());
    }
    // Opens `form` through the menu row and answers it with `act`.
    void Dialog(const char* form, int menu, int row, Act act) {
        run_->OnWindow(form, std::move(act));
        run_->root->Menus().Commands().Run(menu, row);
        QApplication::processEvents();
    }
    // A game the choice dealt, played by the computer until the player is on turn.
    bool Settle() {
        const Game& g = run_->root->game();
        for (int i = 0; i < 2000 && (g.Dealing || g.ComputerBusy || g.Pturn > 1); ++i)
            QTest::qWait(5);
        return g.GameStarted != VbFalse;
    }
    Look Read() {
        AppRoot& root = *run_->root;
        Look l;
        l.dealt = Settle();
        // The message lines tell of what happened last, which no choice stores: they hold the
        // same words on both tables, in the colours and on the backdrop the choices give.
        root.Board().board->SetMessage(1, "The rules line");
        root.Board().board->SetMessage(2, "\nThe remarks line");
        QApplication::processEvents();
        QWidget& table = *root.Board().view;
        // The drawn menu bar shows at a start until the first command; it is read on its own.
        root.Menus().CloseMenus();
        l.table = table.grab().toImage();
        l.menuBar = root.Menus().Bar()->grab().toImage();
        l.said = TableSayings(root.Window(), table, root.Board().layout.Form());
        l.places = TableSnapshot(table, root.Board().layout.Form());
        l.game = GameSettings(root.game());
        for (const auto& [key, c] : root.Board().layout.Form().Controls)
            l.wildShown = l.wildShown || (key.rfind("LblWild_", 0) == 0 && c.Visible);
        Dialog("frmOptions", 2, 2, [&l](QWidget* w) {
            l.prefs = static_cast<FrmOptions*>(w)->logic().applied();
            static_cast<QDialog*>(w)->reject();
        });
        return l;
    }

  private:
    QTemporaryDir home_, config_;
    std::string folder_;
    std::unique_ptr<ProgramRun> run_;
};

// Where two pictures differ, as a rectangle.
QRect Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QRect(QPoint(), a.size().expandedTo(b.size()));
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// `look` without what `passes` says is no part of the comparison: its items are taken out, and
// their places on the picture painted over alike.
Look Without(Look look, const std::function<bool(const std::string&)>& passes) {
    QPainter paint(&look.table);
    for (auto it = look.places.begin(); it != look.places.end();) {
        if (!passes(it->first)) {
            ++it;
            continue;
        }
        // Out to the pixels a box at a fraction of a pixel reaches into.
        paint.fillRect(it->second.adjusted(-1, -1, 1, 1), Qt::black);
        it = look.places.erase(it);
    }
    std::erase_if(look.said, [&](const auto& s) { return passes(s.first); });
    return look;
}

using Passes = std::function<bool(const std::string&)>;
bool Nothing(const std::string&) {
    return false;
}

// Each difference between `made` and `started` goes to `out`; with `pictures` the two pictures
// that differ are kept to look at.
void Compare(Look made, Look started, const std::string& where, const Passes& passes, Findings& out,
             bool pictures = true) {
    const bool wild = made.wildShown || started.wildShown;
    const auto ignored = [&](const std::string& key) {
        return passes(key) || (made.dealt && OfTheGame(key)) || (wild && key == "shown Label9_2");
    };
    // Both pictures lose the same boxes: those of either table, a box that stands elsewhere or
    // is of another size on the other both ways.
    for (const Geometry* g : {&made.places, &started.places})
        for (const auto& [key, r] : *g)
            if (ignored(key)) {
                const QRect both = made.places[key] | started.places[key] | r;
                made.places[key] = started.places[key] = both;
            }
    made = Without(std::move(made), ignored);
    started = Without(std::move(started), ignored);
    for (const auto& [what, a, b] : {std::tuple{"the table", &made.table, &started.table},
                                     std::tuple{"the menu bar", &made.menuBar, &started.menuBar}}) {
        const QRect d = Difference(*a, *b);
        if (d.isNull()) continue;
        out.push_back(where + ": " + what + " differs from the one started again at " +
                      std::to_string(d.x()) + "," + std::to_string(d.y()) + " " +
                      std::to_string(d.width()) + "x" + std::to_string(d.height()));
        if (!pictures) continue;
        const QString name =
            QString::fromStdString(where + " " + what).replace(QRegularExpression("\\W+"), "_");
        SaveRender(*a, "kept_" + name + "_made");
        SaveRender(*b, "kept_" + name + "_started");
    }
    CompareSayings(made.said, started.said, where, out);
    CompareTables(made.places, started.places, where, out);
    if (!(made.prefs == started.prefs))
        out.push_back(where + ": Preferences opens on other settings after a start");
    if (made.game != started.game)
        out.push_back(where + ": the game's settings " + made.game + ", after a start " +
                      started.game);
}

struct Change {
    std::string name;
    const char* form;  // the dialog, or nullptr for a plain menu row
    int menu, row, value;
    Act act;
    // What the change shows only until the next start, as it should.
    Passes passes = Nothing;
    // The change shows on the table (else it shows in what Preferences opens on or in play).
    bool seen = true;
};

Act Colour(SettingsKeptHome& home, QColor c, const char* button) {
    return [&home, c, button](QWidget* w) {
        home.run().OnWindow("Select Color", [c](QWidget* d) {
            static_cast<QColorDialog*>(d)->setCurrentColor(c);
            static_cast<QDialog*>(d)->accept();
        });
        SettingsKeptClick(w, button);
    };
}

// Preferences on `page`, changed by `change`, committed with OK or with Apply then Cancel.
Act Prefs(int page, Act change, bool ok) {
    return [=](QWidget* w) {
        Page(w, page);
        change(w);
        SettingsKeptClick(w, ok ? "cmdOK" : "CmdApply");
        if (!ok) SettingsKeptClick(w, "CmdCancel");
    };
}

Act Clicks(std::vector<const char*> buttons) {
    return [=](QWidget* w) {
        for (const char* b : buttons) SettingsKeptClick(w, b);
    };
}

Act Both(Act first, Act then) {
    return [=](QWidget* w) {
        first(w);
        then(w);
    };
}

Act Level(const char* level) {
    return [=](QWidget* w) { Choose(w, "CboOppLevel", level); };
}

// A comment file written in Custom Comments and set as the first opponent's.
void CustomComments(SettingsKeptHome& home) {
    home.run().root->Menus().Commands().Run(2, 7);
    QApplication::processEvents();
    QWidget* custom = home.run().root->Window().findChild<QWidget*>("frmCustom");
    ASSERT_TRUE(custom);
    SettingsKeptClick(custom, "Command3_0");
    custom->findChild<QLineEdit*>("FileTxt")->setText("Kept");
    custom->findChild<QLineEdit*>("Text1_1")->setText("A remark of my own");
    const std::string path = JoinPath(home.folder(), "users/Kept.cmt");
    home.run().OnWindow("Save the comment file", [path](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        d->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(d)->accept();
    });
    SettingsKeptClick(custom, "Command3_2");
    SettingsKeptClick(custom, "Check1");
    SettingsKeptClick(custom, "Command1");
}

}  // namespace

TEST(SettingsKept, EveryStoredChoiceGivesTheSameTableAfterAStart) {
    TestApp();
    const ScreenOfSize screen(QSize(1024, 768));
    SettingsKeptHome home;
    ASSERT_TRUE(home.Start());
    home.Restart();  // past the first start's greeting, sign-in and tutorial
    // Applying a face design before the first deal takes the two side piles off the table
    // until the deal.
    const auto sidePiles = [](const std::string& key) {
        return key.find("Picture7_1") != std::string::npos ||
               key.find("Picture1_1") != std::string::npos;
    };
    // With three or four players Opponents Setup shows the player's own picture, which the
    // player's turns show too; a start shows the first opponent's until the first deal.
    const auto ownAvatar = [](const std::string& key) { return key == "ImgAvatar"; };
    const std::vector<Change> changes = {
        {"font colour and backdrop", "frmOptions", 2, 2, 0,
         Prefs(2, Both(Colour(home, Qt::yellow, "Command2_2"), Clicks({"CKFnt"})), true)},
        {"font size", "frmOptions", 2, 2, 0, Prefs(2, Clicks({"CmdSz_0", "CmdSz_0"}), false)},
        {"font page's mat colour", "frmOptions", 2, 2, 0,
         Prefs(2, Colour(home, QColor(0x20, 0x30, 0x80), "Command2_3"), true)},
        {"font restored", "frmOptions", 2, 2, 0, Prefs(2, Clicks({"CmdRestore"}), true)},
        {"number cards", "frmOptions", 2, 2, 0, Prefs(0, Clicks({"OptCard_2"}), true), sidePiles},
        {"deck colour", "frmOptions", 2, 2, 0,
         Prefs(1, Colour(home, QColor(0x90, 0x20, 0x20), "Command2_0"), false)},
        {"deck page's mat colour", "frmOptions", 2, 2, 0,
         Prefs(1, Colour(home, QColor(0x50, 0x20, 0x50), "Command2_1"), true)},
        {"deck page's defaults", "frmOptions", 2, 2, 0,
         Prefs(
             1,
             [](QWidget* w) {
                 QTest::mouseClick(w->findChild<QWidget*>("FilePic_0"), Qt::LeftButton);
             },
             true)},
        {"picture deck", "frmOptions", 2, 2, 0,
         Prefs(
             0, [](QWidget* w) { Choose(w, "cboDeck", "Deck  1"); }, true),
         sidePiles},
        {"metallic sounds, menus and placeholders", "frmOptions", 2, 2, 0,
         Prefs(3, Clicks({"OptSound_1", "OptMenu_1", "optPlaceHolder_1"}), true)},
        {"no game sounds and wood placeholders", "frmOptions", 2, 2, 0,
         Prefs(3, Clicks({"OptSound_2", "optPlaceHolder_0"}), false)},
        {"speed", "frmSpeed", 2, 0, 0,
         [](QWidget* w) {
             w->findChild<QScrollBar*>("HScroll1")->setValue(5);
             w->findChild<QScrollBar*>("VScroll1")->setValue(0);
             SettingsKeptClick(w, "Command1");
         },
         Nothing, false},
        {"forced cards and no wild Ace", "frmRules", 2, 4, 0,
         Clicks({"chkNoForced", "chkForced_1", "chkWild", "cmdSave"})},
        {"26 cards, shuffled apart", "frmRules", 2, 4, 0,
         Clicks({"optSide_1", "optShuffle_1", "cmdSave"})},
        {"rules restored", "frmRules", 2, 4, 0, Clicks({"cmdDefault", "cmdSave"})},
        {"level by Save Opponent and Done", "frmMulti", 2, 5, 0,
         Both(Level("Ruthless"), Clicks({"CmdApply", "cmdDone"}))},
        {"personality saved on Done's question", "frmMulti", 2, 5, 0,
         [](QWidget* w) {
             Choose(w, "CboOpponent", "Tessik");
             SettingsKeptClick(w, "cmdDone");
         }},
        {"level by Save Opponent and Cancel", "frmMulti", 2, 5, 0,
         Both(Level("Clever"), Clicks({"CmdApply", "CmdCancel"}))},
        {"sounds back on, custom ones", "frmMulti", 2, 5, 0,
         Clicks({"Check1_2", "OptWav_1", "CmdApply", "cmdDone"}), Nothing, false},
        {"avatar hidden and shows off", "frmMulti", 2, 5, 0,
         Clicks({"ckShowAvatar", "Check1_0", "Check1_1", "cmdDone"})},
        {"three players", "frmMulti", 2, 5, 0, Clicks({"Option1_1", "cmdDone"})},
        {"second opponent's level", "frmMulti", 2, 5, 0,
         Both(Clicks({"CmdSetup_1"}), Both(Level("Ruthless"), Clicks({"CmdApply", "cmdDone"}))),
         Nothing, false},
        {"avatar shown, the player's own", "frmMulti", 2, 5, 0,
         Clicks({"ckShowAvatar", "CmdSetup_3", "ckNoPlayerAvatar", "CmdApply", "cmdDone"}),
         ownAvatar},
        {"two players, three centers", "frmMulti", 2, 5, 0,
         Clicks({"Option1_0", "optCenters_0", "cmdDone"})},
        {"next background", nullptr, 2, 9, 0, {}},
        {"stretched background", nullptr, 2, 10, 0, {}},
        {"status bar hidden", nullptr, 4, 5, 0, {}},
        {"cards moved up", nullptr, 2, 13, 0, {}},
        {"small cards", nullptr, 2, 13, 1, {}},
        {"default window size", nullptr, 2, 13, 2, {}},
        {"intro music", "frmOptions", 2, 2, 0, Prefs(3, Clicks({"ckIntro"}), true), Nothing, false},
    };
    Findings found;
    Look before = home.Read();
    // Each choice is made on the program as the last start left it, the table read, the program
    // started again and the table read again.
    const auto kept = [&](const std::string& name, const Passes& passes, bool seen) {
        const Look made = home.Read();
        Findings changed;
        Compare(before, made, name, passes, changed, false);
        EXPECT_FALSE(changed.empty()) << name << ": the choice changed nothing";
        const bool shows = !Difference(before.table, made.table).isNull() ||
                           !Difference(before.menuBar, made.menuBar).isNull() ||
                           before.said != made.said;
        EXPECT_TRUE(shows || !seen) << name << ": the choice does not show on the table";
        home.Restart();
        before = home.Read();
        Compare(made, before, name, passes, found);
    };
    for (const Change& c : changes) {
        if (c.form)
            home.Dialog(c.form, c.menu, c.row, c.act);
        else
            home.run().root->Menus().Commands().Run(c.menu, c.row, c.value);
        kept(c.name, c.passes, c.seen);
    }
    CustomComments(home);
    kept("comment file set", Nothing, false);
    for (const std::string& f : found) ADD_FAILURE() << f;
}

// Before anybody has signed in, the table is the one the players' file's template gives a new
// player; the tutorial that follows the sign-in lays out its own.
TEST(SettingsKept, TheFirstStartShowsTheTemplatesTable) {
    TestApp();
    const ScreenOfSize screen(QSize(1024, 768));
    SettingsKeptHome home;
    ProgramRun run;
    int centers = 0, shown = 0, players = 0;
    run.OnWindow("frmWelcome", [&](QWidget* w) {
        const TableLayout& t = run.root->tableLayout();
        centers = t.NumCenters;
        players = t.NumPlayers;
        for (int k = 1; k <= 4; ++k)
            shown += t.Form().IsLoaded("PicCenter", k) && t.Ctl("PicCenter", k).Visible;
        w->findChild<QComboBox*>("Combo1")->setEditText("Ada");
        SettingsKeptClick(w, "Command1");
    });
    ASSERT_TRUE(run.Start(home.folder()));
    EXPECT_EQ(players, 2);
    EXPECT_EQ(centers, 4);
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(run.root->tableLayout().NumCenters, 3) << "the tutorial's table";
}

// The sample games fit the status bar's opponent panel to its text; after a change of player the
// bar is the one a start of that player shows.
TEST(SettingsKept, AChangeOfPlayerAfterSampleGamesLeavesTheStatusBarOfAStart) {
    TestApp();
    const ScreenOfSize screen(QSize(1024, 768));
    SettingsKeptHome home;
    ASSERT_TRUE(home.Start());
    home.Restart();
    AppRoot* root = home.run().root.get();
    // The tips a start shows are closed first, as the player closes them, and the keys go to
    // the table.
    if (QWidget* tips = root->Window().findChild<QWidget*>("frmTip")) tips->close();
    root->Window().activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    QKeyEvent sampleGames(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(focus ? focus : &root->Window(), &sampleGames);
    ASSERT_NE(root->game().SampleGamesOn, VbFalse);
    home.Dialog("frmSpeed", 2, 0, [](QWidget* w) {
        w->findChild<QScrollBar*>("HScroll1")->setValue(5);
        w->findChild<QScrollBar*>("VScroll1")->setValue(0);
        SettingsKeptClick(w, "Command1");
    });
    root->Menus().Commands().Run(1, 0);
    ASSERT_TRUE(home.Settle());
    const auto panels = [&] {
        QTest::qWait(20);  // the bar lays its panels out anew
        Sayings said =
            TableSayings(root->Window(), *root->Board().view, root->Board().layout.Form());
        std::erase_if(said, [](const auto& s) { return s.first.rfind("Panel", 0) != 0; });
        return said;
    };
    home.run().OnWindow("frmWelcome", [](QWidget* w) {
        w->findChild<QComboBox*>("Combo1")->setEditText("Bea");
        SettingsKeptClick(w, "Command1");
    });
    root->Menus().Commands().Run(1, 1);
    const Sayings changed = panels();
    ASSERT_FALSE(changed.empty()) << "the status bar shows";
    home.Restart();
    root = home.run().root.get();
    Findings found;
    CompareSayings(changed, panels(), "Bea signed in", found);
    for (const std::string& f : found) ADD_FAILURE() << f;
}
