#pragma once
// The pictures and sounds of the program folder that a start found whole, each with its size and
// time, kept in "Data/checked.lst": a later start checks again only a file that is new or has
// changed since, so that the player's photos and sounds cost a start no more than listing them.
// The list is checked as it is read: one that is damaged is forgotten (every file is checked
// again) and written anew. It is the game's own cache; nothing of the player's is in it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class MediaVerdicts {
  public:
    explicit MediaVerdicts(std::string appFolder);

    // Whether the file `rel` (relative to the program folder) is whole: as found before when it
    // is the same size and time now, else as `check` finds it, and then remembered if whole.
    bool Whole(const std::string& rel, const std::function<bool()>& check);
    // Writes the list anew when it changed, with the files asked about since it was read.
    // Nothing is told when it cannot be written: the next start checks those files again.
    void Save() const;

  private:
    struct Stamp {
        std::uint64_t size = 0;
        std::int64_t time = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::string path_;
    std::string folder_;
    std::map<std::string, Stamp> known_, whole_;
};
