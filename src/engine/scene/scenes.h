#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace ferro {

// The current scene and the objects at the top of the tree. A scene is a file in assets/Scenes whose children
// become top-level objects.
class Scenes {
public:
    // At the start of the next frame, destroys every object that is not kept across scenes and builds this one.
    static void Load(std::string name);
    static bool IsLoading() { return !requested.empty(); }
    static bool Exists(std::string_view name);
    static const std::string& Current() { return current; }
    // Raised with the scene's name once its objects are awake.
    static inline Event<const std::string&> onLoaded;

    static std::span<Object* const> TopLevel() { return Object::topLevel; }

    // These search the whole tree, so keep what they find. Only active objects count.
    static Object* FindWithTag(std::string_view tag);
    static Object* FindByName(std::string_view name);
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const Object* object : TopLevel()) object->Collect<T>(found);
        std::erase_if(found, [](const T* component) { return !component->Obj().ActiveInHierarchy(); });
        return found;
    }
    template <class T>
    static T* Find() {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Engine;
    static void SwitchIfRequested();
    static void DestroyDoomed();
    static void DestroyEverything();

    static inline std::string current;
    static inline std::string requested;
};

}  // namespace ferro
