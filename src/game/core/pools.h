#pragma once

#include "engine/scene/blueprint.h"

namespace ferro {

// Ready copies of one template. A free copy is an inactive child of the pool's object, which survives scene loads.
class PoolController : public Component {
public:
    void Init(const std::string& name, int number);
    // The last free copy, activated under `parent`. The pool grows by one when none is free.
    Object& Get(Object* parent);
    // Ignores an object that is not one of this pool's copies.
    void Return(Object& copy);

    int objectsNumber = 0;

private:
    void OnCreate() override;
    void Fill();
    void ForgetDestroyedCopies();

    std::string templateName;
    Blueprint::Ptr blueprint;
    std::vector<Ref<Object>> instanses;
    std::vector<bool> isFree;
};

// Gives its object back to the pool a fixed time after it was taken.
class ReturnToPool : public Component {
public:
    void Load(ComponentFields& f) override;

    float delay = 1;

private:
    void OnEnable() override { delayCounter = 0; }
    void OnFrame(float deltaTime) override;

    float delayCounter = 0;
};

}  // namespace ferro
