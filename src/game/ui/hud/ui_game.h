#pragma once

#include <span>
#include <vector>

#include "game/data/perks_data.h"
#include "game/data/presentation_settings.h"
#include "game/ui/ui_base.h"

namespace ferro {

class Character;
class HitDamageUI;
class InGameLeaderboard;
class KillStrickEffects;
class KillsActionsUI;
class PlayerDataUI;

// The battle HUD. It mostly shows what the match tells it; its stick and buttons are read through the InputManager.
class UIGame final : public UIBase {
public:
    using Elements = std::span<const ElementData* const>;

    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

    // A free overhead panel, bound to the character for as long as that exists.
    PlayerDataUI* GetPlayerUI(Character& character);

    // Each from 0 to 1, where 1 is ready.
    void SetReloadProgress(float value);
    void SetAction1ReloadProgress(float value);
    void SetAction2ReloadProgress(float value);
    void SetPassive1ReloadProgress(float value);
    void SetPassive2ReloadProgress(float value);

    void UpdateBattleRoyaleNumbers(int alive, int kills);
    void BattleRoyaleCountDown();
    void BattleRoyaleWait();
    void SetLeaderboardActive(bool active);
    void SetPortalCrystalsNumber(int number);
    void KillVignette();
    void ShowEffect(EffectType type);
    void ShowPerkAnimation(PerkType perkType, const std::string& valueFrom, const std::string& valueTo);
    // With `newPerk` only the last slot changes, to that element.
    void UpdatePlayerElements(Elements elements, const PerkData* newPerk);
    // Flies the element from the chooser's card `index` to the fire button.
    void NewElementAnimation(Elements elements, int index, const PerkData* newPerk);

    Ref<HitDamageUI> damageEffect;
    Ref<KillsActionsUI> killsActions;
    Ref<InGameLeaderboard> leaderboard;

private:
    // An ability's or a passive's place.
    struct Slot {
        void Load(ComponentFields& f, const std::string& name);
        void Show(const PerkData* perk) const;

        Ref<Image> image;
        Ref<Object> filled, empty;
    };
    // Where the perk banner stands: its Box, but for the fit to its texts.
    struct BannerPlace {
        static BannerPlace Of(const Box& box);
        void ApplyTo(Box& box) const;

        Vec2 anchor, pivot, position, size;
    };

    void OnLateFrame(float) override;
    void placePerkBanner();

    void onMeUpdated();
    void showExp(int exp, int targetExp, int level);
    PlayerDataUI* addPanel();

    Ref<Button> menuButton;
    Ref<Image> expImageFill, reloadProgressImage, spellImage, newElementImage, perkIcon, perkBg;
    Ref<Text> levelField, aliveField, killsField, portalCrystalsNumberField, perkFeatureName, perkFeatureValueChange;
    Ref<Animation> killVignette, battleRoyaleCoundown, portalCrystalsAnimation, newElementAnimation, perkAnimation;
    Ref<Object> battleRoyleStat;
    Ref<Box> perkIslandPlace;
    Ref<Sparkles> fireBtnNewSpellFx;
    Ref<KillStrickEffects> effects;
    Ref<PlayerDataUI> playerDataTemplate;
    std::vector<Ref<Image>> elementsImages;
    std::vector<Ref<Object>> keyHints;
    Slot action1, action2, passive1, passive2;

    std::vector<Ref<PlayerDataUI>> playerDataUIs;
    int portalCrystalsNumber = 0;
    BannerPlace perkPlaceInFight, perkPlaceOnIsland;
};

}  // namespace ferro
