// The chat window driven through its own controls, as a player types and clicks.
#include "net/qt/frm_chat.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "net/qt/emoticon_art.h"
#include "platform/file_util.h"
#include "tests/core/fake_chat_link.h"
#include "tests/core/temp_folder.h"
#include "tests/qt/qt_test_app.h"
#include "tests/support/headless_services.h"

namespace {

// The scripted dialogs and the recording sounds write into one shared log, and the fake link keeps
// each line the window sends.
struct ChatWindow : ::testing::Test {
    QApplication& app = TestApp();
    TempProgramFolder dir;
    CallLog log;
    ScriptedDialogs dialogs{log};
    RecordingSounds sounds{log};
    ChatSeq seq;
    ChatSoundSet sets{};
    ScriptedMediaCheck media;
    FakeChatLink link;

    // The emoticon pictures and a slap.wav holding only "RIFF" are written before any window is
    // built, so the icon and sound lists have entries.
    ChatWindow() {
        WriteEmoticons(QString::fromStdString(dir.File("Icons")), nullptr);
        WriteFileAtomically(dir.File("Sounds/slap.wav"), "RIFF", nullptr);
    }
    ChatWindowParts Parts() {
        ChatWindowParts parts{dir.path(), link, sounds, dialogs, seq, sets, media};
        // Phrase 3 becomes the tooltip of the CmdChat_3 button, and Bob is the only opponent
        // named.
        parts.phrases[3] = "Good luck!";
        parts.opponents = {"Bob", "", ""};
        return parts;
    }
    static void Type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            // The key code is 0 and the character goes in as the event's text, so the line edit
            // inserts it the way typed text would be inserted.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    static void Key(QWidget* w, int key) {
        // No text is attached, so only the key's action applies: Return sends and Backspace
        // deletes.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // The index of the first item whose text matches exactly, or -1 if none does.
    static int Row(QListWidget* list, const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text) return i;
        return -1;
    }
};

}  // namespace

TEST_F(ChatWindow, TypedShortcutsGoOutAsEmoticonsAndEchoInTheHistory) {
    FrmChat form(Parts());
    form.show();
    auto* input = Find<QLineEdit>(form, "Text2");
    Type(input, "hello ;-) all");
    Key(input, Qt::Key_Return);
    ASSERT_EQ(link.sent.size(), 1u);
    // The ";-)" is taken out of the sent text, which leaves two spaces, and "ICO Wink!" goes in
    // front. The history instead shows "PIC <Wink>" followed by the line as it was typed.
    EXPECT_EQ(link.sent[0], "SY  1#Ann: ICO Wink!hello  all");
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(Find<QPlainTextEdit>(form, "Text1")
                    ->toPlainText()
                    .endsWith("Ann: PIC <Wink> hello ;-) all"));
    EXPECT_EQ(Find<QPushButton>(form, "CmdChat_3")->toolTip(), "Good luck!");
}

TEST_F(ChatWindow, MarkupFromAPeerIsShownAsTheTextItIs) {
    FrmChat form(Parts());
    form.show();
    const std::string hostile = "Bob: <b>big</b> <img src=\"x.png\"> <a href=\"http://x\">y</a>";
    form.ShowLine(hostile);
    auto* history = Find<QPlainTextEdit>(form, "Text1");
    // The history's last block equals the raw line, and the HTML holds no "<img", so the markup
    // was shown as text and not obeyed.
    EXPECT_EQ(history->document()->lastBlock().text().toStdString(), hostile);
    EXPECT_FALSE(history->document()->toHtml().contains("<img"));

    form.OfferLink("https://example.org/a<b>");
    auto* link = Find<QLabel>(form, "lblLink");
    EXPECT_TRUE(Find<QWidget>(form, "linkBar")->isVisible());
    EXPECT_EQ(link->text(), "https://example.org/a<b>");
    // The label is in plain text format, so the "<b>" in the address stays visible as characters.
    EXPECT_EQ(link->textFormat(), Qt::PlainText);
    SaveRender(form.grab().toImage(), "frm_chat_link");
    Find<QPushButton>(form, "cmdDropLink")->click();
    EXPECT_FALSE(Find<QWidget>(form, "linkBar")->isVisible());
}

TEST_F(ChatWindow, EmoticonFromTheListSitsBesideTheInputUntilBackspaceOrSend) {
    FrmChat form(Parts());
    form.show();
    Find<QPushButton>(form, "cmdIcon")->click();
    auto* icons = Find<QListWidget>(form, "lstIcons");
    EXPECT_TRUE(icons->isVisible());
    EXPECT_EQ(icons->item(0)->text(), "-Select Icon:");
    // The signal is emitted directly, as a click on the item would emit it. Choosing an item hides
    // the list and shows the chosen picture beside the input.
    emit icons->itemClicked(icons->item(Row(icons, "Grinning")));
    EXPECT_FALSE(icons->isVisible());
    EXPECT_TRUE(Find<QLabel>(form, "imgIcon")->isVisible());
    for (int i = 0; i < 3; ++i) form.ShowLine("Bob: line " + std::to_string(i));
    SaveRender(form.grab().toImage(), "frm_chat");
    // Backspace on the empty input removes the chosen emoticon.
    Key(Find<QLineEdit>(form, "Text2"), Qt::Key_Backspace);
    EXPECT_FALSE(Find<QLabel>(form, "imgIcon")->isVisible());

    Find<QPushButton>(form, "cmdShowSounds")->click();
    auto* wavs = Find<QListWidget>(form, "lstWavs");
    EXPECT_TRUE(wavs->isVisible());
    emit wavs->itemClicked(wavs->item(Row(wavs, "slap")));
    // Choosing a sound sends a "<SMACK>" line at once, and the log shows the local file was played
    // too.
    EXPECT_EQ(link.sent.back(), "SY  1#Ann: <SMACK>");
    EXPECT_TRUE(log.Contains("slap.wav"));
}

TEST_F(ChatWindow, SendingWithNobodyLeftClosesTheWindow) {
    FrmChat form(Parts());
    form.show();
    // With no one connected, sending the line closes the window instead of sending it.
    link.context.netConnected = 0;
    Type(Find<QLineEdit>(form, "Text2"), "bye");
    Find<QPushButton>(form, "Command1")->click();
    EXPECT_FALSE(form.isVisible());
}
