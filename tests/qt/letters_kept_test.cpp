// Every text box whose text goes into a file of one byte a letter refuses a letter that file
// cannot keep, and a text longer than the field it goes into, with a message, and nothing is
// written; a text as long as its field is kept and shown whole. The program is started as main()
// starts it and each box is reached through the program's own menu rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <filesystem>
#include <optional>
#include <span>
#include <thread>

#include "board/qt/board_shell.h"
#include "board/table_layout.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/qt/menu_controller.h"
#include "net/net_avatars.h"
#include "platform/file_util.h"
#include "platform/record_file.h"
#include "records/comment_file.h"
#include "records/folder_lists.h"
#include "records/record_list.h"
#include "shared/game_state_record.h"
#include "shared/prefs_record.h"
#include "shared/record_io.h"
#include "tests/app_machine/raw_joins.h"
#include "tests/qt/program_run.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

const QString kNotKept = QString::fromUtf8("Игр");

void Type(QWidget* w, const char* box, const QString& text) {
    auto* edit = w->findChild<QLineEdit*>(box);
    ASSERT_TRUE(edit) << box;
    edit->setText(text);
}

void LettersKeptClick(QWidget* w, const char* button) {
    auto* b = w->findChild<QAbstractButton*>(button);
    ASSERT_TRUE(b) << button;
    b->click();
}

// The window is still open after its button: it is closed without a change.
void Leave(QWidget* w) {
    if (w->isVisible()) static_cast<QDialog*>(w)->reject();
}

bool SlotHoldsGame(const std::string& folder, int slot) {
    GameStateRecord rec;
    ReadRecord(RecordFile(JoinPath(folder, "Data/backup.sav"), GameStateRecord::kSize), slot, rec);
    return rec.Pturn != 0;
}

std::string SlotTitle(const std::string& folder, int slot) {
    GameStateRecord rec;
    ReadRecord(RecordFile(JoinPath(folder, "Data/backup.sav"), GameStateRecord::kSize), slot, rec);
    return rec.Title;
}

// The player's first turn of a new game dealt from the Game menu.
bool Deal(ProgramRun& run) {
    run.root->Menus().Commands().Run(1, 0);
    Game& g = run.root->CurrentGame();
    for (int i = 0; i < 3000 && g.Pturn != 1; ++i) QTest::qWait(5);
    QTest::qWait(300);
    return g.Pturn == 1;
}

// Ada signed in at a first start, and in the next a game dealt to her first turn: the program as
// a player finds it.
class LettersKept : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        {
            ProgramRun first;
            first.OnWindow("frmWelcome", [](QWidget* w) {
                w->findChild<QComboBox*>("Combo1")->setEditText("Ada");
                LettersKeptClick(w, "Command1");
            });
            ASSERT_TRUE(first.Start(folder));
        }
        // Made only now: a run answers every window that comes, the first start's too.
        ProgramRun& run = started.emplace();
        ASSERT_TRUE(run.Start(folder));
        ASSERT_TRUE(Deal(run));
    }

    QTemporaryDir home, config;
    const std::string folder = home.path().toStdString() + "/Quorvane";
    std::optional<ProgramRun> started;
};

}  // namespace

TEST_F(LettersKept, EveryBoxThatWritesAOneByteFileRefusesALetterItCannotKeep) {
    ProgramRun& run = *started;
    Game& g = run.root->CurrentGame();

    struct Case {
        const char* box;
        int menu, row;
        QString window;
        ProgramRun::Answer type;
        const char* title;
        std::function<bool()> untouched;
    };
    const Case cases[] = {
        {"saved-game title", 1, 3, "frmSave",
         [](QWidget* w) {
             QTest::mouseClick(w->findChild<QLineEdit*>("Text1_7"), Qt::LeftButton);
             Type(w, "Text1_7", "2P_" + kNotKept);
             LettersKeptClick(w, "cmdSave");
             Leave(w);
         },
         "Saved Games", [&] { return !SlotHoldsGame(folder, 7); }},
        {"sign-in name", 1, 1, "frmWelcome",
         [](QWidget* w) {
             w->findChild<QComboBox*>("Combo1")->setEditText(kNotKept);
             LettersKeptClick(w, "Command1");
             Leave(w);
         },
         "Non-standard name character", [&] { return g.PlayerName == "Ada"; }},
        {"Internet player name", 3, 0, "frmPlayers",
         [](QWidget* w) {
             Type(w, "txtPlayerName", kNotKept);
             LettersKeptClick(w, "cmdConnect");
             Leave(w);
         },
         "Non-standard name character", [&] { return g.NetConnected == 0; }},
    };
    for (const Case& c : cases) {
        run.OnWindow(c.window, c.type);
        const size_t before = run.boxes.size();
        run.root->Menus().Commands().Run(c.menu, c.row);
        QApplication::processEvents();
        EXPECT_TRUE(c.untouched()) << c.box;
        if (run.boxes.size() != before + 1) {
            ADD_FAILURE() << c.box << ": " << run.boxes.size() - before << " messages";
            continue;
        }
        EXPECT_EQ(run.boxes.back().title, c.title) << c.box;
        EXPECT_NE(run.boxes.back().text.find("cannot keep"), std::string::npos) << c.box;
    }

    // The comment editor stays open beside the table: its file's name is refused on Save.
    run.root->Menus().Commands().Run(2, 7);
    QApplication::processEvents();
    QWidget* custom = run.root->Window().findChild<QWidget*>("frmCustom");
    ASSERT_TRUE(custom && custom->isVisible());
    Type(custom, "Text1_1", "Nice move!");
    Type(custom, "FileTxt", kNotKept);
    const size_t before = run.boxes.size();
    LettersKeptClick(custom, "Command3_2");
    QApplication::processEvents();
    ASSERT_EQ(run.boxes.size(), before + 1);
    EXPECT_EQ(run.boxes.back().title, "Custom Comments");
    EXPECT_NE(run.boxes.back().text.find("cannot keep"), std::string::npos);
    EXPECT_EQ(ListFiles(JoinPath(folder, "users"), ".cmt"), std::vector<std::string>{});
    custom->close();
}

namespace {

// Longer than every field, in wide capitals (a name of twenty is wider than a name label is laid
// out) with letters that take two bytes in UTF-8 and one in the files; no part of it used below
// starts or ends with a blank.
const QString kLong = QString::fromUtf8(
    "ZO\u00cb WILHELMINA \u00c9L\u00c9ONORE M\u00dcLLER-L\u00dcDENSCHEIDT N\u00c9E "
    "\u00c5NGSTR\u00d6M PLAYS HER CARDS AT THE CAF\u00c9 R\u00dcDESHEIMER STRASSE EVERY "
    "THURSDAY EVENING");

// The title and text of each message box the program showed since it had shown `before`.
std::string ToldSince(const ProgramRun& run, size_t before) {
    std::string told;
    for (size_t i = before; i < run.boxes.size(); ++i)
        told += run.boxes[i].title + ": " + run.boxes[i].text + "\n";
    return told;
}

// What the program told while `act` ran.
std::string Told(ProgramRun& run, const std::function<void()>& act) {
    const size_t before = run.boxes.size();
    act();
    QApplication::processEvents();
    return ToldSince(run, before);
}

// The table's label shows `text` whole: all of it, on one line inside the label.
bool LabelShows(ProgramRun& run, const char* key, const QString& text) {
    auto* label = run.root->Window().findChild<QLabel*>(key);
    return label && label->isVisible() && label->text() == text &&
           QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width();
}

bool ProfileHas(const std::string& folder, const std::function<bool(const PrefsRecord&)>& has) {
    const auto records = ReadAllRecords<PrefsRecord>(JoinPath(folder, "Data/Prefs.sav"));
    return records && std::any_of(records->begin(), records->end(), has);
}

// Mallory, a remote played over a raw socket on a thread of her own: she joins the host on
// `port` and answers as a remote program answers, until the host lets her go or she is sent away.
class Mallory {
  public:
    explicit Mallory(int port)
        : thread_([this, port] {
              std::vector<app_copies::AnsweringRemote> remotes;
              app_copies::JoinAsRemote(port, "Mallory", remotes);
              app_copies::AnsweringUntil(
                  remotes, [&] { return gone_.load() || !remotes[0].peer.connected(); }, 600);
          }) {}
    ~Mallory() {
        gone_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> gone_{false};
    std::thread thread_;
};

void TypeName(QWidget* form, const char* box, const QString& text) {
    auto* edit = form->findChild<QLineEdit*>(box);
    ASSERT_TRUE(edit) << box;
    edit->setText(text);
    emit edit->textEdited(text);
}

}  // namespace

TEST_F(LettersKept, EveryBoxThatFillsAFieldKeepsItsLengthWholeAndRefusesOneMore) {
    ProgramRun& run = *started;
    Game& g = run.root->CurrentGame();
    const std::string users = JoinPath(folder, "users");
    const auto commentFile = [&](const QString& name) {
        return JoinPath(users, name.toStdString() + ".cmt");
    };
    // The comment editor stays open beside the table; Save asks where in a file window.
    QWidget* custom = nullptr;
    const auto saveComments = [&](const QString& name, const QString& line2) {
        if (!custom) {
            run.root->Menus().Commands().Run(2, 7);
            QApplication::processEvents();
            custom = run.root->Window().findChild<QWidget*>("frmCustom");
        }
        ASSERT_TRUE(custom && custom->isVisible());
        Type(custom, "Text1_1", "Nice move!");
        Type(custom, "Text1_2", line2);
        Type(custom, "FileTxt", name);
        run.OnWindow("Save the comment file", [path = commentFile(name)](QWidget* w) {
            static_cast<QFileDialog*>(w)->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(w)->accept();
        });
        LettersKeptClick(custom, "Command3_2");
    };
    const auto hint = [&] { return custom->findChild<QLabel*>("Label4")->text().toStdString(); };

    // Each box takes its text from its own place in kLong.
    struct Case {
        const char* box;
        int from, width;
        std::function<void(const QString&)> enter;
        std::function<bool(const QString&)> kept, shown;
        const char* ending = "";  // what every text ends with, counted in the width
    };
    const Case cases[] = {
        {"saved-game title", 0, 30,
         [&](const QString& t) {
             run.OnWindow("frmSave", [t](QWidget* w) {
                 QTest::mouseClick(w->findChild<QLineEdit*>("Text1_7"), Qt::LeftButton);
                 Type(w, "Text1_7", t);
                 LettersKeptClick(w, "cmdSave");
                 Leave(w);
             });
             run.root->Menus().Commands().Run(1, 3);
         },
         [&](const QString& t) { return SlotTitle(folder, 7) == t.toStdString(); },
         [&](const QString& t) {
             QString listed;
             run.OnWindow("frmSave", [&listed](QWidget* w) {
                 listed = w->findChild<QLineEdit*>("Text1_7")->text();
                 Leave(w);
             });
             run.root->Menus().Commands().Run(1, 3);
             return listed == t;
         }},
        {"comment line", 0, 100, [&](const QString& t) { saveComments("Lengths", t); },
         [&](const QString& t) {
             const auto lines = ReadCommentFile(commentFile("Lengths"));
             return lines && (*lines)[2] == t.toStdString();
         },
         [&](const QString& t) {
             custom->findChild<QLineEdit*>("Text1_2")->clear();
             run.OnWindow("Open a comment file", [path = commentFile("Lengths")](QWidget* w) {
                 static_cast<QFileDialog*>(w)->selectFile(QString::fromStdString(path));
                 static_cast<QDialog*>(w)->accept();
             });
             LettersKeptClick(custom, "Command3_1");
             return custom->findChild<QLineEdit*>("Text1_2")->text() == t;
         }},
        // The editor's check box puts the file in use for the first opponent: the profile keeps
        // its name.
        {"comment file name", 0, 100,
         [&](const QString& t) {
             saveComments(t, "A remark");
             if (custom->findChild<QCheckBox*>("Check1")->isEnabled())
                 LettersKeptClick(custom, "Check1");
         },
         [&](const QString& t) {
             return FileExists(commentFile(t)) && ProfileHas(folder, [&](const PrefsRecord& r) {
                        return r.Seats[1].Comments == t.toStdString();
                    });
         },
         [&](const QString& t) { return custom->findChild<QLineEdit*>("FileTxt")->text() == t; }},
        {"sign-in name", 0, 20,
         [&](const QString& t) {
             run.OnWindow("frmWelcome", [t](QWidget* w) {
                 w->findChild<QComboBox*>("Combo1")->setEditText(t);
                 LettersKeptClick(w, "Command1");
                 Leave(w);
             });
             run.root->Menus().Commands().Run(1, 1);
         },
         [&](const QString& t) {
             return g.PlayerName == t.toStdString() &&
                    ProfileHas(folder, [&](const PrefsRecord& r) {
                        return r.Seats[0].Name == t.toStdString();
                    });
         },
         [&](const QString& t) { return LabelShows(run, "Label9_3", t); }},
    };
    // The players' setup windows offer every file of their folders, some put there by hand:
    // Opponents Setup's personality, picture and comment file and Internet Players Setup's
    // picture are chosen for the first opponent and saved, and the player's own picture in
    // both.
    const auto opponentsSetup = [&](const std::function<void(QWidget*)>& act) {
        run.OnWindow("frmMulti", [act](QWidget* w) {
            act(w);
            Leave(w);
        });
        run.root->Menus().Commands().Run(menu::kOptions, 5);
        QApplication::processEvents();
    };
    const auto putFile = [&](const char* shipped, const std::string& rel) {
        fs::copy_file(JoinPath(StagedProgramFolder(), shipped), JoinPath(folder, rel),
                      fs::copy_options::overwrite_existing);
    };
    const auto choose = [&](const char* list, const QString& text) {
        return [=](QWidget* w) {
            auto* combo = w->findChild<QComboBox*>(list);
            const int at = combo->findText(text);
            ASSERT_GE(at, 0) << text.toStdString();
            combo->setCurrentIndex(at);
            emit combo->activated(at);
            LettersKeptClick(w, "CmdApply");
        };
    };
    const auto seat1 = [&](const std::function<bool(const SeatRecord&)>& has) {
        return ProfileHas(folder, [&](const PrefsRecord& r) { return has(r.Seats[1]); });
    };
    const auto listShows = [&](const char* list, const QString& text) {
        QString shown;
        opponentsSetup([&](QWidget* w) { shown = w->findChild<QComboBox*>(list)->currentText(); });
        return shown == text;
    };
    const auto avatarAt = [&](const QString& file) {
        const auto avatars = ListAvatars(folder);
        return static_cast<int>(std::find(avatars.begin(), avatars.end(), file.toStdString()) -
                                avatars.begin());
    };
    // A picture chosen on a panel of Internet Players Setup (`setup` its button) and saved.
    const auto netPicture = [&](const char* box, int from, const char* setup,
                                std::function<bool(const QString&)> kept) {
        const auto inWindow = [&, setup](const std::function<void(QWidget*)>& act) {
            run.OnWindow("frmMultiNET", [act, setup](QWidget* w) {
                LettersKeptClick(w, setup);
                act(w);
                Leave(w);
            });
            run.root->Menus().Commands().Run(3, 3);
        };
        return Case{box,
                    from,
                    30,
                    [&, inWindow](const QString& t) {
                        putFile("Avatars/Ruun.jpg", "Avatars/" + t.toStdString());
                        inWindow([&](QWidget* w) {
                            w->findChild<QScrollBar*>("HScrollAvatar")->setValue(avatarAt(t));
                            LettersKeptClick(w, "CmdApply");
                        });
                    },
                    std::move(kept),
                    [&, inWindow](const QString& t) {
                        int shown = -1;
                        inWindow([&](QWidget* w) {
                            shown = w->findChild<QScrollBar*>("HScrollAvatar")->value();
                        });
                        return shown == avatarAt(t);
                    },
                    ".jpg"};
    };
    const Case duringGame[] = {
        {"Internet Players Setup: own name", 31, 20,
         [&](const QString& t) {
             run.OnWindow("frmMultiNET", [t](QWidget* w) {
                 LettersKeptClick(w, "CmdSetup_3");
                 TypeName(w, "TxtOpponent_0", t);
                 LettersKeptClick(w, "CmdApply");
                 LettersKeptClick(w, "cmdDone");
                 Leave(w);
             });
             run.root->Menus().Commands().Run(3, 3);
         },
         [&](const QString& t) { return g.PlayerName == t.toStdString(); },
         [&](const QString& t) { return LabelShows(run, "Label9_3", t); }},
        {"Internet Players Setup: opponent's name", 48, 20,
         [&](const QString& t) {
             run.OnWindow("frmMultiNET", [t](QWidget* w) {
                 LettersKeptClick(w, "CmdSetup_0");
                 TypeName(w, "TxtOpponent_1", t);
                 LettersKeptClick(w, "CmdApply");
                 Leave(w);
             });
             run.root->Menus().Commands().Run(3, 3);
         },
         [&](const QString& t) {
             return g.Opp[1].Name == t.toStdString() &&
                    LoadNetAvatar(folder, g.PlayerName, t.toStdString()).has_value();
         },
         [&](const QString& t) { return LabelShows(run, "Label9_4", t); }},
        netPicture("Internet Players Setup: opponent's picture", 6, "CmdSetup_0",
                   [&](const QString& t) {
                       const auto kept = LoadNetAvatar(folder, g.PlayerName, g.Opp[1].Name);
                       return kept && kept->avatar == t.toStdString();
                   }),
        netPicture("Internet Players Setup: own picture", 8, "CmdSetup_3",
                   [&](const QString& t) {
                       return g.PlayerAvatar == t.toStdString() &&
                              ProfileHas(folder, [&](const PrefsRecord& r) {
                                  return r.Seats[0].Avatar == t.toStdString();
                              });
                   }),
    };
    const Case inSetup[] = {
        {"Opponents Setup: personality", 25, 20,
         [&](const QString& t) {
             putFile("Data/PMS/Tessik.pms", "Data/PMS/" + t.toStdString() + ".pms");
             opponentsSetup(choose("CboOpponent", t));
         },
         [&](const QString& t) {
             return seat1([&](const SeatRecord& s) { return s.Name == t.toStdString(); });
         },
         [&](const QString& t) { return LabelShows(run, "Label9_4", t); }},
        {"Opponents Setup: picture", 5, 30,
         [&](const QString& t) {
             putFile("Avatars/Ruun.jpg", "Avatars/" + t.toStdString());
             opponentsSetup([&](QWidget* w) {
                 w->findChild<QScrollBar*>("HScrollAvatar")->setValue(avatarAt(t));
                 LettersKeptClick(w, "CmdApply");
             });
         },
         [&](const QString& t) {
             return seat1([&](const SeatRecord& s) { return s.Avatar == t.toStdString(); });
         },
         [&](const QString& t) {
             int shown = -1;
             opponentsSetup(
                 [&](QWidget* w) { shown = w->findChild<QScrollBar*>("HScrollAvatar")->value(); });
             return shown == avatarAt(t);
         },
         ".jpg"},
        {"Opponents Setup: comment file", 1, 100,
         [&](const QString& t) {
             CommentLines lines;
             for (int i = 1; i <= kCommentLines; ++i) lines[i] = "Line " + std::to_string(i);
             ASSERT_TRUE(WriteCommentFile(commentFile(t), lines, nullptr));
             opponentsSetup(choose("CboComment", t));
         },
         [&](const QString& t) {
             return seat1([&](const SeatRecord& s) { return s.Comments == t.toStdString(); });
         },
         [&](const QString& t) { return listShows("CboComment", t); }},
        {"Opponents Setup: player's picture", 7, 30,
         [&](const QString& t) {
             putFile("Avatars/Ruun.jpg", "Avatars/" + t.toStdString());
             opponentsSetup([&](QWidget* w) {
                 LettersKeptClick(w, "CmdSetup_3");
                 w->findChild<QScrollBar*>("HScrollAvatar")->setValue(avatarAt(t));
                 LettersKeptClick(w, "CmdApply");
             });
         },
         [&](const QString& t) { return g.PlayerAvatar == t.toStdString(); },
         [&](const QString& t) {
             int shown = -1;
             opponentsSetup([&](QWidget* w) {
                 LettersKeptClick(w, "CmdSetup_3");
                 shown = w->findChild<QScrollBar*>("HScrollAvatar")->value();
             });
             return shown == avatarAt(t);
         },
         ".jpg"},
    };
    const auto whole = [](const Case& c) {
        return kLong.mid(c.from, c.width - qstrlen(c.ending)) + c.ending;
    };
    // One character more is refused and says how many fit; not even its start is kept.
    const auto refuses = [&](const Case& c) {
        const QString onePast = kLong.mid(c.from, c.width - qstrlen(c.ending) + 1) + c.ending;
        std::string told = Told(run, [&] { c.enter(onePast); });
        if (custom) told += hint();
        const std::string fit = std::to_string(c.width);
        EXPECT_TRUE(told.find("only " + fit + " fit") != std::string::npos ||
                    told.find("Exceeds " + fit + " characters") != std::string::npos)
            << c.box << ": " << told;
        EXPECT_FALSE(c.kept(whole(c))) << c.box;
        EXPECT_FALSE(c.kept(onePast)) << c.box;
    };
    // As many as the field holds are kept and shown whole, without a word.
    const auto keeps = [&](const Case& c, const std::string& told) {
        EXPECT_EQ(told, "") << c.box;
        EXPECT_TRUE(c.kept(whole(c))) << c.box;
        EXPECT_TRUE(c.shown(whole(c))) << c.box;
    };
    const auto tryBoxes = [&](std::span<const Case> boxes) {
        for (const Case& c : boxes) {
            refuses(c);
            keeps(c, Told(run, [&] { c.enter(whole(c)); }));
        }
    };
    tryBoxes(cases);
    tryBoxes(inSetup);

    // Hosting a game: the name given in the connection window is the player's at once. Once the
    // host listens, Mallory joins from a thread of her own; the Internet Players Setup's boxes are
    // tried in the game with her, and then the host ends it.
    const int port = app_copies::FreePort();
    const Case host{
        "Internet player name",
        15,
        20,
        [&](const QString& t) {
            run.OnWindow("frmPlayers", [t, port](QWidget* w) {
                Type(w, "txtPlayerName", t);
                w->findChild<QRadioButton*>("Option1")->click();
                Type(w, "Text3", QString::number(port));
                LettersKeptClick(w, "cmdConnect");
                Leave(w);
            });
            run.root->Menus().Commands().Run(3, 0);
        },
        [&](const QString& t) { return g.PlayerName == t.toStdString() && g.NetConnected != 0; },
        [&](const QString& t) { return LabelShows(run, "Label9_3", t); }};
    for (const char* yes : {"New opponent joining", "TERMINATE Quorvane Connection"})
        run.OnWindow(yes, [](QWidget* w) {
            static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
        });
    // A name refused in Internet Players Setup is not offered for saving again on the way out.
    run.OnWindow("Save Settings?", [](QWidget* w) {
        static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
    });
    {
        // A host that took the name after all waits for the others: it ends that game at once.
        QTimer stray;
        QObject::connect(&stray, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() || g.NetConnected == 0) return;
            stray.stop();
            run.root->Menus().Commands().Run(3, 0);
        });
        stray.start(10);
        refuses(host);
    }
    EXPECT_EQ(g.NetConnected, 0);
    const size_t before = run.boxes.size();
    std::unique_ptr<Mallory> mallory;
    bool played = false;
    QTimer hosting;
    QObject::connect(&hosting, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() || g.NetConnected == 0) return;
        if (!mallory) {
            keeps(host, ToldSince(run, before));
            mallory = std::make_unique<Mallory>(port);
        }
        if (g.NetConnected != 1 || g.Dealing || g.ComputerBusy) return;
        hosting.stop();
        played = true;
        for (const Case& c : duringGame) {
            refuses(c);
            keeps(c, Told(run, [&] { c.enter(whole(c)); }));
        }
        run.root->Menus().Commands().Run(3, 0);
    });
    hosting.start(10);
    host.enter(whole(host));
    // The question whether to end the game stands while the game goes on: the game ends as it is
    // answered.
    for (int i = 0; i < 12000 && (!played || g.NetConnected != 0); ++i) QTest::qWait(10);
    hosting.stop();
    EXPECT_TRUE(played);
    EXPECT_EQ(g.NetConnected, 0);
    custom->close();
}
