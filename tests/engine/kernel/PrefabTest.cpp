/*
 * Loads a scene built from nested prefabs and checks the resulting object tree: expansion,
 * overrides, references, run-time instances, clones and dry-run checks. Tests look objects up by
 * path from the scene roots and read values from the Fields and Recorder components on them. The
 * expected numbers and names come from the JSON fixtures, so a fixture and its test have to change
 * together.
 */
#include <gtest/gtest.h>

#include "engine/TestComponents.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(BAMBOO_TEST_DIR) / "engine" / "fixtures";

class PrefabTest : public ::testing::Test {
 protected:
  // Each test gets a fresh fixture object and so its own engine; values changed in one test do not
  // reach the next.
  Engine engine{kFixtures};
  // The first path segment picks a root by name and the rest goes to that root's own lookup:
  // "Room/LeftLamp/Bulb" gives root "Room", then Find("LeftLamp/Bulb"). A path without a slash
  // names the root itself. Unlike the engine-wide Find, this also reaches inactive objects, which
  // the tests need for lamps that are switched off.
  GameObject* At(const std::string& path) {
    std::string_view p = path;
    size_t slash = p.find('/');
    for (GameObject* r : engine.roots())
      if (r->name() == p.substr(0, slash)) return slash == std::string_view::npos ? r : r->Find(p.substr(slash + 1));
    return nullptr;
  }
  // Null means either that the object is missing or that it has no Fields component.
  Fields* FieldsAt(const std::string& path) {
    GameObject* o = At(path);
    return o ? o->GetComponent<Fields>() : nullptr;
  }
  // Has to return void, because ASSERT_TRUE leaves the function with a plain return.
  void LoadScene() { ASSERT_TRUE(engine.scenes().LoadSceneFile((kFixtures / "scenes" / "prefabs.json").string())); }
};

TEST_F(PrefabTest, AnInstanceIsThePrefabWithNestedPrefabsExpanded) {
  LoadScene();
  Fields* left = FieldsAt("Room/LeftLamp/Bulb");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->count, 1);
  EXPECT_EQ(left->text, "bulb");
  EXPECT_EQ(At("Room/LeftLamp")->transform().localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(At("Room/LeftLamp")->GetComponent<Recorder>()->label, "lamp");
  // The nested instance's own override, and its position over the prefab's.
  EXPECT_EQ(FieldsAt("Room/RightLamp/Bulb")->count, 2);
  EXPECT_EQ(FieldsAt("Room/RightLamp/Bulb")->text, "bulb");
  EXPECT_EQ(At("Room/RightLamp")->transform().localPosition(), Vec3(5, 0, 0));
}

TEST_F(PrefabTest, ReferencesInsideAnInstanceFindItsOwnObjects) {
  LoadScene();
  // Four lamps, each bulb wired to the switch of its own lamp, not to the first switch of the scene.
  for (const char* lamp : {"Room/LeftLamp", "Room/RightLamp", "Attic/RightLamp", "Attic/SpareLamp"}) {
    GameObject* bulb = At(std::string(lamp) + "/Bulb");
    // An override can rename the bulb, so the second name is tried before the lamp counts as
    // broken.
    if (!bulb) bulb = At(std::string(lamp) + "/BigBulb");
    ASSERT_NE(bulb, nullptr) << lamp;
    EXPECT_EQ(bulb->GetComponent<Fields>()->other, At(std::string(lamp) + "/Switch")) << lamp;
  }
  // A child added by an override refers into the instance it was added to.
  EXPECT_EQ(FieldsAt("Attic/RightLamp/Cord")->other, At("Attic/RightLamp/Switch"));
}

TEST_F(PrefabTest, OverridesChangeNamesFlagsTransformsComponentsAndChildren) {
  LoadScene();
  GameObject* attic = At("Attic");
  ASSERT_NE(attic, nullptr);
  EXPECT_EQ(attic->transform().localPosition(), Vec3(0, 10, 0));
  EXPECT_EQ(attic->GetComponent<Recorder>()->label, "attic");  // a component the prefab lacks is added

  EXPECT_EQ(At("Attic/LeftLamp/Bulb"), nullptr);  // renamed
  Fields* big = FieldsAt("Attic/LeftLamp/BigBulb");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->text, "big");
  EXPECT_EQ(big->count, 1);            // fields not given keep the prefab's value
  EXPECT_EQ(big->single.number, 9);    // a record is merged field by field
  EXPECT_EQ(big->single.label, "glass");
  EXPECT_EQ(At("Attic/LeftLamp/BigBulb")->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(At("Attic/LeftLamp/Shade"), nullptr);  // removed
  EXPECT_NE(At("Room/LeftLamp/Shade"), nullptr);   // only in that instance

  GameObject* right = At("Attic/RightLamp");
  EXPECT_FALSE(right->activeSelf());
  // An override can also take away a component that the prefab has.
  EXPECT_EQ(right->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(FieldsAt("Attic/RightLamp/Bulb")->count, 2);  // the nested prefab's override stays
  EXPECT_NE(At("Attic/RightLamp/Cord"), nullptr);
  EXPECT_FALSE(At("Attic/SpareLamp")->activeSelf());  // a child instance added to the instance
}

TEST_F(PrefabTest, GameCodeInstantiatesAPrefabByPath) {
  LoadScene();
  GameObject* room = At("Room");
  GameObject* lamp = engine.scenes().Instantiate("kit/Lamp", room);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->parent(), room);
  EXPECT_TRUE(lamp->activeInHierarchy());
  // References are wired inside an instance made at run time just as in one loaded with the scene.
  EXPECT_EQ(lamp->Find("Bulb")->GetComponent<Fields>()->other, lamp->Find("Switch"));

  LogCapture log;
  EXPECT_EQ(engine.scenes().Instantiate("kit/NoSuchLamp"), nullptr);
  EXPECT_TRUE(log.Contains("no prefab 'kit/NoSuchLamp'"));
}

TEST_F(PrefabTest, ACloneCopiesTheSubtreeWithCurrentValuesAndRepointsInnerReferences) {
  LoadScene();
  GameObject* lamp = At("Room/LeftLamp");
  Fields* bulb = lamp->Find("Bulb")->GetComponent<Fields>();
  GameObject* outside = At("Attic");
  bulb->count = 42;  // changed at run time: the clone has the value of now
  bulb->numbers = {4, 5};
  bulb->tint = Color{0.25f, 0.5f, 1, 1};
  // The clone is tested with three references: this one points outside the copied subtree,
  // recorder to a component inside it, and other, set by the prefab, to an object inside it.
  bulb->single.target = outside;
  bulb->recorder = lamp->Find("Switch")->GetComponent<Recorder>();
  // Both switches are turned off before cloning, so the copy shows whether it takes over active
  // and enabled states.
  lamp->Find("Shade")->SetActive(false);
  lamp->GetComponent<Recorder>()->setEnabled(false);

  GameObject* copy = engine.scenes().Clone(*lamp, outside);
  ASSERT_NE(copy, nullptr);
  // The clone keeps the name unchanged, with no suffix.
  EXPECT_EQ(copy->name(), "LeftLamp");
  EXPECT_EQ(copy->parent(), outside);
  EXPECT_EQ(copy->transform().localPosition(), lamp->transform().localPosition());
  EXPECT_FALSE(copy->GetComponent<Recorder>()->enabled());
  EXPECT_FALSE(copy->Find("Shade")->activeSelf());

  Fields* c = copy->Find("Bulb")->GetComponent<Fields>();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, bulb);
  EXPECT_EQ(c->count, 42);
  // Lists are copied with their current contents, here the two numbers set above.
  EXPECT_EQ(c->numbers, (std::vector<int>{4, 5}));
  EXPECT_EQ(c->tint, bulb->tint);
  EXPECT_EQ(c->single.label, "glass");
  // Inside the copied subtree: the copies; outside it: the same objects.
  EXPECT_EQ(c->other, copy->Find("Switch"));
  EXPECT_EQ(c->recorder, copy->Find("Switch")->GetComponent<Recorder>());
  EXPECT_EQ(c->single.target, outside);
  // The original is untouched.
  EXPECT_EQ(bulb->other, lamp->Find("Switch"));
}

TEST_F(PrefabTest, ACheckBuildsWithoutTouchingTheRunningSceneAndNamesFileAndObject) {
  LoadScene();
  // An empty list of errors means the prefab or scene would build.
  EXPECT_TRUE(engine.scenes().CheckPrefab("kit/Room").empty());
  EXPECT_TRUE(engine.scenes().CheckSceneFile((kFixtures / "scenes" / "prefabs.json").string()).empty());

  auto errors = engine.scenes().CheckPrefab("bad/UnknownField");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("prefabs/bad/UnknownField.json: object 'Box/Inner': component 'Fields': unknown field 'cuont'"),
            std::string::npos)
      << errors[0];
  errors = engine.scenes().CheckSceneFile((kFixtures / "scenes" / "prefab-bad-reference.json").string());
  ASSERT_EQ(errors.size(), 1u);
  // The message gives the chain of files from the scene down to the nested prefab, then the
  // object's path in the built tree. A fault in Lamp.json can thus be traced to the instance that
  // shows it.
  EXPECT_NE(errors[0].find("prefab-bad-reference.json > prefabs/kit/Room.json > prefabs/kit/Lamp.json: object "
                           "'Room/LeftLamp/Bulb'"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(At("Attic"), nullptr);  // the running scene stays
  // Failed checks are not counted as failed loads.
  EXPECT_EQ(engine.scenes().failedLoads(), 0);
}

}  // namespace
}  // namespace bamboo::test
