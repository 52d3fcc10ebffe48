// Steps that stand on the far side of the outside services.
#include "engine/base/names.h"
#include "engine/base/strings.h"
#include "platform/local_services.h"
#include "platform/services.h"
#include "playtest/script.h"

namespace ferro {
namespace {

// service backend|ads|store ok|down|slow, or: service consent applies
void SetMood(Device& device, Words& words) {
    LocalServices& services = device.Services();
    const std::string name = words.Next();
    const std::string state = words.Next();
    if (name == "consent" && state == "applies") {
        services.ads.consentApplies = true;
        return;
    }
    Mood* mood = name == "backend" ? &services.backend.mood : name == "ads" ? &services.ads.mood : name == "store" ? &services.store.mood : nullptr;
    if (!mood || !ParseEnum<Mood>(state)) throw StepFailure("expected backend, ads or store and then ok, down or slow");
    *mood = *ParseEnum<Mood>(state);
}

// cloud KEY TEXT: the player's cloud copy gets this record, as from another phone. In the text, ' stands for ".
void PutInCloud(Device& device, Words& words) {
    const std::string key = words.Next();
    std::string text = words.Next();
    while (!words.Empty()) text += " " + words.Next();
    device.Services().backend.Plant(Services::deviceId, key, ReplaceAll(text, "'", "\""));
}

const bool kSteps = RegisterSteps({{"service", SetMood}, {"cloud", PutInCloud}});

}  // namespace

}  // namespace ferro
