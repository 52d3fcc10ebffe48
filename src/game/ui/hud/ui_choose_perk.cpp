/*
 * Runs the choice of a perk after a level-up, from drawing the offer to applying the pick. Show
 * draws the perks at once and starts a spin, OnFrame steps the cards through random perks until
 * they settle on the drawn ones, and only then does Choose accept a click. Choose upgrades the
 * character's progress, tells the battle HUD what to animate and either closes the screen or goes
 * on to the next waiting level-up. isShowing tells Show whether to open an offer or just add to
 * upgradesOrder.
 */
#include "game/ui/hud/ui_choose_perk.h"

#include "engine/base/random.h"
#include "engine/widgets/widget_tree.h"
#include "game/combat/character/character.h"
#include "game/match/game_core.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_input_tutorial.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

// The step of the spin at which each card shows its offer.
constexpr std::array kSettleSteps{5, 8, 10};

}  // namespace

FERRO_COMPONENT(UIChoosePerk);

void UIChoosePerk::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("window", window);
    std::vector<Ref<Object>> cards;
    f.Bind("perkItems", cards);
    // The spin looks up a settle step for each card by its index, so the two counts must agree.
    if (cards.size() != kSettleSteps.size()) f.Fail("expected three cards");
    for (Object* object : cards) {
        ComponentFields parts(f.Source().WithMembers({}), *object);
        Card& card = perkItems.emplace_back();
        parts.BindOwn(card.btn);
        parts.BindOwn(card.bg);
        parts.Bind("icon", card.icon);
        parts.Bind("title", card.title);
        parts.Bind("elementParticles", card.elementParticles);
    }
}

void UIChoosePerk::Init() {
    for (size_t i = 0; i < perkItems.size(); ++i) perkItems[i].btn->onClick.Subscribe(this, [this, i] { Choose(i); });
}

Rect UIChoosePerk::CardsRect() const {
    return window->RectIn({Vec2(0), WidgetTree::Locate(Obj()).size});
}

void UIChoosePerk::Show() {
    if (!GameCore::Me) return;
    const int64_t progressId = GameCore::Me->perksProgress->id;
    // A different progress id means the count of offers starts again from 0.
    if (std::exchange(perkProgressId, progressId) != progressId) currentLevel = 0;
    // While a choice is open its cards stay untouched and the level-up is only counted.
    if (isShowing) {
        ++upgradesOrder;
        return;
    }
    isGenerated = false;
    isShowing = true;
    generatePerks();
    UIBase::Show();
    // Covers the perks of the last offer until the first step of the spin; the titles stay hidden
    // because these are not real values.
    for (const Card& card : perkItems) setPerkData(card, *Core::GameData->Perks.DefaultPerk, false);
    iterationIndex = 0;
    playGenerateAnimation = true;
}

void UIChoosePerk::Hide() {
    UIBase::Hide();
    ResetOrder();
}

void UIChoosePerk::ResetOrder() {
    isShowing = false;
    upgradesOrder = 0;
}

void UIChoosePerk::generatePerks() {
    const PerksData& table = Core::GameData->Perks;
    // The count goes up before the lookup, so the first offer of a progress is checked as level 1.
    // A level that waits in the queue is counted when its offer opens, not when it was gained.
    const bool offersElements = std::ranges::count(Core::GameSettings->ElementsLevels, ++currentLevel) > 0;
    perksData.assign(perkItems.size(), nullptr);
    for (size_t i = 0; i < perksData.size(); ++i) {
        // The random draw is handed the list while it is being filled: perks picked for earlier
        // cards, null for the rest.
        perksData[i] =
            offersElements ? &table.GetElement(int(i)) : &table.GetRandomPerk(*GameCore::Me->perksProgress, perksData);
    }
}

void UIChoosePerk::OnFrame(float deltaTime) {
    // The timer grows only while a spin is on, since the first test cuts the second off. At most
    // one step is made per frame, however long the frame was.
    if (!playGenerateAnimation || (waitTimer += deltaTime) < waitTime) return;
    waitTimer = 0;
    const std::vector<const PerkData*>& all = Core::GameData->Perks.GamePerks;
    for (size_t i = 0; i < perkItems.size(); ++i) {
        if (iterationIndex < kSettleSteps[i]) {
            setPerkData(perkItems[i], *all[size_t(Random::Cosmetic().Range(0, int(all.size())))], false);
        } else if (iterationIndex == kSettleSteps[i]) {
            setPerkData(perkItems[i], *perksData[i], true);
        }
    }
    PlaySound(UISound::Click);
    // The last card settles here and not in the loop. Step 9 still gives it a random perk, then
    // the index reaches 10 and the real one replaces it in the same frame. The spin thus takes ten
    // steps, at least 0.35 seconds, with the other cards settling at indexes 5 and 8.
    if (++iterationIndex < kSettleSteps.back()) return;
    setPerkData(perkItems.back(), *perksData.back(), true);
    isGenerated = true;
    playGenerateAnimation = false;
}

void UIChoosePerk::setPerkData(const Card& card, const PerkData& perk, bool isRealValue) {
    card.icon->SetSprite(perk.icon);
    card.bg->SetSprite(perk.bg);
    SetShown(Core::GameData->Perks.IsElement(perk.type), card.elementParticles);
    SetShown(isRealValue, card.title);
    if (isRealValue) KeepTranslated(*card.title, [key = perk.title] { return Localization::Get(key); });
}

void UIChoosePerk::Choose(size_t index) {
    Character* me = GameCore::Me;
    if (!isGenerated || !me) return;
    // Cleared before anything else, so that the next Show opens an offer instead of queueing
    // behind this one.
    isShowing = false;
    const PerkData& perk = *perksData[index];
    PerksProgress& progress = *me->perksProgress;
    // Has to be read before Upgrade, as the banner shows the old value beside the new one.
    const std::string valueFrom = progress.GetValueForUI(perk.type, *me);
    progress.Upgrade(perk.type, true);
    Core::UI->battle->ShowPerkAnimation(perk.type, valueFrom, progress.GetValueForUI(perk.type, *me));

    if (GameCore::TutorialGame) Core::UI->inputTutorial->FinishElementsStep();
    if (Core::GameData->Perks.IsElement(perk.type)) {
        Core::UI->battle->NewElementAnimation(progress.GetElements(), int(index), &perk);
        if (const SpellData* spell = me->Spell()) Core::Player->Balance().SpellBook().UnlockSpell(spell->stringId);
    }
    upgradesOrder > 0 ? GoOnToNextOffer() : Hide();
}

void UIChoosePerk::GoOnToNextOffer() {
    constexpr float kGapSeconds = 0.1f;
    // The base version is called because this class's own Hide would also drop the waiting
    // level-ups.
    UIBase::Hide();
    Core::WaitBefore(kGapSeconds, [self = Ref(this)] {
        // The match can change during the gap, so everything is checked again; ResetOrder may have
        // emptied the queue. The count drops only now, which keeps IsOpen true between two offers.
        // If a new level-up opened an offer during the gap, Show puts the one taken here back in
        // the queue.
        if (!self || !GameCore::Me || GameCore::Me->isDead() || self->upgradesOrder == 0) return;
        --self->upgradesOrder;
        self->Show();
    });
}

}  // namespace ferro
