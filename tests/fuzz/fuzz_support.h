#pragma once
// Shared set-up of the fuzz targets: a dealt game with no window, the parts of a position that a
// refused line must leave as they were, and a file for the checks that read one.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/conservation.h"
#include "engine/engine.h"
#include "tests/support/headless_services.h"

namespace fuzz {

// A game for `players` dealt as a local game would be, every hand full.
inline void Deal(Game& g, int players, int centers) {
    HeadlessServices h(g);
    g.NumPlayers = static_cast<i16>(players);
    g.NumCards = static_cast<i16>(52 * players);
    g.NumCenters = static_cast<i16>(centers);
    Engine e(g, h.services);
    e.SetUp();
    e.Deal_All();
    if (g.Pturn == 0) g.Pturn = 1;
}

// The cards of a position, compared before and after a refused line.
inline bool SamePosition(const Game& a, const Game& b) {
    return a.Deck[0] == b.Deck[0] && a.Deck[1] == b.Deck[1] && a.StockCount == b.StockCount &&
           a.UsedPile == b.UsedPile && a.UsedCount == b.UsedCount && a.Center == b.Center &&
           a.CenterCount == b.CenterCount && a.HumanCards == b.HumanCards &&
           a.HumanSide == b.HumanSide && a.HumanHold == b.HumanHold &&
           a.HumanHoldCount == b.HumanHoldCount && a.SidePileSize == b.SidePileSize &&
           a.NumPlayers == b.NumPlayers && a.Opp[1].Cards == b.Opp[1].Cards &&
           a.Opp[2].Cards == b.Opp[2].Cards && a.Opp[3].Cards == b.Opp[3].Cards;
}

// Stops the run with a message a finding can be read by.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The bytes written to a file of the run's own, for the checks that read a file; its path. The
// file lies in memory where the machine has such a folder (a hundred times as many runs), and
// goes when the run ends.
inline const std::string& InScratchFile(std::string_view bytes) {
    static const std::string path = [] {
        char inMemory[] = "/dev/shm/quorvane_fuzz_XXXXXX", onDisk[] = "/tmp/quorvane_fuzz_XXXXXX";
        int fd = mkstemp(inMemory);
        char* name = inMemory;
        if (fd < 0) fd = mkstemp(name = onDisk);
        if (fd < 0) Fail("no scratch file");
        close(fd);
        static std::string made = name;
        std::atexit([] { unlink(made.c_str()); });
        return made;
    }();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz
