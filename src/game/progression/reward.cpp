/*
 * Turns a reward record into changes to the player's profile and answers how that reward looks on
 * screen. Take is the way in: it calls Grant, which makes the change and hands back what to show,
 * and then raises the news that listeners turn into a popup. What is shown can differ from the
 * record, as a random hero comes back as the hero that was unlocked. A RandomHero can be drawn
 * ahead with InitRandomReward, and Grant then keeps to that draw.
 */
#include "game/progression/reward.h"

#include "engine/os/app.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/table_tools.h"
#include "game/data/weapons_data.h"
#include "game/profile/player_data.h"
#include "game/profile/profile_news.h"

namespace ferro {
namespace {

// Random rewards draw among the first few heroes or weapons that are common and not sold for gems or money.
template <class Record, class Suits>
std::optional<int> DrawCheap(const std::vector<Record>& table, Suits suits) {
    constexpr size_t kMostCandidates = 5;
    // Candidates keep the table's order, so after the cut below only the first five that pass can
    // be drawn. Moving rows in the table changes the odds.
    auto candidates = Where(table, [&](const Record& record) {
        const MoneyType currency = record.price.priceType;
        return currency != MoneyType::Hard && currency != MoneyType::Offer && record.quality <= Quality::q2 && suits(record.id);
    });
    if (candidates.empty()) return {};
    candidates.resize(std::min(candidates.size(), kMostCandidates));
    return Random::Pick(candidates)->id;
}

// Owned weapons are not filtered out, unlike owned heroes in DrawHero.
std::optional<int> DrawWeapon() {
    constexpr std::array kNeverDrawn = {41, 42};
    return DrawCheap(Core::WeaponsData->Weapons, [&](int id) { return !Contains(kNeverDrawn, id); });
}

// Gives nothing once the player owns every hero that passes the filter, so callers need a
// fallback.
std::optional<int> DrawHero() {
    constexpr int kNeverDrawn = 25;
    return DrawCheap(Core::GameData->Skins, [](int id) { return id != kNeverDrawn && !Core::Player->HasSkin(id); });
}

// For equipment `number` is the item's type, not an amount, and both values are needed to find it.
// The result can be null.
const EquipItemData* ItemOf(const Reward& reward) { return Core::GameData->Equip.GetItem(reward.valueInt, PlayerEquipmentItemType(reward.number)); }

}  // namespace

void Reward::Load(Fields& f) {
    ReadNameOrNumber(f.Need("type"), type);
    f("number", number);
    f("valueInt", valueInt);
}

void Reward::Take(bool showPopup, std::string_view item, bool onlyAudio) const {
    // Raised before the grant, so the sound is asked for even when nothing ends up being granted.
    if (!showPopup && onlyAudio) ProfileNews::onRewardHeard.Raise();
    const std::optional<Reward> shown = Grant(item);
    // NoAds raises the news even when the caller asked for no popup.
    if (shown && (showPopup || type == RewardType::NoAds)) ProfileNews::onRewardShown.Raise(*shown);
}

std::optional<Reward> Reward::Grant(std::string_view item) const {
    PlayerData& player = *Core::Player;
    const auto pay = [&](MoneyType currency, std::string_view source = "reward") {
        player.AddMoney(currency, FinalNumber(), source, item);
        // The copy keeps the base number. For MoneySoftByLevel the amount that was paid comes from
        // FinalNumber.
        return std::optional(*this);
    };
    switch (type) {
        case RewardType::MoneySoft: return pay(MoneyType::Soft);
        case RewardType::MoneySoftByLevel: return pay(MoneyType::Soft, "reward_by_level");
        case RewardType::MoneyHard: return pay(MoneyType::Hard);
        case RewardType::Key1: return pay(MoneyType::Key1);
        case RewardType::Key2: return pay(MoneyType::Key2);
        case RewardType::PortalCrystals: return pay(MoneyType::PortalCrystals);
        // With energy switched off nothing is paid, and the empty result keeps the popup away.
        case RewardType::Energy: return Core::GameSettings->Energy.EnableEnergy ? pay(MoneyType::Energy) : std::nullopt;
        case RewardType::SkinUnlock:
            player.SetCurrentSkin(valueInt);
            player.UnlockSkin(valueInt, "skin_unlock_reward");
            return *this;
        case RewardType::RandomHero: {
            // A hero drawn earlier is kept, so the player gets the one a screen has shown.
            // Otherwise the draw happens now, with valueInt as the fallback.
            const int id = RandomRewardInitialized ? valueInt : DrawHero().value_or(valueInt);
            // The fallback can be 0 or a hero the player already has; then nothing is granted or
            // shown.
            if (id <= 0 || player.HasSkin(id)) return {};
            player.UnlockSkin(id, "random_skin_reward");
            player.ChooseSkin(id);
            // Built only for display: the hero is already unlocked above, so this one must not be
            // granted again.
            return Reward(RewardType::SkinUnlock, 0, id);
        }
        case RewardType::UnlockSkinInApp:
            if (valueInt <= 0) return {};
            player.UnlockSkin(valueInt, "inapp");
            ProfileNews::onHeroBoughtInApp.Raise(valueInt);
            // The purchase has its own news, so the empty result prevents a second popup for the
            // same hero.
            return {};
        case RewardType::HeroCard:
            player.UnlockSkin(valueInt, "cards_reward");
            player.Skins().AddCards(valueInt, number);
            return {};
        case RewardType::WeaponUnlock:
            player.Equipment().AddWeapon(valueInt);
            return *this;
        case RewardType::RandomWeapon: {
            const int id = DrawWeapon().value_or(valueInt);
            // Goes through Grant again as a plain WeaponUnlock, which adds the weapon and returns
            // the reward to show.
            return id > 0 ? Reward(RewardType::WeaponUnlock, 0, id).Grant(item) : std::nullopt;
        }
        case RewardType::EquipItem:
            if (!ItemOf(*this)) return {};
            player.Equipment().AddItem(*ItemOf(*this));
            return *this;
        case RewardType::NoAds: {
            player.Balance().NoAds = true;
            player.CallOnChanged(PlayerDataField::Balance);
            // There is nothing to show for it but the gift that comes with it.
            const AppStoreProduct* product = Core::GameData->GetAppStoreProductById(AppStoreProduct::kNoAds);
            // The second entry of the product's rewards is returned for display and is not granted
            // here.
            return product && product->rewards.size() > 1 ? std::optional(product->rewards[1]) : std::nullopt;
        }
        case RewardType::Offer:
            if (const OfferData* offer = Core::GameSettings->Offers.GetOffer(valueInt); offer && player.Initialized) {
                // Each part goes through Take with popup and sound off, so an offer may hold any
                // kind of reward, even another offer. An offer that contains itself would never
                // end.
                for (const Reward& reward : offer->rewards) reward.Take(false, "unknown", false);
            }
            return {};
        case RewardType::Miner:
            player.Balance().MinerStart = WallClock::UtcNow().ticks;
            // Starting the miner again wipes the earlier claim time and the collected total.
            player.Balance().MinerLastClaim = 0;
            player.Balance().MinerTotalCollected = 0;
            player.CallOnChanged(PlayerDataField::Balance);
            return {};
        case RewardType::Vip:
            player.Balance().VipActive = true;
            player.CallOnChanged(PlayerDataField::Balance);
            return {};
        // Types without a case, such as MedKit, change nothing in the profile and show nothing.
        default: return {};
    }
}

void Reward::InitRandomReward() {
    if (type != RewardType::RandomHero) return;
    const std::optional<int> hero = DrawHero();
    valueInt = hero.value_or(PlayerBalance::kStartingHero);
    // Stays false when no hero could be drawn. valueInt then holds the starting hero for display,
    // and Grant tries a new draw.
    RandomRewardInitialized = hero.has_value();
}

int Reward::FinalNumber() const {
    constexpr int kHighestFactor = 10;
    if (type != RewardType::MoneySoftByLevel) return number;
    // The factor grows by one every two levels: at level 7 it is 7 / 2 + 1 = 4, so a base of 50
    // pays 200. From level 18 on it stays at 10.
    return number * std::min(Core::Player->Balance().Level / 2 + 1, kHighestFactor);
}

Quality Reward::Quality() const {
    if (type == RewardType::SkinUnlock) return Core::GameData->GetSkin(valueInt).quality;
    if (type == RewardType::WeaponUnlock) return Core::WeaponsData->GetWeapon(valueInt).quality;
    if (type == RewardType::EquipItem && ItemOf(*this)) return ItemOf(*this)->quality;
    // Money, undrawn random rewards and equipment missing from the tables count as the lowest
    // quality.
    return Quality::q1;
}

std::string Reward::icon() const {
    const UIIcons& icons = Core::GameSettings->Icons;
    switch (type) {
        case RewardType::MoneySoft:
        case RewardType::MoneySoftByLevel: return icons.SoftMoneyBig;
        case RewardType::MoneyHard: return icons.HardMoneyBig;
        case RewardType::MedKit: return icons.MedkitBig;
        case RewardType::Energy: return icons.Energy;
        case RewardType::SkinUnlock:
        case RewardType::HeroCard: return Core::GameData->GetIconBySkin(valueInt);
        case RewardType::WeaponUnlock: return Core::WeaponsData->GetView(valueInt).icon;
        case RewardType::EquipItem: return ItemOf(*this) ? ItemOf(*this)->icon : "";
        // The remaining types are left to the icon settings to resolve.
        default: return icons.GetMoneyIcon(type);
    }
}

std::string Reward::name() const {
    switch (type) {
        case RewardType::MoneySoft: return "Ferro Coins";
        case RewardType::MoneyHard: return "Ferro Gems";
        case RewardType::MedKit: return "Medkit";
        default: return "";
    }
}

}  // namespace ferro
