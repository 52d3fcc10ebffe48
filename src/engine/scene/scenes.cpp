/*
 * Switches scenes and carries out the deletions that Object::Destroy has queued. Load merely notes
 * a name, and SwitchIfRequested acts on it later: it deletes the objects that do not persist,
 * builds the new tree and then wakes it. The lookups by tag and by name see active objects only.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/blueprint.h"

namespace ferro {
namespace {

template <class Matches>
Object* FindActive(std::span<Object* const> objects, const Matches& matches) {
    for (Object* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (matches(*object)) return object;
        if (Object* below = FindActive(object->Children(), matches)) return below;
    }
    return nullptr;
}

}  // namespace

void Scenes::Load(std::string name) {
    requested = std::move(name);
}

bool Scenes::Exists(std::string_view name) {
    return Blueprint::Exists("Scenes/" + std::string(name));
}

Object* Scenes::FindWithTag(std::string_view tag) {
    return FindActive(TopLevel(), [&](const Object& object) { return object.Tag() == tag; });
}

Object* Scenes::FindByName(std::string_view name) {
    return FindActive(TopLevel(), [&](const Object& object) { return object.Name() == name; });
}

void Scenes::SwitchIfRequested() {
    if (!IsLoading()) return;
    // Read before the old scene goes, so if this throws the old objects are untouched.
    const Blueprint::Ptr blueprint = Blueprint::Load("Scenes/" + requested);
    for (Object* object : TopLevel()) {
        if (!object->persistent) object->Destroy();
    }
    DestroyDoomed();
    current = std::exchange(requested, "");

    // The scene is built as one tree, so that its objects can be linked to each other, and then set free.
    std::unique_ptr<Object> holder = blueprint->Build(nullptr);
    if (!holder->components.empty()) throw AssetError("Scenes/" + current + ".json: a scene has only children");
    // Taken out first, since the holder's destructor deletes whatever children it still has.
    const std::vector<Object*> objects = std::exchange(holder->children, {});
    holder.reset();
    for (Object* object : objects) {
        object->parent = nullptr;
        object->MarkMoved();
        object->SpreadActive(true);
        Object::topLevel.push_back(object);
    }
    // A second pass, so the first hook already finds the new objects listed and their flags
    // settled.
    for (Object* object : objects) object->RefreshComponents();
    onLoaded.Raise(current);
}

// Each step is taken for the whole batch, so that a hook can still reach whatever dies with its object.
void Scenes::DestroyDoomed() {
    // Hooks may doom more objects while a batch dies; those form the next batch.
    while (!Object::doomed.empty()) {
        const std::vector<Ref<Object>> batch = std::exchange(Object::doomed, {});
        for (Object* object : batch) {
            if (!object) continue;
            object->dying = true;
            object->RefreshActive();
        }
        for (Object* object : batch) {
            if (object) object->NotifyDestroyed();
        }
        // An object below another of the batch may have gone with it; its Ref is then null and the
        // delete does nothing.
        for (const Ref<Object>& object : batch) delete object.Get();
    }
}

void Scenes::DestroyEverything() {
    // Hooks may create top-level objects while the old ones die, so this repeats until none are
    // left.
    while (!TopLevel().empty()) {
        for (Object* object : TopLevel()) object->Destroy();
        DestroyDoomed();
    }
    current.clear();
    requested.clear();
}

}  // namespace ferro
