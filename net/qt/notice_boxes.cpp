#include "net/qt/notice_boxes.h"

#include <QEventLoop>
#include <QTimer>

#include "engine/services.h"

namespace {
constexpr int kSliceMs = 20;
}  // namespace

NoticeBoxes::NoticeBoxes(const Services& sv, JoinAnswerFn joinAnswer)
    : sv_(sv), joinAnswer_(std::move(joinAnswer)) {}

void NoticeBoxes::Add(const net::act::Box& box) {
    if (notices_.Add(box) && retext_) retext_(notices_.Shown()->box.text);
    ShowNext();
}

void NoticeBoxes::AskJoin(int peer, const std::string& name) {
    notices_.AskJoin(peer, name);
    ShowNext();
}

void NoticeBoxes::ShowNext() {
    const net::Notice* next = notices_.ShowNext();
    if (!next) return;
    const int mine = ++shown_;
    retext_ = nullptr;
    auto retext = sv_.dialogs->ShowBox(next->box.text, next->box.style, next->box.title,
                                       [this](int answer) { Closed(answer); });
    // A box answered before it was handed back has gone, and the next may stand already.
    if (shown_ == mine && notices_.Shown()) retext_ = std::move(retext);
}

void NoticeBoxes::Closed(int answer) {
    retext_ = nullptr;
    const net::Notice answered = notices_.Answered();
    if (answered.askJoinPeer != 0)
        joinAnswer_(answered.askJoinPeer, answered.askJoinName, answer == mb::Yes);
    ShowNext();
}

void NoticeBoxes::WaitAnswered() {
    // A loop of its own, as every wait of the program runs, so that what runs inside it knows it
    // runs inside a wait; it looks again every slice.
    QEventLoop loop;
    QTimer slice;
    QObject::connect(&slice, &QTimer::timeout, &loop, [&] {
        if (notices_.Empty()) loop.quit();
    });
    slice.start(kSliceMs);
    if (!notices_.Empty()) loop.exec();
}
