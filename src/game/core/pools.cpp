/*
 * Hands out copies of a blueprint and takes them back instead of creating and destroying them. The
 * lists instanses and isFree run in parallel, so one index means one copy in both and they must
 * change together. Init has to run before Get, because growing needs the blueprint.
 */
#include "game/core/pools.h"

#include "engine/scene/component_fields.h"
#include "game/core/core.h"

namespace ferro {

FERRO_COMPONENT(ReturnToPool);

// Only a pool without a parent is kept by itself; a nested one shares the fate of its parent.
void PoolController::OnCreate() {
    if (!Obj().Parent()) Obj().KeepAcrossScenes();
}

void PoolController::Init(const std::string& name, int number) {
    templateName = name;
    blueprint = Blueprint::Load(name);
    objectsNumber = number;
    Fill();
}

void PoolController::Fill() {
    while (int(instanses.size()) < objectsNumber) {
        Object& copy = blueprint->Instantiate(&Obj());
        copy.SetActive(false);
        copy.SetName(templateName);
        instanses.emplace_back(&copy);
        isFree.push_back(true);
    }
}

// A copy that is out when the scene changes dies with the scene. Its slot is given up, so the pool does not grow.
void PoolController::ForgetDestroyedCopies() {
    // Runs backwards, so erasing a slot does not shift those still to be checked.
    for (size_t i = instanses.size(); i-- > 0;) {
        if (instanses[i]) continue;
        instanses.erase(instanses.begin() + ptrdiff_t(i));
        isFree.erase(isFree.begin() + ptrdiff_t(i));
    }
}

Object& PoolController::Get(Object* parent) {
    // One more than the index, so that 0 can mean that no copy is free.
    size_t slot = instanses.size();
    while (slot > 0 && !(isFree[slot - 1] && instanses[slot - 1])) --slot;
    if (slot == 0) {
        ForgetDestroyedCopies();
        // With 5 living copies all out, the target becomes 6 and Fill adds one. If 2 of the 5 were
        // destroyed, it stays 5 and Fill adds two.
        objectsNumber = std::max(objectsNumber, int(instanses.size()) + 1);
        Fill();
        slot = instanses.size();
    }
    isFree[slot - 1] = false;
    Object& copy = *instanses[slot - 1];
    copy.SetParent(parent);
    copy.SetActive(true);
    return copy;
}

void PoolController::Return(Object& copy) {
    const auto found = std::ranges::find(instanses, &copy, &Ref<Object>::Get);
    if (found == instanses.end()) return;
    isFree[size_t(found - instanses.begin())] = true;
    copy.SetActive(false);
    copy.SetParent(&Obj());
}

void ReturnToPool::Load(ComponentFields& f) {
    f.Require("delay", delay);
}

void ReturnToPool::OnFrame(float deltaTime) {
    delayCounter += deltaTime;
    if (delayCounter > delay) Core::ReturnToPool(Obj());
}

}  // namespace ferro
