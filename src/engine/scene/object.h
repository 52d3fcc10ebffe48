#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ferro {

class Blueprint;

// A node of the scene tree: a name, a place in space, components and children. The tree owns its objects;
// everything else holds a Ref.
class Object final : public Tracked {
public:
    // An empty, active object: under `parent`, or at the top level of the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    // A fresh copy of what this object's asset describes (not of its present state).
    Object& Clone(Object* parent) const;
    // Takes effect at the end of the frame, for the children too.
    void Destroy();
    // Lets a top-level object survive scene loads, for as long as it stays at the top level.
    void KeepAcrossScenes() { persistent = true; }

    Object(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    void SetLayerOfTree(int newLayer);
    // The names from the top level down, joined by '/'.
    std::string Path() const;

    // The object's own switch, and whether it and all its ancestors are on.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    // Counts the times the object was switched off; see Lease.
    uint32_t Deactivations() const { return deactivations; }

    Object* Parent() const { return parent; }
    // Makes this the last child. The local position, rotation and scale stay as they are.
    void SetParent(Object* newParent);
    std::span<Object* const> Children() const { return children; }
    Object& Child(size_t index) const { return *children.at(index); }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // The nearest descendant of this name, active or not; "a/b" looks for b below a.
    Object* Find(std::string_view path) const;
    // Counts every change to the shape of the tree and to what is active in it.
    static uint64_t TreeChanges() { return treeChanges; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    // The scale in the world, ignoring any skew.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    // Puts the object somewhere else at once, where SetPosition moves it there: whatever traces its way, on it and
    // below it, starts again from the new place instead of reaching back to the old one.
    void Teleport(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // Turns the object in its own space.
    void Rotate(Vec3 degrees);
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (moved) UpdateWorld();
        return worldMatrix;
    }

    // On an active object the component's OnCreate and OnEnable run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // The first component of a type, or null. The searches include this object and inactive ones.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
        return match;
    }
    // Appends every component of a type, in tree order, to a list of pointers or Refs.
    template <class T, class List>
    void Collect(List& list) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) list.push_back(match);
        }
        for (const Object* child : children) child->Collect<T>(list);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> list;
        Collect<T>(list);
        return list;
    }

private:
    friend class Blueprint;
    friend class Scenes;

    Object() = default;
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    void MarkMoved();
    void UpdateWorld() const;
    void RefreshActive();
    void SpreadActive(bool parentActive);
    void RefreshComponents();
    void NotifyDestroyed();
    void NotifyTeleported();

    static inline std::vector<Object*> topLevel;
    static inline std::vector<Ref<Object>> doomed;
    static inline uint64_t treeChanges = 0;

    std::string name;
    std::string tag;
    Object* parent = nullptr;
    std::vector<Object*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Blueprint> source;

    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    mutable bool moved = true;

    int layer = 0;
    uint32_t deactivations = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool dying = false;
};

// A Ref to an object or component that also reads as empty once the object has been switched off, even if it is
// on again. Hold a pooled copy by one to leave it alone after it was returned and reused.
template <class T>
class Lease {
public:
    Lease() = default;
    explicit Lease(T* leased) : target(leased), deactivations(leased ? ObjectOf(*leased).Deactivations() : 0) {}

    T* Get() const { return target && ObjectOf(*target).Deactivations() == deactivations ? target.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Ref<T>(Get()).operator->(); }
    T& operator*() const { return *operator->(); }

private:
    static const Object& ObjectOf(const Object& object) { return object; }
    static const Object& ObjectOf(const Component& component) { return component.Obj(); }

    Ref<T> target;
    uint32_t deactivations = 0;
};

}  // namespace ferro
