// The saved-game dialog driven by clicks on its slots and buttons.
#include "records/qt/frm_save.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/qt/qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// SaveWindow bundles a headless game, its services and a log of the callbacks the form makes, so
// each test can check what the form asked for and in what order.
struct SaveWindow {
    Game g;
    // h is built from g, so g must stay declared above it; members are initialised in declaration
    // order.
    HeadlessServices h{g};
    SaveContext ctx;
    // Each moveHistory and autoSaveNow call the form makes is appended here, in order.
    std::vector<std::string> calls;

    // The lambdas capture this and the pointers point into h, so the SaveWindow must outlive any
    // form built from these parts.
    SaveParts Parts() {
        SaveParts p;
        p.dialogs = &h.dialogs;
        p.sounds = &h.sounds;
        // Each slot reads back as a turn-1 record; slot 2 carries the title the restore test
        // expects to be refused offline, and every other slot reads "local".
        p.readRecord = [](int slot) {
            GameStateRecord r;
            r.Pturn = 1;
            r.Title = slot == 2 ? "^^NET2P_x" : "local";
            return r;
        };
        // The history switch always reports success and ignores the error-text pointer, so the
        // tests see only which way it was switched.
        p.moveHistory = [this](bool on, std::string*) {
            calls.push_back(on ? "history on" : "history off");
            return true;
        };
        p.autoSaveNow = [this] { calls.push_back("autosave"); };
        p.gameOn = true;
        return p;
    }
    // Slot fields are found by object name: k = 3 looks up "Text1_3"; a name not found gives null.
    static QLineEdit* Slot(FrmSave& f, int k) {
        return f.findChild<QLineEdit*>(QString("Text1_%1").arg(k));
    }
};

}  // namespace

TEST(SaveWindow, ASaveSlotProposesItsTitleAndSavesWhatWasTyped) {
    TestApp();
    SaveWindow w;
    // Titles are indexed by slot number, and only slot 1 has one.
    std::array<std::string, 11> titles{};
    titles[1] = "Old game";
    FrmSave form(SaveListFor(false, titles, {}), w.ctx, w.Parts());
    form.show();
    EXPECT_EQ(form.windowTitle(), "Saved Games");
    EXPECT_EQ(form.findChild<QPushButton*>("cmdSave")->text(), "Save");
    EXPECT_FALSE(form.findChild<QCheckBox*>("Check1")->isVisible());
    EXPECT_EQ(SaveWindow::Slot(form, 1)->text(), "Old game");

    // Save with no slot chosen keeps the form open, puts a prompt in Label1 and beeps.
    form.findChild<QPushButton*>("cmdSave")->click();
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "Select a game slot!");
    EXPECT_TRUE(w.h.log.Contains("Beep"));

    // The first press on empty slot 3 proposes "2P_"; after typing, a second press keeps the typed
    // title instead of proposing again.
    form.SlotPressed(3);
    EXPECT_EQ(SaveWindow::Slot(form, 3)->text(), "2P_");
    SaveWindow::Slot(form, 3)->setText("2P_Sunday");
    form.SlotPressed(3);  // a second click keeps what was typed
    EXPECT_EQ(SaveWindow::Slot(form, 3)->text(), "2P_Sunday");
    SaveRender(form.grab().toImage(), "frm_save");
    form.findChild<QPushButton*>("cmdSave")->click();
    // The result carries the chosen slot and the title exactly as typed.
    EXPECT_EQ(form.result().choice.slot, 3);
    EXPECT_EQ(form.result().choice.title, "2P_Sunday");
    EXPECT_FALSE(form.result().cancelled);
}

TEST(SaveWindow, CancelAfterChoosingASlotAsksFirst) {
    TestApp();
    SaveWindow w;
    FrmSave form(SaveListFor(false, {}, {}), w.ctx, w.Parts());
    form.show();
    form.SlotPressed(5);
    // Answers are used in order: the first Cancel gets Yes and the form stays open, the second
    // gets No and the form closes as cancelled.
    w.h.dialogs.answers = {mb::Yes, mb::No};
    form.findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(w.h.dialogs.lastTitle, "Save game?");
    form.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.result().cancelled);
}

TEST(SaveWindow, RestoreRefusesAnInternetSaveOfflineAndRunsTheAutoSaveSwitch) {
    TestApp();
    SaveWindow w;
    std::array<GameStateRecord, 12> recs{};
    // Only slots 1, 2 and 11 hold a turn; an empty slot such as 3 shows disabled.
    for (int k : {1, 2, 11}) recs[k].Pturn = 1, recs[k].Title = k == 2 ? "^^NET2P_x" : "local";
    FrmSave form(RestoreListFor(recs, 11, {}, false, false), w.ctx, w.Parts());
    form.show();
    EXPECT_EQ(form.findChild<QPushButton*>("cmdSave")->text(), "Restore");
    EXPECT_TRUE(SaveWindow::Slot(form, 1)->isReadOnly());
    EXPECT_FALSE(SaveWindow::Slot(form, 3)->isEnabled());
    // Pressing slot 2 shows the refusal and does not choose it, so Restore right after leaves the
    // form open.
    form.SlotPressed(2);
    EXPECT_EQ(w.h.dialogs.lastText, kNetRestoreRefusal);
    form.findChild<QPushButton*>("cmdSave")->click();
    EXPECT_TRUE(form.isVisible());  // no slot chosen

    auto* check = form.findChild<QCheckBox*>("Check1");
    EXPECT_TRUE(check->isVisible());
    // Checking Check1 switches history on before the autosave runs; unchecking switches it off,
    // and slot 11 stays disabled afterwards.
    check->click();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"history on", "autosave"}));
    check->click();
    EXPECT_EQ(w.calls.back(), "history off");
    EXPECT_FALSE(SaveWindow::Slot(form, 11)->isEnabled());
    form.SlotPressed(1);
    SaveRender(form.grab().toImage(), "frm_save_restore");
    form.findChild<QPushButton*>("cmdSave")->click();
    EXPECT_EQ(form.result().choice.slot, 1);
}
