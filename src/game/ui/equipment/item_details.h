#pragma once

#include <map>

#include "game/profile/player_equipment.h"
#include "game/ui/ui_base.h"

namespace ferro {

class PerkItemUI;

// An item's name, picture, level, statistics and perks, as the equipment screen, the forge and an offer show them.
class ItemDetails : public Component {
public:
    void Load(ComponentFields& f) override;
    // With `reachedLevel`, each statistic that grows also shows what it would gain by then.
    void Show(const PlayerEquipmentItem& item, std::optional<int> reachedLevel = {});

private:
    void ShowStats(const StatsContainer& now, const std::optional<StatsContainer>& then);
    void ShowPerks(const std::vector<EquipPerk>& perks);

    Ref<Text> titleField, levelField;
    Ref<Image> iconImg, bgImg;
    std::vector<Ref<Object>> statsContainers;
    std::map<std::string, std::string> statIcons;  // by the statistic's key
    std::vector<Ref<PerkItemUI>> perkItems;
    Ref<Object> noPerks;
};

// Describes a weapon of an offer.
class UIEquipItem : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void ShowWeaponInfo(int weaponId);

private:
    Ref<ItemDetails> details;
};

}  // namespace ferro
