/*
 * Keeps a panel over one character's head, with a set of passive icons inside it. SetCharacter
 * binds the panel and wipes the passives and power-ups of the last owner; after that the setters
 * push values in, while OnLateFrame follows the character across the screen and decides whether
 * the content is visible. SetPassiveData offers a perk to the PassiveItemUI items until one
 * accepts it. An item is free while its perk pointer is null, so a perk has to be cancelled or
 * cleared before its place can serve another.
 */
#include "game/ui/hud/player_data_ui.h"

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "game/combat/character/character.h"
#include "game/match/game_core.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

constexpr float kHeight = 3;
constexpr float kSummonHeight = 1.5f;
constexpr float kSummonScale = 0.7f;
constexpr Color kFriendHealth = Color::FromBytes(163, 253, 37);
constexpr Color kEnemyHealth = Color::FromBytes(219, 75, 61);
constexpr int64_t kHealthPerMark = 100;
constexpr int64_t kMostMarkedHealth = 1000;

}  // namespace

FERRO_COMPONENT(PassiveItemUI);
FERRO_COMPONENT(PlayerDataUI);

void PassiveItemUI::Load(ComponentFields& f) {
    f.Bind("icon", icon);
    f.Bind("numberField", numberField);
}

bool PassiveItemUI::TryToUpdateData(const PerkData* newPerk, float time, int number) {
    if (perk != newPerk) return false;
    icon->SetSprite(perk->icon);
    icon->SetFill(time);
    // A count of 0 leaves the field blank instead of printing a zero.
    numberField->SetText(number != 0 ? StringsCache::GetNumber(number) : "");
    Obj().SetActive(true);
    return true;
}

bool PassiveItemUI::TryToSetData(const PerkData* newPerk, float time, int number) {
    if (perk) return false;
    // The perk is stored first because TryToUpdateData accepts only the perk that the item already
    // holds.
    perk = newPerk;
    return TryToUpdateData(newPerk, time, number);
}

void PassiveItemUI::TryToClear(const PerkData* oldPerk) {
    // The comparison lets CancelPassive call this on the whole list: items that hold another perk
    // stay as they are.
    if (perk == oldPerk) Clear();
}

void PassiveItemUI::Clear() {
    perk = nullptr;
    Obj().SetActive(false);
}

void PlayerDataUI::Load(ComponentFields& f) {
    f.BindOwn(box);
    f.BindOwn(canvas);
    f("ownOrder", ownOrder);
    f.Bind("content", content);
    f.Bind("playerNameField", playerNameField);
    f.Bind("healthField", healthField);
    f.Bind("healthFill", healthFill);
    f.Bind("healthBorders", healthBorders);
    f.Bind("powerUpQuadDamage", powerUps[0]);
    f.Bind("powerUpRegeneration", powerUps[1]);
    f.Bind("powerUpHaste", powerUps[2]);
    f.Bind("passives", passives);
    f.Bind("levelUpAnimation", levelUpAnimation);
    f.Bind("actionUIAnimation", actionUIAnimation);
    f.Bind("actionUIField", actionUIField);
}

void PlayerDataUI::SetCharacter(Character& character) {
    targetChar = &character;
    Obj().SetLocalScale(Vec3(character.IsSummon ? kSummonScale : 1));
    content->SetActive(false);
    ClearPassives();
    // The parent is switched, not the timer image alone, so whatever stands around the timer goes
    // with it.
    for (const Image* timer : powerUps) timer->Obj().Parent()->SetActive(false);
}

void PlayerDataUI::OnEnable() {
    SetShown(false, levelUpAnimation, actionUIAnimation);
}

void PlayerDataUI::OnLateFrame(float) {
    const Camera* camera = Camera::Main();
    // Invisibility hides the panel from others only; players still see the one over their own
    // character.
    const bool shown = camera && targetChar && targetChar->Spawned && !targetChar->isDead() &&
                       (targetChar->isMine() || !targetChar->IsInvisiable);
    content->SetActive(shown);
    // An animation that was running when the panel vanished is put away too, so it does not come
    // back with the panel.
    if (!shown) return SetShown(false, levelUpAnimation, actionUIAnimation);
    canvas->order = targetChar.Get() == GameCore::Me.Get() ? std::optional(ownOrder) : std::nullopt;
    box->MoveToScreen(
        camera->WorldToScreen(targetChar->Position() + kUp * (targetChar->IsSummon ? kSummonHeight : kHeight)));
}

void PlayerDataUI::SetName(std::string_view name) {
    playerNameField->SetText(name);
}

void PlayerDataUI::SetHealth(int64_t health, int64_t maxHealth, bool isMine) {
    ShowProgress(*healthFill, *healthField, health, maxHealth);
    healthFill->color = isMine ? kFriendHealth : kEnemyHealth;
    // With 250 health the marks at 100 and 200 stand at 0.4 and 0.8 of the bar, and the one for
    // 300 is hidden. From 1000 health on the marks stay at tenths, so with 3000 each tenth is
    // worth 300. A mark that would fall on the very end of the bar is hidden as well.
    const int64_t marked = std::min(maxHealth, kMostMarkedHealth);
    int64_t at = 0;
    for (Box* mark : healthBorders) {
        at += kHealthPerMark;
        SetShown(at < marked, mark);
        mark->anchor.x = float(at) / float(marked);
    }
}

void PlayerDataUI::SetPowerUp(PowerUpType type, bool active, float fill) {
    // Type 1 lands in slot 0 and type 3 in slot 2. A type of 0 wraps round to a huge index, which
    // at() rejects.
    Image& timer = *powerUps.at(size_t(type) - 1);
    timer.Obj().Parent()->SetActive(active);
    timer.SetFill(fill);
}

void PlayerDataUI::SetPassiveData(const PerkData* perk, float time, int number) {
    // Two full passes are needed. In a single one, a free item ahead of the one that shows the
    // perk would take it a second time. When nothing is free the perk is simply not shown.
    for (const auto offer : {&PassiveItemUI::TryToUpdateData, &PassiveItemUI::TryToSetData}) {
        for (PassiveItemUI* item : passives) {
            if ((item->*offer)(perk, time, number)) return;
        }
    }
}

void PlayerDataUI::CancelPassive(const PerkData* perk) {
    for (PassiveItemUI* item : passives) item->TryToClear(perk);
}

void PlayerDataUI::ClearPassives() {
    for (PassiveItemUI* item : passives) item->Clear();
}

void PlayerDataUI::PlayLevelUp() {
    SetShown(true, levelUpAnimation);
    levelUpAnimation->Play();
}

void PlayerDataUI::playAction(std::string_view key) {
    actionUIField->SetText(Localization::Get(key));
    SetShown(true, actionUIAnimation);
    actionUIAnimation->Play();
}

}  // namespace ferro
