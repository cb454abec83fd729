#pragma once
// Hands the pause's time to Qt's event loop: the window paints and takes input while the game
// waits, and the processor sleeps between events.
#include "platform/pause.h"

class QtEventPump : public EventPump {
  public:
    void Pump(bool allowInput, double maxWaitSeconds) override;
    // A pause or an animation of the game's flow is handing its time over now: whatever runs
    // now runs inside it.
    bool Pumping() const { return depth_ > 0; }

  private:
    int depth_ = 0;  // pumps running, one inside another
};
