/*
 * Feeds kills and streaks into a ring of reusable rows and shows effects on a separate banner.
 * KillsActionsUI takes the next row in turn, even if it is still on screen, and the row shows
 * either its kill widgets or its streak text, then moves to the front. Rows and banner both switch
 * their object off and on, so that a repeated message starts afresh.
 */
#include "game/ui/hud/kills_actions_ui.h"

#include "engine/base/strings.h"
#include "game/match/game_core.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

std::string BannerText(EffectType type) {
    return Localization::Get(Core::GameSettings->KillEffects.GetKey(type));
}

// A streak row is markup, and the name in it may be the player's own: it must not be able to open a tag.
std::string WithoutMarkup(std::string_view name) {
    return ReplaceAll(name, "<", "‹");
}

}  // namespace

FERRO_COMPONENT(KillActionItemUI);
FERRO_COMPONENT(KillsActionsUI);
FERRO_COMPONENT(KillStrickEffects);

void KillActionItemUI::Load(ComponentFields& f) {
    f.Bind("nameField1", nameField1);
    f.Bind("nameField2", nameField2);
    f.Bind("streakField", streakField);
    f.Bind("weaponImage", weaponImage);
}

void KillActionItemUI::ShowKill(std::string_view killer, std::string_view victim, int weaponId) {
    nameField1->SetText(killer);
    nameField2->SetText(victim);
    weaponImage->SetSprite(Core::WeaponsData->GetView(weaponId).icon);
    showOnTop(false);
}

void KillActionItemUI::ShowStreak(std::string_view name, EffectType streak) {
    const uint32_t color = Core::GameSettings->KillEffects.GetColor(streak).Packed();
    // Takes the bytes from the lowest up and drops the top one: 0xFF0080FF becomes "FF8000".
    // Padding to two digits keeps the code at six characters.
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}", color & 0xff, color >> 8 & 0xff, color >> 16 & 0xff);
    streakField->SetText(Localization::Format("streak_by", BannerText(streak),
                                              WithoutMarkup(FirstCharacters(name, maxNameLength)), hex));
    showOnTop(true);
}

void KillActionItemUI::showOnTop(bool asStreak) {
    // A row may have held the other kind of message before, so both sets of widgets are switched
    // each time.
    SetShown(!asStreak, nameField1, nameField2, weaponImage);
    SetShown(asStreak, streakField);
    Obj().SetSiblingIndex(0);
    // A row still fading from its last message must begin its clip again.
    Obj().SetActive(false);
    Obj().SetActive(true);
}

void KillsActionsUI::Load(ComponentFields& f) {
    f.Bind("items", items);
    // nextItem takes the remainder by the number of rows, which must not be zero.
    if (items.empty()) f.Fail("there are no rows");
}

void KillsActionsUI::OnEnable() {
    for (const auto& item : items) SetShown(false, item);
}

void KillsActionsUI::Show(std::string_view name1, std::string_view name2, int weaponId) {
    // A summon has no name to tell of.
    if (!GameCore::TutorialGame && !name2.empty()) nextItem().ShowKill(name1, name2, weaponId);
}

void KillsActionsUI::ShowStreak(std::string_view name, EffectType streak) {
    if (!GameCore::TutorialGame) nextItem().ShowStreak(name, streak);
}

void KillStrickEffects::Load(ComponentFields& f) {
    f.Bind("parentObject", parentObject);
    f.Bind("textField", textField);
}

void KillStrickEffects::ShowEffect(EffectType type) {
    // Hidden before the text and color change, then shown complete.
    parentObject->SetActive(false);
    textField->SetText(BannerText(type));
    textField->color = Core::GameSettings->KillEffects.GetColor(type);
    parentObject->SetActive(true);
}

}  // namespace ferro
