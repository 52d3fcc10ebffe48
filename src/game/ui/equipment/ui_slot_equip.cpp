/*
 * Shows one equipment slot: the item worn there, the inventory that fits it and the row of slots.
 * slotType decides what is shown, so it has to be set before Show; updateUI then hands it to each
 * part. Between Show and Hide the screen listens to the player's profile and redraws on changes.
 * Equip changes the profile and ends the tutorial, and the upgrade button trades this screen for
 * the forge.
 */
#include "game/ui/equipment/ui_slot_equip.h"

#include "engine/anim/animation.h"
#include "game/profile/profile_news.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/equipment/item_details.h"
#include "game/ui/equipment/ui_equip_upgrade.h"
#include "game/ui/heroes/ui_skins.h"
#include "game/ui/lobby/lobby_character_manager.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(EquipItemInfoUI);
FERRO_COMPONENT(UISlotEquip);

namespace {

// The items that fit a slot, and the key of its title.
std::pair<PlayerEquipmentItemType, const char*> Describe(PlayerEquipSlotType slot) {
    switch (slot) {
        case PlayerEquipSlotType::armor: return {PlayerEquipmentItemType::a, "armor"};
        case PlayerEquipSlotType::weapon: return {PlayerEquipmentItemType::w, "weapon"};
        case PlayerEquipSlotType::ring1:
        // Both ring slots take the same items, so they share a filter and a title; slotType still
        // tells them apart.
        case PlayerEquipSlotType::ring2: return {PlayerEquipmentItemType::r, "ring"};
        // A null title makes updateUI leave the slot's name as it was.
        default: return {PlayerEquipmentItemType::NONE, nullptr};
    }
}

}  // namespace

void EquipItemInfoUI::Load(ComponentFields& f) {
    f.Bind("upgradeBtn", upgradeBtn);
    f.Bind("details", details);
    f.Bind("containerItem", containerItem);
    f.Bind("containerNoItem", containerNoItem);
}

void EquipItemInfoUI::Init() {
    upgradeBtn->onClick.Subscribe(this, [this] {
        if (!targetItem) return;
        // Hides first, because this screen's Hide respawns the player's own hero, which should not
        // happen after the forge has set up its camera.
        Core::UI->slotEquip->Hide();
        Core::UI->equipUpgrade->Show(*targetItem);
    });
}

void EquipItemInfoUI::Show(const OptionalItem& item, bool withUpgradeButton) {
    targetItem = item;
    SetShown(withUpgradeButton, upgradeBtn);
    SetShown(item.has_value(), containerItem);
    SetShown(!item, containerNoItem);
    if (item) details->Show(*item);
}

void UISlotEquip::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("inventory", inventory);
    f.Bind("tutorialOverlay", tutorialOverlay);
    f.Bind("itemInfo", itemInfo);
    f.Bind("slotsUI", slotsUI);
    f.Bind("slotNameField", slotNameField);
    f.Bind("hero", heroAnimation);
}

void UISlotEquip::Init() {
    itemInfo->Init();
    inventory->Init(InventoryItemUI::InventoryWindowType::Equip);
    // Subscribed in Init and not in Show, so a new item marks its slot even while this screen is
    // closed.
    ProfileNews::onNotableItem.Subscribe(
        this, [](const PlayerEquipmentItem& item) { EquipSlotsUI::RequestAttention(item.t); });
    Core::Localization->OnLanguageChanged.Subscribe(this, [this] {
        if (Active) updateUI();
    });
}

void UISlotEquip::Show() {
    UIBase::Show();
    // Drops a subscription left by an earlier Show, so a second Show doesn't register updateUI
    // twice, and changes during the setup don't redraw a half-prepared screen.
    Core::Player->OnChanged.Unsubscribe(this);
    Core::Player->Equipment().OptimizeIds();
    LobbyCharacterManager::SetActiveSkinsCamera(true);
    // Comes before updateUI, which draws the attention marks.
    EquipSlotsUI::ClearAttention(slotType);
    updateUI();
    inventory->ScrollToTop();
    Core::Player->OnChanged.Subscribe(this, &UISlotEquip::updateUI);
}

void UISlotEquip::Hide() {
    if (!Active) return;
    UIBase::Hide();
    // Without Core::UI only the base hide runs; the lobby and the player are left alone.
    if (!Core::UI) return;
    LobbyCharacterManager::SpawnOwn();
    Core::Player->OnChanged.Unsubscribe(this);
}

bool UISlotEquip::BackAction() {
    // Returns true only after closing the skins screen; otherwise nothing changes here.
    if (!Core::UI->skins->Active) return false;
    Core::UI->skins->Hide();
    return true;
}

void UISlotEquip::Equip(const PlayerEquipmentItem& item, PlayerEquipSlotType slot) {
    // Cleared before the item is worn, so a redraw set off by that change already finds the
    // tutorial over.
    Core::UI->EquipTutorial->IsActive = false;
    Core::Player->Equipment().EquipItem(item, slot);
    updateTutorial();
    heroAnimation->Play();
    PlaySound(UISound::WeaponChoose);
}

void UISlotEquip::updateUI() {
    const auto [filter, titleKey] = Describe(slotType);
    if (titleKey) slotNameField->SetText(Localization::Get(titleKey));
    inventory->update({}, filter, slotType);
    itemInfo->Show(Core::Player->Equipment().GetItem(slotType), true);
    slotsUI->UpdateSlots();
    slotsUI->SelectSlot(slotType);
    slotsUI->UpdateAttentions();
    updateTutorial();
}

void UISlotEquip::updateTutorial() {
    // A reference, so the result is written back to EquipTutorial: once no item can be pointed at,
    // the tutorial stays off until something else turns it on. When it is already off, the
    // inventory isn't asked at all.
    bool& running = Core::UI->EquipTutorial->IsActive;
    // With nothing to point at, the overlay would leave nothing to tap.
    running = running && inventory->ShowTutorialForItem();
    SetShown(running, tutorialOverlay);
    if (!running) inventory->HideTutorialForItems();
}

}  // namespace ferro
