#pragma once
// Copies of the whole program for the tests between processes: each copy the machine program
// started afresh (fork and exec) with a home of its own under one temporary root, the small
// readings the tests make of them - a log file, a free port, a wait for a condition - and, as
// they end, what each copy's windows check found. Not part of the program.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_util.h"
#include "tests/app_machine/machine_setup.h"

#ifndef QUORVANE_APP_MACHINE
#error "The copies need the machine program's path as QUORVANE_APP_MACHINE."
#endif

namespace app_copies {

namespace fs = std::filesystem;

// A log the copies write; empty while it does not exist yet.
inline std::string ReadFile(const fs::path& p) {
    return ReadWholeFile(p.string()).value_or("");
}

inline bool Says(const fs::path& file, const std::string& text) {
    return ReadFile(file).find(text) != std::string::npos;
}

// What a copy logged of its steps, its boxes and its table, for a failure's message.
inline std::string LogsOf(const fs::path& home) {
    return ReadFile(home / "steps") + ReadFile(home / "boxes") + ReadFile(home / "table");
}

// The same of every copy of a game, each under its home's name.
inline std::string LogsOf(const std::vector<fs::path>& homes) {
    std::string logs;
    for (const fs::path& home : homes)
        logs += home.filename().string() + ":\n" + LogsOf(home) + "--\n";
    return logs;
}

// The turns the copy has logged the table's digest of.
inline size_t TurnsLogged(const fs::path& home) {
    const std::string digests = ReadFile(home / "digests");
    return static_cast<size_t>(std::count(digests.begin(), digests.end(), '\n'));
}

// A port of the loopback address that nothing listens on now.
inline int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

// The connections to the TCP port `port` that wait for the program listening there to take
// them, as the kernel's socket tables say; -1 while nothing listens there. The test learns that
// a host copy is ready for its players, or has taken every connection made to it, without a
// connection of its own, which the copy would take for a joiner.
inline int WaitingToBeTaken(int port) {
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues;
            fields >> slot >> local >> remote >> state >> queues;
            const size_t colon = local.rfind(':'), rx = queues.find(':');
            // A listening socket's receive queue counts the connections not taken yet.
            if (state == "0A" && colon != std::string::npos && rx != std::string::npos &&
                std::stoi(local.substr(colon + 1), nullptr, 16) == port)
                return std::stoi(queues.substr(rx + 1), nullptr, 16);
        }
    }
    return -1;
}

inline bool Listening(int port) {
    return WaitingToBeTaken(port) >= 0;
}

// The bound of a wait for a step a copy takes in the course of its game (an answer, a notice,
// its window closing): a step of milliseconds on an idle machine may take seconds on a loaded
// one, so the bound is only reached when the step never comes.
constexpr double kStepSeconds = 60;

// The setup of a host copy waiting for `players` players on a free port.
inline MachineSetup HostFor(int players) {
    MachineSetup host;
    host.host = true;
    host.players = players;
    host.port = FreePort();
    return host;
}

// What the copy's windows check found on its table and chat window, in every state of its
// Internet game: texts drawn over each other or cut off. Empty when all could be read.
inline std::string Overlaps(const fs::path& home) {
    return ReadFile(home / "overlaps");
}

// What the copy found still marked as running whenever nothing of it ran (the flow busy, a
// handler, a pause, a wait for the peers, a line being handled), and lines it left queued then.
// Empty when its flow always came to rest.
inline std::string Unrest(const fs::path& home) {
    return ReadFile(home / "unrest");
}

// Waits up to `seconds` for `done`; the seconds it took, or -1.
template <typename Done>
double SecondsUntil(Done done, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done()) return took;
        if (took > seconds) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Waits until the host copy on `port` listens (a copy starts up, signs its player in and fills
// its connection dialog first); false when it never does.
inline bool UntilListening(int port) {
    return SecondsUntil([&] { return Listening(port); }, 2 * kStepSeconds) >= 0;
}

// Waits until the remote copy of `home` has been greeted by its host and is on its way to a
// seat: a remote started after it is greeted after it and so sits after it.
inline bool UntilGreeted(const fs::path& home) {
    return SecondsUntil([&] { return Says(home / "steps", "step 2 "); }, 2 * kStepSeconds) >= 0;
}

// Runs `run` for cases 0 to `n` - 1, at most four at a time: each case is a copy of the
// program of its own, and four at once keep the machine's cores for the copies.
inline void ForEachCase(size_t n, const std::function<void(size_t)>& run) {
    std::mutex m;
    size_t next = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (;;) {
                size_t i;
                {
                    std::lock_guard<std::mutex> lock(m);
                    if (next == n) return;
                    i = next++;
                }
                run(i);
            }
        });
    for (std::thread& t : workers) t.join();
}

// The copies of one game, each started afresh with a home of its own under one root.
class Copies {
  public:
    explicit Copies(const std::string& name)
        : root_(fs::temp_directory_path() /
                ("quorvane_app_" + name + "_" + std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    // Every copy's windows were read by its check as its game went on: a text drawn over
    // another or cut off in any state of the game fails the test that ran it. So does a copy
    // whose flow did not come to rest whenever the copy did, or whose bands of card edges beside
    // the side piles did not follow the piles then.
    ~Copies() {
        for (size_t i = 0; i < copies_.size(); ++i) {
            Kill(i);
            const fs::path home = root_ / ("m" + std::to_string(i));
            const std::string found = Overlaps(home);
            if (!found.empty()) ADD_FAILURE() << "copy " << i << " could not be read:\n" << found;
            const std::string bands = ReadFile(home / "bands");
            if (!bands.empty())
                ADD_FAILURE() << "copy " << i << " drew bands off its piles:\n" << bands;
            const std::string unrest = Unrest(home);
            if (!unrest.empty()) ADD_FAILURE() << "copy " << i << " did not rest:\n" << unrest;
        }
        if (!std::getenv("QUORVANE_NET_KEEP")) fs::remove_all(root_);
    }
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;

    fs::path Start(MachineSetup s) {
        const fs::path home = root_ / ("m" + std::to_string(copies_.size()));
        fs::create_directories(home);
        // The copy's screen: a desktop of 1024 x 768, the smallest the table is laid out whole
        // for with every number of players.
        WriteFileAtomically((home / "screen.json").string(),
                            R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1024,
                                    "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,
                                    "dpr": 1}]})",
                            nullptr);
        s.folder = home.string();
        // Each copy's player is named after its place unless the test names it.
        if (s.name == MachineSetup{}.name) s.name = "P" + std::to_string(copies_.size());
        const std::vector<std::string> args = MachineArgs(s);
        std::vector<std::string> env{
            "HOME=" + s.folder, "XDG_DATA_HOME=" + s.folder + "/data",
            "XDG_CONFIG_HOME=" + s.folder + "/config", "XDG_CACHE_HOME=" + s.folder + "/cache",
            "QT_QPA_PLATFORM=offscreen:configfile=" + (home / "screen.json").string()};
        std::vector<char*> argv{const_cast<char*>(QUORVANE_APP_MACHINE)}, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(s.folder.c_str()) != 0) _exit(3);
            execve(argv[0], argv.data(), envp.data());
            _exit(3);
        }
        copies_.push_back({pid});
        return home;
    }
    pid_t Pid(size_t copy) const { return copies_.at(copy).pid; }
    const fs::path& root() const { return root_; }

    // Waits up to `seconds` for the copy to end by itself; the seconds it took, or -1.
    double UntilEnded(size_t copy, double seconds) {
        return SecondsUntil([&] { return Reaped(copies_.at(copy)); }, seconds);
    }
    // The copy ended by itself with exit code 0.
    bool EndedCleanly(size_t copy) {
        const Copy& c = copies_.at(copy);
        return Reaped(copies_.at(copy)) && !c.killed && WIFEXITED(c.status) &&
               WEXITSTATUS(c.status) == 0;
    }
    // Ends the copy outright, as a machine that fails or is switched off.
    void Kill(size_t copy) {
        Copy& c = copies_.at(copy);
        if (Reaped(c)) return;
        kill(c.pid, SIGKILL);
        waitpid(c.pid, &c.status, 0);
        c.ended = c.killed = true;
    }
    // Waits for every copy to end, for up to `seconds`; false when one had to be killed.
    bool WaitAll(double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        bool all = true;
        for (size_t i = 0; i < copies_.size(); ++i) {
            while (!Reaped(copies_[i])) {
                if (std::chrono::steady_clock::now() > until) {
                    Kill(i);
                    all = false;
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
        }
        return all;
    }

  private:
    struct Copy {
        pid_t pid = 0;
        bool ended = false, killed = false;
        int status = 0;  // waitpid's, once ended
    };
    static bool Reaped(Copy& c) {
        if (!c.ended && waitpid(c.pid, &c.status, WNOHANG) == c.pid) c.ended = true;
        return c.ended;
    }

    fs::path root_;
    std::vector<Copy> copies_;
};

// The turn end the host copy's player looks at while its turn has begun and it has made no move
// yet: the last line of its positions log is the turn start it logged ("<turn end> turn:1,"),
// not yet the move it logs before a card leaves ("drag ..."). 0 at any other moment.
inline int HostLooksAt(const fs::path& h) {
    std::string positions = ReadFile(h / "positions");
    while (!positions.empty() && positions.back() == '\n') positions.pop_back();
    const std::string last = positions.substr(positions.rfind('\n') + 1);
    const size_t space = last.find(' ');
    if (space == std::string::npos || last.compare(space, 8, " turn:1,") != 0) return 0;
    return std::atoi(last.c_str());
}

// The process has been stopped by a signal.
inline bool StoppedNow(pid_t pid) {
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T';
}

// Stops the remote copy `remote` (SIGSTOP) while the host's player looks at one of its turns, at
// turn end `from` or later, before its first move: every play of that turn then leaves after the
// stop and waits on the stopped copy. A stop that came after the host's first move is undone
// (SIGCONT) and made again at the host's next turn. True once the copy is stopped in time.
inline bool StopWhileTheHostLooks(Copies& copies, size_t remote, const fs::path& h, int from) {
    const pid_t pid = copies.Pid(remote);
    for (int tried = from - 1; tried < 64;) {
        int turn = 0;
        const double seen = SecondsUntil(
            [&] {
                turn = HostLooksAt(h);
                return turn > tried;
            },
            2 * kStepSeconds);
        if (seen < 0) return false;
        kill(pid, SIGSTOP);
        if (SecondsUntil([&] { return StoppedNow(pid); }, kStepSeconds) < 0) return false;
        if (HostLooksAt(h) == turn) return true;
        kill(pid, SIGCONT);
        tried = turn;
    }
    return false;
}

}  // namespace app_copies
