#pragma once

#include "engine/scene/component.h"
#include "game/progression/reward.h"

namespace ferro {

// Shares the game's store page, and pays a reward for it each time.
class FacebookShareButton : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void Share();

    Reward reward;
};

// Opens the publisher's page and pays a reward for it, once.
class InstagramButton : public Component {
public:
    void Load(ComponentFields& f) override;
    // Shows the button unless it has been used.
    void Show();

private:
    void Follow();
};

}  // namespace ferro
