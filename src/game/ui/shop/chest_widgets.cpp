#include "game/ui/shop/chest_widgets.h"

#include "engine/scene/clock.h"
#include "game/ui/screen_tools.h"
#include "game/ui/shop/ui_bank.h"
#include "game/ui/shop/ui_open_case.h"

namespace ferro {

FERRO_COMPONENT(ShopChestItem);
FERRO_COMPONENT(ChestAnimationEvents);
FERRO_COMPONENT(CaseGraphics);

void ShopChestItem::Load(ComponentFields& f) {
    f.Require("keyType", keyType);
    f.BindOwn(btn);
    f.Bind("priceHardField", priceHardField);
    f.Bind("priceKeyField", priceKeyField);
    f.Bind("attention", attention);
}

void ShopChestItem::OnCreate() {
    btn->onClick.Subscribe(this, &ShopChestItem::onClick);
}

void ShopChestItem::OnEnable() {
    if (!Core::UI) return;
    Core::Player->OnChanged.Subscribe(this, &ShopChestItem::refresh);
    refresh();
}

void ShopChestItem::OnDisable() {
    if (Core::UI) Core::Player->OnChanged.Unsubscribe(this);
}

void ShopChestItem::refresh() {
    const int64_t keys = Core::Player->GetMoney(keyType);
    SetShown(keys > 0, priceKeyField->Obj().Parent(), attention);
    SetShown(keys <= 0, priceHardField->Obj().Parent());
    priceKeyField->SetText(fmt::format("{} / 1", keys));
    priceHardField->SetText(std::to_string(Core::GameData->CaseSettings.GetChestPriceByKey(keyType).priceValue));
}

void ShopChestItem::onClick() {
    const ChestOpenType openType = Core::Player->EnoughMoney(keyType, 1) ? ChestOpenType::Key : ChestOpenType::Hard;
    Core::UI->openCase->Show(keyType, openType, Core::GameData->CaseSettings.GetChestPriceByKey(keyType));
    Core::UI->bank->SetActiveTutorial(false);
}

void ChestSpritesConfig::Load(Fields& f) {
    f.Require("chestType", chestType);
    f.Require("opened", opened);
    f.Require("closed", closed);
}

void ChestAnimationEvents::Load(ComponentFields& f) {
    f.Bind("image", image);
    f("sprites", sprites);
}

void ChestAnimationEvents::OnAnimationEvent(std::string_view name) {
    if (name == "SetOpen") SetOpen();
    if (name == "SetClosed") SetClosed();
}

void ChestAnimationEvents::ShowSprite(std::string ChestSpritesConfig::*which) {
    const auto found = std::ranges::find(sprites, chestType, &ChestSpritesConfig::chestType);
    if (found != sprites.end()) image->SetSprite((*found).*which);
}

void CaseGraphics::Load(ComponentFields& f) {
    f.Bind("box", box);
    f.Bind("openEffect", openEffect);
    f.Bind("lightParticles", lightParticles);
}

void CaseGraphics::OnAnimationEvent(std::string_view name) {
    if (name == "Idle") Idle();
    if (name == "Open") Open();
}

void CaseGraphics::ScaleLights(Vec3 scale) {
    for (Object* light : lightParticles) light->SetLocalScale(scale);
}

void CaseGraphics::Idle() {
    StopAllRoutines();
    box->SetActive(true);
    openEffect->Stop();
    ScaleLights(Vec3(0.2f));
}

void CaseGraphics::Open() {
    if (openEffect->Count() == 0) StartRoutine(Swell());
}

Routine CaseGraphics::Swell() {
    constexpr float kSwellSeconds = 1, kBoxLingers = 0.1f;
    constexpr Vec3 kGrowth{0.15f, 0.15f, 0.75f};
    for (float elapsed = 0; elapsed < kSwellSeconds; elapsed += Clock::Delta()) {
        ScaleLights(0.2f + kGrowth * elapsed);
        co_await NextFrame();
    }
    ScaleLights(kZero);
    openEffect->Play();
    co_await Seconds(kBoxLingers);
    box->SetActive(false);
}

}  // namespace ferro
