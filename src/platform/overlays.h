#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// What a stand-in puts over the whole game in place of the phone's own dialog. One is open at a time.
class Overlay : public Component {
public:
    using Outcome = std::function<void(bool accepted)>;

    static bool IsOpen() { return current; }

protected:
    static Object& Open(std::string_view layout, Outcome outcome);
    void Close(bool accepted);

private:
    static inline Ref<Overlay> current;
    Outcome outcome;
};

// Stands for an ad. Closed after its countdown, it counts as watched.
class AdCard final : public Overlay {
public:
    static void Open(Outcome watched) { Overlay::Open("Screens/AdCard", std::move(watched)); }

    void Load(ComponentFields& f) override;

private:
    void OnFrame(float deltaTime) override;

    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Object> waiting, done;
    float shownFor = 0;
};

// Asks the player to confirm a test purchase.
class StoreSheet final : public Overlay {
public:
    static void Open(std::string_view product, std::string_view price, Outcome bought);

    void Load(ComponentFields& f) override;

private:
    void OnFrame(float deltaTime) override;

    Ref<Text> productField, priceField;
};

}  // namespace ferro
