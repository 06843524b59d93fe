// Colliders on Box2D fixtures: which body holds the shape, where it goes on that body, and
// rebuilding it when the trigger flag or the shape changes. Shapes are checked before Box2D sees
// them: Box2D asserts on polygons it cannot hull.
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace oink {

// Geometry reaches Box2D by one path: CreateFixture finds the nearest RigidBody, works out a
// Placement in that body's frame and has the subclass's MakeShape fill a ShapeBuffer. The
// resulting fixture goes on the RigidBody's b2Body or, with none found, on a static body the
// collider owns. Changes of shape, offset or trigger flag destroy the fixture and take that path
// again, while friction, density and filter are edited in place. The flags `live` and `finished`
// decide whether a fixture may be built, and the world must be unlocked whenever one is built or
// destroyed.
struct Collider::ShapeBuffer {
    b2CircleShape circle;
    b2PolygonShape polygon;
    // Points at one of the members above, so a copied buffer would still refer to the original's
    // shape.
    const b2Shape* shape = nullptr;
};

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

b2Fixture* F(void* handle) { return static_cast<b2Fixture*>(handle); }
b2Body* B(void* handle) { return static_cast<b2Body*>(handle); }

Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * DEG_TO_RAD;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void Report(const Collider& c, const std::string& why) {
    Log::Line("collider on '" + c.GetObject().Name() + "': " + why + "; it has no shape");
}

// Box2D leaves the bodies resting on a static body asleep when it is teleported.
void WakeTouching(b2Body* b) {
    for (b2ContactEdge* e = b->GetContactList(); e != nullptr; e = e->next) e->other->SetAwake(true);
}

// What keeps the points from being a convex polygon Box2D accepts, or nullptr if nothing does.
const char* PolygonProblem(const Vec2* p, int n) {
    if (n < 3 || n > b2_maxPolygonVertices) return "a polygon needs 3 to 8 points";
    // This has to come first: comparisons with NaN are false, so a NaN point would slip through
    // the tests below.
    for (int i = 0; i < n; ++i)
        if (!Finite(p[i])) return "a point is not finite";
    // Box2D welds points closer than this and would be left with a smaller polygon.
    const float minDistance = b2_linearSlop;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if ((p[i] - p[j]).SqrLength() <= minDistance * minDistance) return "two points lie too close together";
    // Shoelace sum, positive for counterclockwise points: the unit square (0,0), (1,0), (1,1),
    // (0,1) sums to 2, which halves to an area of 1.
    float area = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % n];
        area += a.x * b.y - a.y * b.x;
    }
    area *= 0.5f;
    if (std::abs(area) <= b2_linearSlop * b2_linearSlop) return "the shape has no area";
    // Every point on the inner side of every edge: rejects dents and self-crossing outlines.
    const float winding = area > 0.0f ? 1.0f : -1.0f;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[i];
        const Vec2 edge = p[(i + 1) % n] - a;
        // Cannot be zero, because the spacing test has already rejected coinciding points.
        const float length = edge.Length();
        for (int k = 0; k < n; ++k) {
            const Vec2 d = p[k] - a;
            // Dividing the cross product by the edge length gives a distance, so the tolerance is
            // a length whatever the polygon's size. For a counterclockwise edge (2, 0) and d = (1,
            // -0.5) it is -1 / 2 = -0.5: outside, so rejected.
            const float side = winding * (edge.x * d.y - edge.y * d.x) / length;
            if (side < -b2_linearSlop) return "the polygon is not convex";
        }
    }
    return nullptr;
}

}  // namespace

// Scaling before rotating keeps an uneven scale on the collider's own axes. With scale (2, 1),
// rotation 90 and position (3, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (3, 2).
Vec2 Collider::Placement::Map(Vec2 local) const {
    return position + Rotate({local.x * scale.x, local.y * scale.y}, rotation);
}

Collider::~Collider() { DestroyFixture(); }

void Collider::OnEnable() {
    // Set before the call, since CreateFixture does nothing while this is false.
    live = true;
    CreateFixture();
}

void Collider::OnDisable() {
    live = false;
    DestroyFixture();
}

void Collider::OnDestroy() {
    // Nothing here resets this, so even a later OnEnable cannot build a shape.
    finished = true;
    live = false;
    DestroyFixture();
}

void Collider::Rebuild() {
    if (!live) return;  // built at OnEnable
    // The old fixture goes before the new shape is checked, so unusable settings leave the
    // collider empty rather than with its former shape.
    DestroyFixture();
    CreateFixture();
}

// The search starts at the collider's own object, and a body marked finished is passed over in
// favour of one further up.
RigidBody* Collider::NearestBody() const {
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent())
        if (RigidBody* rb = t->GetObject().GetComponent<RigidBody>(); rb != nullptr && !rb->finished) return rb;
    return nullptr;
}

void Collider::CreateFixture() {
    if (fixture != nullptr || !live || finished) return;
    Physics& physics = GetWorld().GetPhysics();
    b2World& world = *static_cast<b2World*>(physics.WorldHandle());
    assert(!world.IsLocked() && "colliders cannot change during a physics step");
    // With asserts compiled out, the collider stays without a shape until the next enable or
    // rebuild.
    if (world.IsLocked()) return;

    const Transform& t = GetTransform();
    const Vec3 position = t.Position();
    const float rotation = t.Rotation();
    const Vec3 scale = t.LossyScale();
    RigidBody* rb = NearestBody();
    // Position and rotation stay zero for a collider standing alone, because its static body
    // carries the pose itself.
    Placement placement;
    placement.scale = {scale.x, scale.y};
    if (rb != nullptr) {
        const Transform& bt = rb->GetTransform();
        const float bodyRotation = bt.Rotation();
        // Undoes the body's pose: with the body at (2, 0) turned 90 degrees and the collider at
        // (2, 1), the difference (0, 1) turns back to (1, 0).
        placement.position = Rotate((position - bt.Position()).XY(), -bodyRotation);
        placement.rotation = rotation - bodyRotation;
    }
    ShapeBuffer shape;
    // Tested before any static body is created or registered, so a failure leaves nothing to undo.
    if (!MakeShape(placement, shape)) return;

    b2Body* target = nullptr;
    if (rb != nullptr) {
        rb->EnsureBody();
        if (rb->body == nullptr) return;
        target = B(rb->body);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(position.x, position.y);
        def.angle = rotation * DEG_TO_RAD;
        target = world.CreateBody(&def);
        ownBody = target;
        // Records the pose the body was created at, so PushPose does nothing until the Transform
        // moves.
        syncedPosition = position;
        syncedRotation = rotation;
        physics.AddStaticCollider(*this);
    }

    b2FixtureDef def;
    def.shape = shape.shape;
    def.friction = friction;
    def.density = density;
    def.restitution = 0.0f;
    def.isSensor = trigger;
    def.filter.categoryBits = category;
    def.filter.maskBits = mask;
    // The contact listener casts this back to a Collider*, so the fixture must not outlive the
    // collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = target->CreateFixture(&def);
    body = rb;
    if (rb != nullptr) rb->ApplyMass();
    target->SetAwake(true);
}

// Can be called repeatedly: each handle is cleared once released, so the destructor finds nothing
// left to do after OnDestroy.
void Collider::DestroyFixture() {
    if (fixture != nullptr) {
        b2Fixture* f = F(fixture);
        b2Body* b = f->GetBody();
        assert(!b->GetWorld()->IsLocked() && "colliders cannot change during a physics step");
        b->DestroyFixture(f);  // wakes the bodies that touched it
        fixture = nullptr;
        if (body != nullptr) body->ApplyMass();
    }
    body = nullptr;
    if (ownBody != nullptr) {
        // Leaves the list before the body goes, since PushPose uses ownBody without a null check.
        GetWorld().GetPhysics().RemoveStaticCollider(*this);
        b2Body* b = B(ownBody);
        b->GetWorld()->DestroyBody(b);
        ownBody = nullptr;
    }
}

void Collider::PushPose() {
    const Transform& t = GetTransform();
    const Vec3 p = t.Position();
    const float r = t.Rotation();
    // Scale is not compared: a new scale takes effect only when the shape is rebuilt.
    if (p == syncedPosition && r == syncedRotation) return;
    b2Body* b = B(ownBody);
    b->SetTransform(b2Vec2(p.x, p.y), r * DEG_TO_RAD);
    WakeTouching(b);
    syncedPosition = p;
    syncedRotation = r;
}

void Collider::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    // Box2D raises no new begin event when only the sensor flag changes: a new fixture starts its
    // contacts afresh at the next step.
    Rebuild();
}

void Collider::SetOffset(Vec2 o) {
    offset = o;
    Rebuild();
}

void Collider::SetFriction(float f) {
    if (!std::isfinite(f) || f < 0.0f) {
        Log::Line("collider on '" + GetObject().Name() + "': friction " + std::to_string(f) + " ignored");
        return;
    }
    friction = f;
    // Without a fixture the stored value is enough, as CreateFixture reads it later.
    if (fixture == nullptr) return;
    b2Fixture* fx = F(fixture);
    fx->SetFriction(f);
    // A contact mixes the friction once, when it begins.
    for (b2ContactEdge* e = fx->GetBody()->GetContactList(); e != nullptr; e = e->next)
        if (e->contact->GetFixtureA() == fx || e->contact->GetFixtureB() == fx) e->contact->ResetFriction();
}

void Collider::SetDensity(float d) {
    if (!std::isfinite(d) || d < 0.0f) {
        Log::Line("collider on '" + GetObject().Name() + "': density " + std::to_string(d) + " ignored");
        return;
    }
    density = d;
    if (fixture == nullptr) return;
    F(fixture)->SetDensity(d);
    // Box2D does not recompute a body's mass when a fixture's density changes.
    if (body != nullptr) body->ApplyMass();
}

void Collider::SetFilter(std::uint16_t categoryBits, std::uint16_t maskBits) {
    category = categoryBits;
    mask = maskBits;
    if (fixture == nullptr) return;
    // Starts from the current filter so that its group index is kept.
    b2Filter filter = F(fixture)->GetFilterData();
    filter.categoryBits = category;
    filter.maskBits = mask;
    F(fixture)->SetFilterData(filter);
}

// An existing fixture reports the body it was built on, even if the hierarchy has changed since.
RigidBody* Collider::AttachedBody() const { return fixture != nullptr ? body : NearestBody(); }

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    // Tests the pose Box2D holds, so a Transform moved since the last push is not seen yet.
    return fixture != nullptr && F(fixture)->TestPoint(b2Vec2(worldPoint.x, worldPoint.y));
}

void CircleCollider::SetRadius(float r) {
    radius = r;
    Rebuild();
}

bool CircleCollider::MakeShape(const Placement& placement, ShapeBuffer& out) const {
    // A circle cannot become an ellipse, so one factor serves both axes; abs allows mirroring.
    // Radius 0.5 at scale (-2, 1) gives 1.
    const float r = radius * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
    const Vec2 center = placement.Map(Offset());
    if (!std::isfinite(r) || r <= 0.0f || !Finite(center)) {
        Report(*this, "circle of radius " + std::to_string(r) + " after scaling");
        return false;
    }
    out.circle.m_radius = r;
    out.circle.m_p.Set(center.x, center.y);
    out.shape = &out.circle;
    return true;
}

void BoxCollider::SetSize(Vec2 s) {
    size = s;
    Rebuild();
}

bool BoxCollider::MakeShape(const Placement& placement, ShapeBuffer& out) const {
    const Vec2 h = size * 0.5f;
    const Vec2 o = Offset();
    // The corners run around the outline, as PolygonProblem expects. A mirrored scale reverses
    // their winding, which it accepts.
    const Vec2 corners[4] = {placement.Map(o + Vec2{-h.x, -h.y}), placement.Map(o + Vec2{h.x, -h.y}),
                             placement.Map(o + Vec2{h.x, h.y}), placement.Map(o + Vec2{-h.x, h.y})};
    if (const char* problem = PolygonProblem(corners, 4)) {
        Report(*this, "box " + std::to_string(size.x) + " x " + std::to_string(size.y) + ": " + problem);
        return false;
    }
    b2Vec2 v[4];
    for (int i = 0; i < 4; ++i) v[i].Set(corners[i].x, corners[i].y);
    out.polygon.Set(v, 4);
    out.shape = &out.polygon;
    return true;
}

void PolygonCollider::SetPoints(std::vector<Vec2> p) {
    points = std::move(p);
    Rebuild();
}

bool PolygonCollider::MakeShape(const Placement& placement, ShapeBuffer& out) const {
    const int n = static_cast<int>(points.size());
    // Must precede the copy below, which writes into an array of b2_maxPolygonVertices entries.
    if (n < 3 || n > b2_maxPolygonVertices) {
        Report(*this, "polygon of " + std::to_string(n) + " points: a polygon needs 3 to 8 points");
        return false;
    }
    Vec2 mapped[b2_maxPolygonVertices];
    // The offset is added before mapping, so it is scaled and rotated along with the points.
    for (int i = 0; i < n; ++i) mapped[i] = placement.Map(points[static_cast<std::size_t>(i)] + Offset());
    if (const char* problem = PolygonProblem(mapped, n)) {
        Report(*this, std::string("polygon: ") + problem);
        return false;
    }
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) v[i].Set(mapped[i].x, mapped[i].y);
    out.polygon.Set(v, n);
    out.shape = &out.polygon;
    return true;
}

}  // namespace oink
