// A walk through every screen, with every text of the tables, in every language and at every screen shape.
#include <regex>
#include <set>

#include "engine/os/app.h"
#include "engine/widgets/widget_tree.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"
#include "game/ui/equipment/item_details.h"
#include "game/ui/equipment/ui_slot_equip.h"
#include "game/ui/heroes/perk_widgets.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"
#include "game/ui/hud/ui_developer_message.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_input_tutorial.h"
#include "game/ui/hud/ui_life_for_ads.h"
#include "game/ui/hud/ui_next_arena_alert.h"
#include "game/ui/lobby/ui_lobby.h"
#include "game/ui/offers/general_offer.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/popups/ui_reward_popup.h"
#include "game/ui/results/ui_level_up.h"
#include "game/ui/rewards/daily_bonus.h"
#include "game/ui/rewards/miner_and_vip.h"
#include "game/ui/rewards/spell_book.h"
#include "support/screens_test.h"

namespace ferro {
namespace {

using Language = Localization::PseudoLanguage;

// Ratios of 4:3, 7:3 and 16:9. The size is not put back after a stop, so the walk itself continues
// at the last shape of the list.
constexpr glm::ivec2 kShapes[] = {{1024, 768}, {1680, 720}, {1280, 720}};

// A text as it stands on screen.
struct Label {
    Text* text;
    // The nearest screen or popup above the text, or null when there is none.
    const UIBase* screen;
    Placement placement;
    // The rectangle of the letters alone, in screen coordinates.
    Rect ink;
};

// Collects each text that a player could read now. Widgets lying behind others are dropped first,
// then empty and fully transparent texts. Content of scroll views is included even if it is
// scrolled out, so callers must mind the clip rectangle.
std::vector<Label> VisibleLabels() {
    auto entries = WidgetTree::Collect(WidgetTree::Scrolled::Include);
    WidgetTree::DropCovered(entries);
    std::vector<Label> labels;
    for (const auto& [widget, placement] : entries) {
        auto* text = dynamic_cast<Text*>(widget);
        if (!text || text->Value().empty() || placement.tint.a == 0) continue;
        const TextLayout& layout = text->LayoutIn(placement.size);
        // Without the air above and below the letters.
        const Vec2 air(0, layout.size * 0.25f);
        const Rect ink = (placement.toScreen * Affine::Move(layout.corner + air)).Cover(layout.extent - 2.f * air);
        labels.push_back({text, text->Obj().GetInParents<UIBase>(), placement, ink});
    }
    return labels;
}

// What floats over the fighters goes where they go.
bool FollowsTheMatch(const Label& label) { return !label.screen || label.screen == Core::UI->battle.Get(); }

// Two texts can collide only if they are drawn on the same layer, and then only within one screen
// or on the layer of the pages, where texts of different screens share the space. What follows the
// match is left out, since fighters may well walk past each other.
bool Collide(const Label& a, const Label& b) {
    const int pageOrder = WidgetTree::Locate(Core::UI->Obj()).order;
    const bool sameLayer = a.placement.order == b.placement.order && (a.screen == b.screen || a.placement.order == pageOrder);
    // Clipping both rectangles first means that a line scrolled out of its view cannot collide
    // with what lies beside the view.
    return sameLayer && !FollowsTheMatch(a) && !FollowsTheMatch(b) &&
           Overlap(Intersection(a.ink, a.placement.clip), Intersection(b.ink, b.placement.clip));
}

// Leads through the game's screens and calls Inspect at each stop, where a derived test judges the
// texts. Findings are gathered and not raised on the spot, so a walk shows everything it finds.
class WalkTest : public ScreensTest {
protected:
    // Raises the findings once the walk is over. As they are kept in a set, a fault seen at many
    // stops or shapes appears once.
    ~WalkTest() override {
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
    }

    // Called at every stop of the walk. From a stop that `opensSettings`, the language can be changed.
    virtual void Inspect(bool opensSettings) = 0;

    // The key of a finding is its text: class of the screen, name of the object, value and
    // problem. Screen shape is not part of it, so the same problem at three shapes is a single
    // entry.
    void Report(const Label& label, std::string_view problem) {
        problems.insert(fmt::format("{}/{} \"{}\" {}", label.screen ? label.screen->ClassName() : "", label.text->Obj().Name(),
                                    label.text->Value(), problem));
    }

    // The profile has money, crystals, keys, finished arenas and a spare item, so that the buttons
    // tapped on the way have something to spend. The match comes last, because the other parts
    // work from the lobby.
    void Walk(Language language) {
        Start(R"("lv": 1, "sm": 1234567, "hm": 12345, "pc": 50, "k1": 3, "a": [111, 112, 113])",
              R"("w": 1, "a": 2, "n": 3, "d": [[1, 1, 0, 0], [2, 1, 2, 0], [3, 2, 0, 0]])");
        Core::Localization->SetLanguage(language);
        WalkPages();
        WalkCollection();
        WalkPopups();
        WalkResults();
        WalkDailyBonus();
        WalkMatch();
    }

private:
    static UICore& UI() { return *Core::UI; }
    static const GameData& Data() { return *Core::GameData; }

    // Half a second lets opening animations end, so that sizes and positions are the final ones.
    void Look(bool opensSettings = false) {
        RunSeconds(0.5f);
        Inspect(opensSettings);
    }
    void Visit(UIState state, bool opensSettings = true) {
        UI().SetState(state);
        Look(opensSettings);
    }
    void LookAndHide(UIBase& popup) {
        Look();
        popup.Hide();
    }
    // Puts a text into a label that shows one of many.
    void Try(std::string_view label, const std::string& text) {
        // A missing label is reported and ends only this call, since ASSERT_TRUE returns from the
        // function it stands in. The walk goes on with the next text.
        ASSERT_TRUE(Shown(label)) << label;
        Shown(label)->Get<Text>()->SetText(text);
        Inspect(false);
    }

    void WalkPages() {
        using enum UIState;
        UI().lobby->SetTutorialOverlayShop();
        Look();
        UI().lobby->SetTutorialOverlayEquip();
        Look();
        Visit(Leaderboards, false);
        Visit(GameWorlds, false);
        Visit(Quests);
        for (const DailyQuestData& quest : Data().DailyQuestsData.QuestsDaily) {
            // The number 1000 makes each quest's sentence about as long as it gets with a
            // four-digit goal.
            Try("questBodyField", Localization::Format(EnumName(quest.questType), 1000));
        }
        Visit(TrophyRoad);
        Visit(Spellbook);
        for (const SpellData& spell : Data().Spells.all) {
            // Spells without elements are passed over; the others are unlocked first and then
            // shown in the popup.
            if (spell.elements.empty()) continue;
            Balance().SpellBook().UnlockSpell(spell.stringId);
            UI().spellInfo->Show(spell);
            LookAndHide(*UI().spellInfo);
        }
        Balance().Level = 30;  // opens the offers
        Visit(Bank);
        Balance().Level = 1;
        Tap("chest1");
        Look();
        Tap("openBtn");
        RunSeconds(2);
        // One opened chest shows a single item, so the names of all the others are put into the
        // same label in turn.
        for (const EquipItemData& item : Data().Equip.items) Try("itemNameField", Localization::Get(item.itemName()));
        Tap("okBtn");
        Visit(Lobby);
        Tap("btnSettings");
        Look();
        Back();
    }

    void WalkCollection() {
        Visit(UIState::Skins);
        // Starts at the second card and goes on until Shown finds no more, so heroes added to the
        // data are covered without a change here.
        for (size_t card = 1; Shown("itemTemplate", card); ++card) {
            Tap("itemTemplate", card);
            Inspect(false);
        }
        Visit(UIState::Portal);
        Tap("ultraCallBtn");
        Tap("openAllBtn");
        Look(true);
        for (const SkinData& hero : Data().Skins) Try("heroNameField", hero.skinName());

        UI().slotEquip->slotType = PlayerEquipSlotType::ring1;
        Visit(UIState::Equip);
        Tap("weaponItem");
        Look(true);
        for (const EquipItemData& item : Data().Equip.items) Try("titleField", Localization::Get(item.itemName()));
        Tap("upgradeBtn");
        // The same name twice means two taps, not two different widgets.
        for (const char* cell : {"itemTemplate", "itemTemplate"}) Tap(cell);
        Look(true);
        for (const WeaponData& weapon : Core::WeaponsData->Weapons) Try("titleField", Localization::Get(weapon.itemName()));
        Visit(UIState::Lobby);
    }

    void WalkPopups() {
        for (UIBase* popup : std::initializer_list<UIBase*>{UI().gdpr, UI().quit, UI().noMoney, UI().miner, UI().vip}) {
            popup->Show();
            LookAndHide(*popup);
        }
        UI().noMoneyHard->Show(3);
        LookAndHide(*UI().noMoneyHard);
        UI().skinInfo->Show(1);
        LookAndHide(*UI().skinInfo);
        UI().equipItem->ShowWeaponInfo(1);
        LookAndHide(*UI().equipItem);
        for (const OfferData& offer : Core::GameSettings->Offers.all) {
            UI().generalOffer->Show(offer);
            LookAndHide(*UI().generalOffer);
        }
        for (const Reward& reward : {Reward(RewardType::Key1, 1), Reward(RewardType::LeagueUnlock, 0, 1), Reward(RewardType::NewWorldUnlocked, 0, 2)}) {
            UI().rewardPopup->Show(reward);
            LookAndHide(*UI().rewardPopup);
        }
        for (const PerkData& perk : Data().Perks.Perks) {
            if (perk.title.empty()) continue;
            UI().perkInfo->Show(perk, 1);
            // Only the first perk waits for the popup to open; the following ones change what an
            // open popup says.
            if (&perk == &Data().Perks.Perks.front()) RunSeconds(0.5f);
            Inspect(false);
        }
        UI().perkInfo->Hide();

        Visit(UIState::Portal);
        Tap("adsPortalCrystalsBtn");
        Look();
        // The second look comes three seconds later, when the screen has moved on and can be
        // closed. The reward popup follows only after that.
        RunSeconds(3);
        Look();
        Tap("close");
        LookAndHide(*UI().rewardPopup);
        Visit(UIState::Bank);
        Tap("gems1");
        Look();
        Tap("cancel");
    }

    void WalkResults() {
        // The mode and outcome of the last match are set by hand, so both versions of the results
        // can be seen without playing.
        GameCore::LastGameMode = GameMode::Arena;
        for (const bool won : {false, true}) {
            GameModeArena::WorldWin = won;
            // Passing through the lobby makes the second round enter the results anew, as the
            // state would otherwise already be GameRewards.
            UI().SetState(UIState::Lobby);
            Visit(UIState::GameRewards, false);
            // The first look was with the experience popup over the page; this one is for the page
            // beneath it.
            UI().exp->Hide();
            RunSeconds(1);
            Look(true);
        }
        // Shows two further route buttons in place of the usual pair, so that their labels are
        // inspected too.
        for (const char* route : {"btnNewWorldUnlocked", "btnOpenChestSoft"}) Shown("routes")->Find(route)->SetActive(true);
        SetShown(false, Shown("routes")->Find("btnHome"), Shown("routes")->Find("btnRestart"));
        Look();
    }

    void WalkDailyBonus() {
        UI().SetState(UIState::Lobby);
        RunFrames(2);
        // The bonus needs a higher level and some battles before it opens. The level returns to 1
        // as soon as it is up, so later stops see the same profile as before.
        Balance().Level = 2;
        for (int battle = 0; battle < 2; ++battle) {
            ++Balance().Stats().GamesPlayed;
            UI().dailyBonus->Trigger();
        }
        ASSERT_TRUE(RunUntil([] { return UI().dailyBonus->Active; }));
        Balance().Level = 1;
        Look();
        Tap("collectBtn");
        UI().rewardPopup->Hide();
        RunSeconds(2);
        LookAndHide(*UI().dailyBonus);
    }

    void WalkMatch() {
        UI().SetState(UIState::Lobby);
        EnterBattle(1);
        UI().choosePerk->Show();
        RunSeconds(2);
        Visit(UIState::GameMenu);
        Tap("btnQuit");
        LookAndHide(*UI().confirm);
        UI().SetState(UIState::Game);
        for (const PerkData* perk : Data().Perks.GamePerks) {
            // Each perk's name is tested in two places at once: in the banner and, through Try, on
            // a card. The choice therefore stays open until the loop is done.
            UI().battle->ShowPerkAnimation(perk->type, "100", "125");
            Try("title", Localization::Get(perk->title));
        }
        UI().choosePerk->Hide();
        for (int effect = 0; effect < kEnumCount<EffectType>; ++effect) {
            if (EffectType(effect) == EffectType::Poison) continue;  // it has no banner
            UI().battle->ShowEffect(EffectType(effect));
            Inspect(false);
        }
        UI().nextArenaAlert->Show(1, 4);
        LookAndHide(*UI().nextArenaAlert);
        UI().developerMessage->Show();
        LookAndHide(*UI().developerMessage);
        // Runs through the enum by number, so a popup type added later is visited as well.
        for (int type = 0; type < kEnumCount<UIConfirmGameBonusAds::PopupType>; ++type) {
            UI().confirmGameBonusAds->Show([] {}, [] {}, UIConfirmGameBonusAds::PopupType(type));
            LookAndHide(*UI().confirmGameBonusAds);
        }
        for (const auto type : {UILifeForAds::PopupType::Ads, UILifeForAds::PopupType::HardMoney}) {
            UI().lifeForAds->Show([](bool) {}, type, 0, 12);
            LookAndHide(*UI().lifeForAds);
        }
        using Hints = UIInputTutorial;
        for (const auto hint : {&Hints::ShowMoveStep, &Hints::ShowFireStep, &Hints::ShowKillStep, &Hints::ShowElementsStep1, &Hints::ShowElementsStep2}) {
            // Shown again for each hint, in case the one before has closed the tutorial.
            UI().inputTutorial->Show();
            (*UI().inputTutorial.*hint)();
            Look();
        }
    }

    std::set<std::string> problems;
};

// Checks at each stop that texts fit, can be read, stay on screen and do not overlap. Labels are
// collected anew for each shape, because a resize changes placements and layouts.
class FitTest : public WalkTest, public ::testing::WithParamInterface<Language> {
    void Inspect(bool) override {
        for (const glm::ivec2& shape : kShapes) {
            Screen::Resize(shape.x, shape.y);
            const std::vector<Label> labels = VisibleLabels();
            for (auto label = labels.begin(); label != labels.end(); ++label) {
                const TextLayout& layout = label->text->LayoutIn(label->placement.size);
                if (layout.overflow) Report(*label, "OVERFLOW");
                // Texts that do not read markup, such as players' names, may shrink below the
                // legible size; they can be of any length.
                if (layout.size < Text::kLegibleSize && label->text->ReadsMarkup()) Report(*label, "is too small to read");
                const Rect screen{Vec2(0), Screen::Size()};
                // Texts over the fighters and inside scroll views may rightly lie beyond the edge.
                const bool staysPut = !FollowsTheMatch(*label) && !label->text->Obj().GetInParents<ScrollView>();
                if (staysPut && Intersection(label->ink, screen) != label->ink) Report(*label, "is off screen");
                // Comparing only with earlier labels looks at each pair once and never at a label
                // with itself: four labels make six comparisons.
                for (auto other = labels.begin(); other != label; ++other) {
                    if (Collide(*label, *other)) Report(*label, "overlaps " + other->text->Obj().Name());
                }
            }
        }
    }
};

TEST_P(FitTest, EveryTextFits) { Walk(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::ValuesIn(Localization::languages),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// In Russian, a Latin word gives away a text that is not from the table, or one left over from another language.
class RetranslationTest : public WalkTest {
    // Looks for Latin words while the language is Russian. Where the settings can be reached, it
    // switches to Russian first and reads the labels without running a frame, so an open screen
    // has to follow at once.
    void Inspect(bool opensSettings) override {
        // Three letters in a row are needed, so short units and single letters pass.
        static const std::regex kLatinWord("[A-Za-z]{3}");
        // Tags and these words are cut out before the search, as they stay in Latin letters in
        // Russian too.
        static const std::regex kTheSameEverywhere("<.*?>|MAX|VIP|WASD|sec|Version|Ferro Arena");
        if (opensSettings) Core::Localization->SetLanguage(Localization::Russian);
        for (const Label& label : VisibleLabels()) {
            // Names are exempt: plain texts that read no markup, the streak field, and the
            // language buttons, which name each language in its own writing.
            const bool isName = !label.text->ReadsMarkup() || label.text->Obj().Name() == "streakField" || label.text->Obj().GetInParents<LanguageButton>();
            const bool isLatin = std::regex_search(std::regex_replace(label.text->Value(), kTheSameEverywhere, ""), kLatinWord);
            // In the English walk, stops that do not open the settings are still in English here
            // and are not judged.
            if (Core::Localization->currentLang == Localization::Russian && isLatin && !isName) Report(label, "is not translated");
        }
        // Back to the language of the walk, so that the next screens open in it and not in
        // Russian.
        Core::Localization->SetLanguage(walkedIn);
    }

protected:
    Language walkedIn = Localization::Russian;
};

TEST_F(RetranslationTest, NoTextBypassesTheTable) { Walk(walkedIn); }

// Assigning walkedIn makes Inspect return to English after each stop, so every switch to Russian
// there is a real change.
TEST_F(RetranslationTest, WhatIsOpenFollowsAChangeAtOnce) { Walk(walkedIn = Localization::English); }

}  // namespace
}  // namespace ferro
