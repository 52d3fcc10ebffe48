// Finds the step's contacts and reports them. Hooks may switch any collider on or off, so contacts are all collected
// first, and each is checked again right before it is reported.
#include "engine/physics/world.h"

namespace ferro {
namespace {

constexpr float kTouchDistance = 0.03f;
// A flyer that turns back at a wall must be clear of it, and of the next piece of the same wall.
constexpr float kFlyerClearance = 0.005f;

template <class Call>
void ForListeners(const Collider& collider, Call call) {
    const Object& object = collider.Obj();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        if (object.Components()[i]->IsLive()) call(*object.Components()[i]);
    }
}

}  // namespace

void PhysicsWorld::FindTouches(PhysicsProxy& walker) {
    ForSolids(walker.Reach(kZero, kTouchDistance), walker.meets, [&](PhysicsProxy& other) {
        if (other.Does(RigidBody::Motion::walk) && other.visit <= walker.visit) return;  // each pair once
        const convex::Gap gap = convex::Measure(walker.Placed(), other.Placed());
        if (gap.distance <= kTouchDistance) contacts.push_back({walker, other, ToVec(gap.normal)});
    });
}

void PhysicsWorld::FindOverlaps(PhysicsProxy& trigger) {
    const Vec3 move = trigger.motion ? trigger.current.position - trigger.previous.position : kZero;
    convex::Placed start = trigger.Placed();
    start.pose.getOrigin() -= ToBullet(move);

    const auto first = ptrdiff_t(contacts.size());
    ForSolids(trigger.Reach(-move, kFlyerClearance), trigger.meets, [&](PhysicsProxy& solid) {
        Contact contact{trigger, solid};
        if (convex::Measure(start, solid.Placed()).distance > 0) {
            if (move == kZero) return;
            const auto impact = convex::Sweep(start, ToBullet(move), solid.Placed(), kFlyerClearance);
            if (!impact) return;
            contact.fraction = impact->fraction;
        }
        // In the order they are reached: the wall comes before the target behind it.
        const auto place = std::ranges::upper_bound(contacts.begin() + first, contacts.end(), contact.fraction, {},
                                                    &Contact::fraction);
        contacts.insert(place, contact);
    });
}

bool PhysicsWorld::WasInContact(const Contact& contact) const {
    return std::ranges::binary_search(lastContacts, contact.Key(), {}, &Contact::Key);
}

void PhysicsWorld::Tell(const Contact& contact, void (Component::*hook)(Collider&)) {
    Collider *first = contact.first.Get(), *second = contact.second.Get();
    if (!first || !second) return;
    ForListeners(*first, [&](Component& listener) { (listener.*hook)(*second); });
    ForListeners(*second, [&](Component& listener) { (listener.*hook)(*first); });
}

void PhysicsWorld::ReportTouch(const Contact& contact) {
    Collider &walker = *contact.first.collider, &other = *contact.second.collider;
    ForListeners(walker, [&](Component& listener) { listener.OnCollisionEnter({other, contact.normal}); });
    ForListeners(other, [&](Component& listener) { listener.OnCollisionEnter({walker, -contact.normal}); });
}

// A flyer hears of an entry at the very spot. When it changes its velocity there, it stays there, and the rest of its
// way does not happen: that is when this returns false.
bool PhysicsWorld::ReportEntry(Contact& contact) {
    PhysicsProxy& trigger = *contact.first.collider->proxy;
    if (!trigger.Does(RigidBody::Motion::fly)) {
        Tell(contact, &Component::OnTriggerEnter);
        return true;
    }

    Object& object = trigger.collider.Obj();
    const auto moveTo = [&](Vec3 position) {
        trigger.current.position = position;
        trigger.Place();
        object.SetPosition(position);
        trigger.shown.position = object.LocalPosition();
    };
    const Vec3 end = trigger.current.position, velocity = trigger.body->velocity;
    moveTo(Lerp(trigger.previous.position, end, contact.fraction));
    Tell(contact, &Component::OnTriggerEnter);
    if (!contact.first.Get() || object.LocalPosition() != trigger.shown.position) return false;
    if (trigger.body->velocity == velocity) {
        moveTo(end);
        return true;
    }
    if (contact.fraction > 0) {
        contact.lasting = false;
        Tell(contact, &Component::OnTriggerExit);
    }
    return false;
}

void PhysicsWorld::ReportContacts() {
    uint64_t cutShort = 0;
    for (Contact& contact : contacts) {
        if (!contact.first.Get() || !contact.second.Get() || contact.first.visit == cutShort) {
            contact.lasting = WasInContact(contact);
        } else if (!contact.first.collider->trigger) {
            if (!WasInContact(contact)) ReportTouch(contact);
        } else if (WasInContact(contact)) {
            Tell(contact, &Component::OnTriggerStay);
        } else if (!ReportEntry(contact)) {
            cutShort = contact.first.visit;
        }
    }

    std::erase_if(contacts, [](const Contact& contact) { return !contact.lasting; });
    std::ranges::sort(contacts, {}, &Contact::Key);
    std::swap(contacts, lastContacts);
    for (const Contact& old : contacts) {
        if (old.first.Get() && old.first.collider->trigger && !WasInContact(old)) Tell(old, &Component::OnTriggerExit);
    }
    contacts.clear();
}

}  // namespace ferro
