// The small components of the pet's scenes.
#include <gtest/gtest.h>

#include <array>

#include <filesystem>

#include "core/CoreTest.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/BlendShapes.h"
#include "engine/render/Renderer.h"
#include "pet/anim/BalonPinjata.h"
#include "pet/anim/PodesiRandomAnim.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

// Checks small scene components one at a time against a prepared scene file, driving them the way
// the game would: by switching objects on, sending messages and stepping frames. The fixture loads
// the scene and steps one frame before each test, and the tests then look their objects up by
// name. All simulated time is counted in steps of this length, so the waits in the tests are whole
// numbers of frames.
constexpr double kFrame = 1.0 / 60;

class MaleKomponente : public test::CoreTest {
 protected:
  void SetUp() override {
    const auto file = std::filesystem::path(BAMBOO_TEST_DIR) / "pet" / "fixtures" / "komponente.json";
    ASSERT_TRUE(engine.scenes().LoadSceneFile(file.string())) << engine.scenes().lastError();
    engine.Step(kFrame);
  }
  // The name has to exist in the scene, since front() of an empty list is undefined. The objects
  // that a test later switches on are looked up through here as well.
  GameObject* O(const char* ime) const { return engine.FindAllNamed(ime).front(); }
};

// The guards cut only weights above 100, and what they cut lands on 99.9: 100.5 becomes 99.9 while
// exactly 100 stays. Below zero the two differ, as -5 becomes 0 on shape 2 but stays -5 on shape
// 1.
TEST_F(MaleKomponente, TheEyeGuardsKeepTheirShapesInRange) {
  struct Case {
    float upisano;
    float okoGirl;  // shape 2, kept inside 0 .. 99.9
    float okoTest;  // shape 1, only capped
  } cases[] = {{150, 99.9f, 99.9f}, {100.5f, 99.9f, 99.9f}, {100, 100, 100}, {50, 50, 50}, {-5, 0, -5}};
  auto* girl = O("OkoGirl")->GetComponent<BlendShapes>();
  auto* test = O("OkoTest")->GetComponent<BlendShapes>();
  for (const Case& c : cases) {
    girl->SetAnimatedFloat("blendShape.2", c.upisano);
    test->SetAnimatedFloat("blendShape.1", c.upisano);
    // The written weight is corrected during a frame, so it is read back only after a step.
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(girl->GetBlendShapeWeight(2), c.okoGirl) << c.upisano;
    EXPECT_FLOAT_EQ(test->GetBlendShapeWeight(1), c.okoTest) << c.upisano;
  }
  float w = 0;
  EXPECT_FALSE(girl->SetAnimatedFloat("blendShape.3", 1)) << "no such shape";
  EXPECT_FALSE(girl->GetAnimatedFloat("blendShape.x", w));
}

TEST_F(MaleKomponente, TheFidgetButtonTakesItsPlaceWhenShown) {
  O("Fidget")->SetActive(true);
  const Vec3 p = O("Fidget")->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, -0.4899974f);
  EXPECT_FLOAT_EQ(p.y, 3.618f);
  EXPECT_FLOAT_EQ(p.z, 0);
}

TEST_F(MaleKomponente, ThePinataIsWholeWhenShownAndBurstsIntoItsFirstChild) {
  GameObject* p = O("Pinjata");
  auto* slika = p->GetComponent<Renderer>();
  // The second round starts from a burst pinata, so it passes only if showing the object restores
  // the picture and hides the burst.
  for (int krug = 0; krug < 2; ++krug) {
    p->SetActive(true);
    EXPECT_TRUE(slika->enabled()) << krug;
    EXPECT_FALSE(O("Prasak")->activeSelf()) << krug << ": the last burst is gone";
    p->SendMessage("Pukni");
    EXPECT_FALSE(slika->enabled());
    EXPECT_TRUE(O("Prasak")->activeSelf());
    p->SetActive(false);
  }
}

TEST_F(MaleKomponente, TheRandomAnimationPicksAVariantAndPlaysItsSoundAfterItsDelay) {
  GameObject* o = O("Nasumicno");
  AudioSource* zvuci[4];
  for (int i = 0; i < 4; ++i) {
    zvuci[i] = o->children()[size_t(i)]->GetComponent<AudioSource>();
    zvuci[i]->setClip(AudioClip::Create("tisina", 22050, 1, 22050));
  }
  GameRandom(engine).Seed(3);
  // A twin generator with the same seed predicts each pick. The two stay in step only while the
  // component draws one number from the game's generator per activation; an extra draw anywhere
  // would shift every later round.
  Random kopija(3);
  bool vidjen[4] = {};
  for (int krug = 0; krug < 16; ++krug) {
    // The clip lasts one second and a round at most 13 frames, so a sound left from the last round
    // could pass for this one's.
    for (AudioSource* z : zvuci) z->Stop();
    o->SetActive(true);
    const int k = kopija.Range(0, 4);
    vidjen[k] = true;
    EXPECT_EQ(o->GetComponent<Animator>()->GetInteger("brojkaAnimacija"), k);
    // Each of the four idle animations waits its own time before its sound.
    const float cekanje = std::array<float, 4>{0.2f, 0.2f, 0.1f, 0.2f}[size_t(k)];
    // Stops just short of the delay: for 0.2 s it runs 10 frames (0.167 s), and the three frames
    // after the silence check reach 0.217 s. For 0.1 s it is 4 frames, then 7 (0.117 s).
    for (double t = 0; t + kFrame < cekanje - 0.02; t += kFrame) engine.Step(kFrame);
    EXPECT_FALSE(zvuci[k]->isPlaying()) << k;
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(zvuci[i]->isPlaying(), i == k) << k << " " << i;
    o->SetActive(false);
  }
  for (bool v : vidjen) EXPECT_TRUE(v);
}

}  // namespace
}  // namespace bamboo
