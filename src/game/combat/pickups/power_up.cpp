/*
 * Runs a stand that alternates between offering a random power-up and counting down to the next.
 * offer() picks by weight and PowerUpTaken() starts the countdown; both then call show(), which
 * makes the graphics match isReady. The frame update works only during the countdown.
 */
#include "game/combat/pickups/power_up.h"

#include <fmt/core.h>

#include "engine/scene/component_fields.h"
#include "engine/widgets/text.h"
#include "game/combat/view/view_effects.h"

namespace ferro {

FERRO_COMPONENT(PowerUp);

void PowerUpConfig::Load(Fields& f) {
    f.Require("type", type);
    f("weight", weight);
    f("duration", duration);
}

void PowerUp::Load(ComponentFields& f) {
    f.Require("configs", configs);
    for (PowerUpConfig& config : configs) f.Bind(EnumName(config.type), config.graphics);
    f("restoreTime", restoreTime);
    f.Bind("restoreTimerField", restoreTimerField);
    f.Bind("countdown", countdown);
    f.Bind("takeEffect", takeEffect);
}

void PowerUp::offer() {
    // Points into configs, so that vector must not grow or be reordered while the stand lives.
    currentConfig = WeightedRandomization::Choose(configs);
    isReady = true;
    show();
}

void PowerUp::PowerUpTaken() {
    isReady = false;
    restoreTimer = restoreTime;
    show();
    PlayEffect(takeEffect);
}

void PowerUp::show() {
    for (const PowerUpConfig& config : configs) config.graphics->SetActive(isReady && &config == currentConfig);
    countdown->SetActive(!isReady);
}

void PowerUp::OnFrame(float deltaTime) {
    if (isReady) return;
    restoreTimer -= deltaTime;
    // The text is rebuilt only when the rounded second changes: 19.6 and 20.4 both show 20.
    if (const int seconds = RoundToInt(restoreTimer); std::exchange(lastRestoreTime, seconds) != seconds) {
        restoreTimerField->SetText(fmt::format("{0} sec", seconds));
    }
    if (restoreTimer <= 0) offer();
}

}  // namespace ferro
