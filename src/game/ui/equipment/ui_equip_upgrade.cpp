/*
 * Runs the screen that merges chosen items into one target item for soft money. Every change of
 * the choice ends in updateUI, which redraws the cells and stores a fresh MergeQuote; the price,
 * the points granted and the bar read that stored quote, so it must be renewed whenever targetItem
 * or itemsForUpgrade changes. OnFrame just moves the displayed level after the quote, while
 * onUpgrade spends the money and changes the profile.
 */
#include "game/ui/equipment/ui_equip_upgrade.h"

#include "engine/anim/animation.h"
#include "game/ui/equipment/item_details.h"
#include "game/ui/lobby/lobby_character_manager.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UIEquipUpgrade);

namespace {

constexpr auto kWindow = InventoryItemUI::InventoryWindowType::Upgrade;

int MaxLevel() {
    return Core::GameData->Equip.maxEquipLevel;
}

}  // namespace

MergeQuote MergeQuote::For(const PlayerEquipmentItem& target, const std::vector<PlayerEquipmentItem>& merged) {
    constexpr int64_t kPricePerPoint = 75;
    const Quality quality = target.GetQuality();
    int points = 0;
    for (const PlayerEquipmentItem& item : merged)
        points += EquipUpgradeData::getPointFromDestroy(item.GetQuality(), item.p);
    // Points beyond the highest level are neither granted nor charged: merged items worth 500 with
    // 320 still missing give 320 points and a price of 320 * 75 = 24000. The inner max keeps the
    // result from going negative when the target already has more than it needs.
    points = std::min(points, std::max(EquipUpgradeData::getPointToUpgradeForMaxLevel(quality, target.p), 0));

    const int reached = EquipUpgradeData::getLevelFromUpgradePoints(quality, target.p + points);
    // What is left after the reached level's threshold. If that level starts at 100 points and a
    // level takes 60, a total of 130 leaves 30, a progress of 0.5.
    const int inside = target.p + points - EquipUpgradeData::getPointToUpgrade(quality, reached);
    return {points, points * kPricePerPoint, reached,
            float(inside) / float(EquipUpgradeData::getPointsToUpgrade(quality)), reached >= MaxLevel()};
}

void UIEquipUpgrade::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("itemTemplate", itemTemplate);
    f.Bind("inventory", inventory);
    f.Bind("details", details);
    f.Bind("itemCurrentLevelField", itemCurrentLevelField);
    f.Bind("itemUpgradeLevelField", itemUpgradeLevelField);
    f.Bind("itemUpgradeProgressImage", itemUpgradeProgressImage);
    f.Bind("upgradeBtn", upgradeBtn);
    f.Bind("upgradePriceField", upgradePriceField);
    f.Bind("maxLevel", maxLevel);
    f.Bind("strikeAnimation", strikeAnimation);
    f.Bind("strikeParticles", strikeParticles);
}

void UIEquipUpgrade::Init() {
    // The template itself is the first cell, so eight cells need seven clones.
    upgradeCells = {itemTemplate};
    while (upgradeCells.size() < kMergeCells) upgradeCells.emplace_back(&CloneShown(itemTemplate));
    upgradeBtn->onClick.Subscribe(this, &UIEquipUpgrade::onUpgrade);
    inventory->Init(kWindow);
    Core::Localization->OnLanguageChanged.Subscribe(this, [this] {
        if (Active) updateUI();
    });
}

void UIEquipUpgrade::Show(const PlayerEquipmentItem& item) {
    targetItem = item;
    itemsForUpgrade.clear();
    Show();
    LobbyCharacterManager::SetActiveSkinsCamera(true);
    updateUI();
    inventory->ScrollToTop();
    // Puts the bar straight at the quoted place, so it doesn't glide there from the item shown
    // before. This has to follow updateUI, which fills the quote.
    shownLevel = float(quote.reachedLevel) + quote.progress;
}

bool UIEquipUpgrade::HasItem(const PlayerEquipmentItem& item) const {
    return std::ranges::count(itemsForUpgrade, item.i, &PlayerEquipmentItem::i) > 0;
}

void UIEquipUpgrade::forgeItem(const PlayerEquipmentItem& item) {
    // A repeated item, a ninth item or one added after the quote has reached the highest level is
    // ignored. The quote tested is the one from the last updateUI.
    if (!HasItem(item) && itemsForUpgrade.size() < kMergeCells && !quote.itemHasMaxLevel)
        itemsForUpgrade.push_back(item);
    updateUI();
}

void UIEquipUpgrade::unforgeItem(const PlayerEquipmentItem& item) {
    std::erase_if(itemsForUpgrade, [&](const PlayerEquipmentItem& chosen) { return chosen.i == item.i; });
    updateUI();
}

void UIEquipUpgrade::updateUI() {
    inventory->update(targetItem, PlayerEquipmentItemType::NONE, PlayerEquipSlotType::none);
    for (size_t i = 0; i < upgradeCells.size(); ++i) {
        // Shows one cell more than there are chosen items, as the empty place for the next: three
        // items show four cells, and eight fill them all.
        SetShown(i <= itemsForUpgrade.size(), upgradeCells[i]);
        upgradeCells[i]->SetContent(i < itemsForUpgrade.size() ? OptionalItem(itemsForUpgrade[i]) : std::nullopt,
                                    kWindow);
    }

    quote = MergeQuote::For(targetItem, itemsForUpgrade);
    details->Show(targetItem, quote.reachedLevel);
    SetShown(quote.itemHasMaxLevel, maxLevel);
    itemCurrentLevelField->SetText(std::to_string(quote.reachedLevel + 1));
    // Levels count from 0 but are shown from 1. With a highest level of 9, reaching 4 shows 5 and
    // 6, while reaching 9 shows 10 twice.
    itemUpgradeLevelField->SetText(std::to_string(std::min(quote.reachedLevel + 1, MaxLevel()) + 1));
    upgradePriceField->SetText(std::to_string(quote.upgradePrice));
    upgradeBtn->SetInteractable(!itemsForUpgrade.empty());
}

// The bar runs through every level on its way to the quoted one.
void UIEquipUpgrade::OnFrame(float deltaTime) {
    constexpr float kSlowest = 1.5f, kCatchUp = 7;
    const float target = float(quote.reachedLevel) + quote.progress;
    // The speed is seven times the distance left, but at least 1.5 levels: two levels behind gives
    // 14, and 0.1 behind gives 1.5 instead of 0.7.
    shownLevel =
        MoveTowards(shownLevel, target, std::max(kSlowest, kCatchUp * std::abs(target - shownLevel)) * deltaTime);
    // The fraction of the level fills the bar, so 3.25 fills a quarter. The highest level is a
    // whole number and would look empty, hence the full bar.
    itemUpgradeProgressImage->SetFill(shownLevel >= float(MaxLevel()) ? 1 : shownLevel - std::floor(shownLevel));
}

void UIEquipUpgrade::onUpgrade() {
    constexpr int kSparks = 36;
    if (itemsForUpgrade.empty()) return;
    const std::string item = fmt::format("item_{}_{}", EnumName(targetItem.t), targetItem.c);
    // Payment comes first, so a refusal leaves the items, the points and the choice as they were.
    if (!Core::Player->SpendMoney(MoneyType::Soft, quote.upgradePrice, "upgrade_item", item))
        return Core::UI->noMoney->Show();

    PlayerEquipment& equipment = Core::Player->Equipment();
    equipment.AddItemUpgradePoints(targetItem.i, quote.upgradePoints);
    // targetItem is this screen's own copy, so it gets the same points as the profile; otherwise
    // the next quote would start from the old total.
    targetItem.p += quote.upgradePoints;
    // Empties the choice while the old list is walked, so updateUI below quotes the target with
    // nothing chosen.
    for (const PlayerEquipmentItem& merged : std::exchange(itemsForUpgrade, {})) equipment.RemoveItem(merged);
    Core::Player->CallOnChanged(PlayerDataField::Equip);
    updateUI();

    strikeAnimation->Play();
    strikeParticles->Emit(kSparks);
    PlaySound(UISound::Upgrade);
}

}  // namespace ferro
