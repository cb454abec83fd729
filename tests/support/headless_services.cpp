/*
 * Scripted and recording versions of the engine's service ports, used so tests can run games
 * without a window. Dialog methods take their answers from queues the test fills in advance. Every
 * port call becomes one text line in a shared CallLog, so a test can check the order of calls. The
 * board and net recorders also keep state a test can read directly, such as message labels and
 * sent lines. HeadlessServices points one Services table at all of them.
 */
#include "tests/support/headless_services.h"

// Counts every call and keeps the last text and title, even when the fallback answers. Answers are
// taken from the front: with answers {No, Yes} and fallback Yes, the calls return No, Yes, Yes,
// and so on.
int ScriptedDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
    ++asked;
    lastText = text;
    lastTitle = title;
    int answer = fallback;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    log_.Add("MsgBox [" + title + "] " + text + " (" + std::to_string(style) + ") -> " +
             std::to_string(answer));
    return answer;
}

namespace {
// An empty queue gives nullopt, the same as a scripted nullopt entry. Callers treat both as a
// cancel.
template <class T>
std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

// Quoting the answer keeps an empty-string answer (logged as "") apart from a cancel.
std::string Shown(const std::optional<std::string>& answer) {
    return answer ? "\"" + *answer + "\"" : std::string("cancel");
}
}  // namespace

std::optional<std::string> ScriptedDialogs::InputBox(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& defaultText) {
    std::optional<std::string> answer = Next(inputs);
    log_.Add("InputBox [" + title + "] " + prompt + " (" + defaultText + ") -> " + Shown(answer));
    return answer;
}

// Holds the pop-and-log steps for file choosers. `kind` becomes the log line's prefix.
std::optional<std::string> ScriptedDialogs::Chosen(const char* kind,
                                                   std::deque<std::optional<std::string>>& script,
                                                   const std::string& title,
                                                   const std::string& folder,
                                                   const std::string& filter) {
    std::optional<std::string> answer = Next(script);
    log_.Add(std::string(kind) + " [" + title + "] " + folder + " " + filter + " -> " +
             Shown(answer));
    return answer;
}

std::optional<std::string> ScriptedDialogs::ChooseOpenFile(const std::string& title,
                                                           const std::string& folder,
                                                           const std::string& filter) {
    return Chosen("ChooseOpenFile", openFiles, title, folder, filter);
}

std::optional<i32> ScriptedDialogs::ChooseColor(i32 initial) {
    std::optional<i32> answer = Next(colors);
    log_.Add("ChooseColor " + std::to_string(initial) + " -> " +
             (answer ? std::to_string(*answer) : std::string("cancel")));
    return answer;
}

void RecordingSounds::PlaySound(const std::string& path, bool wait) {
    ++played;
    log_.Add(std::string(wait ? "PlaySoundSync " : "PlaySound ") + path);
}

namespace {
// Formats a pile position as "row,index" using the row's enum value, e.g. row 2, index 3 gives
// "2,3".
std::string HeadlessServicesBox(PileRow row, int index) {
    return std::to_string(static_cast<int>(row)) + "," + std::to_string(index);
}
}  // namespace

void RecordingBoard::ShowCard(PileRow row, int index, i16 cardId, int kind) {
    // Returns before building the string when logging is off. HideCard and MoveCardAnim make the
    // same check, but the other board calls do not.
    if (!log_.enabled) return;
    log_.Add("ShowCard " + HeadlessServicesBox(row, index) + " " + std::to_string(cardId) +
             " kind " + std::to_string(kind));
}

void RecordingBoard::HideCard(PileRow row, int index) {
    if (log_.enabled) log_.Add("HideCard " + HeadlessServicesBox(row, index));
}

void RecordingBoard::MoveCardAnim(PileRow fromRow, int fromIdx, PileRow toRow, int toIdx) {
    if (log_.enabled)
        log_.Add("MoveCardAnim " + HeadlessServicesBox(fromRow, fromIdx) + " -> " +
                 HeadlessServicesBox(toRow, toIdx));
}

void RecordingBoard::EnableHumanPiles(bool flag, int fromPile, int toPile) {
    log_.Add("EnableHumanPiles " + std::to_string(flag) + " " + std::to_string(fromPile) + "-" +
             std::to_string(toPile));
}

void RecordingBoard::EnablePlayerPiles(bool flag) {
    log_.Add("EnablePlayerPiles " + std::to_string(flag));
}

void RecordingBoard::EnableItem(PileRow row, int index) {
    log_.Add("EnableItem " + HeadlessServicesBox(row, index));
}

void RecordingBoard::SetMessage(int index, const std::string& text) {
    // Only indices 0 to 4 fit messages[5], so any other index is logged but not stored.
    if (index >= 0 && index < 5) messages[index] = text;
    log_.Add("Label9(" + std::to_string(index) + ") " + text);
}

void RecordingBoard::SetupLayout(int oldPlayers, int oldCenters) {
    log_.Add("SetupLayout " + std::to_string(oldPlayers) + "," + std::to_string(oldCenters));
}

void RecordingNet::SendNet(int socket, const std::string& line) {
    sent.emplace_back(socket, line);
    log_.Add("SendNet " + std::to_string(socket) + " " + line);
}

void RecordingNet::SendNetAll(int exceptSocket, const std::string& line) {
    // The excepted socket is stored negated (except 3 is kept as -3) to mark the line as a
    // broadcast in `sent`.
    sent.emplace_back(-exceptSocket, line);
    log_.Add("SendNetAll " + std::to_string(exceptSocket) + " " + line);
}

bool RecordingNet::WaitNet(int index) {
    log_.Add("WaitNet " + std::to_string(index));
    // Each reply is a callback that acts as the peer's next line, for example by changing game
    // state. Running out of replies reads as a lost connection.
    if (replies.empty()) return false;
    auto reply = std::move(replies.front());
    replies.pop_front();
    reply();
    return true;
}

// Members are built in declaration order, so the clock and pump already exist when the pauser
// takes them. `services` was already set by UnwatchedServices before this body runs, so its
// turnMoment stays a no-op. The pointers set here refer to this object's own members.
HeadlessServices::HeadlessServices(Game& g) : pauser(clock, pump, g.StopFlag, g.FlipInProgress) {
    services.dialogs = &dialogs;
    services.sounds = &sounds;
    services.media = &media;
    services.board = &board;
    services.status = &status;
    services.net = &net;
    services.records = &records;
    services.settings = &settings;
    services.pauser = &pauser;
    services.turns = &turns;
    services.window = &window;
    services.dialogHost = &dialogHost;
}
