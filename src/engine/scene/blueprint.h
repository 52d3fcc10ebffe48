#pragma once

#include <functional>

#include "engine/assets/json.h"
#include "engine/scene/object.h"

namespace ferro {

// A scene, template or screen as its asset describes it, ready to be built any number of times.
class Blueprint : public std::enable_shared_from_this<Blueprint> {
public:
    using Ptr = std::shared_ptr<const Blueprint>;

    // A template by name, as in "Heroes/Brask". Throws an AssetError when it is missing or malformed.
    static Ptr Load(std::string_view name);
    static bool Exists(std::string_view name);
    // A tree that is not a file of its own.
    static Ptr FromJson(const Json& tree);
    static void ClearCache();

    // Builds the objects under `parent` or at the top level, loads their components and then wakes them.
    Object& Instantiate(Object* parent = nullptr) const;
    // The same, with the top object placed before any hook runs.
    Object& Instantiate(Vec3 localPosition, Quat localRotation, Object* parent = nullptr) const;
    // Builds and loads the objects for `look` alone: they never wake and are gone when it returns.
    void Inspect(const std::function<void(Object&)>& look) const;

    // `tree` is expanded already.
    explicit Blueprint(const Json& tree);

private:
    friend class Scenes;
    struct Part {
        ComponentFactory make;
        Json values;
    };

    std::unique_ptr<Object> Build(Object* parent) const;
    std::unique_ptr<Object> BuildObjects(Object* parent) const;
    void LoadComponents(Object& object) const;

    std::string name;
    std::string tag;
    int layer = -1;  // the parent's
    bool active = true;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    std::vector<Part> parts;
    std::vector<Ptr> children;
};

// Builds a template by name.
inline Object& Instantiate(std::string_view name, Object* parent = nullptr) {
    return Blueprint::Load(name)->Instantiate(parent);
}

// In an asset, a template is named or written in place.
void Read(const Json& json, Blueprint::Ptr& blueprint);

}  // namespace ferro
