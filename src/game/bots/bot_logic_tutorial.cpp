/*
 * Drives the tutorial's bot: the constructor fixes its name, weapon, hero and speed from the
 * settings, and each update steers it at the player unless it is backing off from a wall. It never
 * sets a target or fires.
 */
#include "game/bots/bot_logic_tutorial.h"

#include "game/bots/bot_controller.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr float kSpeedFactor = 0.3f;
constexpr float kMinBackOffSeconds = 0.2f;
constexpr float kMaxBackOffSeconds = 0.8f;

}  // namespace

BotLogicIOTutorial::BotLogicIOTutorial(BotController& controller) : BotLogicBase(controller) {
    character.SetMoveSpeedFactor(kSpeedFactor);
    c.botName = "Bot";
    c.weaponId = Core::GameSettings->Bots.TutorialBotWeapon;
    c.skinId = Core::GameSettings->Bots.TutorialBotSkin;
}

StatsContainer BotLogicIOTutorial::GetEquipStats() {
    // Relies on the skinId and weaponId that the constructor put into the controller.
    const SkinData& hero = Core::GameData->GetSkin(c.skinId);
    StatsContainer stats;
    stats.Add(Core::WeaponsData->GetWeapon(c.weaponId).bonusStats);
    stats.AddSkinPerks(hero.perks);
    stats.Add(hero.GetStats());
    const int armorId = Core::GameSettings->Bots.TutorialBotArmor;
    // An armor id without an item is allowed and simply adds nothing.
    if (const EquipItemData* armor = Core::GameData->Equip.GetItem(armorId, PlayerEquipmentItemType::a))
        stats.Add(armor->bonusStats);
    return stats;
}

void BotLogicIOTutorial::update(float deltaTime) {
    if (isBackingOff()) inputOverrideByCollisionTimer -= deltaTime;
    // Tested again after the countdown, so the bot turns back to the player in the very frame its
    // back-off ends.
    if (!isBackingOff()) moveAlong(GameCore::Me->Position() - character.Position());
}

void BotLogicIOTutorial::CollisionWithObstacle(const Collision& collision) {
    backOff(collision, kMinBackOffSeconds, kMaxBackOffSeconds);
}

}  // namespace ferro
