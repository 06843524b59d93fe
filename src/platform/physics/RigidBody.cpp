// RigidBody on a b2Body: lazy creation, pose sync with the Transform, and the motion setters, each
// of which wakes the body (Box2D leaves a sleeping body asleep on most of them).
#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include <cassert>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace oink {

namespace {

// Ties the component to a b2Body and keeps the body's pose and the Transform's in agreement.
// EnsureBody makes the body on first need, from Awake, OnEnable or a setter, and DestroyBody ends
// it; in between, enabling and parking only switch it in and out of the simulation. Before a step
// PushPose carries a moved Transform to the body, and after it PullPose carries the result back. A
// move by game code shows as a difference from syncedPosition and syncedRotation, so code here
// that writes the Transform must refresh them too. Angles are degrees on this side and radians in
// Box2D.
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;

b2Body* B(void* handle) { return static_cast<b2Body*>(handle); }

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Box2D wakes a body's neighbours when it goes away, but not when it is teleported.
void WakeTouching(b2Body* b) {
    // Needed when a static body is moved: without it a crate asleep on a floor that was teleported
    // away would stay hanging in the air. SetAwake does nothing on neighbours that are static
    // themselves.
    for (b2ContactEdge* e = b->GetContactList(); e != nullptr; e = e->next) e->other->SetAwake(true);
}

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Bad values are the caller's bug, but a NaN inside Box2D would spread to every touching body.
template <class T>
bool Accept(const RigidBody& rb, const char* what, T value) {
    // Setters ask this before EnsureBody, so a refused value neither creates a body nor disturbs
    // the setting in force.
    if (Finite(value)) return true;
    Log::Line("RigidBody on '" + rb.GetObject().Name() + "': " + what + " ignored, value is not finite");
    return false;
}

}  // namespace

// Covers a component that goes away without OnDestroy; after OnDestroy the body is already null
// and this does nothing.
RigidBody::~RigidBody() { DestroyBody(); }

void RigidBody::Awake() { EnsureBody(); }

// inWorld is set first because EnsureBody reads it to decide whether a new body starts enabled. A
// body made earlier, by Awake or a setter, was created disabled and is switched on here. A parked
// body stays out until SetSimulated(true).
void RigidBody::OnEnable() {
    inWorld = true;
    EnsureBody();
    if (body == nullptr || !simulated) return;
    B(body)->SetEnabled(true);
    GetWorld().GetPhysics().NoteBodySwitched();
    // The Transform may have moved while the body was out of the world.
    PushPose();
}

void RigidBody::SetSimulated(bool on) {
    if (simulated == on) return;
    simulated = on;
    if (body == nullptr || !inWorld) return;  // joins or stays out when enabled
    b2Body* b = B(body);
    assert(!b->GetWorld()->IsLocked() && "bodies cannot be switched during a physics step");
    b->SetEnabled(on);  // switching off drops its contacts and wakes whatever touched it
    GetWorld().GetPhysics().NoteBodySwitched();
    if (!on) return;
    // Has to follow SetEnabled, since PushPose returns at once on a disabled body. It wakes the
    // body only if the Transform has moved, hence the separate wake after it.
    PushPose();
    b->SetAwake(true);
}

// The body is switched off, not destroyed, so its velocity and settings are still there at the
// next OnEnable.
void RigidBody::OnDisable() {
    inWorld = false;
    // Box2D wakes whatever touched the body as it drops the contacts.
    if (body == nullptr) return;
    B(body)->SetEnabled(false);
    GetWorld().GetPhysics().NoteBodySwitched();
}

void RigidBody::OnDestroy() {
    // Set before the body goes: from here on EnsureBody refuses, so a late setter call cannot
    // bring a body back.
    finished = true;
    DestroyBody();
}

void RigidBody::EnsureBody() {
    if (body != nullptr || finished) return;
    Physics& physics = GetWorld().GetPhysics();
    b2World& world = *static_cast<b2World*>(physics.WorldHandle());
    assert(!world.IsLocked() && "bodies cannot be created during a physics step");
    // With asserts compiled out this leaves body null, which is one reason callers test it again
    // after EnsureBody.
    if (world.IsLocked()) return;

    const Transform& t = GetTransform();
    const Vec3 p = t.Position();
    const float r = t.Rotation();
    b2BodyDef def;
    def.type = ToB2(bodyType);
    def.position.Set(p.x, p.y);
    def.angle = r * DEG_TO_RAD;
    // A builder may create the body before OnEnable; it joins the simulation then.
    def.enabled = inWorld && simulated;
    // Box2D keeps this bare address, so the body must not outlive the component; the destructor
    // sees to that.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = world.CreateBody(&def);
    // Synced and previous pose both start at the creation pose. The first PushPose then sees no
    // move, and drawing before the first step does not sweep in from the origin.
    syncedPosition = p;
    syncedRotation = r;
    previousPosition = p.XY();
    previousRotation = r;
    physics.AddBody(*this);
    ClaimColliders(GetObject());
}

void RigidBody::DestroyBody() {
    if (body == nullptr) return;
    b2Body* b = B(body);
    // The fixtures die with the body; their colliders must not touch them again.
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer)) {
            c->fixture = nullptr;
            c->body = nullptr;
        }
    }
    GetWorld().GetPhysics().RemoveBody(*this);
    b->GetWorld()->DestroyBody(b);
    body = nullptr;
}

// Walks the object and all its descendants. A collider without a fixture is passed over, and so is
// one whose NearestBody is a different body, as happens below a child with its own RigidBody. The
// rest get a new fixture, because a Box2D fixture cannot change bodies.
void RigidBody::ClaimColliders(Object& object) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* c = dynamic_cast<Collider*>(components[i].get());
        if (c == nullptr || !c->IsAlive() || c->fixture == nullptr || c->body == this) continue;
        if (c->NearestBody() != this) continue;
        c->DestroyFixture();
        c->CreateFixture();
    }
    for (Transform* child : object.GetTransform().Children()) ClaimColliders(child->GetObject());
}

// Starts from the mass the fixtures give, so repeated calls do not scale an already scaled
// inertia. With a shape mass of 2, inertia 1 and a set mass of 6, the inertia becomes 1 * (6 / 2)
// = 3. Shapes without mass give inertia 0 instead of a division by zero. For kinematic and static
// bodies pendingMass is just kept until the type is dynamic.
void RigidBody::ApplyMass() {
    if (body == nullptr) return;
    b2Body* b = B(body);
    b->ResetMassData();
    if (pendingMass <= 0.0f || b->GetType() != b2_dynamicBody) return;
    b2MassData md;
    b->GetMassData(&md);
    // Inertia scales with the mass so the body keeps its shape's distribution.
    md.I = md.mass > 0.0f ? md.I * (pendingMass / md.mass) : 0.0f;
    md.mass = pendingMass;
    b->SetMassData(&md);
}

bool RigidBody::InSimulation() const { return body != nullptr && B(body)->IsEnabled(); }

void RigidBody::PushPose() {
    b2Body* b = B(body);
    if (!b->IsEnabled()) return;
    const Transform& t = GetTransform();
    const Vec3 p = t.Position();
    const float r = t.Rotation();
    // Exact comparison works because the synced values are what the Transform itself read back,
    // not what was written to it. Any tolerance here would swallow small moves by the game.
    if (p != syncedPosition || r != syncedRotation) {
        b->SetTransform(b2Vec2(p.x, p.y), r * DEG_TO_RAD);
        b->SetAwake(true);
        if (b->GetType() == b2_staticBody) WakeTouching(b);
        syncedPosition = p;
        syncedRotation = r;
    }
    const b2Vec2 now = b->GetPosition();
    if (freezeX || freezeY) {
        // A teleport by the game is where the body is held from now on.
        heldPosition = {now.x, now.y};
        b2Vec2 v = b->GetLinearVelocity();
        if (freezeX) v.x = 0.0f;
        if (freezeY) v.y = 0.0f;
        b->SetLinearVelocity(v);
    }
    // Taken after the teleport, so a body moved from x = 0 to x = 50 is drawn from 50 on and not
    // gliding across.
    previousPosition = {now.x, now.y};
    previousRotation = b->GetAngle() * RAD_TO_DEG;
}

// Relies on PushPose having run before the step: it compares with the previous and held positions
// recorded there. Static bodies are left out, as a step does not move them.
void RigidBody::PullPose() {
    b2Body* b = B(body);
    if (!b->IsEnabled() || b->GetType() == b2_staticBody) return;
    b2Vec2 p = b->GetPosition();
    if ((freezeX && p.x != heldPosition.x) || (freezeY && p.y != heldPosition.y)) {
        // Contacts pushed it along a held axis: put it back and drop that part of its motion.
        if (freezeX) p.x = heldPosition.x;
        if (freezeY) p.y = heldPosition.y;
        b->SetTransform(p, b->GetAngle());
        b2Vec2 v = b->GetLinearVelocity();
        if (freezeX) v.x = 0.0f;
        if (freezeY) v.y = 0.0f;
        b->SetLinearVelocity(v);
    }
    const float r = b->GetAngle() * RAD_TO_DEG;
    // Both sides come from the same conversion of the body's own values, so an unmoved body
    // compares equal exactly and its Transform is not touched. A body put back on its held axis
    // counts as at rest too, if nothing else changed.
    if (p.x == previousPosition.x && p.y == previousPosition.y && r == previousRotation) return;  // at rest
    Transform& t = GetTransform();
    // Box2D knows no z, so the depth last read from the Transform is carried through.
    t.SetPosition({p.x, p.y, syncedPosition.z});
    t.SetRotation(r);
    // Keep what the Transform reads back, so that only a move by game code differs next step.
    syncedPosition = t.Position();
    syncedRotation = t.Rotation();
}

void RigidBody::SetBodyType(BodyType type) {
    bodyType = type;
    EnsureBody();
    if (body == nullptr) return;
    B(body)->SetType(ToB2(type));  // resets the mass and wakes the body
    ApplyMass();
}

Vec2 RigidBody::Velocity() const {
    if (body == nullptr) return {};
    const b2Vec2 v = B(body)->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 v) {
    if (!Accept(*this, "velocity", v)) return;
    EnsureBody();
    if (body == nullptr) return;
    B(body)->SetLinearVelocity(b2Vec2(v.x, v.y));
    B(body)->SetAwake(true);
}

float RigidBody::AngularVelocity() const {
    return body != nullptr ? B(body)->GetAngularVelocity() * RAD_TO_DEG : 0.0f;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (!Accept(*this, "angular velocity", degreesPerSecond)) return;
    EnsureBody();
    if (body == nullptr) return;
    B(body)->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
    B(body)->SetAwake(true);
}

// Without a body this reports 1, the scale Box2D gives a new one.
float RigidBody::GravityScale() const { return body != nullptr ? B(body)->GetGravityScale() : 1.0f; }

void RigidBody::SetGravityScale(float scale) {
    if (!Accept(*this, "gravity scale", scale)) return;
    EnsureBody();
    if (body == nullptr) return;
    B(body)->SetGravityScale(scale);
    B(body)->SetAwake(true);
}

// pendingMass is negative until SetMass is called, which reads as 0 here while there is no body.
// Once the body exists Box2D's value counts, which is 0 for kinematic and static bodies.
float RigidBody::Mass() const {
    if (body != nullptr) return B(body)->GetMass();
    return pendingMass > 0.0f ? pendingMass : 0.0f;
}

void RigidBody::SetMass(float kilograms) {
    if (!Accept(*this, "mass", kilograms)) return;
    if (kilograms <= 0.0f) {
        Log::Line("RigidBody on '" + GetObject().Name() + "': mass " + std::to_string(kilograms) +
                  " ignored, it must be above 0");
        return;
    }
    // Stored before the body is asked for, so later ApplyMass calls, after a type or rotation
    // change, find it again.
    pendingMass = kilograms;
    EnsureBody();
    if (body == nullptr) return;
    ApplyMass();
    B(body)->SetAwake(true);
}

void RigidBody::SetLinearDamping(float damping) {
    if (!Accept(*this, "linear damping", damping)) return;
    EnsureBody();
    if (body == nullptr) return;
    B(body)->SetLinearDamping(damping);
    B(body)->SetAwake(true);
}

void RigidBody::SetAngularDamping(float damping) {
    if (!Accept(*this, "angular damping", damping)) return;
    EnsureBody();
    if (body == nullptr) return;
    B(body)->SetAngularDamping(damping);
    B(body)->SetAwake(true);
}

// Both coordinates are stored whichever axis is frozen; the flags decide which one is used.
// Velocity along the axis is cleared by the next PushPose, not here.
void RigidBody::SetFreezePosition(bool x, bool y) {
    freezeX = x;
    freezeY = y;
    const Vec2 p = Position();
    heldPosition = p;
}

void RigidBody::SetFreezeRotation(bool freeze) {
    EnsureBody();
    if (body == nullptr) return;
    B(body)->SetFixedRotation(freeze);  // resets the mass
    // Restores a mass given by SetMass, which the reset has just replaced with the one from the
    // shapes.
    ApplyMass();
    B(body)->SetAwake(true);
}

void RigidBody::SetBullet(bool bullet) {
    EnsureBody();
    if (body != nullptr) B(body)->SetBullet(bullet);
}

void RigidBody::SetSleepingAllowed(bool allowed) {
    EnsureBody();
    if (body != nullptr) B(body)->SetSleepingAllowed(allowed);
}

void RigidBody::AddForce(Vec2 force) {
    if (!Accept(*this, "force", force)) return;
    EnsureBody();
    // The last argument wakes the body; without it Box2D would drop a force on a sleeping one.
    if (body != nullptr) B(body)->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (!Accept(*this, "impulse", impulse)) return;
    EnsureBody();
    if (body != nullptr) B(body)->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void RigidBody::AddTorque(float torque) {
    if (!Accept(*this, "torque", torque)) return;
    EnsureBody();
    if (body != nullptr) B(body)->ApplyTorque(torque, true);
}

// Writes body and Transform together and refreshes the synced position, so the next PushPose does
// not take this for a second move. syncedRotation is left alone: a rotation the game has set on
// the Transform but that has not reached the body yet is still picked up then.
void RigidBody::MovePosition(Vec2 position) {
    if (!Accept(*this, "move", position)) return;
    EnsureBody();
    if (body == nullptr) return;
    b2Body* b = B(body);
    b->SetTransform(b2Vec2(position.x, position.y), b->GetAngle());
    b->SetAwake(true);
    if (b->GetType() == b2_staticBody) WakeTouching(b);
    Transform& t = GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
    syncedPosition = t.Position();
    previousPosition = position;  // a teleport is not drawn as a sweep
}

// The counterpart of MovePosition: only the synced rotation is refreshed, so a pending move of the
// Transform's position is still noticed.
void RigidBody::MoveRotation(float degrees) {
    if (!Accept(*this, "rotation", degrees)) return;
    EnsureBody();
    if (body == nullptr) return;
    b2Body* b = B(body);
    b->SetTransform(b->GetPosition(), degrees * DEG_TO_RAD);
    b->SetAwake(true);
    if (b->GetType() == b2_staticBody) WakeTouching(b);
    Transform& t = GetTransform();
    t.SetRotation(degrees);
    syncedRotation = t.Rotation();
    previousRotation = degrees;
}

Vec2 RigidBody::Position() const {
    if (body == nullptr) return GetTransform().Position().XY();
    const b2Vec2 p = B(body)->GetPosition();
    return {p.x, p.y};
}

float RigidBody::Rotation() const {
    return body != nullptr ? B(body)->GetAngle() * RAD_TO_DEG : GetTransform().Rotation();
}

void RigidBody::WakeUp() {
    EnsureBody();
    if (body != nullptr) B(body)->SetAwake(true);
}

bool RigidBody::IsAwake() const { return body != nullptr && B(body)->IsAwake(); }

Vec2 RigidBody::InterpolatedPosition(float alpha) const {
    if (body == nullptr) return Position();
    const Vec2 now = Position();
    return previousPosition + (now - previousPosition) * alpha;
}

// Plain interpolation is enough because Box2D's angle does not wrap: a turn from 350 to 370
// degrees passes 360 at alpha 0.5. Wrapped to 10, it would spin backwards through 180.
float RigidBody::InterpolatedRotation(float alpha) const {
    if (body == nullptr) return Rotation();
    const float now = Rotation();
    return previousRotation + (now - previousRotation) * alpha;
}

// Null once the component is destroyed, since EnsureBody then makes no body.
void* RigidBody::Handle() {
    EnsureBody();
    return body;
}

}  // namespace oink
