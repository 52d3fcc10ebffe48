/*
 * Turns an asset's expanded tree into a reusable description, and that description into live
 * objects. The constructor parses one node and recurses into its children. Building takes two
 * walks: the first creates all objects and components, the second loads the component fields, so
 * that loading can count on the whole tree being there. Instantiate then places the top object and
 * refreshes its active state, while Inspect lends the result out and destroys it.
 */
#include "engine/scene/blueprint.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/tree_form.h"
#include "engine/base/strings.h"
#include "engine/scene/component_fields.h"
#include "engine/scene/layers.h"

namespace ferro {
namespace {

StringMap<Blueprint::Ptr> cache;

}  // namespace

// Templates are parsed once and shared, but names under "Scenes/" are parsed anew each time. A
// template that throws while being expanded never reaches the cache.
Blueprint::Ptr Blueprint::Load(std::string_view name) {
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    Ptr blueprint = std::make_shared<Blueprint>(ExpandTemplate(name));
    if (!name.starts_with("Scenes/")) cache.emplace(name, blueprint);
    return blueprint;
}

bool Blueprint::Exists(std::string_view name) {
    return cache.contains(name) || Assets::Exists(TemplateFile(name));
}

Blueprint::Ptr Blueprint::FromJson(const Json& tree) {
    return std::make_shared<Blueprint>(ExpandTree(tree));
}

void Blueprint::ClearCache() {
    cache.clear();
    ResetTreeForm();
}

Blueprint::Blueprint(const Json& tree) {
    Fields f(tree);
    f("name", name);
    f("tag", tag);
    f("active", active);
    f("at", position);
    f("turn", rotation);
    f("scale", scale);
    if (const Json* layerName = f.Take("layer")) {
        layer = Layers::Find(layerName->String()).value_or(-1);
        if (layer < 0) layerName->Fail(fmt::format("there is no layer \"{}\"", layerName->String()));
    }
    // Members that start with a capital are components.
    for (const auto& [key, values] : tree.Members()) {
        if (key.empty() || key[0] < 'A' || key[0] > 'Z') continue;
        f.Take(key);
        const ComponentFactory make = FindComponentFactory(key);
        if (!make) values.Fail(fmt::format("there is no component \"{}\"", key));
        parts.push_back({make, values});
    }
    if (const Json* list = f.Take("children")) {
        for (const Json& child : list->Items()) children.push_back(std::make_shared<Blueprint>(child));
    }
    f.Finish();
}

std::unique_ptr<Object> Blueprint::BuildObjects(Object* parent) const {
    std::unique_ptr<Object> object(new Object);
    object->source = shared_from_this();
    object->name = name;
    object->tag = tag;
    // A layer of -1 takes the parent's, which is already settled because objects are built from
    // the top down. Without a parent it becomes 0.
    object->layer = layer >= 0 ? layer : parent ? parent->layer : 0;
    object->activeSelf = active;
    object->localPosition = position;
    object->localRotation = rotation;
    object->localScale = scale;
    object->parent = parent;
    object->Siblings().push_back(object.get());
    for (const Part& part : parts) object->Attach(part.make());
    for (const Ptr& child : children) child->BuildObjects(object.get()).release();  // its parent owns it
    return object;
}

// Matches components and children to their descriptions by index alone, so the tree must still
// have the order BuildObjects gave it. Adding at the end during a Load does no harm to the
// pairing; inserting or removing earlier entries would shift it.
void Blueprint::LoadComponents(Object& object) const {
    for (size_t i = 0; i < parts.size(); ++i) {
        Component& component = *object.components[i];
        ComponentFields fields(parts[i].values, object);
        // Set before Load, so a component can already tell there whether it is enabled.
        component.SetEnabled(fields.Get("enabled", true));
        component.Load(fields);
        fields.Finish();
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->LoadComponents(object.Child(i));
}

std::unique_ptr<Object> Blueprint::Build(Object* parent) const {
    std::unique_ptr<Object> object = BuildObjects(parent);
    LoadComponents(*object);
    ++Object::treeChanges;
    return object;
}

Object& Blueprint::Instantiate(Object* parent) const {
    return Instantiate(position, rotation, parent);
}

// The given place replaces the asset's own position and rotation but keeps its scale.
// RefreshActive comes last, when the object is loaded and placed.
Object& Blueprint::Instantiate(Vec3 localPosition, Quat localRotation, Object* parent) const {
    Object& object = *Build(parent).release();
    object.SetLocalPosition(localPosition);
    object.SetLocalRotation(localRotation);
    object.RefreshActive();
    return object;
}

void Blueprint::Inspect(const std::function<void(Object&)>& look) const {
    // The tree is a temporary that dies at the end of this statement, so `look` must not keep
    // pointers into it.
    look(*Build(nullptr));
}

void Read(const Json& json, Blueprint::Ptr& blueprint) {
    // Checked here so that the error points at the value that names the template. Anything but a
    // string is read as a tree written in place.
    if (json.IsString() && !Blueprint::Exists(json.String())) {
        json.Fail(fmt::format("there is no template \"{}\"", json.String()));
    }
    blueprint = json.IsString() ? Blueprint::Load(json.String()) : Blueprint::FromJson(json);
}

}  // namespace ferro
