#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/widgets_fwd.h"
#include "game/data/presentation_settings.h"

namespace ferro {

// One row of the kill feed. Its clip fades it out.
class KillActionItemUI final : public Component {
public:
    static constexpr int maxNameLength = 15;

    void Load(ComponentFields& f) override;
    void ShowKill(std::string_view killer, std::string_view victim, int weaponId);
    void ShowStreak(std::string_view name, EffectType streak);

private:
    void showOnTop(bool asStreak);

    Ref<Text> nameField1, nameField2, streakField;
    Ref<Image> weaponImage;
};

// The kill feed. Its rows are used in turn; it stays empty in the tutorial.
class KillsActionsUI final : public Component {
public:
    void Load(ComponentFields& f) override;
    void Show(std::string_view name1, std::string_view name2, int weaponId);
    void ShowStreak(std::string_view name, EffectType streak);

private:
    void OnEnable() override;
    KillActionItemUI& nextItem() { return *items[currentItemIndex++ % items.size()]; }

    std::vector<Ref<KillActionItemUI>> items;
    size_t currentItemIndex = 0;
};

// The banner for the player's streaks and long shots.
class KillStrickEffects final : public Component {
public:
    void Load(ComponentFields& f) override;
    void ShowEffect(EffectType type);

private:
    void OnEnable() override { parentObject->SetActive(false); }

    Ref<Object> parentObject;
    Ref<Text> textField;
};

}  // namespace ferro
