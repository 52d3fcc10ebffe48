/*
 * Shows damage numbers from a fixed pool that Load collects. ShowDamage claims the first inactive
 * number, and OnLateFrame keeps it over its world position until its time is up, then hides it.
 * Being active is the only mark of use, so hiding a number is also what frees it.
 */
#include "game/ui/hud/hit_damage_ui.h"

#include "engine/render/camera.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

constexpr float kShownSeconds = 2;
constexpr float kScatter = 0.25f;
constexpr float kCriticalScale = 1.35f;
// Reaches a tenth of the screen past each edge, so a hit just outside still gets a number.
constexpr Rect kNearViewport{Vec2(-0.1f), Vec2(1.1f)};

}  // namespace

FERRO_COMPONENT(HitDamageUI);

void HitDamageUI::Load(ComponentFields& f) {
    f("damageColor", damageColor);
    f("criticalDamageColor", criticalDamageColor);
    std::vector<Ref<Box>> numbers;
    f.Bind("numbers", numbers);
    for (Box* number : numbers) {
        textObjects.push_back({number, number->Obj().GetInChildren<Text>()});
        if (!textObjects.back().textField) f.Fail("a number needs a Text");
    }
}

void HitDamageUI::ShowDamage(int64_t damage, bool isCritical, Vec3 worldPosition) {
    // Fights out of sight must not use up the numbers.
    const Camera* camera = Camera::Main();
    if (!camera || !kNearViewport.Contains(camera->WorldToViewport(worldPosition))) return;
    const auto free = std::ranges::find_if(
        textObjects, [](const TextObject& number) { return !number.parentRt->Obj().ActiveSelf(); });
    if (free == textObjects.end()) return;

    Rng& rng = Random::Cosmetic();
    free->worldPosition = worldPosition + Vec3{rng.Range(-kScatter, kScatter), 0, rng.Range(-kScatter, kScatter)};
    // A reused number still holds its expired time and would vanish on the next late frame without
    // this.
    free->timer = 0;
    free->textField->SetText(StringsCache::GetNumber(damage));
    free->textField->color = isCritical ? criticalDamageColor : damageColor;
    free->parentRt->Obj().SetLocalScale(Vec3(isCritical ? kCriticalScale : 1));
    SetShown(true, free->parentRt);
}

void HitDamageUI::OnLateFrame(float deltaTime) {
    const Camera* camera = Camera::Main();
    for (TextObject& number : textObjects) {
        if (!number.parentRt->Obj().ActiveSelf()) continue;
        // Projected anew every frame because the camera may move; without a camera the number
        // stays put but still ages.
        if (camera) number.parentRt->MoveToScreen(camera->WorldToScreen(number.worldPosition));
        SetShown((number.timer += deltaTime) < kShownSeconds, number.parentRt);
    }
}

void HitDamageUI::OnDisable() {
    for (const TextObject& number : textObjects) SetShown(false, number.parentRt);
}

}  // namespace ferro
