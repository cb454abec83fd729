// A message box under a long title is as wide as the window manager needs to write the title
// whole beside the frame's buttons, however short its message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "platform/dialogs.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/qt/qt_test_app.h"

TEST(MessageBoxTitle, AShortMessageKeepsALongTitleWhole) {
    TestApp();
    QtDialogs dialogs(nullptr);
    for (const char* title : {"Restart Game", "TERMINATE Quorvane Connection", ""}) {
        int width = 0, needs = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QFont bold = box->font();
            bold.setBold(true);
            // A title bar's icon and three buttons take some 64 pixels, on both sides of a
            // centred title.
            needs = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 128;
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(dialogs.MsgBox("No move to restore!", mb::Critical, title), mb::Ok);
        EXPECT_GE(width, needs) << title;
    }
}
