#pragma once

namespace ferro {

class Fields;

// The rarity of a hero or an item.
enum class Quality { q1, q2, q3, q4, q5 };
inline constexpr int kQualityCount = 5;

// Everything that a price can be paid in. Offer stands for a store purchase and is never owned.
enum class MoneyType { Soft, Hard, Offer, Key1, Key2, Energy, PortalCrystals, RewardAds };

// Weapon, ring, armor.
enum class PlayerEquipmentItemType { w, r, a, NONE };

struct Price {
    MoneyType priceType = MoneyType::Soft;
    int priceValue = 0;

    void Load(Fields& f);
};

}  // namespace ferro
