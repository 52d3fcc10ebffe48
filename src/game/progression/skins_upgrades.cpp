/*
 * Keeps a level and a card count for each tracked hero, and derives quality, upgrade price and the
 * level bar from the level alone. Three lists share one index, so whatever adds a hero must add to
 * all of them. Reads tolerate lists of unequal length, while writes align them first. A hero is
 * tracked only after Update has seen it in the tables.
 */
#include "game/progression/skins_upgrades.h"

#include <cmath>

#include "engine/base/lists.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/profile/player_data.h"

namespace ferro {
namespace {

int EntryOr(const Lazy<std::vector<int>>& list, int index, int fallback) {
    // IndexOf gives a negative index for an unknown id. Cast to size_t it becomes huge, so it
    // fails the test and the fallback is used.
    return size_t(index) < list.View().size() ? list.View()[size_t(index)] : fallback;
}

void MarkChanged() { Core::Player->CallOnChanged(PlayerDataField::Balance); }

}  // namespace

int SkinsUpgrades::StartLevel(int id) {
    const SkinData* hero = Core::GameData ? FindBy(Core::GameData->Skins, &SkinData::id, id) : nullptr;
    // Quality number 2 starts at 2 * 10 + 1 = 21. A hero that is not in the tables starts at 1.
    return hero ? int(hero->quality) * kLevelsPerQuality + 1 : 1;
}

// A stored record may hold lists of unequal length. A missing level is the hero's first, never one below its quality.
void SkinsUpgrades::AlignLists() {
    // Taken before the resize, which fills new places with a plain 1. Only those places are then
    // given the right first level.
    const size_t known = levels.View().size();
    levels.Edit().resize(ids.Edit().size(), 1);
    for (size_t index = known; index < ids.View().size(); ++index) levels.Edit()[index] = StartLevel(ids.View()[index]);
    cards.Edit().resize(ids.Edit().size(), 0);
}

void SkinsUpgrades::Update() {
    AlignLists();
    for (const SkinData& hero : Core::GameData->Skins) {
        // Skipping known ids makes repeated calls harmless to the levels already reached.
        if (!hero.availableForPurchase || Contains(ids.View(), hero.id)) continue;
        ids.Edit().push_back(hero.id);
        levels.Edit().push_back(StartLevel(hero.id));
        cards.Edit().push_back(0);
    }
}

// A tracked hero reads no lower than its own quality, whatever the record says.
int SkinsUpgrades::GetSkinLevel(int id) const {
    const int index = IndexOf(ids.View(), id);
    if (index < 0) return 1;
    const int floor = StartLevel(id);
    return std::clamp(EntryOr(levels, index, floor), floor, kMaxLevel);
}

std::optional<Price> SkinsUpgrades::GetUpgradePrice(int id) const {
    constexpr float kFirstPrice = 100;
    constexpr float kGrowth = 1.1f;
    if (!Contains(ids.View(), id)) return {};
    // Grows by a tenth per level and is multiplied by the quality number plus one. Level 10 costs
    // about 236 and level 11, the first of the next quality, about 519.
    const float price = std::pow(kGrowth, float(GetSkinLevel(id) - 1)) * kFirstPrice * float(int(GetCurrentQuality(id)) + 1);
    return Price{MoneyType::Soft, RoundToInt(price)};
}

int SkinsUpgrades::GetCardsNumberForUpgrade(int id) const {
    constexpr int kCardsPerRank = 5;
    // Five cards for the first rank above the hero's own quality and five more for each further
    // one: own quality 1 and current quality 2 need (2 - 1 + 1) * 5 = 10.
    return (int(GetCurrentQuality(id)) - int(Core::GameData->GetSkin(id).quality) + 1) * kCardsPerRank;
}

int SkinsUpgrades::GetCardsNumber(int id) const { return EntryOr(cards, IndexOf(ids.View(), id), 0); }

int SkinsUpgrades::GetLevelForQualityUpgrade(int id) const {
    return IsUpgradeCardsRequired(id) ? 0 : GetLevelForQualityUpgradeMinus1(id) + kLevelsPerQuality;
}

// At level 14 the quality number is 1, so the bar runs from 10 to 20.
int SkinsUpgrades::GetLevelForQualityUpgradeMinus1(int id) const { return IsUpgradeCardsRequired(id) ? 0 : int(GetCurrentQuality(id)) * kLevelsPerQuality; }

void SkinsUpgrades::UpgradeSkin(int id) {
    const int index = IndexOf(ids.View(), id);
    if (index < 0) return;
    AlignLists();
    // Starts from the level as read, not as stored, so an entry below the hero's quality is lifted
    // before the step is added.
    levels.Edit()[size_t(index)] = GetSkinLevel(id) + 1;
    MarkChanged();
}

void SkinsUpgrades::AddCards(int id, int number) {
    // The portal and the trophy road give cards before the heroes screen has ever been opened.
    Update();
    const int index = IndexOf(ids.View(), id);
    if (index < 0) return;
    AddCapped(cards.Edit()[size_t(index)], number);
    MarkChanged();
}

void SkinsUpgrades::SpendCards(int id, int number) {
    // Too few cards means nothing happens, and the caller is not told. The change is marked inside
    // AddCards.
    if (Contains(ids.View(), id) && GetCardsNumber(id) >= number) AddCards(id, -number);
}

void SkinsUpgrades::AddPortalOpen() {
    ++portalOpens;
    MarkChanged();
}

}  // namespace ferro
