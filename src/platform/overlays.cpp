/*
 * Shows the ad card and the store sheet over the game and reports how each was closed.
 * Overlay::Open creates the layout and stores the outcome; a button or the back key then leads to
 * Close, which destroys the object and passes on the result.
 */
#include "platform/overlays.h"

#include "engine/input/input.h"
#include "engine/scene/blueprint.h"
#include "engine/widgets/widgets.h"

namespace ferro {
namespace {

constexpr float kAdSeconds = 3;

}  // namespace

FERRO_COMPONENT(AdCard);
FERRO_COMPONENT(StoreSheet);

Object& Overlay::Open(std::string_view layout, Outcome outcome) {
    Object& object = Instantiate(layout);
    object.KeepAcrossScenes();
    current = object.Get<Overlay>();
    current->outcome = std::move(outcome);
    return object;
}

void Overlay::Close(bool accepted) {
    Obj().Destroy();
    // The outcome is emptied before it is called, so a second Close reports nothing.
    if (const Outcome tell = std::exchange(outcome, {})) tell(accepted);
}

void AdCard::Load(ComponentFields& f) {
    f.Bind("countdown", countdown);
    f.Bind("progress", progress);
    f.Bind("waiting", waiting);
    f.Bind("done", done);
    Ref<Button> close;
    f.Bind("close", close);
    // Closing before the three seconds are up reports the ad as not watched.
    close->onClick.Subscribe(this, [this] { Close(shownFor >= kAdSeconds); });
}

void AdCard::OnFrame(float deltaTime) {
    shownFor += deltaTime;
    const bool watched = shownFor >= kAdSeconds;
    // Rounded up: after 0.9 seconds, 2.1 remain and it shows 3.
    countdown->SetText(std::to_string(CeilToInt(kAdSeconds - shownFor)));
    progress->SetFill(shownFor / kAdSeconds);
    waiting->SetActive(!watched);
    done->SetActive(watched);
    if (Input::BackPressed()) Close(watched);
}

void StoreSheet::Open(std::string_view product, std::string_view price, Outcome bought) {
    // The fields are filled right after opening, so Load must have bound them by then.
    const StoreSheet& sheet = *Overlay::Open("Screens/StoreSheet", std::move(bought)).Get<StoreSheet>();
    sheet.productField->SetText(product);
    sheet.priceField->SetText(price);
}

void StoreSheet::Load(ComponentFields& f) {
    f.Bind("productField", productField);
    f.Bind("priceField", priceField);
    Ref<Button> buy, cancel;
    f.Bind("buy", buy);
    f.Bind("cancel", cancel);
    buy->onClick.Subscribe(this, [this] { Close(true); });
    cancel->onClick.Subscribe(this, [this] { Close(false); });
}

void StoreSheet::OnFrame(float) {
    if (Input::BackPressed()) Close(false);
}

}  // namespace ferro
