/*
 * Takes one chest from its preview to its reward. Show fixes the chest type, the way to pay and
 * the rolled content, while OnFrame keeps a strip of random previews moving. onOpen then pays,
 * counts the chest, reveals the content and gives it, in that order, and the opened flag lets this
 * happen once for each Show. From there the player leaves through onOk, or goes on with another
 * key or an ad, both of which show a new chest and open it shortly after.
 */
#include "game/ui/shop/ui_open_case.h"

#include "engine/anim/animator.h"
#include "game/services/analytics.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/equipment/inventory.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/screen_tools.h"
#include "game/ui/shop/chest_widgets.h"
#include "game/ui/shop/ui_bank.h"
#include "game/ui/social/rate_us.h"

namespace ferro {

FERRO_COMPONENT(UIOpenCase);

namespace {

const ChestsData& Chests() {
    return Core::GameSettings->Chests;
}

// The content as the item that it will become.
OptionalItem AsItem(const EquipItemContainer& content) {
    if (content.weapon) return PlayerEquipmentItem{.t = PlayerEquipmentItemType::w, .c = content.weapon->id};
    if (content.equipItem) return PlayerEquipmentItem{.t = content.equipItem->type, .c = content.equipItem->id};
    return {};
}

// Key1 is tried first, so a player with both kinds spends Key1 before Key2.
std::optional<MoneyType> HeldKey() {
    for (const MoneyType key : {MoneyType::Key1, MoneyType::Key2}) {
        if (Core::Player->EnoughMoney(key, 1)) return key;
    }
    return {};
}

const std::string& KeyIcon(MoneyType key) {
    return key == MoneyType::Key1 ? Icons().Key1Icon : Icons().Key2Icon;
}

std::string ChestName(MoneyType key) {
    return fmt::format("chest_{}", EnumName(key));
}

}  // namespace

void UIOpenCase::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("rouletItems", rouletItems);
    f("animationLength", animationLength);
    f("width", width);
    // One scene field fills two references: the animator, and the ChestAnimationEvents on the same
    // object.
    f.Bind("caseAnim", caseAnim);
    f.Bind("caseAnim", chestAnimation);
    f.Bind("closeBtn", closeBtn);
    f.Bind("openBtn", openBtn);
    f.Bind("okBtn", okBtn);
    f.Bind("openMoreBtn", openMoreBtn);
    f.Bind("openMoreWithKeyBtn", openMoreWithKeyBtn);
    f.Bind("openMoreKeyImage", openMoreKeyImage);
    f.Bind("keyImage", keyImage);
    f.Bind("freeField", freeField);
    f.Bind("priceKeysField", priceKeysField);
    f.Bind("priceHardField", priceHardField);
    f.Bind("rewardBg", rewardBg);
    f.Bind("rewardImage", rewardImage);
    f.Bind("itemNameField", itemNameField);
    f.Bind("numberField", numberField);
    f.Bind("moneyIconImage", moneyIconImage);
}

void UIOpenCase::Init() {
    // OnFrame moves the cells, so their places are noted before that and serve as fixed offsets.
    // It reads them by the cell's index.
    for (const auto& cell : rouletItems) startPositions.push_back(Box::Of(cell->Obj()).position.x);
    openBtn->onClick.Subscribe(this, &UIOpenCase::onOpen);
    okBtn->onClick.Subscribe(this, &UIOpenCase::onOk);
    openMoreBtn->onClick.Subscribe(this, &UIOpenCase::onOpenMoreForAd);
    openMoreWithKeyBtn->onClick.Subscribe(this, [this] {
        // Hide also clears doubleChestShown, so the next Key1 chest can offer the ad again.
        Hide();
        if (ShowForHeldKey()) OpenSoon();
    });
    closeBtn->onClick.Subscribe(this, [this] {
        if (!opened) Hide();
    });
}

bool UIOpenCase::ShowForHeldKey() {
    const std::optional<MoneyType> key = HeldKey();
    if (key) Show(*key, ChestOpenType::Key, Core::GameData->CaseSettings.GetChestPriceByKey(*key));
    return key.has_value();
}

void UIOpenCase::Show(MoneyType newChestType, ChestOpenType newOpenType, Price newHardPrice) {
    chestType = newChestType;
    openType = newOpenType;
    hardPrice = newHardPrice;
    // Roll reads chestType, so it has to follow the assignments above.
    reward = Roll();
    opened = false;
    caseAnim->SetBool("Open", false);
    chestAnimation->SetType(chestType);
    chestAnimation->SetClosed();
    PlaySound(UISound::ChestShow);

    const bool silver = chestType == MoneyType::Key1;
    // The ad is offered with Key1 chests, and not again once it has been used, until Hide clears
    // the flag.
    SetShown(silver && !doubleChestShown, openMoreBtn);
    // During the tutorial the very first Key1 chest can't be closed unopened.
    SetShown(!(silver && Core::UI->EquipTutorial->IsActive && Core::Player->Stats().Chest1Opened == 0), closeBtn);
    SetShown(openType == ChestOpenType::Ads, freeField);
    SetShown(openType == ChestOpenType::Key, priceKeysField->Obj().Parent());
    SetShown(openType == ChestOpenType::Hard, priceHardField->Obj().Parent());
    keyImage->SetSprite(KeyIcon(chestType));
    priceHardField->SetText(std::to_string(hardPrice.priceValue));
    for (const auto& cell : rouletItems) ShowPreview(*cell);
    Show();
}

void UIOpenCase::Hide() {
    UIBase::Hide();
    doubleChestShown = false;
    if (!Core::UI) return;
    Core::UI->bank->SetActiveTutorial(false);
    // The bank's guidance is ended before the state changes, so its overlay is gone when the
    // player is back there.
    Core::UI->SetState(UIState::Bank);
}

EquipItemContainer UIOpenCase::Roll() const {
    constexpr int kFixedChests = 3;
    const int64_t openedBefore = Core::Player->Stats().Chest1Opened;
    // The first three Key1 chests have set contents: with 0, 1 or 2 opened before, entry 0, 1 or 2
    // is taken. The count rises in onOpen, so showing a chest and closing it unopened doesn't use
    // up an entry.
    if (chestType == MoneyType::Key1 && openedBefore >= 0 && openedBefore < kFixedChests) {
        const PlayerEquipmentItem& fixed = Chests().FirstRewardsForChest1.at(size_t(openedBefore));
        if (fixed.t == PlayerEquipmentItemType::w) return {.weapon = &Core::WeaponsData->GetWeapon(fixed.c)};
        return {.equipItem = Core::GameData->Equip.GetItem(fixed.c, fixed.t)};
    }
    // When no item comes back for the rolled quality, the container stays empty.
    return Chests().GetRandomItemByQuality(Chests().GetRandomQualityForCase(chestType)).value_or(EquipItemContainer());
}

void UIOpenCase::ShowPreview(InventoryItemUI& cell) const {
    // Previews have their own odds and are drawn apart from Roll, so the strip tells nothing about
    // the real content. If the draw is empty, the cell keeps its old picture.
    const auto content = Chests().GetRandomItemByQuality(Chests().GetRandomQualityForCasePreview(chestType));
    if (const OptionalItem item = content ? AsItem(*content) : std::nullopt)
        cell.SetPreview(item->GetIcon(), item->GetQuality());
}

// The strip of previews runs to the right; a cell that leaves it comes back on the left with another item.
void UIOpenCase::OnFrame(float deltaTime) {
    rulletAnimationTimer = std::fmod(rulletAnimationTimer + deltaTime, animationLength);
    for (size_t i = 0; i < rouletItems.size(); ++i) {
        // With the defaults, a length of 4 and a width of 700, a cell that starts at 0 is at -175
        // after 1 second, at 0 after 2 and at 175 after 3. The remainder keeps x between -350 and
        // 350, and a full turn of the timer moves the strip by one whole width, so there is no
        // jump when it wraps.
        const float x =
            std::remainder(rulletAnimationTimer / animationLength * width - width / 2 + startPositions[i], width);
        Box& box = Box::Of(rouletItems[i]->Obj());
        // Movement is to the right, so a step from positive to negative means that the cell has
        // wrapped.
        if (x < 0 && box.position.x > 0) ShowPreview(*rouletItems[i]);
        box.position = {x, 0};
    }
}

bool UIOpenCase::Pay() {
    constexpr int kOfferedPack = 2;
    if (openType == ChestOpenType::Ads) return true;
    // A key chest costs one key of the chest's own type; hardPrice counts for gem chests.
    const Price price = openType == ChestOpenType::Hard ? hardPrice : Price{chestType, 1};
    if (Core::Player->SpendMoney(price, "shop", ChestName(chestType))) return true;
    if (openType == ChestOpenType::Hard) Core::UI->noMoneyHard->Show(kOfferedPack);
    return false;
}

void UIOpenCase::onOpen() {
    // The flag is tested before Pay, so a second tap can't charge twice. A failed payment leaves
    // it false, and the player can try again.
    if (opened || !Pay()) return;
    opened = true;
    SetShown(false, closeBtn);
    caseAnim->SetBool("Open", true);
    Core::Player->Stats().AddOpenedChest(chestType);
    // This must come before takeReward, because it draws the fallback that takeReward gives.
    reveal();
    takeReward();
    PlaySound(UISound::ChestOpen);

    // Asked after payment, so a key just spent no longer counts: whoever had one key in all gets
    // no button.
    const std::optional<MoneyType> key = HeldKey();
    SetShown(key.has_value(), openMoreWithKeyBtn);
    if (key) openMoreKeyImage->SetSprite(KeyIcon(*key));
}

void UIOpenCase::OpenSoon() {
    Core::WaitBefore(0.1f, [self = Lease(this)] {
        // A tap during the short wait does no harm, since onOpen returns when the chest is already
        // opened.
        if (self) self->onOpen();
    });
}

void UIOpenCase::reveal() {
    const OptionalItem item = AsItem(reward);
    SetShown(item.has_value(), itemNameField, rewardBg);
    SetShown(false, numberField, moneyIconImage);
    if (item) {
        rewardBg->SetSprite(Icons().GetBackgroundByQuality(item->GetQuality()));
        rewardImage->SetSprite(item->GetIcon());
        itemNameField->SetText(Localization::Get(item->GetItemName()));
        itemNameField->color = Core::GameSettings->GetQualityColor(item->GetQuality());
        return;
    }
    // The draw works on a copy, so the reward in the settings stays as configured.
    fallback = Core::GameData->CaseSettings.advHardReward;
    fallback.InitRandomReward();
    rewardImage->SetSprite(fallback.icon());
    using enum RewardType;
    // An amount is shown for money; other kinds of reward show their icon alone.
    SetShown(fallback.type == MoneySoft || fallback.type == MoneySoftByLevel || fallback.type == MoneyHard, numberField,
             moneyIconImage);
    numberField->SetText(Utils::NumberWithSpacec(fallback.FinalNumber()));
    moneyIconImage->SetSprite(fallback.type == MoneyHard ? Icons().HardMoneySmall : Icons().SoftMoneySmall);
}

void UIOpenCase::takeReward() {
    if (reward.weapon) {
        Core::Player->Equipment().AddWeapon(reward.weapon->id);
    } else if (reward.equipItem) {
        Core::Player->Equipment().AddItem(*reward.equipItem);
    } else {
        fallback.Take(false, "open_case", false);
    }
    sendAnalyticEvent();
}

void UIOpenCase::sendAnalyticEvent() const {
    // Indexed by the value of the item's type, so the order must match that enum.
    constexpr std::array kTypeNames{"weapon", "ring", "armor", "none"};
    const OptionalItem item = AsItem(reward);
    Analytics::OpenChest(chestType == MoneyType::Key1 ? "chest_key1" : "chest_key2", EnumName(openType),
                         openType == ChestOpenType::Hard ? hardPrice.priceValue : 1,
                         item ? kTypeNames[size_t(item->t)] : "none", item ? item->GetItemName() : "none");
}

void UIOpenCase::onOk() {
    Hide();
    // Hide leaves reward in place, so it can still be read here.
    if (const OptionalItem item = AsItem(reward); item && item->GetQuality() >= Quality::q4)
        Core::UI->rateUs->Trigger("open_case");
}

void UIOpenCase::onOpenMoreForAd() {
    // Set before the ad, and openFreeChest calls Show without Hide, so the flag is still up when
    // Show decides on the ad button.
    doubleChestShown = true;
    const auto openFreeChest = [self = Ref(this), type = chestType] {
        if (!self) return;
        self->Show(type, ChestOpenType::Ads, self->hardPrice);
        self->OpenSoon();
    };
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, ChestName(chestType), openFreeChest, {});
}

}  // namespace ferro
