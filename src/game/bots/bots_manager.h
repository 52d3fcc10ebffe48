#pragma once

#include <vector>

#include "game/bots/bot_controller.h"

namespace ferro {

// Creates the bots and the summons of a match. Each enters the arena by itself.
class BotsManager final : public Component {
public:
    void SpawnBot();
    void SpawnZombie(Character& owner, const std::vector<float>& values);
    void SpawnElemental(Character& owner, const std::vector<float>& values);
    void OnBotSpawned(BotController& controller) { Bots.emplace_back(&controller); }

    std::vector<Ref<BotController>> Bots;
};

}  // namespace ferro
