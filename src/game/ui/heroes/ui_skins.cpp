/*
 * Runs the hero screen, where a player browses heroes, wears them, raises their level or rank and
 * buys new ones. chosenSkinId is the shared state: a tile, Show or a finished purchase sets it,
 * and updateUI redraws everything from it and the profile. updateUI also wears the chosen hero if
 * it is owned, so the choice must be right before it runs. Buying and upgrading check their
 * conditions again, take the payment, change the profile, then redraw and celebrate. A store
 * purchase is only started here, and its result comes back through ProfileNews.
 */
#include "game/ui/heroes/ui_skins.h"

#include "engine/anim/animation.h"
#include "game/monetization/app_store.h"
#include "game/profile/profile_news.h"
#include "game/ui/heroes/perk_widgets.h"
#include "game/ui/lobby/lobby_character_manager.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UISkinItem);
FERRO_COMPONENT(UISkins);

namespace {

constexpr const char* kMaxText = "MAX";

SkinsUpgrades& Upgrades() {
    return Core::Player->Skins();
}

// True only when the next step is a rank that costs cards and there are too few: 7 of 10 is short,
// 10 of 10 is not. It is also false for a hero that can't be upgraded further, so callers test
// IsUpgradable themselves.
bool IsShortOfCards(int id) {
    return Upgrades().IsUpgradable(id) && Upgrades().IsUpgradeCardsRequired(id) &&
           Upgrades().GetCardsNumber(id) < Upgrades().GetCardsNumberForUpgrade(id);
}

void ShowCards(Image& bar, Text& label, int id) {
    if (Upgrades().IsUpgradable(id)) {
        return ShowProgress(bar, label, Upgrades().GetCardsNumber(id), Upgrades().GetCardsNumberForUpgrade(id));
    }
    // A hero with no further upgrade has no next card count to measure against, so the bar is
    // simply full.
    bar.SetFill(1);
    label.SetText(kMaxText);
}

const AppStoreProduct* ProductOf(const SkinData& hero) {
    // Null means that the hero isn't sold through the store, and callers have to test for it.
    return hero.inAppProduct.empty() ? nullptr : Core::GameData->GetAppStoreProductById(hero.inAppProduct);
}

}  // namespace

void UISkinItem::Load(ComponentFields& f) {
    f.BindOwn(btn);
    f.Bind("bgImage", bgImage);
    f.Bind("bgChosenImage", bgChosenImage);
    f.Bind("qualityField", qualityField);
    f.Bind("iconImage", iconImage);
    f.Bind("skinLevel", skinLevel);
    f.Bind("cardsNumberField", cardsNumberField);
    f.Bind("progressCardsImage", progressCardsImage);
    f.Bind("cardIcon", cardIcon);
    f("completeCards", completeCards);
    f("progressCards", progressCards);
}

void UISkinItem::Refresh(bool chosen) {
    constexpr Color kSilhouette{0, 0, 0, 0.4f};
    const SkinData& hero = Core::GameData->GetSkin(itemId);
    const bool owned = Core::Player->HasSkin(itemId);
    const Quality quality = Upgrades().GetCurrentQuality(itemId);
    SetShown(chosen, bgChosenImage);
    // The parents are hidden, so the frames around the level and the card bar go with them. A hero
    // that isn't owned shows its rank instead.
    SetShown(owned, skinLevel->Obj().Parent(), progressCardsImage->Obj().Parent(), cardIcon);
    SetShown(!owned, qualityField);

    iconImage->SetSprite(hero.icon);
    // A hero not owned is still drawn in full when it comes from an offer or the store; the others
    // are dark silhouettes. The colour below follows the same flag.
    iconImage->outline = owned || hero.price.priceType == MoneyType::Offer || !hero.inAppProduct.empty();
    iconImage->color = iconImage->outline ? kWhite : kSilhouette;
    bgImage->SetSprite(Icons().GetBackgroundByQuality(quality));
    skinLevel->SetText(std::to_string(Upgrades().GetSkinLevel(itemId)));
    qualityField->SetText(Localization::Get(GameSettings::GetQualityLocalization(quality)));
    ShowCards(*progressCardsImage, *cardsNumberField, itemId);
    // Reads back the fill that ShowCards has just set, so it has to come after it. A hero at the
    // top has a full bar and also gets the complete colour.
    progressCardsImage->color = progressCardsImage->Fill() < 1 ? progressCards : completeCards;
}

void UISkins::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("itemTemplate", itemTemplate);
    f.Bind("sRect", sRect);
    f.Bind("heroNameField", heroNameField);
    f.Bind("heroQualityField", heroQualityField);
    f.Bind("levelField", levelField);
    f.Bind("healthField", healthField);
    f.Bind("damageField", damageField);
    f.Bind("moveSpeedField", moveSpeedField);
    f.Bind("img", img);
    f.Bind("particlesForQuality", particlesForQuality);
    f.Bind("abilities", abilities);
    f.Bind("upgradeParticles", upgradeParticles);
    // Binds the same entry as img above, so Celebrate animates the picture that updateHeroInfo
    // tints.
    f.Bind("img", upgradeAnimation);
    f.Bind("levelUpButton", levelUpButton);
    f.Bind("levelUpBtnTitle", levelUpBtnTitle);
    f.Bind("levelUpPrice", levelUpPrice);
    f.Bind("levelProgressImage", levelProgressImage);
    f.Bind("levelProgressText", levelProgressText);
    f.Bind("priceCards", priceCards);
    f.Bind("priceCardsField", priceCardsField);
    f.Bind("iconCard", iconCard);
    f.Bind("iconLevel", iconLevel);
    f.Bind("levelUpTipField", levelUpTipField);
    f("cardFillColor", cardFillColor);
    f("levelFillColor", levelFillColor);
    f.Bind("buyNowBtn", buyNowBtn);
    f.Bind("buyNowPriceField", buyNowPriceField);
    f.Bind("inAppPurchaseBtn", inAppPurchaseBtn);
    f.Bind("inAppPurchasePrice", inAppPurchasePrice);
    f.Bind("portalBtn", portalBtn);
    // updateHeroPerks uses indices 0 to 3 without checking, so any other number is refused at
    // loading.
    if (abilities.size() != 4) f.Fail("a hero has four abilities");
}

void UISkins::Init() {
    for (const SkinData& hero : Core::GameData->Skins) {
        // Such heroes get no tile, which is why sortAndScroll must cope with a chosen hero that
        // isn't in the list.
        if (!hero.availableForPurchase) continue;
        UISkinItem& item = CloneShown(itemTemplate);
        item.itemId = hero.id;
        // Copies the id, so the handler doesn't hold on to the loop's reference.
        item.btn->onClick.Subscribe(this, [this, id = hero.id] {
            chosenSkinId = id;
            updateUI();
        });
        items.emplace_back(&item);
    }
    SetShown(false, itemTemplate);

    // Takes any arguments, so one handler can serve events with different signatures. A closed
    // screen skips the work, as Show redraws it anyway.
    const auto refreshIfShown = [this](const auto&...) {
        if (Active) updateUI();
    };
    Core::Localization->OnLanguageChanged.Subscribe(this, refreshIfShown);
    Core::Store->onPurchased.Subscribe(this, refreshIfShown);
    ProfileNews::onHeroBoughtInApp.Subscribe(this, &UISkins::TriggerInAppUnlock);
    LeadTo(*portalBtn, UIState::Portal);
    buyNowBtn->onClick.Subscribe(this, &UISkins::onBuyNow);
    inAppPurchaseBtn->onClick.Subscribe(this, &UISkins::onInAppPurchase);
    levelUpButton->onClick.Subscribe(this, &UISkins::onLevelUp);
}

void UISkins::Show() {
    UIBase::Show();
    LobbyCharacterManager::SetActiveSkinsCamera(true);
    Upgrades().Update();
    // Starts from the worn hero. A choice left over from the last visit would otherwise be worn by
    // updateUI if it is owned.
    chosenSkinId = Core::Player->CurrentSkin();
    updateUI();
    // Sorted on opening and not in updateUI, so tiles don't jump while the player browses or after
    // a purchase.
    sortAndScroll();
}

void UISkins::Hide() {
    if (!Active) return;
    UIBase::Hide();
    // The lobby may be showing a hero that was merely looked at, so the player's own is put back.
    LobbyCharacterManager::SpawnOwn();
}

// The store also delivers unfinished purchases at start-up, when there is nothing to show.
void UISkins::TriggerInAppUnlock(int unlockedSkinId) {
    // Set even while the screen is closed, though the next Show replaces it with the worn hero.
    chosenSkinId = unlockedSkinId;
    if (!Active) return;
    updateUI();
    Celebrate();
}

const SkinData& UISkins::Hero() const {
    return Core::GameData->GetSkin(chosenSkinId);
}

void UISkins::sortAndScroll() {
    // Walks backwards and moves each owned hero to the front, which keeps the owned ones in their
    // original order: from A, B, C, D with B and D owned, D moves first and then B, giving B, D,
    // A, C.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (Core::Player->HasSkin((*item)->itemId)) (*item)->Obj().SetSiblingIndex(0);
    }
    const auto current = std::ranges::find(items, chosenSkinId, [](const auto& item) { return item->itemId; });
    const bool scrolls = current != items.end() && items.size() > 1;
    // The tile's index becomes a share of the scroll range: index 3 among 7 tiles gives 3 / 6 =
    // 0.5. A single tile would divide by zero, and a hero without a tile has no index, so both
    // scroll to 0.
    sRect->SetPosition(scrolls ? float((*current)->Obj().SiblingIndex()) / float(items.size() - 1) : 0);
}

void UISkins::updateUI() {
    for (const Ref<UISkinItem>& item : items) item->Refresh(item->itemId == chosenSkinId);
    updateHeroPerks();
    updateHeroInfo();
    updateProgress();
    updatePurchase();
    // A hero that isn't owned is previewed by the Spawn below without being worn.
    if (Core::Player->HasSkin(chosenSkinId)) Core::Player->ChooseSkin(chosenSkinId);
    LobbyCharacterManager::Spawn(chosenSkinId, Core::Player->CurrentWeapon());
}

void UISkins::updateHeroPerks() {
    const Quality quality = Upgrades().GetCurrentQuality(chosenSkinId);
    const auto opened = [&](const std::vector<PerkType>& perks, size_t index, Quality required) {
        // Null both when the rank is too low and when the hero has no such perk, and the slot then
        // looks locked. The pointer leads into the game data, which the ability widget relies on
        // after this call.
        return quality >= required && index < perks.size() ? &Core::GameData->Perks.GetPerk(perks[index]) : nullptr;
    };
    using enum Quality;
    // Actives open at q2 and q4, passives at q3 and q5. A hero at q3 therefore has the first of
    // each, and the other two slots name the rank they need.
    abilities[0]->SetActive(opened(Hero().skinActives, 0, q2), q2);
    abilities[1]->SetActive(opened(Hero().skinActives, 1, q4), q4);
    abilities[2]->SetPassive(opened(Hero().skinPassives, 0, q3), q3);
    abilities[3]->SetPassive(opened(Hero().skinPassives, 1, q5), q5);
}

void UISkins::updateHeroInfo() {
    constexpr Color kSilhouette{0, 0, 0, 0.25f};
    const Quality quality = Upgrades().GetCurrentQuality(chosenSkinId);
    const StatsContainer stats = Hero().GetStats();
    heroNameField->SetText(Hero().skinName());
    ShowQuality(*heroQualityField, quality);
    levelField->SetText(std::to_string(Upgrades().GetSkinLevel(chosenSkinId)));
    healthField->SetText(std::to_string(stats.health));
    damageField->SetText(std::to_string(stats.damage));
    // This format drops trailing zeros: 5.0 reads 5 and 5.25 stays as it is.
    moveSpeedField->SetText(fmt::format("{:g}", stats.moveSpeed));
    // Shows the one effect whose index equals the rank, or none if the list is shorter.
    for (size_t i = 0; i < particlesForQuality.size(); ++i) SetShown(i == size_t(quality), particlesForQuality[i]);
    img->color = Core::Player->HasSkin(chosenSkinId) ? kWhite : kSilhouette;
}

void UISkins::updateProgress() {
    const int id = chosenSkinId;
    const bool upgradable = Upgrades().IsUpgradable(id);
    // Separates three cases: gaining levels towards the next rank, waiting for cards to take that
    // rank, and no further upgrade. The last two share the card display, and upgradable tells them
    // apart.
    const bool levelling = upgradable && !Upgrades().IsUpgradeCardsRequired(id);
    SetShown(levelling, iconLevel);
    SetShown(!levelling, iconCard);
    SetShown(upgradable, levelUpTipField);
    SetShown(upgradable && !levelling, priceCards);
    levelProgressImage->color = levelling ? levelFillColor : cardFillColor;
    levelUpBtnTitle->SetText(Localization::Get(levelling ? "btn_level_up" : "rank_up"));
    if (levelling) {
        const int level = Upgrades().GetSkinLevel(id);
        const int from = Upgrades().GetLevelForQualityUpgradeMinus1(id), to = Upgrades().GetLevelForQualityUpgrade(id);
        levelProgressText->SetText(fmt::format("{} / {}", level, to));
        // The bar covers just the levels of the current rank: level 13 between 10 and 20 fills 0.3
        // of it.
        levelProgressImage->SetFill(float(level - from) / float(to - from));
        levelUpTipField->SetText(Localization::Format("upgrade_skins_tip", to));
    } else {
        // Also reached by a hero that can't be upgraded; ShowCards then writes the maximum, and
        // the tip and card price are already hidden.
        ShowCards(*levelProgressImage, *levelProgressText, id);
        priceCardsField->SetText(std::to_string(Upgrades().GetCardsNumberForUpgrade(id)));
        levelUpTipField->SetText(Localization::Get("rank_up_tip"));
    }

    const bool needsPortal = !Core::Player->HasSkin(id) || IsShortOfCards(id);
    SetShown(needsPortal, portalBtn);
    // The portal and level-up buttons never show together, and an owned hero with nothing left to
    // upgrade gets neither.
    SetShown(!needsPortal && upgradable, levelUpButton);
    // Without a price the old text stays.
    if (const auto price = Upgrades().GetUpgradePrice(id))
        levelUpPrice->SetText(Utils::NumberWithSpacec(price->priceValue));
}

void UISkins::updatePurchase() {
    const bool owned = Core::Player->HasSkin(chosenSkinId);
    const AppStoreProduct* product = ProductOf(Hero());
    SetShown(!owned, buyNowBtn);
    // The store button needs a product, while the direct purchase is offered for any hero not yet
    // owned.
    SetShown(!owned && product, inAppPurchaseBtn);
    buyNowPriceField->SetText(Utils::NumberWithSpacec(Hero().GetHardPrice().priceValue));
    if (product) inAppPurchasePrice->SetText(Core::Store->GetPrice(product->androidId));
}

void UISkins::onBuyNow() {
    // Indexed by the hero's base quality. If kQualityCount grew, the new entries would silently be
    // 0, so the list has to grow with it.
    constexpr std::array<int, kQualityCount> kPackByQuality{1, 2, 2, 3, 3};
    if (Core::Player->HasSkin(chosenSkinId)) return;
    // The hero is unlocked only once the payment has gone through; a refusal opens the window for
    // hard money instead.
    if (!Core::Player->SpendMoney(Hero().GetHardPrice(), "buy", Hero().analyticsName())) {
        return Core::UI->noMoneyHard->Show(kPackByQuality[size_t(Hero().quality)]);
    }
    Core::Player->UnlockSkin(chosenSkinId, "skins_store");
    updateUI();
    Celebrate();
}

void UISkins::onInAppPurchase() {
    const AppStoreProduct* product = ProductOf(Hero());
    // Only starts the purchase. The unlocking is shown when TriggerInAppUnlock is called with the
    // hero's id.
    if (product && !Core::Player->HasSkin(chosenSkinId)) Core::Store->BuyProductID(product->androidId);
}

void UISkins::onLevelUp() {
    const int id = chosenSkinId;
    const std::optional<Price> price = Upgrades().GetUpgradePrice(id);
    // Repeats the conditions under which updateProgress shows the button, and also stops when
    // there is no price, so the price can be read below.
    if (!price || !Upgrades().IsUpgradable(id) || IsShortOfCards(id)) return;
    // Money is taken before cards, so a refusal costs neither.
    if (!Core::Player->SpendMoney(*price, "skin_upgrade", std::to_string(id))) return Core::UI->noMoney->Show();
    // Cards are paid only for a new rank; a plain level costs just money. This comes before
    // UpgradeSkin, while both questions still concern the step being bought.
    if (Upgrades().IsUpgradeCardsRequired(id)) Upgrades().SpendCards(id, Upgrades().GetCardsNumberForUpgrade(id));
    Upgrades().UpgradeSkin(id);
    updateUI();
    Celebrate();
}

void UISkins::Celebrate() {
    constexpr int kSparkles = 26;
    upgradeParticles->Emit(kSparkles);
    upgradeAnimation->Play();
    PlaySound(UISound::Upgrade);
}

}  // namespace ferro
