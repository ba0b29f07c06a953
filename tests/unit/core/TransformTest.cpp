// Placement: local and world, parents, re-parenting and sibling order.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Checks that objects end up where their own placement and that of their parents put them. Most
// tests build a small tree, move or re-parent part of it, and compare world and local values with
// numbers worked out by hand. One test runs through a list of moves instead and compares against a
// matrix composed afresh from the local ones, to show that no stale placement is read. Sibling
// order, path lookup, refused parents and component search close the file.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_TRUE(math::Approximately(a, b)) << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

class TransformTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    World& w = hw.world();
};

TEST(MathConventions, PositiveYawTurnsForwardTowardRight) {
    ExpectNear(math::Euler(0, 90, 0) * math::Forward, math::Right);
    ExpectNear(math::Euler(90, 0, 0) * math::Forward, Vec3(0, -1, 0)); // positive pitch looks down
    // Angles survive the way to a rotation and back, and a yaw of 200 returns as 200 rather than
    // as -160.
    ExpectNear(math::EulerAngles(math::Euler(10, 200, 30)), Vec3(10, 200, 30));
    ExpectNear(math::LookRotation(math::Right) * math::Forward, math::Right);
}

TEST_F(TransformTest, WorldPlacementComposesParentTranslationRotationAndScale) {
    SceneObject* p = w.CreateObject("p");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalEulerAngles({0, 90, 0});
    p->transform().SetLocalScale({2, 2, 2});
    SceneObject* c = w.CreateObject("c", &p->transform());
    c->transform().SetLocalPosition({0, 0, 1});
    // The child's step of 1 along z is doubled by the parent's scale and turned onto x by its yaw
    // of 90, then added to the parent's 10: 10 + 2 = 12.
    ExpectNear(c->transform().Position(), {12, 0, 0});
    ExpectNear(c->transform().Forward(), math::Right);
    c->transform().SetPosition({10, 0, -4});
    // The same way backwards: the world offset from the parent is (0, 0, -4), which the yaw turned
    // back makes (4, 0, 0), and halving for the scale gives (2, 0, 0).
    ExpectNear(c->transform().LocalPosition(), {2, 0, 0});
    ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
    SceneObject* p = w.CreateObject("p");
    p->transform().SetLocalPosition({5, 0, 0});
    SceneObject* keep = w.CreateObject("keep");
    keep->transform().SetLocalPosition({1, 1, 1});
    // With true the world position stays and the local one is adapted: 1 - 5 = -4 on x.
    keep->transform().SetParent(&p->transform(), true);
    ExpectNear(keep->transform().Position(), {1, 1, 1});
    ExpectNear(keep->transform().LocalPosition(), {-4, 1, 1});

    SceneObject* reset = w.CreateObject("reset");
    reset->transform().SetLocalPosition({1, 1, 1});
    // With false the local position stays, so the object moves in the world: 5 + 1 = 6 on x.
    reset->transform().SetParent(&p->transform(), false);
    ExpectNear(reset->transform().Position(), {6, 1, 1});

    // Without a second argument the world placement is kept, here on the way out of a parent.
    keep->transform().SetParent(nullptr);
    EXPECT_EQ(keep->transform().Parent(), nullptr);
    ExpectNear(keep->transform().Position(), {1, 1, 1});
}

// The world matrix composed from the local ones, without any cache: what a cached placement must match.
Mat4 ComposedFromLocals(const Transform& t) {
    Mat4 m = t.LocalMatrix();
    // Walks up to the root. Each parent goes on the left, since its matrix applies after those of
    // its children.
    for (const Transform* p = t.Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

void ExpectSamePlacement(const Mat4& a, const Mat4& b) {
    // Columns 0 to 2 hold the axes with their scale and column 3 the position. The fourth
    // component of each is not compared.
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(math::Approximately(Vec3(a[c]), Vec3(b[c]))) << "column " << c;
}

// Every way of moving an object or one of its parents is seen at once by a descendant whose world
// placement was read (and kept) before the move.
TEST_F(TransformTest, MovingAParentIsSeenByItsDescendantsAtOnce) {
    SceneObject* root = w.CreateObject("root");
    SceneObject* mid = w.CreateObject("mid", &root->transform());
    SceneObject* leaf = w.CreateObject("leaf", &mid->transform());
    SceneObject* other = w.CreateObject("other");
    other->transform().SetLocalPosition({0, 7, 0});
    other->transform().SetLocalEulerAngles({0, 45, 0});
    mid->transform().SetLocalPosition({1, 0, 0});
    // Offset from the middle, as the middle is from the root, so that turning or scaling a parent
    // really moves the leaf.
    leaf->transform().SetLocalPosition({0, 0, 2});
    Transform& r = root->transform();
    Transform& m = mid->transform();
    // The moves run in this order on the same objects, each starting from what the last one left.
    // Their order matters for the parent changes: the middle goes to another parent and then back
    // to the root.
    const std::vector<std::pair<const char*, std::function<void()>>> moves{
        {"SetPosition of the root", [&] { r.SetPosition({3, 1, -2}); }},
        {"SetLocalRotation of the middle", [&] { m.SetLocalRotation(math::Euler(0, 30, 10)); }},
        {"SetLocalEulerAngles of the root", [&] { r.SetLocalEulerAngles({20, 0, 0}); }},
        {"SetLocalScale of the middle", [&] { m.SetLocalScale({2, 1, 0.5f}); }},
        {"SetRotation of the middle", [&] { m.SetRotation(math::Euler(0, -60, 0)); }},
        {"Translate of the root", [&] { r.Translate({0, 0, 5}); }},
        {"Rotate of the middle", [&] { m.Rotate({0, 15, 0}); }},
        {"LookAt of the root", [&] { r.LookAt({10, 0, 10}); }},
        {"SetPositionAndRotation of the middle", [&] { m.SetPositionAndRotation({4, 4, 4}, math::Euler(5, 5, 5)); }},
        {"SetParent of the middle, keeping the world placement", [&] { m.SetParent(&other->transform()); }},
        {"SetParent of the middle, keeping the local placement", [&] { m.SetParent(&r, false); }},
        {"SetSiblingIndex of the middle", [&] { m.SetAsFirstSibling(); }},
        {"deactivating and activating the root", [&] {
             root->SetActive(false);
             // Moved while inactive, so the change must not be missed when the object is active
             // again.
             r.SetLocalPosition({-1, 0, 0});
             root->SetActive(true);
         }},
    };
    for (const auto& [name, move] : moves) {
        // Adds the name of the move to any failure message inside this round.
        SCOPED_TRACE(name);
        (void)leaf->transform().Position(); // read, so the old placement is kept
        (void)leaf->transform().Rotation();
        move();
        // Taken after the move and from local matrices only, so a world placement left over from
        // before cannot slip into the expected value.
        const Mat4 expected = ComposedFromLocals(leaf->transform());
        ExpectSamePlacement(leaf->transform().LocalToWorld(), expected);
        ExpectNear(leaf->transform().Position(), Vec3(expected[3]));
        // Column 2 is the z axis, which still carries the scale; normalising leaves the direction.
        ExpectNear(leaf->transform().Forward(), glm::normalize(Vec3(expected[2])));
        // The object's own world position must map back to its origin, which also tests the
        // inverse after the move.
        ExpectNear(leaf->transform().InverseTransformPoint(Vec3(expected[3])), {0, 0, 0});
    }
}

TEST_F(TransformTest, AReparentedObjectKeepsItsWorldPlacement) {
    SceneObject* a = w.CreateObject("a");
    a->transform().SetLocalPosition({5, 0, 0});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    // The new parent b has no scale, so the object's local scale has to change for its world scale
    // to stay at 2.
    a->transform().SetLocalScale({2, 2, 2});
    SceneObject* b = w.CreateObject("b");
    b->transform().SetLocalPosition({0, 3, -4});
    b->transform().SetLocalEulerAngles({0, -30, 0});
    SceneObject* o = w.CreateObject("o", &a->transform());
    o->transform().SetLocalPosition({1, 0, 1});
    SceneObject* child = w.CreateObject("child", &o->transform());
    child->transform().SetLocalPosition({0, 1, 0});
    // Read before the new parent is set, as these are the values that must not change.
    const Vec3 pos = o->transform().Position(), fwd = o->transform().Forward(), scale = o->transform().LossyScale();
    const Vec3 childPos = child->transform().Position();

    o->transform().SetParent(&b->transform());
    ExpectNear(o->transform().Position(), pos);
    ExpectNear(o->transform().Forward(), fwd);
    ExpectNear(o->transform().LossyScale(), scale);
    ExpectNear(child->transform().Position(), childPos);
    // And it follows its new parent from then on.
    b->transform().Translate({0, 10, 0});
    // b is turned about the vertical axis only, so moving it 10 up raises everything under it by
    // exactly 10.
    ExpectNear(o->transform().Position(), pos + Vec3(0, 10, 0));
    ExpectNear(child->transform().Position(), childPos + Vec3(0, 10, 0));
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
    SceneObject* p = w.CreateObject("p");
    SceneObject* a = w.CreateObject("a", &p->transform());
    SceneObject* b = w.CreateObject("b", &p->transform());
    SceneObject* deep = w.CreateObject("deep", &b->transform());
    EXPECT_EQ(b->transform().SiblingIndex(), 1);
    // b takes place 0 and pushes a from 0 to 1.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().SiblingIndex(), 1);
    // The path starts at the children of p and leaves out p itself.
    EXPECT_EQ(p->transform().Find("b/deep"), &deep->transform());
    EXPECT_EQ(p->transform().Find("b/none"), nullptr);
    EXPECT_EQ(&deep->transform().Root(), &p->transform());
    // An index past the last child gives null and is not an error.
    EXPECT_EQ(p->transform().GetChild(5), nullptr);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    SceneObject* p = w.CreateObject("p");
    SceneObject* c = w.CreateObject("c", &p->transform());
    // This would close a loop, p under c and c under p, and walking up to the root would never
    // end. The call is refused with a log entry, and p stays without a parent.
    p->transform().SetParent(&c->transform());
    EXPECT_EQ(p->transform().Parent(), nullptr);
    EXPECT_TRUE(Log::Contains("its own descendant"));
}

TEST_F(TransformTest, ComponentsAreFoundOnChildrenAndParents) {
    struct Marker : Component {};
    SceneObject* root = w.CreateObject("root");
    SceneObject* mid = w.CreateObject("mid", &root->transform());
    SceneObject* leaf = w.CreateObject("leaf", &mid->transform());
    auto& m = mid->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), &m);
    // The search upwards from the leaf passes an object without the component and finds it on the
    // middle one.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), &m);
    mid->SetActive(false);
    // Inactive objects are skipped unless the argument asks for them, as the next two checks do.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), &m);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
}

} // namespace
