/*
 * Circles a character with pooled blades whose number follows a perk's level. Creation builds a
 * fixed set of hidden points, and Refresh, run on each upgrade of that perk, shows as many as the
 * level asks for and lends them blades. Each frame then moves the shown points round the owner.
 * SetChar must come before Refresh, which reads the character.
 */
#include "game/combat/hazards/rotating_weapon.h"

#include "engine/scene/component_fields.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"

namespace ferro {
namespace {

constexpr int kBaseDamage = 40;
constexpr int kDamagePerBlade = 10;
constexpr float kBladeHeight = 0.5f;

}  // namespace

FERRO_COMPONENT(CharacterRotatingWeapon);

void CharacterRotatingWeapon::Load(ComponentFields& f) {
    f("maxPoints", maxPoints);
    f("rotatingSpeed", rotatingSpeed);
}

void CharacterRotatingWeapon::OnCreate() {
    Object& orbit = Object::Create("CharacterRotatingWeapon", &Obj());
    for (int i = 1; i <= maxPoints; ++i) {
        points.emplace_back(&Object::Create("Point" + std::to_string(i), &orbit))->SetActive(false);
    }
}

void CharacterRotatingWeapon::SetChar(Character& owner) {
    character = &owner;
    owner.onPerksUpgraded.Subscribe(this, [this](PerkType perk, int) {
        if (perk == PerkType::RotatingWeapon1) Refresh();
    });
}

int16_t CharacterRotatingWeapon::GetDamage() const {
    // Three blades make 40 + 10 * 3 = 70.
    return int16_t(kBaseDamage + kDamagePerBlade * activePointsNumber);
}

void CharacterRotatingWeapon::Refresh() {
    activePointsNumber = character->isDead() ? 0 : character->perksProgress->GetPerkLevel(PerkType::RotatingWeapon1);
    for (size_t i = 0; i < points.size(); ++i) {
        Object& point = *points[i];
        const bool active = int(i) < activePointsNumber;
        point.SetActive(active);
        // Skips a point that already matches: shown with a blade, or hidden without one. Repeated
        // calls thus neither stack blades nor return one twice.
        if (active == !point.Children().empty()) continue;
        if (!active) {
            Core::ReturnToPool(point.Child(0));
        } else if (Object* blade = Core::GetFromPool(Core::GameSettings->Templates.rotatingWeapon)) {
            blade->SetParent(&point);
            blade->SetLocalPosition(kUp * kBladeHeight);
        }
    }
}

void CharacterRotatingWeapon::OnFrame(float deltaTime) {
    // Stored even while there are no blades, so the first one doesn't start with a jump. A yaw
    // passing from 359 to 1 gives -358 degrees, which sine and cosine treat as 2.
    const float yaw = EulerAngles(Obj().Rotation()).y;
    // Undoes the owner's turning, so that the orbit keeps its pace over the ground.
    const float turned = (yaw - std::exchange(lastFrameRotation, yaw)) * kDegToRad;
    if (activePointsNumber == 0) return;
    rotatingValue = std::fmod(rotatingValue + turned + deltaTime * rotatingSpeed * 2 * kPi, 2 * kPi);
    for (int i = 0; i < std::min(activePointsNumber, maxPoints); ++i) {
        // Three blades stand 120 degrees apart.
        const float angle = 2 * kPi / float(activePointsNumber) * float(i) + rotatingValue;
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        points[size_t(i)]->SetLocalPosition(outward);
        points[size_t(i)]->SetLocalRotation(LookRotation(outward));
    }
}

}  // namespace ferro
