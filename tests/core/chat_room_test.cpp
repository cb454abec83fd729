/*
 * Tests ChatRoom over a temporary program folder and a FakeChatLink that records sent lines. The
 * fixture writes sound and icon files and then loads the room with canned phrases and sound-set
 * names, so the room's lists come from that folder. The tests drive the room through input,
 * sending, list choices and logging, then read back the wire lines, the history, the dialog log
 * and any files written. ChatLog's naming of log files from opponent names is checked last.
 */
#include "net/chat_room.h"

#include <gtest/gtest.h>

#include "fake_chat_link.h"
#include "platform/file_util.h"
#include "temp_folder.h"
#include "tests/support/headless_services.h"

namespace {

// Members are built in declaration order: dialogs and sounds take log, and room takes dir, link,
// sounds, dialogs and seq, so each is declared after what it uses.
struct ChatFixture {
    TempProgramFolder dir;
    CallLog log;
    ScriptedDialogs dialogs{log};
    RecordingSounds sounds{log};
    ChatSeq seq;
    FakeChatLink link;
    ChatSoundSet sets{};
    ChatRoom room{dir.path(), link, sounds, dialogs, seq};

    ChatFixture() {
        for (const char* f :
             {"Sounds/slap.wav", "Sounds/Boing.WAV", "Sounds/Hi_Tessik.pmw", "Sounds/notes.txt",
              "Icons/Wink.gif", "Icons/Sad.gif", "Icons/photo.jpg"})
            WriteFileAtomically(dir.File(f), "x", nullptr);
        CannedPhrases phrases{};
        phrases[7] = "Nice move!";
        // Only phrase 7 is set. Of the three set names, only Tessik ends up in sets, as the list
        // test shows.
        room.Load(phrases, sets, {"Brivo", "Tessik", ""});
    }
    int IndexOf(const std::vector<ChatRoom::ListEntry>& list, const std::string& name) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Returns the newest history line, the text after the last CRLF.
    std::string LastLine() const {
        const std::string& h = room.history().text();
        return h.substr(h.rfind("\r\n") + 2);
    }
};

std::vector<std::string> ChatRoomNames(const std::vector<ChatRoom::ListEntry>& list) {
    std::vector<std::string> n;
    for (const auto& e : list) n.push_back(e.name);
    return n;
}

}  // namespace

// The sound list drops extensions, leaves out notes.txt and is framed by a head and a (refresh)
// entry, while each entry keeps its full file name. photo.jpg is missing from the icon list.
TEST(ChatRoom, ListsSoundsAndPicturesBetweenTheirHeads) {
    ChatFixture f;
    EXPECT_EQ(
        ChatRoomNames(f.room.soundList()),
        (std::vector<std::string>{"-Select Sound:", "Boing", "Hi_Tessik", "slap", "(refresh)"}));
    EXPECT_EQ(f.room.soundList()[2].file, "Hi_Tessik.pmw");
    EXPECT_EQ(ChatRoomNames(f.room.iconList()),
              (std::vector<std::string>{"-Select Icon:", "Sad", "Wink", "(refresh)"}));
    EXPECT_EQ(f.sets, (ChatSoundSet{"", "", "Tessik", ""}));  // Brivo's set is never offered
}

TEST(ChatRoom, SendingNumbersTheLineEchoesItAndEmptiesTheInput) {
    ChatFixture f;
    f.room.SetInput("   ");
    f.room.Send();
    EXPECT_TRUE(f.link.sent.empty());
    EXPECT_EQ(f.seq.value(), 0);

    f.room.PhraseClicked(7);
    EXPECT_EQ(f.room.input(), "Nice move!");
    f.room.Send();
    ASSERT_EQ(f.link.sent.size(), 1u);
    EXPECT_EQ(f.link.sent[0], "SY  1#Ann: Nice move!");
    EXPECT_EQ(f.LastLine(), "Ann: Nice move!");
    EXPECT_EQ(f.room.input(), "");

    f.room.IconChosen(f.IndexOf(f.room.iconList(), "Wink"));
    EXPECT_EQ(f.room.EmoticonPicture(), f.dir.File("Icons/Wink.gif"));
    f.room.Send();
    EXPECT_EQ(f.link.sent[1], "SY  2#Ann: ICO Wink!");
    EXPECT_EQ(f.room.emoticon(), "");
}

// With reaches false the line is marked as not sent, and the input and emoticon stay for another
// try.
TEST(ChatRoom, ALineThatCouldNotBeSentIsMarkedAndKept) {
    ChatFixture f;
    f.link.reaches = false;
    f.room.SetInput("anyone there?");
    f.room.IconChosen(f.IndexOf(f.room.iconList(), "Sad"));
    f.room.Send();
    EXPECT_EQ(f.LastLine(), ">>> Not sent (no connection): anyone there?");
    EXPECT_EQ(f.room.input(), "anyone there?");
    EXPECT_EQ(f.room.emoticon(), "Sad");
    EXPECT_EQ(f.room.history().text().find("Ann: "), std::string::npos);

    f.link.context.netConnected = 0;  // nobody left: the window closes
    f.room.Send();
    EXPECT_TRUE(f.room.closeRequested());
}

// Choosing from the list closes it and sends at once. Slap goes out as a <SMACK> line and plays
// here, but it does not touch the link's slap count.
TEST(ChatRoom, SoundsFromTheListGoAtOnceAndSlapSendsASmack) {
    ChatFixture f;
    f.room.ShowSoundList();
    f.room.SoundChosen(f.IndexOf(f.room.soundList(), "slap"));
    EXPECT_FALSE(f.room.soundListOpen());
    EXPECT_EQ(f.link.sent.back(), "SY  1#Ann: <SMACK>");
    EXPECT_TRUE(f.log.Contains("Sounds/slap.wav"));
    EXPECT_EQ(f.LastLine(), "Sent: You slapped your opponent! ");
    EXPECT_EQ(f.link.slaps, 0);

    f.room.SoundChosen(f.IndexOf(f.room.soundList(), "Hi_Tessik"));
    EXPECT_EQ(f.link.sent.back(), "SY  2#Ann: WAV Hi_Tessik.pmw");
    EXPECT_TRUE(f.log.Contains("Sounds/Hi_Tessik.pmw"));

    f.link.context.netConnected = kNetWaiting;  // nobody yet: the sound only plays here
    f.room.SoundChosen(f.IndexOf(f.room.soundList(), "Boing"));
    EXPECT_EQ(f.link.sent.size(), 2u);
    EXPECT_TRUE(f.log.Contains("Sounds/Boing.WAV"));
}

// Choosing an icon with peer version 80 adds a warning line; backspace in an empty input then
// clears the chosen emoticon.
TEST(ChatRoom, OlderPeersAreToldTheyCannotSeePictures) {
    ChatFixture f;
    f.link.context.peerVersion = "80";
    f.room.IconChosen(f.IndexOf(f.room.iconList(), "Wink"));
    EXPECT_EQ(f.LastLine(),
              ">>> Bob can't see the picture you are sending. Feature only works with v.8.2+");
    f.room.BackspaceInEmptyInput();
    EXPECT_EQ(f.room.emoticon(), "");
}

// While waiting for a peer, starting only shows a Chat Logging dialog and writes no file. Once
// connected, the log gets a header and then every sent and shown line until StopLogging, with the
// tab and the bell each written as a space.
TEST(ChatRoom, LoggingWaitsForAPeerAndWritesWhatTheHistoryShows) {
    ChatFixture f;
    f.link.context.netConnected = kNetWaiting;
    f.room.StartLogging("12/10/2026 17:44");
    EXPECT_EQ(f.dialogs.lastTitle, "Chat Logging");
    EXPECT_FALSE(f.room.logging());
    EXPECT_FALSE(FileExists(f.dir.File("users/Bob.txt")));
    f.room.StopLogging();
    EXPECT_EQ(f.dialogs.lastText, "Logging wasn't on.");

    f.link.context.netConnected = 1;
    f.room.StartLogging("12/10/2026 17:44");
    EXPECT_EQ(f.dialogs.lastText, "Logging Started");
    f.room.SetInput("hi");
    f.room.Send();
    f.room.ShowLine("Bob: <b>hey</b>\tthere\x07");
    f.room.StopLogging();
    f.room.ShowLine("not logged");
    EXPECT_EQ(*ReadWholeFile(f.dir.File("users/Bob.txt")),
              " \r\n12/10/2026 17:44 Online with Bob\r\n \r\nAnn: hi\r\nBob: <b>hey</b> there "
              "\r\n");
}

// Each name maps to a file directly under users/. Dots, slashes, markup signs and control
// characters become underscores, long names are cut to 20 characters, and a blank name becomes
// opponent, while ë stays.
TEST(ChatLog, AHostileOpponentNameKeepsTheLogInsideUsers) {
    TempProgramFolder dir;
    const struct {
        std::string name;
        std::string file;
    } cases[] = {
        {"../../etc/passwd", "______etc_passwd.txt"},
        {"a|b<i>c</i>", "a_b_i_c__i_.txt"},
        {std::string(300, 'x'), std::string(20, 'x') + ".txt"},
        {"..", "__.txt"},
        {"  ", "opponent.txt"},
        {"tab\there\n", "tab_here_.txt"},
        {"Zoë", "Zoë.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatLogPath(dir.path(), c.name), dir.File("users/" + c.file)) << c.name;
        ChatLog log;
        ASSERT_TRUE(log.Start(dir.path(), c.name, "now", nullptr)) << c.name;
        log.Write("line\r\nwith break");
        log.Stop();
        auto text = ReadWholeFile(dir.File("users/" + c.file));
        ASSERT_TRUE(text) << c.name;
        EXPECT_NE(text->find("line\r\nwith break\r\n"), std::string::npos);
    }
    EXPECT_EQ(ListFiles(dir.path(), "").size(), 0u);  // nothing landed beside users/
}
