#pragma once
// Pictures read as the window reads them; sounds as the whole WAV sounds the sound player plays,
// each checked under its own name as well as the one it is played by.
#include <functional>

#include "platform/hook_check.h"
#include "platform/media_check.h"

class QtMediaCheck : public MediaCheck {
  public:
    void NeedHooks(HookCheck& check) const {
        check.In("QtMediaCheck").Need("damaged", damaged).Need("ownFile", ownFile);
    }

    bool PictureWhole(const std::string& path) const override;
    bool SoundWhole(const std::string& path) const override;
    void Damaged(const std::string& path) const override { damaged(path); }

    // Tells and mends a damaged file: the program's root sets it.
    std::function<void(const std::string& path)> damaged;
    // The file a path the game plays stands for (itself, or the shipped sound of a second name),
    // checked as well: a file written anew under its own name no longer reaches the second.
    std::function<std::string(const std::string& path)> ownFile;
};
