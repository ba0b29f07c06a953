// Ray casts, overlaps and trigger/contact events of the physics world on real Bullet shapes.
#include "support/TestSupport.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A layer a game names (the engine names only its own).
constexpr int kOtherLayer = 8;

// Each test gets a fresh world, so colliders and contacts do not carry over from one test to the
// next.
class PhysicsTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    World& world() { return hw.world(); }
    PhysicsWorld& physics() { return *PhysicsWorld::Of(world()); }

    // Position and layer are set before the component is added, so the collider starts out in its
    // final place. The returned reference lets the caller set shape fields afterwards.
    template <class C> C& Make(const std::string& name, const Vec3& pos, int layer = Layers::Default) {
        SceneObject* o = world().CreateObject(name);
        o->transform().SetPosition(pos);
        o->SetLayer(layer);
        return o->AddComponent<C>();
    }
    BoxCollider& Box(const std::string& name, const Vec3& pos, const Vec3& size = Vec3(1), int layer = 0) {
        auto& b = Make<BoxCollider>(name, pos, layer);
        b.size = size;
        return b;
    }
};

// A quad of two triangles in the object's x/y plane, facing -z.
MeshCollider& AddQuad(SceneObject& o, float half) {
    // The two triangles share the diagonal from vertex 0 to vertex 2. Rebuild comes last because
    // it makes the shape from the arrays as they are at that moment.
    auto& m = o.AddComponent<MeshCollider>();
    m.vertices = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
    m.indices = {0, 1, 2, 0, 2, 3};
    m.Rebuild();
    return m;
}

} // namespace

// The five shapes lie in different directions from the origin, so each ray can meet just one of
// them.
TEST_F(PhysicsTest, RayHitsEachShapeKindAtItsSurface) {
    struct Case {
        const char* name;
        Vec3 direction;
        float distance;
        Vec3 normal;
    };
    Box("box", {0, 0, 5});                                  // near face at z = 4.5
    // The radius is set after the collider was added and no step follows, so the first query must
    // already use the new value.
    Make<SphereCollider>("sphere", {5, 0, 0}).radius = 1;  // surface at x = 4
    SceneObject* scaled = world().CreateObject("scaled");   // 2 × 2 × 2 box around (-6, 0, 0)
    scaled->transform().SetPosition({-6, 0, 0});
    // The object's scale applies to the collider: the face towards the origin lies at x = -6 + 1 =
    // -5, giving the distance of 5.
    scaled->transform().SetLocalScale(Vec3(2));
    scaled->AddComponent<BoxCollider>();
    auto& offset = Box("offset", {0, 0, -10});              // centre moved 2 towards the origin
    // The box centre is now at z = -10 + 2 = -8 and its near face at -7.5, hence the expected 7.5.
    offset.center = {0, 0, 2};
    SceneObject* wall = world().CreateObject("wall");       // turned quad at y = 3
    wall->transform().SetPosition({0, 3, 0});
    // A quarter turn about x lays the quad flat in the x/z plane, across the upward ray.
    wall->transform().SetEulerAngles({90, 0, 0});
    AddQuad(*wall, 1);

    const Case cases[] = {
        {"box", {0, 0, 1}, 4.5f, {0, 0, -1}},     {"sphere", {1, 0, 0}, 4.0f, {-1, 0, 0}},
        {"scaled", {-1, 0, 0}, 5.0f, {1, 0, 0}},  {"offset", {0, 0, -1}, 7.5f, {0, 0, 1}},
        {"wall", {0, 1, 0}, 3.0f, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction is deliberately not of unit length. Distances must still come back in
        // world units, and the length must not limit the reach: the box at 4.5 is hit with a
        // direction of length 3.
        ASSERT_TRUE(physics().Raycast({0, 0, 0}, c.direction * 3.0f, hit)) << c.name;
        EXPECT_EQ(hit.gameObject()->Name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // The ray starts at the origin, so the hit point should equal the unit direction times the
        // distance.
        EXPECT_NEAR(glm::length(hit.point - c.direction * c.distance), 0.0f, 1e-3f) << c.name;
        // The absolute value accepts a normal of either sign; this checks the axis of the surface,
        // not which side it faces.
        EXPECT_NEAR(glm::abs(glm::dot(hit.normal, c.normal)), 1.0f, 1e-3f) << c.name;
    }
}

TEST_F(PhysicsTest, RayTakesTheClosestHitWithinReachAndMask) {
    Box("near", {0, 0, 3});
    Box("far", {0, 0, 8}, Vec3(1), kOtherLayer);
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "near");
    // The mask leaves out the near box altogether, so it does not block the ray to the far one.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 30, Layers::Mask(kOtherLayer)));
    EXPECT_EQ(hit.gameObject()->Name(), "far");
    // The far box begins at z = 8 - 0.5 = 7.5, just past the reach of 7.
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 7, Layers::Mask(kOtherLayer)));
    // The hit still held the far box from the call before, so a miss has to clear it.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "a zero direction hits nothing";
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, hit));
    // The ray starts at the centre of the near box; the face it leaves through does not count as a
    // hit.
    EXPECT_FALSE(physics().Raycast({0, 0, 3}, {0, 1, 0}, hit)) << "a ray leaving a box from inside passes";
}

TEST_F(PhysicsTest, IgnoreRaycastLayerAndTriggersFollowTheQuery) {
    Box("ignored", {0, 0, 2}, Vec3(1), Layers::IgnoreRaycast);
    auto& trigger = Box("trigger", {0, 0, 4});
    trigger.isTrigger = true;
    Box("solid", {0, 0, 6});
    RaycastHit hit;
    // With default arguments a trigger is hit like a solid, while the nearer box on the
    // IgnoreRaycast layer is passed over.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "trigger");
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, PhysicsWorld::DefaultRaycastLayers,
                                  QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject()->Name(), "solid");
    // Asking for all layers brings the ignored layer back in, and its box is the closest of the
    // three.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Layers::AllLayers));
    EXPECT_EQ(hit.gameObject()->Name(), "ignored");
}

TEST_F(PhysicsTest, DisabledOrHiddenCollidersAreOutOfEveryQuery) {
    auto& box = Box("box", {0, 0, 3});
    RaycastHit hit;
    box.SetEnabled(false);
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Overlap queries must leave out a disabled collider just as rays do.
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 3}, 1).empty());
    box.SetEnabled(true);
    EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));

    SceneObject* parent = world().CreateObject("parent");
    box.transform().SetParent(&parent->transform());
    // The box itself stays enabled; it is hidden through its parent, and that also takes it out of
    // the collider count.
    parent->SetActive(false);
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(physics().ColliderCount(), 0u);
    parent->SetActive(true);
    EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));

    // Climbs from the box to its root, the parent, whose only child is the box object. The box
    // reference must not be used after this call.
    world().DestroyImmediate(box.gameObject().transform().Root().gameObject().Children()[0].get());
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsAtOnce) {
    auto& box = Box("box", {0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Moved by its parent, within the same frame, without a physics step.
    SceneObject* parent = world().CreateObject("parent");
    box.transform().SetParent(&parent->transform());
    // The box moves with its parent to (10, 0, 3), so the old ray misses, and a ray from x = 10
    // meets the near face at 3 - 0.5 = 2.5.
    parent->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(physics().Raycast({10, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    // A size change is read at the next physics step.
    box.size = {1, 1, 3};
    // Needed for the new size to count. The box is then 3 deep, and its near face is at 3 - 1.5 =
    // 1.5.
    hw.Step();
    ASSERT_TRUE(physics().Raycast({10, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersOnceInOrder) {
    Box("a", {1, 0, 0});
    // The centre lies outside the query sphere, at 1.2 against a radius of 1; it is found because
    // its surface reaches inside.
    Make<SphereCollider>("b", {0, 1.2f, 0}, kOtherLayer);
    Box("far", {5, 0, 0});
    SceneObject* wall = world().CreateObject("wall");
    wall->transform().SetPosition({0, 0, -0.9f});
    AddQuad(*wall, 2);
    SceneObject* two = world().CreateObject("two");
    // Two colliders on one object are two results, so the name appears twice in the list below.
    two->AddComponent<BoxCollider>().center = {-1, 0, 0};
    two->AddComponent<SphereCollider>().center = {-1, 0, 0};

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().Name());
        return out;
    };
    // The results follow the order in which the colliders were created, not their distance from
    // the centre.
    EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"a", "b", "wall", "two", "two"}));
    EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1, Layers::Mask(kOtherLayer))),
              (std::vector<std::string>{"b"}));
    // A zero radius is a valid point query, whereas the negative radius below finds nothing.
    EXPECT_EQ(names(physics().OverlapSphere({5, 0, 0}, 0)), (std::vector<std::string>{"far"})) << "a point inside";
    EXPECT_TRUE(physics().OverlapSphere({0, 10, 0}, 1).empty());
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, -1).empty());
}

TEST_F(PhysicsTest, MeshWithoutValidTrianglesIsReportedAndLeftOut) {
    SceneObject* o = world().CreateObject("broken");
    auto& m = o->AddComponent<MeshCollider>();
    m.vertices = {{0, 0, 1}, {1, 0, 1}};
    // Index 2 has no vertex yet, so the only triangle is invalid and the mesh takes no part in
    // queries.
    m.indices = {0, 1, 2};
    m.Rebuild();
    EXPECT_TRUE(Log::Contains("MeshCollider on 'broken' has no valid triangles"));
    RaycastHit hit;
    EXPECT_FALSE(physics().Raycast({0.2f, 0.1f, 0}, {0, 0, 1}, hit));
    // The third vertex makes the same indices valid, and after Rebuild the collider works. The ray
    // at (0.2, 0.1) passes inside the triangle because 0.2 + 0.1 is less than 1.
    m.vertices.push_back({0, 1, 1});
    m.Rebuild();
    EXPECT_TRUE(physics().Raycast({0.2f, 0.1f, 0}, {0, 0, 1}, hit));
}

namespace {

// Writes every physics event it receives as "Kind:other".
struct Recorder : Component {
    // Must be set before the first event arrives, since Add uses it without a check. The vector
    // belongs to the test, not to the recorder.
    std::vector<std::string>* out = nullptr;
    // The receiver's name comes first, so one shared list shows who was told what, as in
    // "button.TriggerEnter:cursor".
    void Add(const char* kind, Collider& other) { out->push_back(gameObject().Name() + "." + kind + ":" + other.gameObject().Name()); }
    void OnTriggerEnter(Collider& o) override { Add("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Add("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Add("TriggerExit", o); }
    void OnCollisionEnter(Collider& o) override { Add("CollisionEnter", o); }
    void OnCollisionStay(Collider& o) override { Add("CollisionStay", o); }
    void OnCollisionExit(Collider& o) override { Add("CollisionExit", o); }
};

} // namespace

class PhysicsEventTest : public PhysicsTest {
protected:
    // Shared by all recorders of a test, so the order of events between objects can be checked
    // too.
    std::vector<std::string> events;
    template <class C> C& Recorded(C& c) {
        // Puts the recorder on the collider's own object. The word template is required because
        // the type of c depends on C.
        c.gameObject().template AddComponent<Recorder>().out = &events;
        return c;
    }
    // Empties the list as it returns it, so each check sees just the events since the last Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

TEST_F(PhysicsEventTest, TriggerEntersStaysAndExitsOnBothObjects) {
    auto& cursor = Recorded(Make<SphereCollider>("cursor", {0, 0, -5}));
    cursor.isTrigger = true;
    cursor.radius = 0.2f;
    Recorded(Box("button", {0, 0, 0}));

    hw.Step();
    EXPECT_TRUE(Take().empty());
    // The sphere's surface now reaches z = -0.6 + 0.2 = -0.4, inside the box face at -0.5. The
    // step that begins a contact reports Enter without a Stay.
    cursor.transform().SetPosition({0, 0, -0.6f});
    hw.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerEnter:button", "button.TriggerEnter:cursor"}));
    // Two steps give two rounds of Stay, each telling both objects.
    hw.Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerStay:button", "button.TriggerStay:cursor",
                                                "cursor.TriggerStay:button", "button.TriggerStay:cursor"}));
    cursor.transform().SetPosition({0, 0, -5});
    // The step that ends the contact reports Exit alone, and the next one is silent.
    hw.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerExit:button", "button.TriggerExit:cursor"}));
    hw.Step();
    EXPECT_TRUE(Take().empty());
}

// Colliders that stand still for many frames are not re-placed each step; their pairs go on, and a
// move of a grandparent (the collider's own object untouched) is still seen at the next step.
TEST_F(PhysicsEventTest, RestingCollidersKeepTheirPairsAndSeeMovesOfTheirParents) {
    // The cursor alone has a recorder, so each touching pair adds one entry per step.
    auto& cursor = Recorded(Make<SphereCollider>("cursor", {0, 0, 0}));
    cursor.isTrigger = true;
    cursor.radius = 0.2f;
    Box("resting", {0, 0, 0});
    SceneObject* room = world().CreateObject("room");
    SceneObject* walls = world().CreateObject("walls", &room->transform());
    auto& wall = Box("wall", {20, 0, 0});
    wall.transform().SetParent(&walls->transform());
    // The first step gives one Enter and the other 29 give a Stay each, which makes the 30 entries
    // expected.
    hw.Step(30);
    std::vector<std::string> stays = Take();
    ASSERT_EQ(stays.size(), 30u);
    EXPECT_EQ(stays.back(), "cursor.TriggerStay:resting");

    room->transform().SetPosition({-20, 0, 0}); // brings the wall onto the cursor
    hw.Step();
    // The change of one pair is reported before the Stay of the other, and the resting pair is not
    // restarted by the wall's arrival.
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerEnter:wall", "cursor.TriggerStay:resting"}));
    hw.Step(20);
    Take();
    room->transform().SetPosition({0, 0, 0});
    hw.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerExit:wall", "cursor.TriggerStay:resting"}));
    RaycastHit hit;
    // Queries must see the wall back at x = 20 too: its near face at 19.5 is 4.5 from the start of
    // the ray.
    ASSERT_TRUE(physics().Raycast({15, 0, 0}, {1, 0, 0}, hit, 10, PhysicsWorld::DefaultRaycastLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject()->Name(), "wall");
}

TEST_F(PhysicsEventTest, MovingFromOneButtonToAnotherExitsBeforeEntering) {
    auto& cursor = Recorded(Make<SphereCollider>("cursor", {0, 0, 0}));
    cursor.isTrigger = true;
    cursor.radius = 0.2f;
    Box("a", {0, 0, 0});
    Box("b", {5, 0, 0});
    hw.Step();
    Take();
    cursor.transform().SetPosition({5, 0, 0});
    hw.Step();
    // Exit has to come first: a handler that clears its target on Exit and sets it on Enter would
    // otherwise lose b.
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerExit:a", "cursor.TriggerEnter:b"}));
}

TEST_F(PhysicsEventTest, SwitchingAColliderOffEndsItsContacts) {
    auto& cursor = Recorded(Make<SphereCollider>("cursor", {0, 0, 0}));
    cursor.isTrigger = true;
    auto& button = Recorded(Box("button", {0, 0, 0}));
    hw.Step(2);
    Take();
    // Switching off the collider leaves its object and recorder active, so both sides still hear
    // the Exit.
    button.SetEnabled(false);
    hw.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerExit:button", "button.TriggerExit:cursor"}));
    button.SetEnabled(true);
    hw.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerEnter:button", "button.TriggerEnter:cursor"}));
    // Destroyed: the pair ends quietly, nothing refers to the freed collider.
    world().Destroy(&button.gameObject());
    // Two steps, yet one round of events: the button is still there during the first, and the
    // second reports no Exit for it.
    hw.Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"cursor.TriggerStay:button", "button.TriggerStay:cursor"}))
        << "the destroy takes effect at the end of its frame";
}

TEST_F(PhysicsEventTest, SolidContactsOnlyForColliderThatAsksForThem) {
    Recorded(Box("wall1", {0, 0, 0}));
    // The unit boxes overlap by 0.1, so the silence below comes from neither asking for contacts,
    // not from a gap.
    Recorded(Box("wall2", {0.9f, 0, 0}));
    hw.Step(2);
    EXPECT_TRUE(Take().empty()) << "scenery touching scenery reports nothing";

    auto& walker = Recorded(Make<SphereCollider>("walker", {0, 5, 0}));
    // One side asking is enough for both objects to be told.
    walker.reportContacts = true;
    hw.Step();
    // Touches wall1 from above. The nearest edge of wall2 is at (0.4, 0.5), about 0.57 from the
    // sphere's centre, so wall2 reports nothing.
    walker.transform().SetPosition({0, 0.9f, 0});
    hw.Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall1.CollisionEnter:walker", "walker.CollisionEnter:wall1",
                                                "wall1.CollisionStay:walker", "walker.CollisionStay:wall1"}));
}


TEST_F(PhysicsEventTest, TriggersTouchExactlyWhenTheirShapesMeet) {
    // A unit trigger box at the origin against a second shape; a box turned 45° about y reaches
    // sqrt(0.5) ≈ 0.707 from its centre along x, a sphere's corner gap is measured along the diagonal.
    struct Case {
        const char* what;
        bool sphere;
        Vec3 at;
        float yaw;
        bool touches;
    };
    // The cases sit close to each side of the limit. The turned box meets the face up to 0.5 +
    // 0.707 = 1.207, so 1.2 touches and 1.25 does not. The sphere at 0.8 is 0.3 × √2 ≈ 0.424 from
    // the corner, within its radius of 0.5; at 0.9 the gap is about 0.566. Faces that just meet at
    // 1.0 count as touching.
    const Case cases[] = {
        {"box face to face", false, {1.0f, 0, 0}, 0, true},
        {"box apart", false, {1.01f, 0, 0}, 0, false},
        {"turned box, corner in", false, {1.2f, 0, 0}, 45, true},
        {"turned box, corner short", false, {1.25f, 0, 0}, 45, false},
        {"sphere at a corner", true, {0.8f, 0.8f, 0}, 0, true},
        {"sphere beyond a corner", true, {0.9f, 0.9f, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& a = Recorded(Box("a", {0, 0, 0}));
        a.isTrigger = true;
        SceneObject* other = world().CreateObject("b");
        other->transform().SetPosition(c.at);
        other->transform().SetEulerAngles({0, c.yaw, 0});
        if (c.sphere)
            other->AddComponent<SphereCollider>().radius = 0.5f; // reaches 0.5 + 0.354 along the diagonal
        else
            other->AddComponent<BoxCollider>();
        hw.Step();
        EXPECT_EQ(!Take().empty(), c.touches);
        // Both objects go at once, because the next case puts its own at the same places. The
        // ended pair must leave no event behind, or the cases that expect no touch would fail.
        world().DestroyImmediate(&a.gameObject());
        world().DestroyImmediate(other);
    }
}

TEST_F(PhysicsEventTest, TriggerTouchesAMeshOnlyAtItsTriangles) {
    SceneObject* wall = world().CreateObject("wall");
    AddQuad(*wall, 1);
    wall->AddComponent<Recorder>().out = &events;
    auto& probe = Make<SphereCollider>("probe", {0, 0, -0.5f});
    probe.isTrigger = true;
    probe.radius = 0.3f;
    hw.Step();
    EXPECT_TRUE(Take().empty()) << "0.2 in front of the quad";
    // The centre is 0.2 from the plane, less than the radius of 0.3, and well inside the quad's
    // edges. The trigger is the sphere, yet the wall's recorder is told as well.
    probe.transform().SetPosition({0.5f, 0.5f, -0.2f});
    hw.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall.TriggerEnter:probe"}));
    // The centre is in the plane but 2 beyond the edge at x = 1, so lying in the plane of the
    // triangles is not enough to touch.
    probe.transform().SetPosition({3, 0, 0}); // beside the quad, in its plane
    hw.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall.TriggerExit:probe"}));
}
