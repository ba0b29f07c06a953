// Placement: local and world, parents, re-parenting and sibling order.
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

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
    ExpectNear(c->transform().Position(), {12, 0, 0});
    ExpectNear(c->transform().Forward(), math::Right);
    c->transform().SetPosition({10, 0, -4});
    ExpectNear(c->transform().LocalPosition(), {2, 0, 0});
    ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
    SceneObject* p = w.CreateObject("p");
    p->transform().SetLocalPosition({5, 0, 0});
    SceneObject* keep = w.CreateObject("keep");
    keep->transform().SetLocalPosition({1, 1, 1});
    keep->transform().SetParent(&p->transform(), true);
    ExpectNear(keep->transform().Position(), {1, 1, 1});
    ExpectNear(keep->transform().LocalPosition(), {-4, 1, 1});

    SceneObject* reset = w.CreateObject("reset");
    reset->transform().SetLocalPosition({1, 1, 1});
    reset->transform().SetParent(&p->transform(), false);
    ExpectNear(reset->transform().Position(), {6, 1, 1});

    keep->transform().SetParent(nullptr);
    EXPECT_EQ(keep->transform().Parent(), nullptr);
    ExpectNear(keep->transform().Position(), {1, 1, 1});
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
    SceneObject* p = w.CreateObject("p");
    SceneObject* a = w.CreateObject("a", &p->transform());
    SceneObject* b = w.CreateObject("b", &p->transform());
    SceneObject* deep = w.CreateObject("deep", &b->transform());
    EXPECT_EQ(b->transform().SiblingIndex(), 1);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().SiblingIndex(), 1);
    EXPECT_EQ(p->transform().Find("b/deep"), &deep->transform());
    EXPECT_EQ(p->transform().Find("b/none"), nullptr);
    EXPECT_EQ(&deep->transform().Root(), &p->transform());
    EXPECT_EQ(p->transform().GetChild(5), nullptr);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    SceneObject* p = w.CreateObject("p");
    SceneObject* c = w.CreateObject("c", &p->transform());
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
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), &m);
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), &m);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
}

} // namespace
