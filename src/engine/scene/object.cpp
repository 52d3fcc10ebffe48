/*
 * Keeps the scene tree and what derives from it: which objects are active and where they are in
 * the world. Activation is pushed down at once, flags first and hooks second. World placement is
 * worked out on demand: setters store local values and mark the subtree, and the next read
 * rebuilds the matrix from the parent's. Destroy merely queues; Scenes::DestroyDoomed later
 * switches the object off, notifies it and deletes it, and the destructor takes the subtree along.
 */
#include "engine/scene/object.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/base/log.h"
#include "engine/scene/blueprint.h"

namespace ferro {

Object& Object::Create(std::string name, Object* parent) {
    Object& object = *new Object;
    object.name = std::move(name);
    object.parent = parent;
    object.Siblings().push_back(&object);
    object.RefreshActive();
    ++treeChanges;
    return object;
}

Object& Object::Clone(Object* newParent) const {
    if (!source) Panic(fmt::format("{} was made in code and cannot be cloned", Path()));
    return source->Instantiate(newParent);
}

void Object::Destroy() {
    doomed.emplace_back(this);
}

Object::~Object() {
    while (!children.empty()) delete children.back();
    components.clear();
    std::vector<Object*>& siblings = Siblings();
    // Searched from the back, because a parent deletes its last child first. An object that is in
    // no list is let through.
    if (const auto self = std::find(siblings.rbegin(), siblings.rend(), this); self != siblings.rend()) {
        siblings.erase(std::next(self).base());
    }
    ++treeChanges;
}

void Object::NotifyDestroyed() {
    for (size_t i = 0; i < components.size(); ++i) {
        // Clearing `created` in the same step keeps a second walk, as when parent and child are
        // both doomed, from repeating OnDestroy. A component that never had OnCreate gets no call.
        if (std::exchange(components[i]->created, false)) components[i]->OnDestroy();
    }
    // A hook may take a child out of the tree, as when a model goes back to its pool.
    for (Object* child : std::vector(children)) {
        if (child->parent == this) child->NotifyDestroyed();
    }
}

void Object::SetLayerOfTree(int newLayer) {
    layer = newLayer;
    for (Object* child : children) child->SetLayerOfTree(newLayer);
}

std::string Object::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.object = this;
    attached.Refresh();
    ++treeChanges;
    return attached;
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

// All flags are settled before the first hook runs, so that a hook sees the whole tree in its new state.
void Object::RefreshActive() {
    const bool before = activeInHierarchy;
    SpreadActive(!parent || parent->activeInHierarchy);
    if (activeInHierarchy != before) RefreshComponents();
}

void Object::SpreadActive(bool parentActive) {
    const bool active = parentActive && activeSelf && !dying;
    // Children derive from this flag, so if it stays the same the subtree does too.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    if (!active) ++deactivations;
    ++treeChanges;
    for (Object* child : children) child->SpreadActive(active);
}

void Object::RefreshComponents() {
    // By index, since a hook may add a component and make the vector reallocate.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    // Refreshing twice does nothing, so the walk simply starts over when a hook has moved a child.
    for (size_t i = 0; i < children.size();) {
        Object* child = children[i];
        child->RefreshComponents();
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : topLevel;
}

void Object::SetParent(Object* newParent) {
    for (const Object* above = newParent; above; above = above->parent) {
        if (above == this) Panic(fmt::format("{} cannot become its own descendant", Path()));
    }
    // The old list must be left before `parent` changes, as Siblings chooses the list by it.
    std::erase(Siblings(), this);
    parent = newParent;
    // Being kept across scenes belongs to the top level and does not return when the object goes
    // back there.
    if (parent) persistent = false;
    Siblings().push_back(this);
    ++treeChanges;
    MarkMoved();
    RefreshActive();
}

size_t Object::SiblingIndex() const {
    return size_t(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(size_t index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without this object, which was just erased: from A B C, moving A to 1 gives
    // B A C. Larger values mean the end.
    siblings.insert(siblings.begin() + ptrdiff_t(std::min(index, siblings.size())), this);
    ++treeChanges;
}

Object* Object::Find(std::string_view path) const {
    if (const size_t slash = path.find('/'); slash != path.npos) {
        // Only the nearest match for the first part is followed; a farther object of that name is
        // not tried.
        const Object* first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : nullptr;
    }
    // Breadth first, so a child beats a grandchild of the same name.
    std::vector<Object*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->name == path) return candidate;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

// A moved object's descendants are always marked too, so the walk can stop at one.
void Object::MarkMoved() {
    if (std::exchange(moved, true)) return;
    for (Object* child : children) child->MarkMoved();
}

void Object::UpdateWorld() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // WorldMatrix also brings the parent's worldRotation up to date, so the next line may read
        // that field directly. In the other order it could use an old rotation.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    moved = false;
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

Quat Object::Rotation() const {
    if (moved) UpdateWorld();
    return worldRotation;
}

Vec3 Object::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::Teleport(Vec3 position) {
    SetPosition(position);
    NotifyTeleported();
}

void Object::NotifyTeleported() {
    for (const auto& component : components) component->OnTeleport();
    for (Object* child : children) child->NotifyTeleported();
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::Rotate(Vec3 degrees) {
    // Normalized each time, or rounding errors would build up over many small turns.
    SetLocalRotation(glm::normalize(localRotation * Euler(degrees)));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // An object scaled to nothing has no inside to measure in.
    if (glm::determinant(glm::mat3(WorldMatrix())) == 0) return kZero;
    // The check above went through WorldMatrix(), so the field is up to date here.
    return glm::affineInverse(worldMatrix) * Vec4(world, 1);
}

}  // namespace ferro
