#pragma once

#include "game/ui/equipment/inventory.h"
#include "game/ui/ui_base.h"

namespace ferro {

class ItemDetails;

// What merging some items into another would give and cost.
struct MergeQuote {
    static MergeQuote For(const PlayerEquipmentItem& target, const std::vector<PlayerEquipmentItem>& merged);

    int upgradePoints = 0;  // no more than the highest level needs
    int64_t upgradePrice = 0;
    int reachedLevel = 0;  // from 0
    float progress = 0;    // inside the reached level
    bool itemHasMaxLevel = false;
};

// The forge: raises an item's level by merging others of its type into it.
class UIEquipUpgrade : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    void Show(const PlayerEquipmentItem& item);

    // Whether the item is among those chosen for the merge.
    bool HasItem(const PlayerEquipmentItem& item) const;
    void forgeItem(const PlayerEquipmentItem& item);
    void unforgeItem(const PlayerEquipmentItem& item);

private:
    static constexpr size_t kMergeCells = 8;

    void OnFrame(float deltaTime) override;
    void updateUI();
    void onUpgrade();

    PlayerEquipmentItem targetItem;
    std::vector<PlayerEquipmentItem> itemsForUpgrade;
    MergeQuote quote;
    float shownLevel = 0;  // the bar's place, in levels; it runs after the quote

    Ref<InventoryItemUI> itemTemplate;
    std::vector<Ref<InventoryItemUI>> upgradeCells;
    Ref<InventoryUI> inventory;
    Ref<ItemDetails> details;
    Ref<Text> itemCurrentLevelField, itemUpgradeLevelField, upgradePriceField;
    Ref<Image> itemUpgradeProgressImage;
    Ref<Button> upgradeBtn;
    Ref<Object> maxLevel;
    Ref<Animation> strikeAnimation;
    Ref<Sparkles> strikeParticles;
};

}  // namespace ferro
