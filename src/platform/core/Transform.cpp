// Transform composition. Rotation is about z only and scale is applied before it, so
// non-uniform scale under a rotated parent does not shear (a 2D game never needs shear).
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace oink {

namespace {
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

Vec2 Turn(float degrees) {
    const float r = degrees * DEG_TO_RAD;
    return {std::cos(r), std::sin(r)};
}

Vec2 Rotate(Vec2 v, Vec2 turn) {
    const float c = turn.x;
    const float s = turn.y;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Rotate(Vec2 v, float degrees) { return Rotate(v, Turn(degrees)); }
}  // namespace

Vec2 Transform::LocalTurn() const {
    if (!turnKnown) {
        turn = Turn(localRotation);
        turnKnown = true;
    }
    return turn;
}

Vec2 Transform::LocalTurnBack() const {
    // For an infinity or a NaN the NaNs that come out need not mirror each other.
    if (!std::isfinite(localRotation)) return Turn(-localRotation);
    const Vec2 t = LocalTurn();
    return {t.x, -t.y};
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children)
        if (c->object->Name() == childName) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent)
        if (t == &other) return true;
    return false;
}

void Transform::DetachChild(Transform* child) { std::erase(children, child); }

void Transform::Watch() {
    for (Transform* t = this; t != nullptr; t = t->parent) t->watched = true;
}

void Transform::NoteWatchedWrite() const { object->GetWorld().NoteWatchedPoseWrite(); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent != nullptr && newParent->IsChildOf(*this)) return;  // would make a cycle
    object->GetWorld().NoteHierarchyChange();
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const bool wasActive = object->ActiveInHierarchy();
    if (parent != nullptr) parent->DetachChild(this);
    parent = newParent;
    if (parent != nullptr) parent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    object->RefreshActiveInHierarchy();
    object->HierarchyActiveChanged(wasActive);
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    const Vec2 scaled{p.x * localScale.x, p.y * localScale.y};
    const Vec2 r = Rotate(scaled, LocalTurn());
    const Vec3 inParent{r.x + localPosition.x, r.y + localPosition.y, p.z * localScale.z + localPosition.z};
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vec2 d = Rotate(Vec2{inParent.x - localPosition.x, inParent.y - localPosition.y}, LocalTurnBack());
    const float dz = inParent.z - localPosition.z;
    // Unscaled, the usual case, needs no division: a / 1 is a for every result of arithmetic (no
    // signalling NaN comes out of one), and each level's divisions wait for the level above.
    if (localScale.x == 1.0f && localScale.y == 1.0f && localScale.z == 1.0f) return {d.x, d.y, dz};
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(d.x, localScale.x), div(d.y, localScale.y), div(dz, localScale.z)};
}

Vec3 Transform::Position() const { return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec3 world) {
    if (watched) NoteWatchedWrite();
    localPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const { return parent != nullptr ? parent->Rotation() + localRotation : localRotation; }

void Transform::SetRotation(float worldDegrees) {
    if (parent == nullptr) {
        SetLocalRotation(worldDegrees);
        return;
    }
    const float above = parent->Rotation();
    SetLocalRotation(worldDegrees - above);
    // Held level under a turning parent (a gimbal, every step): the local rotation is the parent's
    // negated, so its turn is the parent's mirrored, to the bit, and costs no sincos of its own.
    // Only where the parent's own turn is its world one, and never for a zero (0 - 0 is +0).
    if (!turnKnown && worldDegrees == 0.0f && above != 0.0f && std::isfinite(above) &&
        FloatBits(above) == FloatBits(parent->localRotation)) {
        const Vec2 t = parent->LocalTurn();
        turn = {t.x, -t.y};
        turnKnown = true;
    }
}

Vec3 Transform::LossyScale() const {
    return parent != nullptr ? Vec3::Scale(parent->LossyScale(), localScale) : localScale;
}

Vec2 Transform::Up() const { return Rotate({0.0f, 1.0f}, Rotation()); }
Vec2 Transform::Right() const { return Rotate({1.0f, 0.0f}, Rotation()); }

}  // namespace oink
