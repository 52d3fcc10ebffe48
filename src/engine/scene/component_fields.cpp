/*
 * Turns the names in a component's asset into objects of its tree. An explicit path goes through
 * Resolve, which searches outwards from the component's object. Without one, the key itself is the
 * name of a descendant.
 */
#include "engine/scene/component_fields.h"

#include <fmt/core.h>

namespace ferro {

Object* ComponentFields::Locate(std::string_view key, bool required) {
    if (const Json* path = Take(key)) return &Resolve(*path);
    Object* object = self.Find(key);
    if (!object && required) Fail(fmt::format("there is no object \"{}\" below \"{}\"", key, self.Name()));
    return object;
}

std::vector<Object*> ComponentFields::LocateAll(std::string_view key) {
    const Json* listed = Take(key);
    if (!listed || !listed->IsArray()) {
        const auto children = Locate(key, true)->Children();
        return {children.begin(), children.end()};
    }
    std::vector<Object*> objects;
    for (const Json& path : listed->Items()) objects.push_back(&Resolve(path));
    return objects;
}

Object& ComponentFields::Resolve(const Json& path) const {
    if (path.String() == ".") return self;
    // Each level tries its descendants before its own name, and the closest level wins. A sibling
    // is thus found from the parent, one step up.
    for (Object* above = &self; above; above = above->Parent()) {
        if (Object* found = above->Find(path.String())) return *found;
        if (above->Name() == path.String()) return *above;
    }
    path.Fail(fmt::format("there is no object \"{}\"", path.String()));
}

void ComponentFields::FailNoComponent(const Object& object, std::string_view type) const {
    Fail(fmt::format("the object \"{}\" has no {}", object.Name(), type));
}

}  // namespace ferro
