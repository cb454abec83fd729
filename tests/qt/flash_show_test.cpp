/*
 * Tests the picture show that plays a personality's frames over the table on a scripted clock and
 * pump, then puts the table back, and the animation buffers and bitmap loading it relies on.
 * ShowFixture writes the shipped pictures into its folder and lays the table out before each test.
 * The reload callback only counts how often the show asks for the background again. The pump's
 * `at` hook is handed the clock's time at each wait, so a test can look at the table or change the
 * game while the show runs.
 */
#include "board/qt/flash_show.h"

#include <gtest/gtest.h>

#include "board/qt/anim_buffers.h"
#include "board/qt/shipped_pictures.h"
#include "tests/qt/table_fixture.h"

namespace {
struct ShowFixture : TableFixture {
    int backgrounds = 0;
    // A counter, so a test can check that the table's background is reloaded exactly once after a
    // show.
    std::function<void()> reload = [this] { ++backgrounds; };

    void SetUp() override {
        // The show reads its frames from files under this folder, so they must be on disk before
        // any Flash call.
        ASSERT_TRUE(WriteShippedPictures(dir.path()));
        LayOut();
    }
};
}  // namespace

TEST_F(ShowFixture, PlaysEveryFrameForItsTimeAndPutsTheTableBack) {
    FlashShow show(dir.path().toStdString(), media);
    bool centerHidden = false;
    QImage during;
    pump.at = [&](double now) {
        // This latches: one wait with the first center pile hidden is enough to make it true.
        centerHidden = centerHidden || !layout.Ctl("PicCenter", 1).Visible;
        // The grab is taken once, at the first wait past one second, while frames still stand on
        // the table.
        if (now > 1.0 && during.isNull()) during = view.Grab();
    };
    show.Flash(g, "Pellor", 0, layout, view, clock, pump, reload);  // Ruun's frames
    EXPECT_EQ(show.FramesRead(), 7);
    // Every wait advances the clock, so the total is 0.45 + 1.25 + 0.75 + 1.5 + 0.2 = 4.15
    // seconds.
    EXPECT_NEAR(clock.Now(), 0.45 + 5 * 0.25 + 0.75 + 6 * 0.25 + 0.2, 1e-6);
    EXPECT_TRUE(centerHidden);
    // A frame stood over the first center pile (two players, three centers: at the left edge).
    const QPoint inFrame(110, int(layout.Ctl("Label9", 2).Top) + 75);
    // The pixel differs from the restored table, which shows that a frame was painted there and
    // later removed.
    EXPECT_NE(during.pixelColor(inFrame), view.Grab().pixelColor(inFrame));
    SaveRender(during, "flash_show");
    EXPECT_TRUE(layout.Ctl("PicCenter", 1).Visible);
    EXPECT_EQ(backgrounds, 1);
    // The same personality again reads no files.
    pump.at = nullptr;
    show.Flash(g, "Ruun", 1, layout, view, clock, pump, reload);
    // The count stays at 7, so the second show read no new files.
    EXPECT_EQ(show.FramesRead(), 7);
}

TEST_F(ShowFixture, ANewGameWithTheTurnElsewhereEndsTheShowAtTheNextWait) {
    FlashShow show(dir.path().toStdString(), media);
    pump.at = [&](double now) {
        if (now > 1.0) {
            g.CurSideCount = 20;
            g.Pturn = 2;
        }
    };
    show.Flash(g, "Tessik", 0, layout, view, clock, pump, reload);
    // The full show takes 4.15 seconds, so stopping before 1.5 means the changed game ended it at
    // the first wait after one second.
    EXPECT_LT(clock.Now(), 1.5);
    EXPECT_TRUE(layout.Ctl("PicCenter", 1).Visible);
}

TEST_F(ShowFixture, AnimationBufferCopiesOntoTheBoard) {
    AnimBuffers buffers;
    buffers.MakeBoardBuffers(view);
    EXPECT_EQ(buffers.BoardWidthPx, view.width());
    buffers.AnimBuffer.pixmap.fill(Qt::magenta);
    // The magenta fill of the buffer must land on side box 1, whose inside is sampled five pixels
    // in from its corner.
    buffers.RestoreBoardStrip(1, layout, view);
    const ControlGeom& side = layout.Ctl("Picture7", 1);
    EXPECT_EQ(view.Grab().pixelColor(int(side.Left) + 5, int(side.Top) + 5), QColor(Qt::magenta));
    MemBitmap missing;
    missing.FileName = (dir.path() + "/none.png").toStdString();
    // A missing file leaves an empty pixmap instead of failing.
    LoadBitmapDC(missing, nullptr);
    EXPECT_TRUE(missing.pixmap.isNull());
    MemBitmap frame;
    frame.FileName = (dir.path() + "/Data/PMS/Tessik1.png").toStdString();
    LoadBitmapDC(frame, nullptr);
    // The width is read from the written frame picture, which is 220 pixels wide.
    EXPECT_EQ(frame.Width, 220);
}
