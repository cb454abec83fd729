// Copies of the whole program chatting: a host copy with remotes played by the test over raw
// sockets, which read on the wire how the host numbers the chat and system lines it sends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/raw_joins.h"

using namespace app_copies;

namespace {

// The chat lines' numbers, and their texts but for the host's word on whom it waits for (a
// loaded machine may give one).
struct Numbered {
    std::vector<int> numbers;
    std::vector<std::string> texts;
};
Numbered Split(const std::vector<std::string>& lines) {
    Numbered n;
    for (const std::string& line : lines) {
        const size_t hash = line.find('#');
        n.numbers.push_back(std::atoi(line.c_str() + 3));
        const std::string text = line.substr(hash + 1);
        if (text.rfind("$-BRIVO: Waiting for ", 0) != 0) n.texts.push_back(text);
    }
    return n;
}

}  // namespace

// The host's player says hello from the chat window, Ann answers, and the host passes her line on
// to Bob; then the host's player closes the window as the first remote's turn begins, and the
// host says goodbye. Every line the host sends takes the next number of one count.
TEST(NetLoopback, TheHostNumbersEveryChatAndSystemLineItSendsInOneRow) {
    Copies copies("chatseq");
    MachineSetup host = HostFor(3);
    host.chat = "hello";
    host.closeAt = 1;
    const fs::path h = copies.Start(host);
    std::vector<AnsweringRemote> remotes;
    JoinAsRemote(host.port, "Ann", remotes);
    // Bob joins once the host has set its table for three.
    ASSERT_GE(
        AnsweringUntil(
            remotes, [&] { return Says(h / "table", "Number of players is 3"); }, 2 * kStepSeconds),
        0)
        << LogsOf(h);
    JoinAsRemote(host.port, "Bob", remotes);
    AnsweringRemote& ann = remotes[0];
    AnsweringRemote& bob = remotes[1];
    ASSERT_GE(AnsweringUntil(
                  remotes,
                  [&] { return ann.peer.heard().find("#P0: hello\n") != std::string::npos; }, 60),
              0)
        << ann.peer.heard() << LogsOf(h);
    ann.peer.Send("SY  1#Ann: hi Bob\n");
    EXPECT_GE(AnsweringUntil(
                  remotes, [&] { return !ann.peer.connected() && !bob.peer.connected(); }, 90),
              0)
        << bob.peer.heard() << LogsOf(h);

    const Numbered toBob = Split(bob.ChatLines()), toAnn = Split(ann.ChatLines());
    for (size_t i = 0; i < toBob.numbers.size(); ++i)
        EXPECT_EQ(toBob.numbers[i], static_cast<int>(i) + 1) << bob.peer.heard();
    EXPECT_EQ(toBob.texts, (std::vector<std::string>{"P0: hello", "Ann: hi Bob", "P0 Quit!^"}));
    // Ann hears the same count but for her own line.
    ASSERT_EQ(toAnn.texts, (std::vector<std::string>{"P0: hello", "P0 Quit!^"}));
    EXPECT_EQ(toAnn.numbers.front(), toBob.numbers.front());
    EXPECT_EQ(toAnn.numbers.back(), toBob.numbers.back());
    EXPECT_TRUE(copies.WaitAll(kStepSeconds));
}
