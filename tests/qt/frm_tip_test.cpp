// The tips window driven through its buttons and its start-up box.
#include "records/qt/frm_tip.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <fstream>

#include "tests/core/temp_folder.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// TipWindow writes a three-tip file into a temporary program folder and keeps settings in memory,
// so tests can read back what the form stores.
struct TipWindow {
    TempProgramFolder folder;
    MemorySettings settings;
    ScriptedMediaCheck media;

    TipWindow() {
        // The tips are separated by CRLF line ends; the "~" in the second tip is shown as a blank
        // line between its two parts.
        std::ofstream(folder.File("TIPOFDAY.TXT"), std::ios::binary)
            << "Play your side card first.\r\nKings are wild.~Use them well.\r\nHold piles hold "
               "30 cards.\r\n";
    }
    TipParts Parts(bool showAtStartup = true) {
        // showAtStartup sets the box's first state; the null entry is passed as it stands.
        return {folder.path(), &settings, showAtStartup, nullptr, media};
    }
    static QString Text(FrmTip& f) { return f.findChild<QLabel*>("lblTipText")->text(); }
    static void Click(FrmTip& f, const char* name) { f.findChild<QPushButton*>(name)->click(); }
};

}  // namespace

TEST(TipWindow, OpensOnTheTipAfterTheLastOneShownAndWrapsBothWays) {
    TestApp();
    TipWindow t;
    // Stored tip 2 makes the form open on tip 3. cmdNextTip_0 goes forward and wraps from 3 to 1,
    // while cmdNextTip_1 goes back and wraps from 1 to 3, then to 2.
    t.settings.SaveSetting("Options9", "Tip Number", "2");
    FrmTip form(t.Parts());
    form.show();
    SaveRender(form.grab().toImage(), "frm_tip");
    EXPECT_EQ(form.windowTitle(), "Quorvane Tip of the Day");
    EXPECT_EQ(TipWindow::Text(form), "Hold piles hold 30 cards.");
    TipWindow::Click(form, "cmdNextTip_0");
    EXPECT_EQ(TipWindow::Text(form), "Play your side card first.");
    TipWindow::Click(form, "cmdNextTip_1");
    TipWindow::Click(form, "cmdNextTip_1");
    EXPECT_EQ(TipWindow::Text(form), "Kings are wild.\n\nUse them well.");
    EXPECT_FALSE(form.findChild<QPushButton*>("cmdHelp")->isVisible());
    // OK stores the tip on screen, here 2, as the tip number.
    TipWindow::Click(form, "cmdOK");
    EXPECT_EQ(t.settings.GetSetting("Options9", "Tip Number", ""), "2");
}

TEST(TipWindow, TheStartUpBoxIsWrittenAtOnce) {
    TestApp();
    TipWindow t;
    // The box starts checked from Parts, and nothing is written until it is clicked; the click
    // then stores "0" at once.
    FrmTip form(t.Parts(true));
    auto* box = form.findChild<QCheckBox*>("chkLoadTipsAtStartup");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(t.settings.GetSetting("Options9", "Show Tips at Startup", "unset"), "unset");
    box->click();
    EXPECT_EQ(t.settings.GetSetting("Options9", "Show Tips at Startup", ""), "0");
    // A first opening shows tip 1, and Esc keeps it as the one shown.
    form.reject();
    EXPECT_EQ(t.settings.GetSetting("Options9", "Tip Number", ""), "1");
}

TEST(TipWindow, AMissingTipsFileIsExplained) {
    TestApp();
    TempProgramFolder empty;
    MemorySettings settings;
    settings.SaveSetting("Options9", "Tip Number", "5");
    ScriptedMediaCheck media;
    FrmTip form({empty.path(), &settings, false, nullptr, media});
    // Without the tips file the label explains what is missing, the box follows the false passed
    // in, and Next keeps the explanation.
    EXPECT_TRUE(TipWindow::Text(form).startsWith("That the TIPOFDAY.TXT file was not found?"));
    EXPECT_FALSE(form.findChild<QCheckBox*>("chkLoadTipsAtStartup")->isChecked());
    TipWindow::Click(form, "cmdNextTip_0");
    EXPECT_TRUE(TipWindow::Text(form).startsWith("That the"));
    // Closing when no tip was shown leaves the stored number 5 untouched.
    form.close();
    EXPECT_EQ(settings.GetSetting("Options9", "Tip Number", ""), "5");
}
