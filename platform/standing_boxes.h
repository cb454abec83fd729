#pragma once
// The boxes raised while the game's flow waits below them. Everything runs on one thread: a box
// that waits for its answer holds every wait under it until it is answered, so a box shown while
// the flow waits for the other machines (or glides a card between their lines) would stop this
// copy's side of the game, and every other copy waiting on it. A box that only tells (OK alone)
// then stands while the flow goes on behind it; a box that asks is waited for as always.
#include <functional>
#include <optional>
#include <string>

#include "platform/dialogs.h"

class StandingBoxes : public Dialogs {
  public:
    // `inner` shows the boxes; `flowWaits` says whether the game's flow waits below now.
    StandingBoxes(Dialogs& inner, std::function<bool()> flowWaits)
        : inner_(inner), flowWaits_(std::move(flowWaits)) {}

    int MsgBox(const std::string& text, int style, const std::string& title) override;
    std::function<void(const std::string&)> ShowBox(const std::string& text, int style,
                                                    const std::string& title,
                                                    std::function<void(int)> answered) override {
        return inner_.ShowBox(text, style, title, std::move(answered));
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        return inner_.InputBox(prompt, title, defaultText);
    }
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                              const std::string& filter) override {
        return inner_.ChooseOpenFile(title, folder, filter);
    }
    std::optional<i32> ChooseColor(i32 initial) override { return inner_.ChooseColor(initial); }

  private:
    Dialogs& inner_;
    std::function<bool()> flowWaits_;
};
