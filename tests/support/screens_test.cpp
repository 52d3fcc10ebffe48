/*
 * Drives the whole game through its screens: it plants a stored profile, runs the start-up to the
 * lobby, then finds widgets by name and touches them. Start has to come first, as the lookups,
 * taps and the way into battle work on the screens it brings up. Input is queued first and frames
 * are run after it, because the game reacts only while the engine steps.
 */
#include "support/screens_test.h"

#include "engine/scene/scenes.h"
#include "game/combat/character/character.h"
#include "game/core/scenes_loader.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "platform/services.h"
#include "support/touches.h"

namespace ferro {
namespace {

// Takes a parent before its children, so the order of the matches follows the tree. An inactive
// child is skipped together with its whole subtree.
void CollectShown(Object& object, std::string_view name, std::vector<Object*>& found) {
    if (object.Name() == name && WidgetTree::IsShown(object)) found.push_back(&object);
    for (Object* child : object.Children()) {
        if (child->ActiveSelf()) CollectShown(*child, name, found);
    }
}

}  // namespace

// The data folder goes with the test, so the last save must be on disk first.
ScreensTest::~ScreensTest() {
    Core::Player->WaitForLocalSave();
}

void ScreensTest::Start(std::string_view balance, std::string_view equipment) {
    services.backend.Plant(Services::deviceId, PlayerData::BALANCE, fmt::format(R"({{"v": 99, {}}})", balance));
    if (!equipment.empty())
        services.backend.Plant(Services::deviceId, PlayerData::EQUIPMENT, fmt::format("{{{}}}", equipment));
    Scenes::Load(ScenesLoader::First);
    ASSERT_TRUE(RunUntil([] { return Core::UI && Core::UI->State() == UIState::Lobby; }));
    // No offer is pushed over what the test is about.
    for (const OfferData& offer : Core::GameSettings->Offers.all) offer.SetIsShownAgressive(true);
    RunFrames(2);
}

Object* ScreensTest::Shown(std::string_view name, size_t n) {
    std::vector<Object*> found;
    for (const Ref<Canvas>& root : Canvas::Roots()) CollectShown(root->Obj(), name, found);
    // n counts from 0 across all the roots together, not within one canvas.
    return n < found.size() ? found[n] : nullptr;
}

std::string ScreensTest::TextOf(std::string_view name, size_t n) {
    const Object* widget = Shown(name, n);
    return widget ? widget->GetInChildren<Text>()->Value() : "(hidden)";
}

void ScreensTest::Tap(std::string_view name, size_t n) {
    ASSERT_TRUE(RunUntil([&] { return Shown(name, n); }, 5)) << name << " is not shown";
    const Object& widget = *Shown(name, n);
    // Scrolling has to come before QueueTap, which takes the widget's centre at once.
    if (ScrollView* scroll = widget.GetInParents<ScrollView>()) scroll->ScrollTo(widget);
    QueueTap(widget);
    RunFrames(2);
}

void ScreensTest::Back() {
    InputFeed::PressBack();
    RunFrames();
}

void ScreensTest::EnterBattle(size_t world) {
    Tap("btnPlay");
    Tap("btn", world);
    ASSERT_TRUE(RunUntil([] { return Core::UI->State() == UIState::Game && GameCore::Me; }));
    RunSeconds(1.5f);
}

std::unique_ptr<PlayerData> ScreensTest::Saved() {
    RunSeconds(1);
    EXPECT_TRUE(Core::Player->WaitForLocalSave());
    // Loads into a separate profile, so the result shows what the file holds and not what the live
    // one has in memory.
    auto saved = std::make_unique<PlayerData>();
    Core::StartRoutineGlobal(saved->LoadLocal());
    RunSeconds(3.5f);
    return saved;
}

}  // namespace ferro
