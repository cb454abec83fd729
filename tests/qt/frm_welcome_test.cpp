// The sign-in window driven through its name field and button.
#include "records/qt/frm_welcome.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "tests/qt/qt_test_app.h"
#include "tests/support/call_log.h"
#include "tests/support/headless_services.h"

namespace {

// As a gtest fixture, each test gets a fresh call log, dialog script and list of sign-in requests.
struct WelcomeWindow : ::testing::Test {
    QApplication& app = TestApp();
    CallLog log;
    // dialogs is built from log, so log must stay declared above it.
    ScriptedDialogs dialogs{log};
    std::vector<std::string> asked;
    // Tests set answer before building the form; the fake sign-in returns it for every name.
    SignInResult answer = SignInResult::Loaded;

    WelcomeParts Parts(bool someoneSignedIn = true) {
        WelcomeParts p;
        p.playerName = "Ann";
        p.lastPlayerName = "Ann";
        p.knownPlayers = {"Bob", "Ann", "Cy"};
        p.someoneSignedIn = someoneSignedIn;
        p.dialogs = &dialogs;
        // Each name the form passes on is recorded, so an empty asked shows that the form refused
        // the name on its own.
        p.signIn = [this](const std::string& name) {
            asked.push_back(name);
            return answer;
        };
        return p;
    }
    // Type sets the combo's edit text directly, without going through the list.
    static void Type(FrmWelcome& form, const QString& text) {
        form.findChild<QComboBox*>("Combo1")->setEditText(text);
    }
    static void Press(FrmWelcome& form) { form.findChild<QPushButton*>("Command1")->click(); }
};

TEST_F(WelcomeWindow, AKnownPlayerChosenFromTheListSignsIn) {
    FrmWelcome form(Parts());
    form.show();
    SaveRender(form.grab().toImage(), "frm_welcome");
    auto* combo = form.findChild<QComboBox*>("Combo1");
    // Three known players plus an empty entry at index 3; the current text starts as the last
    // player's name.
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentText(), "Ann");
    EXPECT_EQ(combo->itemText(1), "Bob");
    EXPECT_EQ(combo->itemText(3), "");
    // Index 2 holds "Cy", so pressing the button sends exactly that name and the dialog ends
    // accepted.
    combo->setCurrentIndex(2);
    Press(form);
    EXPECT_EQ(asked, (std::vector<std::string>{"Cy"}));
    EXPECT_TRUE(form.signedIn());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The name field keeps what is typed: a name longer than the profile's twenty characters is
// refused with a word rather than cut; blanks around a name are no part of it.
TEST_F(WelcomeWindow, ANewPlayerIsCreatedAndANameLongerThanTwentyIsRefused) {
    answer = SignInResult::Created;
    FrmWelcome form(Parts());
    form.show();
    auto* edit = form.findChild<QComboBox*>("Combo1")->lineEdit();
    edit->selectAll();
    // selectAll then insert replaces the whole text. Trimmed, "Zoe Quartermain-Bellweather" is 27
    // characters, over 20, so it is refused without calling signIn; "Zoe Quartermain-Bell" is
    // exactly 20 and goes through trimmed.
    edit->insert("  Zoe Quartermain-Bellweather  ");
    EXPECT_EQ(edit->text(), "  Zoe Quartermain-Bellweather  ");
    Press(form);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(dialogs.lastTitle, "Name Too Long");
    edit->selectAll();
    edit->insert("  Zoe Quartermain-Bell  ");
    Press(form);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Zoe Quartermain-Bell");
    EXPECT_EQ(form.outcome(), SignInResult::Created);
}

TEST_F(WelcomeWindow, RefusedNamesKeepTheWindowOpen) {
    FrmWelcome form(Parts());
    form.show();
    // "brivo" is refused as an impersonator and the field is cleared; pressing again with it empty
    // gives Unknown Player; "a?b" is refused for its character. The button stays enabled
    // throughout.
    Type(form, "brivo");
    Press(form);
    EXPECT_EQ(dialogs.lastTitle, "Impersonator Alert");
    EXPECT_EQ(form.findChild<QComboBox*>("Combo1")->currentText(), "");
    EXPECT_TRUE(form.findChild<QPushButton*>("Command1")->isEnabled());
    Press(form);
    EXPECT_EQ(dialogs.lastTitle, "Unknown Player");
    Type(form, "a?b");
    Press(form);
    EXPECT_EQ(dialogs.lastTitle, "Non-standard filename character");
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.signedIn());
}

TEST_F(WelcomeWindow, AFailedSignInStaysOpen) {
    // signIn is asked once, but a Failed answer keeps the window open and not signed in.
    answer = SignInResult::Failed;
    FrmWelcome form(Parts());
    form.show();
    Press(form);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.signedIn());
}

TEST_F(WelcomeWindow, EscapeLeavesOnlyWhileSomebodyIsSignedIn) {
    // The same Escape press is ignored while nobody is signed in, and closes the window without
    // signing in once somebody is.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    FrmWelcome first(Parts(false));
    first.show();
    QApplication::sendEvent(&first, &esc);
    EXPECT_TRUE(first.isVisible());

    FrmWelcome later(Parts(true));
    later.show();
    QApplication::sendEvent(&later, &esc);
    EXPECT_FALSE(later.isVisible());
    EXPECT_FALSE(later.signedIn());
}

}  // namespace
