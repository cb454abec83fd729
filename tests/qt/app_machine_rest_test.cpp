// A copy of the whole program comes to rest whenever nothing of it runs: no mark of its flow
// left raised, and no line from the other players left queued and unhandled, whichever way its
// last wait ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app_machine/copies.h"
#include "tests/app_machine/machine_setup.h"
#include "tests/app_machine/raw_joins.h"

using namespace app_copies;

namespace {

// The remote's program as it answers, but it never answers the host's card play, and as its
// answer to who begins goes out its player wishes good luck in the chat.
std::string AnswerButNotThePlay(const std::string& line) {
    if (line.rfind("PC ", 0) == 0) return "";
    if (line.rfind("TR", 0) == 0) return "TR\nSY  1#Mallory: Good luck!^\n";
    return RemoteAnswer(line);
}

}  // namespace

// The host's player chooses New Game while the host's first play is still on its way to the
// other player, whose program answers the new game, its deal and who begins, the good luck in
// the chat following as the host deals. That line came while the new game was laid out inside
// the wait for the play's answer, which then ended on the new table: the host handles it once
// it rests, and never rests with it queued (the copy's own check fails the test otherwise).
TEST(NetLoopback, ALineThatCameWhileAWaitLaidANewTableIsHandledAtRest) {
    Copies copies("rest_new_table");
    MachineSetup host = HostFor(2);
    host.newGameInPlay = 1;
    // The host begins both games, and its player looks at each table a while.
    host.seed = 3;
    host.think = 2;
    const fs::path h = copies.Start(host);
    std::vector<AnsweringRemote> remotes;
    remotes.push_back({JoinWhenListening(host.port)});
    AnsweringRemote& remote = remotes.front();
    ASSERT_TRUE(JoinAndDeal(remote.peer)) << "the remote begins:\n" << remote.peer.heard();
    remote.answered = remote.peer.heard().size();
    remote.reply = AnswerButNotThePlay;
    auto dealtAgain = [&] {
        const std::string& heard = remote.peer.heard();
        const size_t first = heard.find("\nTR");
        return first != std::string::npos && heard.find("\nTR", first + 1) != std::string::npos;
    };
    ASSERT_GE(AnsweringUntil(remotes, dealtAgain, 2 * kStepSeconds), 0)
        << remote.peer.heard() << LogsOf(h);
    EXPECT_NE(remote.peer.heard().rfind("\nTR  2"), remote.peer.heard().find("\nTR  2"))
        << "the host does not begin the new game:\n"
        << remote.peer.heard();
    // The new game dealt, the host's player looks at its table: the program rests meanwhile.
    ASSERT_GE(AnsweringUntil(
                  remotes, [&] { return TurnsLogged(h) >= 2; }, kStepSeconds),
              0)
        << LogsOf(h);
    AnsweringUntil(
        remotes, [] { return false; }, 1.5);
    EXPECT_TRUE(Says(h / "steps", "new game while its play is answered")) << LogsOf(h);
    EXPECT_EQ(Unrest(h), "") << LogsOf(h);
}
