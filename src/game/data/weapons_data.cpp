/*
 * Reads the weapons and their views as two lists, each with unique ids, and finds records in them
 * by id or at random by quality. Init follows Load, and sorts the weapons and sets up a pool for
 * each view's model.
 */
#include "game/data/weapons_data.h"

#include "engine/base/log.h"
#include "game/core/core.h"
#include "game/data/table_tools.h"

namespace ferro {

void WeaponData::Load(Fields& f) {
    f("availableInGame", availableInGame);
    f.Require("id", id);
    f("price", price);
    f.Require("quality", quality);
    f.Require("bonusStats", bonusStats);
    f("levelLock", levelLock);
}

void WeaponView::Load(Fields& f) {
    f.Require("id", id);
    f.Require("icon", icon);
    f.Require("modelTemplate", modelTemplate);
    f("shotAudio", shotAudio);
    f("hitBodyAudio", hitBodyAudio);
    f("hitGroundAudio", hitGroundAudio);
}

void WeaponsData::Load(Fields& f) {
    f.Require("baseBulletTravelDistance", baseBulletTravelDistance);
    ReadUnique(f, "Weapons", Weapons, &WeaponData::id);
    ReadUnique(f, "Views", Views, &WeaponView::id);
}

void WeaponsData::Init() {
    // Weapons with the same levelLock keep the table's order. Sorting moves the records, so a
    // pointer into Weapons must not be kept from before this.
    std::ranges::stable_sort(Weapons, {}, &WeaponData::levelLock);
    for (const WeaponView& view : Views) Core::CreatePool(view.modelTemplate, 0);
}

const WeaponData& WeaponsData::GetWeapon(int id) const { return FindOrBlank(Weapons, id, "not found weapon data"); }

const WeaponView& WeaponsData::GetView(int id) const { return FindOrBlank(Views, id, "not found weapon view"); }

// Also null when all the weapons of this quality have availableInGame off.
const WeaponData* WeaponsData::GetRandomWeaponByQuality(Quality quality) const {
    return PickWhere(Weapons, [=](const WeaponData& weapon) { return weapon.availableInGame && weapon.quality == quality; });
}

}  // namespace ferro
