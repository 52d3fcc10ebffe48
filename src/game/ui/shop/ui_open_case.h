#pragma once

#include "game/progression/chests_data.h"
#include "game/ui/ui_base.h"

namespace ferro {

class Animator;
class ChestAnimationEvents;
class InventoryItemUI;

// Analytics gets these by name.
enum class ChestOpenType { Ads, Key, Hard };

// Opens one chest at a time. The content is rolled when the chest is shown, and given in the step that pays for it.
class UIOpenCase : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    void Show(MoneyType newChestType, ChestOpenType newOpenType, Price newHardPrice);
    // The chest of a key that the player holds, the lesser kind first. False without a key.
    bool ShowForHeldKey();
    // Leads on to the bank.
    void Hide() override;

private:
    void OnFrame(float deltaTime) override;
    EquipItemContainer Roll() const;
    void ShowPreview(InventoryItemUI& cell) const;
    bool Pay();
    void onOpen();
    void OpenSoon();
    void reveal();
    void takeReward();
    void sendAnalyticEvent() const;
    void onOk();
    void onOpenMoreForAd();

    MoneyType chestType = MoneyType::Key1;
    ChestOpenType openType = ChestOpenType::Key;
    Price hardPrice;
    EquipItemContainer reward;
    Reward fallback;  // given when the roll came up empty
    bool opened = false;
    bool doubleChestShown = false;  // the ad chest has been used since the screen was last hidden

    std::vector<Ref<InventoryItemUI>> rouletItems;
    std::vector<float> startPositions;
    float rulletAnimationTimer = 0;
    float animationLength = 4;
    float width = 700;

    Ref<Animator> caseAnim;
    Ref<ChestAnimationEvents> chestAnimation;
    Ref<Button> closeBtn, openBtn, okBtn, openMoreBtn, openMoreWithKeyBtn;
    Ref<Image> openMoreKeyImage, keyImage, rewardBg, rewardImage, moneyIconImage;
    Ref<Object> freeField;
    Ref<Text> priceKeysField, priceHardField, itemNameField, numberField;
};

}  // namespace ferro
