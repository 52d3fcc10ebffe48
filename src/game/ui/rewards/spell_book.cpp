/*
 * Builds the spell book and the page of a single spell. The book makes a button for each spell
 * with a page and puts it on the shelf for its number of elements; a click on an unlocked spell
 * opens the page through Core::UI. Unlocks, kills and due rewards are read from the SpellBook in
 * the player's balance, so buttons and page agree. Claims come together in UISpellInfo::Claim,
 * straight from the button or after an ad.
 */
#include "game/ui/rewards/spell_book.h"

#include "engine/scene/blueprint.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Used for both the number on the ad button and the payment, so the two match.
constexpr int kAdMultiplier = 3;

SpellBook& Book() { return Core::Player->Balance().SpellBook(); }

// The base spell and the pieces that spells break into have no page.
bool HasPage(const SpellData& spell) { return !spell.elements.empty() && spell.elements.size() <= SpellsData::kMaxElements; }

void ShowElements(const std::vector<Ref<Image>>& images, const SpellData& spell) {
    // Spare images are switched off: with three images, a spell of two elements hides the last.
    for (size_t i = 0; i < images.size(); ++i) {
        images[i]->Obj().SetActive(i < spell.elements.size());
        if (i < spell.elements.size()) images[i]->SetSprite(Core::GameData->Perks.GetElement(spell.elements[i]).iconSmall);
    }
}

}  // namespace

FERRO_COMPONENT(SpellInfoBtn);
FERRO_COMPONENT(UISpellBook);
FERRO_COMPONENT(UISpellInfo);

void SpellInfoBtn::Load(ComponentFields& f) {
    f.Bind("icon", icon);
    f.Bind("bgActive", bgActive);
    f.Bind("bgLocked", bgLocked);
    f.Bind("attention", attention);
    f.Bind("elements", elements);
    Ref<Button> btn;
    f.BindOwn(btn);
    btn->onClick.Subscribe(this, [this] {
        if (Book().IsUnlocked(data->stringId)) Core::UI->spellInfo->Show(*data);
    });
}

void SpellInfoBtn::Init(const SpellData& spell) {
    // Keeps a pointer to the spell, which must outlive the button; the click set up in Load and
    // OnShown both need it.
    data = &spell;
    Obj().SetName(spell.stringId);
    icon->SetSprite(spell.iconSquare);
    ShowElements(elements, spell);
}

void SpellInfoBtn::OnShown() {
    const bool unlocked = Book().IsUnlocked(data->stringId);
    bgActive->SetActive(unlocked);
    bgLocked->SetActive(!unlocked);
    attention->SetActive(Book().IsRewardDue(data->stringId));
}

void UISpellBook::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("shelves", shelves);
    // Init indexes the shelves by element count without a check, relying on this size and on
    // HasPage.
    if (shelves.size() != SpellsData::kMaxElements) f.Fail("there must be a shelf for each number of elements");
}

void UISpellBook::Init() {
    for (const SpellData& spell : Core::GameData->Spells.all) {
        if (!HasPage(spell)) continue;
        // A spell of one element goes on shelf 0, one of two on shelf 1.
        btns.emplace_back(Instantiate("Ui/SpellButton", shelves[spell.elements.size() - 1]).Get<SpellInfoBtn>())->Init(spell);
    }
    Core::Player->OnChanged.Subscribe(this, &UISpellBook::updateBtns);
}

void UISpellBook::Show() {
    UIBase::Show();
    updateBtns();
}

void UISpellBook::updateBtns() {
    if (!Active) return;
    for (SpellInfoBtn* btn : btns) btn->OnShown();
}

bool UISpellBook::HasNotTakenRewards() {
    // Reads the tables and the profile, not the buttons, so it does not depend on the book being
    // built.
    return std::ranges::any_of(Core::GameData->Spells.all, [](const SpellData& spell) { return HasPage(spell) && Book().IsRewardDue(spell.stringId); });
}

void UISpellInfo::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Require("activeStar", activeStar);
    f.Require("emptyStar", emptyStar);
    f.Bind("icon", icon);
    f.Bind("progress", progress);
    f.Bind("stars", stars);
    f.Bind("elements", elements);
    f.Bind("title", title);
    f.Bind("desc", desc);
    f.Bind("progressText", progressText);
    f.Bind("rewardValue1", rewardValue1);
    f.Bind("rewardValue2", rewardValue2);
    f.Bind("adsRewardValue", adsRewardValue);
    f.Bind("rewardContainer", rewardContainer);
    f.Bind("progressContainer", progressContainer);
    f.Bind("rewardLabel", rewardLabel);
    f.Bind("getRewardBtn", getRewardBtn);
    f.Bind("getAdsRewardBtn", getAdsRewardBtn);
}

void UISpellInfo::Init() {
    getRewardBtn->onClick.Subscribe(this, [this] { Claim(*target, 1); });
    getAdsRewardBtn->onClick.Subscribe(this, [this] {
        // No ad is started for a reward that is no longer due.
        if (!Book().IsRewardDue(target->stringId)) return;
        // The spell is captured because the page may show another one when the ad pays, and the
        // screen itself may be gone, hence the test of self.
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "spellbook_x3", [self = Ref(this), spell = target] {
            if (self) self->Claim(*spell, kAdMultiplier);
        });
    });
}

// An ad pays a moment after it has closed, and by then the reward may have been taken without it.
void UISpellInfo::Claim(const SpellData& spell, int multiplier) {
    if (!Book().IsRewardDue(spell.stringId)) return;
    Book().TakeReward(spell.stringId, multiplier);
    // Redraws the spell now on the page, which need not be the one just paid.
    if (Active) Show(*target);
}

void UISpellInfo::Show(const SpellData& spell) {
    target = &spell;
    const std::string& id = spell.stringId;
    const SpellBook& book = Book();
    icon->SetSprite(spell.iconSquare);
    title->SetText(Localization::Get(spell.title));
    desc->SetText(Localization::Get(spell.description));
    ShowElements(elements, spell);
    // At level 2 the first two stars are active.
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetSprite(int(i) < book.GetCurrentLevel(id) ? activeStar : emptyStar);
    progress->SetFill(float(book.GetKills(id)) / float(book.GetKillsForNextLevel(id)));
    progressText->SetText(fmt::format("{} / {}", book.GetKills(id), book.GetKillsForNextLevel(id)));

    const int gems = book.GetLevelUpReward(id).number;
    rewardValue1->SetText(std::to_string(gems));
    rewardValue2->SetText(std::to_string(gems));
    adsRewardValue->SetText(std::to_string(gems * kAdMultiplier));
    rewardContainer->SetActive(book.IsRewardDue(id));
    progressContainer->SetActive(!book.IsRewardDue(id));
    rewardLabel->SetActive(book.GetTakenRewards(id) < SpellBook::kMaxLevel);
    // The screen opens after its fields are filled, so it does not come up with the previous
    // spell's.
    Show();
}

}  // namespace ferro
