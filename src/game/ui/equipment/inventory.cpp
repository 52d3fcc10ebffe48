/*
 * Shows the player's items in cells and passes taps on them to the equip and upgrade screens. One
 * kind of cell serves both the worn slots and the grid, and the window type handed to SetContent
 * decides what a tap does. The grid keeps its cells, adds whole rows when needed, and is refilled
 * from the front by each update. The badges of the worn slots live in PrefsStore; requesting or
 * clearing one changes only the store, and UpdateAttentions has to be called to show it.
 */
#include "game/ui/equipment/inventory.h"

#include "engine/os/prefs_store.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/equipment/ui_equip_upgrade.h"
#include "game/ui/equipment/ui_slot_equip.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(InventoryItemUI);
FERRO_COMPONENT(InventoryUI);
FERRO_COMPONENT(EquipSlotsUI);

namespace {

using Window = InventoryItemUI::InventoryWindowType;

constexpr const char* kArmorAttention = "armorAttentionRequest";
constexpr const char* kWeaponAttention = "weaponAttentionRequest";
constexpr const char* kRingAttention = "ringAttentionRequest";

constexpr size_t kTutorialCell = 1;

}  // namespace

void InventoryItemUI::Load(ComponentFields& f) {
    f.BindOwn(btn);
    f.BindOwn(cnv);
    f.BindOwn(qualityBg);
    f.Bind("content", content);
    f.Bind("level", level);
    f.Bind("icon", icon);
    // A cell may lack these three, so each is tested before use.
    f.BindOptional("tutorialHand", tutorialHand);
    f.BindOptional("equipMarker", equipMarker);
    f.BindOptional("emptyMarker", emptyMarker);
    f("slotType", slotType);
}

void InventoryItemUI::OnCreate() {
    btn->onClick.Subscribe(this, &InventoryItemUI::onClick);
}

void InventoryItemUI::SetContent(const OptionalItem& item, InventoryWindowType window, PlayerEquipSlotType slot) {
    // A worn slot's cell is filled without a slot and keeps the one it was loaded with, which
    // onClick later hands to the equip screen.
    if (slot != PlayerEquipSlotType::none) slotType = slot;
    windowType = window;
    targetItem = item;
    // Cells are reused, so a hand left from a tutorial would point at another item.
    // ShowTutorialForItem therefore has to come after the cells are filled.
    ShowHand(false);
    SetShown(item.has_value(), content);
    if (emptyMarker) SetShown(!item, emptyMarker);
    if (!item) return qualityBg->SetSprite(Icons().EmptyInventoryCell);

    SetPreview(item->GetIcon(), item->GetQuality());
    icon->outline = item->t == PlayerEquipmentItemType::w;
    // Levels are stored from 0 and shown from 1.
    level->SetText(StringsCache::GetNumber(item->GetLevel() + 1));
    if (equipMarker) SetShown(slot != PlayerEquipSlotType::none && item->IsItemEquiped(slot), equipMarker);
}

void InventoryItemUI::SetPreview(const std::string& sprite, Quality quality) {
    qualityBg->SetSprite(Icons().GetBackgroundByQuality(quality));
    icon->SetSprite(sprite);
}

void InventoryItemUI::SetLifted(bool lifted) {
    cnv->order = lifted ? std::optional(EquipTutorial::kLiftedOrder) : std::nullopt;
}

void InventoryItemUI::ShowHand(bool shown) {
    if (tutorialHand) SetShown(shown, tutorialHand);
}

void InventoryItemUI::onClick() {
    UICore& ui = *Core::UI;
    // Tested before the check for an item, so that a tap on an empty worn slot still opens the
    // equip screen.
    if (windowType == Window::Lobby) {
        // Set before the state changes, so that the screen opens for the slot that was tapped.
        ui.slotEquip->slotType = slotType;
        return ui.SetState(UIState::Equip);
    }
    if (!targetItem) return;
    // A copy: each of these fills the cells anew.
    const PlayerEquipmentItem item = *targetItem;
    if (windowType == Window::Equip) {
        ui.slotEquip->Equip(item, slotType);
    } else if (windowType == Window::Upgrade) {
        // The same tap puts an item into the forge or takes it out again.
        ui.equipUpgrade->HasItem(item) ? ui.equipUpgrade->unforgeItem(item) : ui.equipUpgrade->forgeItem(item);
    }
}

void InventoryUI::Load(ComponentFields& f) {
    f.Bind("itemTemplate", itemTemplate);
    f.Bind("layout", layout);
    f.Bind("emptyInventroyMarker", emptyInventroyMarker);
    f.Bind("sr", sr);
}

void InventoryUI::Init(Window window) {
    constexpr size_t kFirstRows = 5;
    // Set before growing, because new cells are given this window type.
    windowType = window;
    GrowTo(kFirstRows * size_t(layout->columns));
    // Only the clones are cells; the template would otherwise show as an extra one.
    SetShown(false, itemTemplate);
}

// By whole rows.
void InventoryUI::GrowTo(size_t cells) {
    // With 4 columns and 20 cells, 22 items bring the grid to 24: two cells for the items, then
    // two to fill the row. The grid never shrinks, and the column count must not be zero.
    while (items.size() < cells || items.size() % size_t(layout->columns) != 0) {
        items.emplace_back(&CloneShown(itemTemplate))->SetContent({}, windowType);
    }
}

int InventoryUI::update(const OptionalItem& upgradedItem, PlayerEquipmentItemType filterItem,
                        PlayerEquipSlotType slotType) {
    const UIEquipUpgrade& forge = *Core::UI->equipUpgrade;
    const auto isListed = [&](const PlayerEquipmentItem& item) {
        // An item worn in the slot being filled stays listed, while one worn elsewhere is left
        // out. Without a slot, all worn items are left out.
        if (item.IsItemEquiped() && (slotType == PlayerEquipSlotType::none || !item.IsItemEquiped(slotType)))
            return false;
        if (upgradedItem && (item.t != upgradedItem->t || item.i == upgradedItem->i)) return false;
        if (filterItem != PlayerEquipmentItemType::NONE && item.t != filterItem) return false;
        // What already lies in the forge is hidden from the grid, but only while that screen is
        // active.
        return !forge.Active || !forge.HasItem(item);
    };

    const std::vector<PlayerEquipmentItem>& owned = Core::Player->Equipment().itemsData();
    // No more can be listed than is owned, so after this the index below stays within the cells.
    GrowTo(owned.size());
    size_t listed = 0;
    for (const PlayerEquipmentItem& item : owned) {
        // Items that pass are packed from the first cell in their owned order, without gaps.
        if (isListed(item)) items[listed++]->SetContent(item, windowType, slotType);
    }
    // Clears what a longer list left behind: after 7 items and now 4, cells 4 to 6 would still
    // show and react to taps.
    for (size_t i = listed; i < items.size(); ++i) items[i]->SetContent({}, windowType);
    SetShown(listed == 0, emptyInventroyMarker);
    return int(listed);
}

void InventoryUI::ScrollToTop() {
    sr->SetPosition(0);
}

bool InventoryUI::ShowTutorialForItem() {
    // Needs Init to have run, which makes the first rows and so this cell.
    InventoryItemUI& cell = *items[kTutorialCell];
    if (!cell.targetItem) return false;
    cell.SetLifted(true);
    cell.ShowHand(true);
    return true;
}

void InventoryUI::HideTutorialForItems() {
    // Refilling a cell hides its hand but does not lower it, so the lift has to be undone here.
    items[kTutorialCell]->SetLifted(false);
    items[kTutorialCell]->ShowHand(false);
}

void EquipSlotsUI::RequestAttention(PlayerEquipmentItemType type) {
    using enum PlayerEquipmentItemType;
    // Types other than the two tested raise the ring's badge. The stored 1 has no meaning, as only
    // the key's presence is read.
    PrefsStore::SetInt(type == a ? kArmorAttention : type == w ? kWeaponAttention : kRingAttention, 1);
}

void EquipSlotsUI::ClearAttention(PlayerEquipSlotType slot) {
    if (slot == PlayerEquipSlotType::armor) PrefsStore::DeleteKey(kArmorAttention);
    if (slot == PlayerEquipSlotType::weapon) PrefsStore::DeleteKey(kWeaponAttention);
    if (slot == PlayerEquipSlotType::ring1) PrefsStore::DeleteKey(kRingAttention);
}

void EquipSlotsUI::Load(ComponentFields& f) {
    f.Bind("armorItem", armorItem);
    f.Bind("weaponItem", weaponItem);
    f.Bind("ring1Item", ring1Item);
    f.Bind("armorAttention", armorAttention);
    f.Bind("weaponAttention", weaponAttention);
    f.Bind("ringAttention", ringAttention);
    f.Bind("armorSelectedMarker", armorSelectedMarker);
    f.Bind("weaponSelectedMarker", weaponSelectedMarker);
    f.Bind("ringSelectedMarker", ringSelectedMarker);
}

void EquipSlotsUI::Init() {
    // With this window type taps do nothing, until UpdateSlots fills the cells for the lobby.
    for (InventoryItemUI* cell : {armorItem, weaponItem, ring1Item}) cell->SetContent({}, Window::None);
    SelectSlot(PlayerEquipSlotType::none);
}

void EquipSlotsUI::UpdateSlots() {
    const PlayerEquipment& equipment = Core::Player->Equipment();
    armorItem->SetContent(equipment.GetItem(equipment.a), Window::Lobby);
    weaponItem->SetContent(equipment.GetItem(equipment.w), Window::Lobby);
    ring1Item->SetContent(equipment.GetItem(equipment.r1), Window::Lobby);
}

void EquipSlotsUI::UpdateAttentions() {
    SetShown(PrefsStore::HasKey(kArmorAttention), armorAttention);
    SetShown(PrefsStore::HasKey(kWeaponAttention), weaponAttention);
    SetShown(PrefsStore::HasKey(kRingAttention), ringAttention);
}

// At most one marker is shown, and `none` hides all three.
void EquipSlotsUI::SelectSlot(PlayerEquipSlotType slot) {
    SetShown(slot == PlayerEquipSlotType::armor, armorSelectedMarker);
    SetShown(slot == PlayerEquipSlotType::weapon, weaponSelectedMarker);
    SetShown(slot == PlayerEquipSlotType::ring1, ringSelectedMarker);
}

}  // namespace ferro
