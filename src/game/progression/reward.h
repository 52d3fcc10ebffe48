#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/economy.h"
#include "game/data/perk_type.h"

namespace ferro {

enum class RewardType {
    MoneySoft,
    MoneyHard,
    SkinUnlock,
    WeaponUnlock,
    WeaponPoint,
    AbilityUnlock,
    AbilityPoint,
    SlotUnlock,
    SimpleCase,
    MedKit,
    Empty,
    MoneySoftByLevel,
    RandomWeapon,
    RandomHero,
    NoAds,
    UnlockWeaponInApp,
    UnlockSkinInApp,
    Offer,
    Key1,
    Key2,
    NewWorldUnlocked,
    LeagueUnlock,
    Energy,
    EquipItem,
    Miner,
    Vip,
    PortalCrystals,
    HeroCard,
};

// Anything that the game grants.
class Reward {
public:
    RewardType type = RewardType::Empty;
    int number = 0;    // an amount; for EquipItem the item's type
    int valueInt = 0;  // the id of the hero, weapon, item, offer, world or league

    Reward() = default;
    Reward(RewardType type, int number, int valueInt = 0) : type(type), number(number), valueInt(valueInt) {}

    void Load(Fields& f);

    // Grants it to the player. `item` tells analytics where it came from; `onlyAudio` plays a sound in place of
    // the popup.
    void Take(bool showPopup, std::string_view item, bool onlyAudio) const;
    // Draws a RandomHero's hero now, so that a screen can show it before it is taken.
    void InitRandomReward();

    // The amount for this player.
    int FinalNumber() const;
    ferro::Quality Quality() const;
    // Empty for a type that has none.
    std::string icon() const;
    std::string name() const;

private:
    // Gives what the popup should show for it, if anything.
    std::optional<Reward> Grant(std::string_view item) const;

    bool RandomRewardInitialized = false;
};

}  // namespace ferro
