/*
 * Drives the battle HUD: ability slots, counters, overhead panels, the perk banner and the flight
 * of a new element. Values are mostly pushed in by callers, while onMeUpdated picks up the
 * player's new character and refills the slots from its skin. Init has to run before a banner is
 * shown, because it records the two places between which placePerkBanner moves it. The banner and
 * the choice of perks work together: UIChoosePerk starts the banner, and the banner then keeps
 * clear of its cards.
 */
#include "game/ui/hud/ui_game.h"

#include "engine/anim/animation.h"
#include "engine/input/input.h"
#include "engine/widgets/widget_tree.h"
#include "game/combat/character/character.h"
#include "game/combat/view/char_skin.h"
#include "game/match/game_core.h"
#include "game/ui/hud/hit_damage_ui.h"
#include "game/ui/hud/in_game_leaderboard.h"
#include "game/ui/hud/kills_actions_ui.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

// Panels cloned in Init, ahead of need; GetPlayerUI adds more when these are taken.
constexpr int kReadyPanels = 10;
// How long the element's slot waits before it changes, counted from the start of the flight clip.
constexpr float kElementFlightSeconds = 0.65f;
// Canvas units kept free between the perk banner and the cards under it.
constexpr float kCardsGap = 8;
// By the chooser's card; the last one hides the element.
constexpr std::array newElementClips{"FromLeft", "FromMiddle", "FromRight", "Rest"};

}  // namespace

FERRO_COMPONENT(UIGame);

// The name is a prefix: "action1" binds action1Image, action1Filled and action1EmptyImage.
void UIGame::Slot::Load(ComponentFields& f, const std::string& name) {
    f.Bind(name + "Image", image);
    f.Bind(name + "Filled", filled);
    f.Bind(name + "EmptyImage", empty);
}

void UIGame::Slot::Show(const PerkData* perk) const {
    filled->SetActive(perk != nullptr);
    empty->SetActive(perk == nullptr);
    // An empty slot keeps its old sprites, since only the empty picture is switched on.
    if (!perk) return;
    // The icon fills up over a dark copy of itself.
    for (Image* icon : image->Obj().Parent()->GetAllInChildren<Image>()) icon->SetSprite(perk->icon);
}

void UIGame::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("menuButton", menuButton);
    f.Bind("expImageFill", expImageFill);
    f.Bind("levelField", levelField);
    f.Bind("portalCrystalsNumberField", portalCrystalsNumberField);
    f.Bind("portalCrystalsAnimation", portalCrystalsAnimation);
    f.Bind("battleRoyleStat", battleRoyleStat);
    f.Bind("aliveField", aliveField);
    f.Bind("killsField", killsField);
    f.Bind("battleRoyaleCoundown", battleRoyaleCoundown);
    f.Bind("leaderboard", leaderboard);

    f.Bind("playerDataTemplate", playerDataTemplate);
    f.Bind("damageEffect", damageEffect);
    f.Bind("killsActions", killsActions);
    f.Bind("killVignette", killVignette);
    f.Bind("effects", effects);
    f.Bind("perkAnimation", perkAnimation);
    f.Bind("perkIslandPlace", perkIslandPlace);
    f.Bind("perkIcon", perkIcon);
    f.Bind("perkBg", perkBg);
    f.Bind("perkFeatureName", perkFeatureName);
    f.Bind("perkFeatureValueChange", perkFeatureValueChange);

    f.Bind("reloadProgressImage", reloadProgressImage);
    f.Bind("spellImage", spellImage);
    f.Bind("fireBtnNewSpellFx", fireBtnNewSpellFx);
    f.Bind("elementsImages", elementsImages);
    f.Bind("newElementAnimation", newElementAnimation);
    f.Bind("newElementImage", newElementImage);
    f.Bind("keyHints", keyHints);
    action1.Load(f, "action1");
    action2.Load(f, "action2");
    passive1.Load(f, "passive1");
    passive2.Load(f, "passive2");
}

void UIGame::Init() {
    // The banner's place in a fight is the one it has in the layout. It must be read here, before
    // placePerkBanner first overwrites the box.
    perkPlaceInFight = BannerPlace::Of(Box::Of(perkAnimation->Obj()));
    perkPlaceOnIsland = BannerPlace::Of(*perkIslandPlace);
    GameCore::onMeUpdated.Subscribe(this, &UIGame::onMeUpdated);
    LeadTo(*menuButton, UIState::GameMenu);
    for (int i = 0; i < kReadyPanels; ++i) addPanel();
}

void UIGame::Show() {
    // Read before the base call, which opens the screen. A Show on a HUD that is already open must
    // not cut off the animations in progress.
    const bool appears = !Active;
    UIBase::Show();
    SetLeaderboardActive(true);
    SetShown(!GameCore::TutorialGame, menuButton);
    for (Object* hint : keyHints) hint->SetActive(!Input::HasTouchScreen());
    if (!appears) return;
    // What was cut off by the end of the last match must not stand frozen in this one.
    SetShown(false, battleRoyaleCoundown, perkAnimation, killVignette, fireBtnNewSpellFx);
    newElementAnimation->Play(newElementClips.back());
}

void UIGame::onMeUpdated() {
    if (!GameCore::Me) return;
    // Subscribed for each new character, because the event belongs to the character and not to the
    // HUD.
    GameCore::Me->onChangeExp.Subscribe(this, &UIGame::showExp);
    const CharSkin& skin = *GameCore::Me->skin;
    action1.Show(skin.GetSkinActive(0));
    action2.Show(skin.GetSkinActive(1));
    passive1.Show(skin.GetSkinPassive(0));
    passive2.Show(skin.GetSkinPassive(1));
}

void UIGame::showExp(int exp, int targetExp, int level) {
    // Both are whole numbers, so without the casts the bar would stay empty until the level is
    // full; 30 of 120 gives 0.25.
    expImageFill->SetFill(float(exp) / float(targetExp));
    // Levels are counted from 0 in the code and from 1 on the screen.
    KeepTranslated(*levelField, [level] { return Localization::Format("ingame_level", level + 1); });
}

PlayerDataUI* UIGame::addPanel() {
    Object& original = playerDataTemplate->Obj();
    // The clone goes under the template's own parent and is kept in the list, where GetPlayerUI
    // can find it again.
    return playerDataUIs.emplace_back(original.Clone(original.Parent()).Get<PlayerDataUI>());
}

PlayerDataUI* UIGame::GetPlayerUI(Character& character) {
    // A panel is free when its reference to a character is empty, so those of characters that are
    // gone get used again. The list itself only grows.
    const auto free = std::ranges::find_if(playerDataUIs, [](const PlayerDataUI* panel) { return !panel->IsBusy(); });
    PlayerDataUI* panel = free != playerDataUIs.end() ? free->Get() : addPanel();
    // This also marks the panel as busy, so the next call cannot hand it out again while the
    // character exists.
    panel->SetCharacter(character);
    return panel;
}

void UIGame::SetReloadProgress(float value) {
    reloadProgressImage->SetFill(value);
}

void UIGame::SetAction1ReloadProgress(float value) {
    action1.image->SetFill(value);
}

void UIGame::SetAction2ReloadProgress(float value) {
    action2.image->SetFill(value);
}

void UIGame::SetPassive1ReloadProgress(float value) {
    passive1.image->SetFill(value);
}

void UIGame::SetPassive2ReloadProgress(float value) {
    passive2.image->SetFill(value);
}

void UIGame::UpdateBattleRoyaleNumbers(int alive, int kills) {
    aliveField->SetText(StringsCache::GetNumber(alive));
    killsField->SetText(StringsCache::GetNumber(kills));
}

void UIGame::BattleRoyaleCountDown() {
    SetShown(true, battleRoyaleCoundown);
    battleRoyaleCoundown->Play("CountDown");
}

void UIGame::BattleRoyaleWait() {
    SetShown(true, battleRoyaleCoundown);
    battleRoyaleCoundown->Play("CountDownWait");
}

void UIGame::SetLeaderboardActive(bool active) {
    const GameMode mode = GameCore::LastGameMode;
    // At most one of the two is up: the leaderboard in IO, except on the first launch, and the
    // statistics in BattleRoyale and Arena. Other modes show neither, and false hides both.
    SetShown(active && mode == GameMode::IO && !Core::FirstLaunch, leaderboard);
    SetShown(active && (mode == GameMode::BattleRoyale || mode == GameMode::Arena), battleRoyleStat);
}

void UIGame::SetPortalCrystalsNumber(int number) {
    // Repeating the same number neither rewrites the text nor replays the animation. The stored
    // number starts at 0, so a first call with 0 changes nothing.
    if (std::exchange(portalCrystalsNumber, number) == number) return;
    portalCrystalsNumberField->SetText(StringsCache::GetNumber(number));
    portalCrystalsAnimation->Play();
}

void UIGame::KillVignette() {
    SetShown(true, killVignette);
    killVignette->Play();
}

void UIGame::ShowEffect(EffectType type) {
    if (!GameCore::TutorialGame) effects->ShowEffect(type);
}

// The banner's clip fades it out again.
void UIGame::ShowPerkAnimation(PerkType perkType, const std::string& valueFrom, const std::string& valueTo) {
    const bool described = GameSettings::NeedPerkFeatureDescription(perkType);
    // A perk without a description still gets its banner, with icon and background alone.
    SetShown(described, perkFeatureName, perkFeatureValueChange);
    if (described) {
        perkFeatureName->SetText(Localization::Get(GameSettings::GetPerkFeatureName(perkType)));
        perkFeatureValueChange->SetText(fmt::format("{0} -> {1}", valueFrom, valueTo));
    }
    const PerkData& perk = Core::GameData->Perks.GetPerk(perkType);
    perkIcon->SetSprite(perk.icon);
    perkBg->SetSprite(perk.bg);
    SetShown(true, perkAnimation);
    // Placed before the clip starts, so the banner does not appear for a frame where it last
    // stood.
    placePerkBanner();
    perkAnimation->Play();
}

UIGame::BannerPlace UIGame::BannerPlace::Of(const Box& box) {
    return {box.anchor, box.pivot, box.position, box.size};
}

void UIGame::BannerPlace::ApplyTo(Box& box) const {
    box.anchor = anchor;
    box.pivot = pivot;
    box.position = position;
    box.size = size;
}

void UIGame::OnLateFrame(float) {
    // Repeated while the banner is up, since the character can reach the island or a choice can
    // open in the meantime.
    if (perkAnimation->Obj().ActiveSelf()) placePerkBanner();
}

// On the island the top belongs to the arena notice and the island's signs, so the banner stands low there, where the
// cards are taken, and over the cards of a choice that opens next. The player may arrive with a banner still up.
void UIGame::placePerkBanner() {
    Box& banner = Box::Of(perkAnimation->Obj());
    // Without a character the banner takes its place for a fight.
    const bool onIsland = GameCore::Me && GameCore::Me->isCharOnIsland;
    (onIsland ? perkPlaceOnIsland : perkPlaceInFight).ApplyTo(banner);
    const UIChoosePerk& chooser = *Core::UI->choosePerk;
    // The place is already applied at this point; only a banner on the island with a choice open,
    // or about to open, may need lifting.
    if (!onIsland || !chooser.IsOpen()) return;
    const float cardsTop = chooser.CardsRect().max.y + kCardsGap;
    const float bottom = banner.RectIn({Vec2(0), WidgetTree::Locate(Obj()).size}).min.y;
    // With the cards' top at 232 the limit is 240, so a banner whose bottom is at 200 rises by 40.
    // One that is high enough stays put. The lift does not add up from frame to frame, because
    // ApplyTo has just reset the position.
    if (bottom < cardsTop) banner.position.y += cardsTop - bottom;
}

void UIGame::UpdatePlayerElements(Elements elements, const PerkData* newPerk) {
    // If there is no spell for these elements, the button keeps its previous icon.
    if (const SpellData* spell = Core::GameData->Spells.Get(elements)) spellImage->SetSprite(spell->icon);
    for (size_t i = 0; i < elementsImages.size(); ++i) {
        // With two elements and a newPerk only index 1 passes, and it takes the icon of newPerk.
        // Without newPerk each image is set, and those beyond the number of elements are hidden.
        if (newPerk && i + 1 != elements.size()) continue;
        SetShown(i < elements.size(), elementsImages[i]);
        if (i < elements.size()) elementsImages[i]->SetSprite(newPerk ? newPerk->icon : elements[i]->icon);
    }
}

void UIGame::NewElementAnimation(Elements elements, int index, const PerkData* newPerk) {
    newElementImage->SetSprite(newPerk->icon);
    // The card's index picks the clip that starts from that card: 0 is the left one, 2 the right
    // one.
    newElementAnimation->Play(newElementClips.at(size_t(index)));
    Core::WaitBefore(kElementFlightSeconds,
                     [self = Ref(this), held = std::vector(elements.begin(), elements.end()), newPerk] {
                         if (!self) return;
                         self->UpdatePlayerElements(held, newPerk);
                         SetShown(true, self->fireBtnNewSpellFx);
                         self->fireBtnNewSpellFx->Play();
                     });
}

}  // namespace ferro
