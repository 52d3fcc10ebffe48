/*
 * Turns the spell table into a lookup from a fighter's elements to a spell. Load reads and checks
 * the text ids, then Init resolves them to pointers and fills the index that Get searches. The
 * pointers lead into `all`, so that list must not grow or be reordered after Init.
 */
#include "game/data/spells_data.h"

#include "game/core/core.h"
#include "game/data/table_tools.h"

namespace ferro {

void SpellPerk::Load(Fields& f) {
    f.Require("perk", perk);
    f("value", value);
    f("value2", value2);
    f("value3", value3);
}

void SpellData::Load(Fields& f) {
    f.Require("stringId", stringId);
    f("title", title);
    f("description", description);
    f("x4RandomOffset", x4RandomOffset);
    f("isPreinited", isPreinited);
    f("icon", icon);
    // Falls back to the icon, which must therefore be read first.
    iconSquare = f.Get("iconSquare", icon);
    f("radgollPower", radgollPower);
    f.Require("bulletSpeed", bulletSpeed);
    f("elements", elements);
    if (f.Take("perks")) ReadUnique(f, "perks", perks, &SpellPerk::perk);
    f.Require("projectile", projectile);
    f("childSpell", childSpellId);
}

const SpellPerk* SpellData::GetPerkData(PerkType type) const { return FindBy(perks, &SpellPerk::perk, type); }

void SpellsData::Load(Fields& f) {
    ReadUnique(f, "all", all, &SpellData::stringId);
    f.Require("baseSpell", baseSpellId);
    if (!Find(baseSpellId)) f.Need("baseSpell").Fail("there is no such spell");
    // Checked once the whole list is read, so a spell may name a child that stands after it.
    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i].childSpellId.empty() && !Find(all[i].childSpellId)) f.Need("all").Items()[i].Fail("its childSpell is not a spell");
    }
}

void SpellsData::Init(const PerksData& perks) {
    constexpr int kPreinitedProjectiles = 4;
    baseSpell = Find(baseSpellId);
    for (SpellData& spell : all) {
        Core::CreatePool(spell.projectile, spell.isPreinited ? kPreinitedProjectiles : 0);
        spell.childSpell = Find(spell.childSpellId);
        // Get expects elements in id order, so the order in the table does not matter: ids 3 and 1
        // are indexed as 1, 3, None.
        std::ranges::sort(spell.elements, {}, [&](PerkType element) { return perks.GetPerk(element).id; });
        // A spell left out of the index can still be found by its id, as the base spell or as a
        // child.
        if (spell.elements.empty() || spell.elements.size() > kMaxElements) continue;
        Combination combination{};
        std::ranges::copy(spell.elements, combination.begin());
        byElements[combination] = &spell;
    }
}

// More elements than kMaxElements would not fit the key, so they are turned away before the copy.
const SpellData* SpellsData::Get(std::span<const ElementData* const> charElements) const {
    if (charElements.empty()) return baseSpell;
    if (charElements.size() > kMaxElements) return nullptr;
    Combination combination{};
    std::ranges::transform(charElements, combination.begin(), &ElementData::type);
    const auto found = byElements.find(combination);
    return found == byElements.end() ? nullptr : found->second;
}

const SpellData* SpellsData::Find(std::string_view stringId) const { return FindBy(all, &SpellData::stringId, stringId); }

}  // namespace ferro
