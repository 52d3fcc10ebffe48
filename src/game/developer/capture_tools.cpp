/*
 * Saves pictures of the scene as PNG files and switches fog off for single cameras.
 * ScreenshotManager renders the main camera once for each configured layer, when its key goes down
 * or when Shot is called. WeaponsPhotographer drives that same Shot, showing one weapon at a time
 * and changing the file prefix in between.
 */
#include "game/developer/capture_tools.h"

#include <tuple>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(ScreenshotManager);
FERRO_COMPONENT(WeaponsPhotographer);
FERRO_COMPONENT(DisableFogPerCamera);

void ScreenshotManager::Layer::Load(Fields& f) {
    f("name", name);
    f("transparent", transparent);
    if (const Json* names = f.Take("mask")) {
        // A list in the data replaces the default mask instead of adding to it.
        mask = 0;
        for (const Json& layer : names->Items()) mask |= Layers::Mask(layer.String());
    }
}

void ScreenshotManager::Load(ComponentFields& f) {
    f("inGameKey", inGameKey);
    f.Require("layers", layers);
    f("forceScreenSize", forceScreenSize);
    f("prefix", prefix);
}

void ScreenshotManager::OnCreate() { screenSize = Screen::Size(); }

void ScreenshotManager::OnFrame(float) {
    const bool held = Input::ButtonHeld(inGameKey);
    // Fires once per press. The exchange must come first: behind `held` it would be skipped on
    // release, and keyWasHeld would stay true.
    if (!std::exchange(keyWasHeld, held) && held) Shot();
}

void ScreenshotManager::Shot() {
    Camera* camera = Camera::Main();
    if (!camera || !Renderer::Current()) return Log::Warning("there is no picture to save");
    // Otherwise the pictures keep the size that the screen had when this component was created.
    if (forceScreenSize) screenSize = Screen::Size();
    const auto usual = std::tuple(camera->background, camera->layers, camera->textureSize);
    for (const Layer& layer : layers) {
        camera->background = layer.transparent ? kClear : camera->background.WithAlpha(1);
        camera->layers = layer.mask;
        camera->textureSize = screenSize;
        const std::string path = fmt::format("{}/{}{}.png", App::DataFolder(), prefix, layer.name);
        Log::Info("Saving {}", path);
        if (!Renderer::Current()->CaptureCamera(*camera).SavePng(path)) Log::Error("cannot write {}", path);
        // Put back after each layer, so the game's camera is left as it was and an opaque layer
        // does not inherit kClear from a transparent one before it.
        std::tie(camera->background, camera->layers, camera->textureSize) = usual;
    }
}

void WeaponsPhotographer::Load(ComponentFields& f) {
    f.BindOwn(manager);
    f.Bind("weapons", weapons);
}

Routine WeaponsPhotographer::Photograph() {
    for (const Ref<Object> weapon : weapons) {
        co_await Seconds(1);
        for (Object* other : weapons) other->SetActive(other == weapon);
        // The frames in between let the switch of weapons reach the picture.
        co_await NextFrame();
        co_await NextFrame();
        // Two characters name the file, so "12_axe" gives "weapon12"; weapons that share them
        // write to the same files.
        manager->SetPrefix("weapon" + weapon->Name().substr(0, 2));
        manager->Shot();
    }
}

void DisableFogPerCamera::OnEnable() {
    // Keeps the camera's own setting, so that OnDisable does not turn on fog that was off before.
    if (Camera* camera = Obj().Get<Camera>()) revertFogState = std::exchange(camera->fog, false);
}

void DisableFogPerCamera::OnDisable() {
    if (Camera* camera = Obj().Get<Camera>()) camera->fog = revertFogState;
}

}  // namespace ferro
