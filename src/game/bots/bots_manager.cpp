/*
 * Creates bots and summons from the templates in the game settings. A bot is given only a name,
 * while a summon receives its owner, kind and values right after its creation, so nothing that
 * runs during creation can rely on them.
 */
#include "game/bots/bots_manager.h"

#include "engine/base/random.h"
#include "engine/scene/blueprint.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"

namespace ferro {
namespace {

SummonController& CreateSummon() {
    Object& summon = Instantiate(Core::GameSettings->Templates.SummonTemplate);
    summon.SetName("");
    return *summon.Get<SummonController>();
}

}  // namespace

FERRO_COMPONENT(BotsManager);

void BotsManager::SpawnBot() {
    // Two bots may draw the same number, so the name does not identify one.
    Instantiate(Core::GameSettings->Templates.BotTemplate)
        .SetName("CharacterBot" + std::to_string(Random::Range(1000, 10000)));
}

void BotsManager::SpawnZombie(Character& owner, const std::vector<float>& values) {
    CreateSummon().InitSummon(owner, SummonController::SummonType::Zombie, values);
}

void BotsManager::SpawnElemental(Character& owner, const std::vector<float>& values) {
    CreateSummon().InitSummon(owner, SummonController::SummonType::Elemental, values);
}

}  // namespace ferro
