// Scaling a window and its controls: fitting to the screen, one step larger or smaller, and
// what the main window keeps at its designed size.
#include <gtest/gtest.h>

#include <cmath>

#include "board/layout_scale_form.h"
#include "board/layout_twips.h"
#include "tests/core/layout_fixture.h"

namespace {

// Each control starts with font size 10, so a test can tell a scaled font (10 times the factor)
// from one left alone.
ControlGeom LayoutScaleBox(ControlKind kind, double l, double t, double w, double h) {
    ControlGeom c;
    c.Kind = kind;
    c.Left = l, c.Top = t, c.Width = w, c.Height = h;
    c.FontSize = 10;
    return c;
}

// Holds one control of each kind the scale handles differently. The label scales wholly, the combo
// box keeps its height, the image keeps its font and the line keeps its width.
FormModel Dialog(const char* name) {
    FormModel f;
    f.Name = name;
    f.Width = 400, f.Height = 300, f.FontSize = 10;
    f.Controls["Label1"] = LayoutScaleBox(ControlKind::Label, 10, 20, 100, 30);
    f.Controls["Combo1"] = LayoutScaleBox(ControlKind::ComboBox, 10, 60, 100, 21);
    f.Controls["Image1"] = LayoutScaleBox(ControlKind::Image, 200, 100, 40, 40);
    f.Controls["Line1"] = LayoutScaleBox(ControlKind::Line, 0, 0, 50, 50);
    return f;
}

struct ScaleCase {
    const char* title;
    int mode, step;
    i32 screenWidth, screenHeight;
    // These are the expected horizontal and vertical factors, applied to the 400 x 300 window and
    // its controls.
    double x, y;  // expected factors; 1 1: unchanged
    // This is the expected value of the counter after scaling; it starts at 82.
    int dropBase;
};

class ScaleDialog : public ::testing::TestWithParam<ScaleCase> {};

// Mode 4 fits to the screen: 15360 / 12000 = 1.28 both ways, and 28800 / 12000 = 2.4 by 16200 /
// 9000 = 1.8. Mode 5 scales by 1.25 for step 2 and 0.8 for step 3, leaving any other step at 1.
TEST_P(ScaleDialog, ScalesWindowAndControlsByTheFactors) {
    const ScaleCase c = GetParam();
    FormModel f = Dialog("frmChat");
    i16 dropBase = 82;
    // The counter is passed by address, so Scale_Form writes its scaled value back into dropBase:
    // 82 becomes 102 for larger and 66 for smaller.
    ScaleContext ctx{c.screenWidth, c.screenHeight, false, false, &dropBase, nullptr};
    Scale_Form(f, c.mode, c.step, ctx);
    EXPECT_DOUBLE_EQ(f.Width, 400 * c.x);
    EXPECT_DOUBLE_EQ(f.Height, 300 * c.y);
    EXPECT_DOUBLE_EQ(f.FontSize, 10 * c.x);
    const ControlGeom& label = f.Controls.at("Label1");
    EXPECT_DOUBLE_EQ(label.Left, 10 * c.x);
    EXPECT_DOUBLE_EQ(label.Top, 20 * c.y);
    EXPECT_DOUBLE_EQ(label.Width, 100 * c.x);
    EXPECT_DOUBLE_EQ(label.Height, 30 * c.y);
    EXPECT_DOUBLE_EQ(label.FontSize, 10 * c.x);
    EXPECT_DOUBLE_EQ(f.Controls.at("Combo1").Height, 21);  // follows its font
    EXPECT_DOUBLE_EQ(f.Controls.at("Image1").FontSize, 10);
    EXPECT_DOUBLE_EQ(f.Controls.at("Image1").Width, 40 * c.x);
    EXPECT_DOUBLE_EQ(f.Controls.at("Line1").Width, 50);
    EXPECT_EQ(dropBase, c.dropBase);
}

std::string LayoutScaleTitle(const ::testing::TestParamInfo<ScaleCase>& info) {
    return info.param.title;
}

INSTANTIATE_TEST_SUITE_P(
    Factors, ScaleDialog,
    ::testing::Values(ScaleCase{"FitOnDesignScreen", 4, 0, 12000, 9000, 1, 1, 82},
                      ScaleCase{"FitOn1024x768", 4, 0, 15360, 11520, 1.28, 1.28, 82},
                      ScaleCase{"FitOnWideScreen", 4, 0, 28800, 16200, 2.4, 1.8, 82},
                      ScaleCase{"Larger", 5, 2, 15360, 11520, 1.25, 1.25, 102},
                      ScaleCase{"Smaller", 5, 3, 15360, 11520, 0.8, 0.8, 66},
                      ScaleCase{"UnknownStep", 5, 7, 15360, 11520, 1, 1, 82}),
    LayoutScaleTitle);

// Since 1.25 x 0.8 = 1, one step larger then one smaller must return every position and height to
// within 1e-9.
TEST(ScaleForm, LargerThenSmallerComesBack) {
    FormModel f = Dialog("frmChat");
    const FormModel before = f;
    ScaleContext ctx;
    Scale_Form(f, 5, 2, ctx);
    Scale_Form(f, 5, 3, ctx);
    EXPECT_NEAR(f.Width, before.Width, 1e-9);
    for (const auto& [key, c] : before.Controls) {
        EXPECT_NEAR(f.Controls.at(key).Left, c.Left, 1e-9) << key;
        EXPECT_NEAR(f.Controls.at(key).Height, c.Height, 1e-9) << key;
    }
}

TEST(ScaleForm, MaximisedOrMinimisedWindowStaysAsItIs) {
    // Window states 1 and 2 leave the window and its controls exactly as they were.
    for (int state : {1, 2}) {
        FormModel f = Dialog("frmChat");
        f.WindowState = state;
        const FormModel before = f;
        ScaleContext ctx;
        Scale_Form(f, 5, 3, ctx);
        EXPECT_EQ(f.Width, before.Width);
        EXPECT_EQ(f.Controls.at("Label1"), before.Controls.at("Label1"));
    }
}

// This window keeps its images whole while its label still scales, 100 x 0.8 = 80.
TEST(ScaleForm, CounterWindowKeepsItsImages) {
    FormModel f = Dialog("frmCounter");
    ScaleContext ctx;
    Scale_Form(f, 5, 3, ctx);
    EXPECT_EQ(f.Controls.at("Image1"), Dialog("frmCounter").Controls.at("Image1"));
    EXPECT_DOUBLE_EQ(f.Controls.at("Label1").Width, 80);
}

TEST(ScaleForm, MainWindowKeepsItsWidthAndFixedControls) {
    // Covers one twip under the 800-pixel screen, that screen and the 1024-pixel screen. Only the
    // avatar's check depends on which side of 12000 the screen lies.
    for (const i32 screen : {kScreen800 - 1, kScreen800, kScreen1024}) {
        SCOPED_TRACE(screen);
        TableLayout t = FreshTable(2, 4, 0, screen);
        const FormModel before = t.Form();
        t.Scale_Form(5, 3);
        const FormModel& f = t.Form();
        EXPECT_EQ(f.Width, before.Width);
        EXPECT_DOUBLE_EQ(f.Height, before.Height * 0.8);
        // The default height stores the scaled height rounded to a whole number.
        EXPECT_EQ(t.DefaultWindowHeight, static_cast<i32>(std::nearbyint(before.Height * 0.8)));
        for (const char* fixed :
             {"lblRules", "lblLevel", "picPanel", "imgIcon", "ImgTurn1", "ImgTurn2", "StatusBar1"})
            EXPECT_EQ(f.At(fixed), before.At(fixed)) << fixed;
        // The avatar keeps its size on a wide screen, where it stands at the right edge.
        const bool avatarKept = screen >= 12000;
        EXPECT_EQ(f.At("ImgAvatar") == before.At("ImgAvatar"), avatarKept);
        // The hold pile moves and shrinks with the table: its height 96 becomes 76.8.
        const ControlGeom& hold = f.At("Picture7", 7);
        EXPECT_DOUBLE_EQ(hold.Left, before.At("Picture7", 7).Left * 0.8);
        EXPECT_DOUBLE_EQ(hold.Height, 96 * 0.8);
        EXPECT_DOUBLE_EQ(f.At("Label9", 2).FontSize, before.At("Label9", 2).FontSize * 0.8);
        EXPECT_DOUBLE_EQ(f.At("cmdDeal").FontSize, before.At("cmdDeal").FontSize * 0.8);
        // The center picture keeps its font size while the message line and Deal button scale
        // theirs.
        EXPECT_DOUBLE_EQ(f.At("imgCenter").FontSize, before.At("imgCenter").FontSize);
        EXPECT_EQ(t.DropBase, 66);
    }
}

// While starting up, the window height stays as it is even though the controls scale, here by
// 1.25.
TEST(ScaleForm, MainWindowStartingUpKeepsItsHeight) {
    TableLayout t = FreshTable(2, 3, 0, kScreen1024);
    const double height = t.Form().Height;
    const double top = t.Ctl("Picture7", 1).Top;
    t.StartingUp = true;
    t.Scale_Form(5, 2);
    EXPECT_EQ(t.Form().Height, height);
    EXPECT_DOUBLE_EQ(t.Ctl("Picture7", 1).Top, top * 1.25);
}

}  // namespace

namespace {

// A 2560-pixel screen at 15 twips a pixel is 38400 twips. The window keeps the full width, with
// the avatar 120 in from its right edge. TwipsForRecord clamps to the 16-bit range: 2560 x 15 goes
// to 32767, -3000 x 15 to -32768, and 1024 stays 15360.
TEST(WindowSize, WideScreensKeepTheirWidthUntilARecordIsWritten) {
    const TableLayout t = FreshTable(2, 4, 0, 2560 * 15);
    EXPECT_EQ(t.DefaultWindowWidth, 2560);
    EXPECT_DOUBLE_EQ(t.Form().Width, 2560);
    EXPECT_DOUBLE_EQ(t.Ctl("ImgAvatar").Left, 2560 - 120);
    EXPECT_EQ(TwipsForRecord(2560), 32767);
    EXPECT_EQ(TwipsForRecord(1024), 15360);
    EXPECT_EQ(TwipsForRecord(-3000), -32768);
}

}  // namespace
