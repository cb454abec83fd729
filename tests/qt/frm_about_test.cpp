// The about box: its texts from the label-text file, and the credits behind the picture.
#include "records/qt/frm_about.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>

#include "platform/record_file.h"
#include "tests/core/temp_folder.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// Records every path played and ignores beeps, so the test can count the sounds the picture clicks
// make.
class CountingSounds : public Sounds {
  public:
    void PlaySound(const std::string& path, bool) override { played.push_back(path); }
    void Beep() override {}
    std::vector<std::string> played;
};

QString FrmAboutText(FrmAbout& f, const char* name) {
    return f.findChild<QLabel*>(name)->text();
}

}  // namespace

TEST(AboutBox, ShowsTheVersionAndTheLabelTextsAndFlipsTheCredits) {
    TestApp();
    TempProgramFolder folder;
    RecordFile snack(folder.File("Data/snack.ade"), 100);
    // Records 19 to 28 each hold "textN". The expectations below trace them: record 22 goes to
    // Label2, records 19 to 21 are joined into Label3, and records 23 to 28 into the credits, each
    // followed by a space.
    for (int r = 19; r <= 28; ++r) {
        RecordBuffer rec(100);
        rec.SetText(0, 100, "text" + std::to_string(r));
        ASSERT_TRUE(snack.Write(r, rec));
    }
    CountingSounds sounds;
    ScriptedMediaCheck media;
    // The version parts 8, 4 and 0 come out in the label as "Version  8. 4. 0".
    FrmAbout form({folder.path(), 8, 4, 0, &sounds, media});
    form.show();
    SaveRender(form.grab().toImage(), "frm_about");
    EXPECT_TRUE(FrmAboutText(form, "lblVersion").startsWith("Version  8. 4. 0\n"));
    EXPECT_TRUE(FrmAboutText(form, "lblTitle").startsWith("Quorvane: Brivo and Tessik\n"));
    EXPECT_EQ(FrmAboutText(form, "Label2"), "text22 ");
    EXPECT_EQ(FrmAboutText(form, "Label3"), "text19 text20 text21 ");
    EXPECT_EQ(FrmAboutText(form, "lblDis"), "Warning: Highly addictive.\n");
    auto* credit = form.findChild<QLabel*>("credit");
    EXPECT_FALSE(credit->isVisible());
    // Each click flips the credits between shown and hidden and plays one sound, so two clicks
    // give two sounds.
    form.picIcon_Click();
    EXPECT_TRUE(credit->isVisible());
    EXPECT_EQ(credit->text(), "text23 text24 text25 text26 text27 text28 ");
    form.picIcon_Click();
    EXPECT_FALSE(credit->isVisible());
    ASSERT_EQ(sounds.played.size(), 2u);
    // The first sound plays the temporary file in the Data folder, not a file from the Sounds
    // folder.
    EXPECT_EQ(sounds.played[0], folder.File("Data/~119.tmp"));
}
