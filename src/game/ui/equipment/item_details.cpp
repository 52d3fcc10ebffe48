/*
 * Fills the panel that describes one item, with its name, level, picture, stats and perks. Show
 * works out the stats at the item's own level and, if a reached level is given, at that one too,
 * so that ShowStats can add the gain. Stats and perks go into fixed sets of widgets, and those
 * left over are hidden. UIEquipItem shows the same panel for a weapon known only by its number.
 */
#include "game/ui/equipment/item_details.h"

#include "game/ui/heroes/perk_widgets.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(ItemDetails);
FERRO_COMPONENT(UIEquipItem);

namespace {

// The level is applied to a local copy, so the item itself stays at its own level.
StatsContainer StatsAt(const PlayerEquipmentItem& item, int level) {
    StatsContainer stats = item.GetStats();
    stats.ApplyLevel(level);
    return stats;
}

}  // namespace

void ItemDetails::Load(ComponentFields& f) {
    f.Bind("titleField", titleField);
    f.Bind("levelField", levelField);
    f.Bind("iconImg", iconImg);
    f.Bind("bgImg", bgImg);
    f.Bind("statsContainers", statsContainers);
    f("statIcons", statIcons);
    f.Bind("perkItems", perkItems);
    f.Bind("noPerks", noPerks);
}

void ItemDetails::Show(const PlayerEquipmentItem& item, std::optional<int> reachedLevel) {
    titleField->SetText(Localization::Get(item.GetItemName()));
    levelField->SetText(StringsCache::GetNumber(item.GetLevel() + 1));
    iconImg->SetSprite(item.GetIcon());
    bgImg->SetSprite(Icons().GetBackgroundByQuality(item.GetQuality()));
    const StatsContainer stats = StatsAt(item, item.GetLevel());
    ShowStats(stats, reachedLevel ? std::optional(StatsAt(item, *reachedLevel)) : std::nullopt);
    // The perks are those of the present level, even when a reached level is given.
    ShowPerks(stats.perks);
}

void ItemDetails::ShowStats(const StatsContainer& now, const std::optional<StatsContainer>& then) {
    const std::vector<StatsContainer::Row> rows = now.Rows();
    // Runs over the widgets, so rows beyond the last widget are not shown.
    for (size_t i = 0; i < statsContainers.size(); ++i) {
        SetShown(i < rows.size(), statsContainers[i]);
        if (i >= rows.size()) continue;
        std::string text = fmt::format("{} {}", Localization::Get(rows[i].name), rows[i].value);
        if (then && rows[i].upgradable) {
            // Rows are matched by position, so both levels must give the same rows in the same
            // order. The gain is rounded after subtracting: from 100 to 112.6 reads +13.
            text += fmt::format(" <color=#1A8C04>+{}</color>", RoundToInt(then->Rows().at(i).number - rows[i].number));
        }
        statsContainers[i]->GetInChildren<Text>()->SetText(text);
        statsContainers[i]->Find("icon")->Get<Image>()->SetSprite(statIcons[rows[i].name]);
    }
}

void ItemDetails::ShowPerks(const std::vector<EquipPerk>& perks) {
    for (size_t i = 0; i < perkItems.size(); ++i) {
        SetShown(i < perks.size(), perkItems[i]);
        if (i < perks.size()) perkItems[i]->SetPerk(perks[i]);
    }
    SetShown(perks.empty(), noPerks);
}

void UIEquipItem::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("details", details);
}

void UIEquipItem::ShowWeaponInfo(int weaponId) {
    // Filled before the screen is shown, so it does not open with the previous weapon.
    details->Show({.t = PlayerEquipmentItemType::w, .c = weaponId});
    Show();
}

}  // namespace ferro
