#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/object.h"

namespace ferro {

// A component's values in its asset, plus its links to other objects of the same tree.
class ComponentFields : public Fields {
public:
    ComponentFields(Json source, Object& self) : Fields(std::move(source)), self(self) {}

    // Points `ref` at the descendant that is named like the field, or at its component of the wanted type. The
    // asset may give another name or path under the field's key; that is looked for among the descendants, then
    // ever further up the tree, and "." is the object itself.
    template <class T>
    void Bind(std::string_view key, Ref<T>& ref) {
        ref = &Pick<T>(*Locate(key, true));
    }
    // The same, but the object may be absent.
    template <class T>
    void BindOptional(std::string_view key, Ref<T>& ref) {
        if (Object* object = Locate(key, false)) ref = &Pick<T>(*object);
    }
    // A list is the children of the object named like the field, or the objects that the asset lists by name.
    template <class T>
    void Bind(std::string_view key, std::vector<Ref<T>>& refs) {
        refs.clear();
        for (Object* object : LocateAll(key)) refs.emplace_back(&Pick<T>(*object));
    }
    // Points `ref` at a component that must be on the same object.
    template <class T>
    void BindOwn(Ref<T>& ref) {
        ref = &Pick<T>(self);
    }

private:
    template <class T>
    T& Pick(Object& object) const {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            T* component = object.Get<T>();
            if (!component) FailNoComponent(object, TypeName<T>());
            return *component;
        }
    }

    Object* Locate(std::string_view key, bool required);
    std::vector<Object*> LocateAll(std::string_view key);
    Object& Resolve(const Json& path) const;
    [[noreturn]] void FailNoComponent(const Object& object, std::string_view type) const;

    Object& self;
};

}  // namespace ferro
