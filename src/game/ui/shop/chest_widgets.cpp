/*
 * Runs the shop's chest buttons and the show of a chest that opens. ShopChestItem follows the
 * player's balance while it is enabled, and a tap hands its key type, a way to pay and the gem
 * price to the opening screen. Animation events drive the other two components: one swaps the
 * closed and opened pictures, the other runs light, sounds and box off one countdown, which two
 * flags split into a swelling phase and a lingering one.
 */
#include "game/ui/shop/chest_widgets.h"

#include "engine/audio/audio_source.h"
#include "game/ui/screen_tools.h"
#include "game/ui/shop/ui_bank.h"
#include "game/ui/shop/ui_open_case.h"

namespace ferro {

FERRO_COMPONENT(ShopChestItem);
FERRO_COMPONENT(ChestAnimationEvents);
FERRO_COMPONENT(CaseGraphics);

namespace {

constexpr float kOpenSeconds = 1.5f;
constexpr float kRestingLight = 0.2f;

}  // namespace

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
    // Without Core::UI nothing is subscribed, and OnDisable makes the same test before it touches
    // Core::Player.
    if (!Core::UI) return;
    Core::Player->OnChanged.Subscribe(this, &ShopChestItem::refresh);
    refresh();
}

void ShopChestItem::OnDisable() {
    if (Core::UI) Core::Player->OnChanged.Unsubscribe(this);
}

void ShopChestItem::refresh() {
    const int64_t keys = Core::Player->GetMoney(keyType);
    // The parents are switched, so whatever sits around a price goes with its label.
    SetShown(keys > 0, priceKeyField->Obj().Parent(), attention);
    SetShown(keys <= 0, priceHardField->Obj().Parent());
    priceKeyField->SetText(fmt::format("{} / 1", keys));
    priceHardField->SetText(std::to_string(Core::GameData->CaseSettings.GetChestPriceByKey(keyType).priceValue));
}

void ShopChestItem::onClick() {
    // The balance is asked again at the tap, and a key goes before gems whenever one is held.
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
    // A chest type without an entry in sprites leaves the picture as it was.
    const auto found = std::ranges::find(sprites, chestType, &ChestSpritesConfig::chestType);
    if (found != sprites.end()) image->SetSprite((*found).*which);
}

void CaseGraphics::Load(ComponentFields& f) {
    f.Bind("box", box);
    f.Bind("openEffect", openEffect);
    f.Bind("lightParticles", lightParticles);
    f.Bind("audio1", audio1);
    f.Bind("audio2", audio2);
}

void CaseGraphics::OnAnimationEvent(std::string_view name) {
    if (name == "Idle") Idle();
    if (name == "Open") Open();
}

void CaseGraphics::ScaleLights(Vec3 scale) {
    for (Object* light : lightParticles) light->SetLocalScale(scale);
}

void CaseGraphics::Idle() {
    // Dropping both flags stops the countdown in OnFrame, so an opening cut short can't hide the
    // box afterwards.
    animationRequest = disableBoxRequest = false;
    box->SetActive(true);
    openEffect->Stop();
    audio1->Pause();
    audio2->Pause();
    ScaleLights(Vec3(kRestingLight));
}

void CaseGraphics::Open() {
    // A burst whose effect still counts sparkles blocks another opening.
    if (openEffect->Count() > 0) return;
    animationRequest = true;
    animationTimer = kOpenSeconds;
    audio1->Play();
}

// The timer runs down from kOpenSeconds: the light swells until kBurstAt, then the box lingers until kBoxGoneAt.
void CaseGraphics::OnFrame(float deltaTime) {
    constexpr float kBurstAt = 0.5f, kBoxGoneAt = 0.4f;
    constexpr Vec3 kGrowth{0.15f, 0.15f, 0.75f};
    if (!animationRequest && !disableBoxRequest) return;
    animationTimer -= deltaTime;
    if (animationRequest) {
        // With 0.5 seconds left, 1 second has passed: the scale has grown from 0.2 to 0.35 in x
        // and y, and to 0.95 in z.
        ScaleLights(kRestingLight + kGrowth * (kOpenSeconds - animationTimer));
        if (animationTimer >= kBurstAt) return;
        openEffect->Play();
        audio2->Play();
        animationRequest = false;
        disableBoxRequest = true;
    }
    // The burst's own frame gets here too, so one long frame can burst the light and hide the box
    // at once.
    ScaleLights(kZero);
    if (animationTimer >= kBoxGoneAt) return;
    box->SetActive(false);
    disableBoxRequest = false;
}

}  // namespace ferro
