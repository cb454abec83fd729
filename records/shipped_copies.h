#pragma once
// The game's own copies of its files (the folder it is installed with), checked as the player's
// files are before one is put in the player's folder or mends a file there: a copy that fails
// its checks is never copied in. The player is told once of a damaged copy: the copies told of
// are kept in "Data/damaged_install.lst" by their size and contents, so that a later start says
// nothing of the same copy, and a new installation's copies are checked anew.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class ShippedCopies {
  public:
    using PictureCheck = std::function<bool(const std::string& path)>;
    ShippedCopies(std::string appFolder, std::string shippedFolder, PictureCheck pictureWhole);

    const std::string& folder() const { return shipped_; }
    // Whether the game ships `rel` (relative to its folder).
    bool Ships(const std::string& rel) const;
    // Why the game's copy of `rel` fails the checks of its kind of file, or "" when it passes
    // (or the game ships no such file, or its kind has no checks).
    std::string Fault(const std::string& rel);
    bool Whole(const std::string& rel) { return Fault(rel).empty(); }

    // Whether the player was told of the damaged copy of `rel`, as it is now, at an earlier
    // start; Told notes that they are told now.
    bool ToldBefore(const std::string& rel);
    void Told(const std::string& rel);
    // Keeps the copies told of since the last call for the next start; false, with `error`,
    // when it cannot.
    bool Save(std::string* error);

  private:
    std::string Stamp(const std::string& rel) const;
    void Load();

    std::string app_, shipped_;
    PictureCheck pictureWhole_;
    std::map<std::string, std::string> faults_;  // the copies checked so far
    std::map<std::string, std::string> told_;    // rel -> the stamp of the copy told of
    bool loaded_ = false, changed_ = false;
};

// The text the player reads of a file that cannot be mended, as the game's copy of it is
// damaged too.
inline constexpr const char* kInstallAgainText = "The game's files need installing again.";
