#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/TestComponents.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Weak.h"

namespace bamboo::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void Frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Step(kFrame);
}

// A component whose routines write into a trace.
class Stepper : public Component {
  BAMBOO_COMPONENT(Stepper)
 public:
  std::vector<std::string> trace;
  int fired = 0;

  static void RegisterMethods(auto& t) { t.Add("Fire", &Stepper::Fire); }
  void Fire() { ++fired; }

  Routine Steps(std::string tag, double seconds) {
    trace.push_back(tag + ":1");
    co_await Wait(seconds);
    trace.push_back(tag + ":2");
  }
  Routine Realtime(double seconds) {
    co_await WaitRealtime(seconds);
    trace.push_back("real");
  }
  Routine Child() {
    trace.push_back("child:1");
    co_await NextFrame();
    trace.push_back("child:2");
  }
  Routine Parent() {
    trace.push_back("parent:1");
    co_await Child();
    trace.push_back("parent:2");
  }
  Routine Frames3() {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      trace.push_back("frame" + std::to_string(time().frameCount()));
    }
  }
  Routine AtEnd() {
    co_await EndOfFrame();
    trace.push_back("eof" + std::to_string(time().frameCount()));
  }
  Routine Fixed() {
    co_await NextFixedStep();
    trace.push_back("fixed");
  }
  bool gate = false;
  Routine Gated() {
    co_await Until([this] { return gate; });
    trace.push_back("gate");
  }
  Routine StopsItself() {
    trace.push_back("self:1");
    StopRoutine("Self");
    co_await NextFrame();
    trace.push_back("self:2");
  }
  Routine DisablesOwnObject() {
    gameObject()->SetActive(false);
    co_await NextFrame();
    trace.push_back("after-disable");
  }
};

class KernelTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* obj = engine.CreateObject("Obj");
  Stepper* s = obj->AddComponent<Stepper>();
};

TEST_F(KernelTest, FirstStepRunsInsideStartCall) {
  s->StartRoutine("A", s->Steps("a", 0.5));
  ASSERT_EQ(s->trace, (std::vector<std::string>{"a:1"}));
  EXPECT_TRUE(s->IsRoutineRunning("A"));
  Frames(engine, 29);  // 0.483 s
  EXPECT_EQ(s->trace.size(), 1u);
  Frames(engine, 2);
  EXPECT_EQ(s->trace.back(), "a:2");
  EXPECT_FALSE(s->IsRoutineRunning("A"));
}

TEST_F(KernelTest, StopByNameCancelsEveryInstanceOfThatNameOnly) {
  s->StartRoutine("A", s->Steps("a1", 0.1));
  s->StartRoutine("A", s->Steps("a2", 0.1));
  s->StartRoutine("B", s->Steps("b", 0.1));
  s->StopRoutine("A");
  Frames(engine, 10);
  EXPECT_EQ(s->trace, (std::vector<std::string>{"a1:1", "a2:1", "b:1", "b:2"}));
}

TEST_F(KernelTest, AStoppedRoutinesOldWaitNeverWakesItsSuccessor) {
  // The second routine reuses the first one's slot; the first one's wake-up at 0.1 s is void.
  s->StartRoutine("A", s->Steps("a", 0.1));
  s->StopRoutine("A");
  s->StartRoutine("B", s->Steps("b", 1.0));
  s->Invoke("Fire", 0.1);
  s->CancelInvoke("Fire");
  s->Invoke("Fire", 1.0);
  Frames(engine, 30);
  EXPECT_EQ(s->trace, (std::vector<std::string>{"a:1", "b:1"}));
  EXPECT_EQ(s->fired, 0);
  Frames(engine, 32);
  EXPECT_EQ(s->trace.back(), "b:2");
  EXPECT_EQ(s->fired, 1);
}

TEST_F(KernelTest, TimeScaleZeroFreezesGameWaitsButNotRealtimeWaits) {
  engine.time().setTimeScale(0);
  s->StartRoutine("Game", s->Steps("g", 0.1));
  s->StartRoutine("Real", s->Realtime(0.1));
  Frames(engine, 30);
  EXPECT_EQ(s->trace, (std::vector<std::string>{"g:1", "real"}));
  engine.time().setTimeScale(1);
  Frames(engine, 10);
  EXPECT_EQ(s->trace.back(), "g:2");
}

TEST_F(KernelTest, DisablingTheObjectEndsItsRoutines) {
  s->StartRoutine("A", s->Steps("a", 0.1));
  obj->SetActive(false);
  EXPECT_EQ(s->RoutineCount(), 0u);
  obj->SetActive(true);
  Frames(engine, 20);
  EXPECT_EQ(s->trace, (std::vector<std::string>{"a:1"}));
  // A routine that disables its own object stops at its next wait.
  s->StartRoutine("D", s->DisablesOwnObject());
  obj->SetActive(true);
  Frames(engine, 3);
  EXPECT_EQ(s->trace.back(), "a:1");
}

TEST_F(KernelTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  LogCapture log;
  obj->SetActive(false);
  s->StartRoutine("A", s->Steps("a", 0.1));
  EXPECT_TRUE(s->trace.empty());
  EXPECT_TRUE(log.Contains("couldn't be started"));
}

TEST_F(KernelTest, WaitKindsResumeInTheirPhases) {
  s->StartRoutine("P", s->Parent());
  s->StartRoutine("F", s->Frames3());
  s->StartRoutine("E", s->AtEnd());
  s->StartRoutine("X", s->Fixed());
  s->StartRoutine("G", s->Gated());
  EXPECT_EQ(s->trace, (std::vector<std::string>{"parent:1", "child:1"}));
  Frames(engine, 1);
  // Frame 1: fixed steps (0.0167 s < 0.02 s: none yet), next-frame waits, end of frame.
  EXPECT_EQ(s->trace, (std::vector<std::string>{"parent:1", "child:1", "child:2", "parent:2", "frame1", "eof1"}));
  Frames(engine, 1);
  EXPECT_EQ(s->trace.back(), "frame2");
  EXPECT_NE(std::find(s->trace.begin(), s->trace.end(), "fixed"), s->trace.end());
  s->gate = true;
  Frames(engine, 2);
  EXPECT_NE(std::find(s->trace.begin(), s->trace.end(), "gate"), s->trace.end());
  EXPECT_EQ(s->RoutineCount(), 0u);
}

TEST_F(KernelTest, RoutineStoppingItselfEndsAtItsNextWait) {
  s->StartRoutine("Self", s->StopsItself());
  Frames(engine, 2);
  EXPECT_EQ(s->trace, (std::vector<std::string>{"self:1"}));
  EXPECT_EQ(s->RoutineCount(), 0u);
}

TEST_F(KernelTest, TimersFireOnceOrRepeatUntilCancelled) {
  s->Invoke("Fire", 0.1);
  EXPECT_TRUE(s->IsInvoking("Fire"));
  Frames(engine, 5);
  EXPECT_EQ(s->fired, 0);
  Frames(engine, 2);
  EXPECT_EQ(s->fired, 1);
  EXPECT_FALSE(s->IsInvoking("Fire"));

  s->InvokeRepeating("Fire", 0, 0.5);
  Frames(engine, 61);  // fires at 0, 0.5, 1.0
  EXPECT_EQ(s->fired, 4);
  s->CancelInvoke("Fire");
  Frames(engine, 60);
  EXPECT_EQ(s->fired, 4);

  LogCapture log;
  s->Invoke("Missing", 0);
  Frames(engine, 1);
  EXPECT_TRUE(log.Contains("Trying to Invoke method: Stepper.Missing couldn't be called."));
}

TEST(Messages, ReachEveryComponentWithTheMethodAndLogMissingReceivers) {
  Engine engine;
  GameObject* o = engine.CreateObject("Komunikacija");
  auto* a = o->AddComponent<Recorder>();
  auto* b = o->AddComponent<Recorder>();
  o->SendMessage("Ping");
  o->SendMessage("Text", std::string("sss"));
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(b->pings, 1);
  EXPECT_EQ(b->lastText, "sss");

  LogCapture log;
  o->SendMessage("ProveraInterneta", std::string("x"), SendMessageOptions::DontRequireReceiver);
  EXPECT_TRUE(log.Lines().empty());
  o->SendMessage("ProveraInterneta", std::string("x"));
  EXPECT_TRUE(log.Contains("SendMessage ProveraInterneta has no receiver!"));
  o->SendMessage("Number", std::string("not an int"));
  EXPECT_TRUE(log.Contains("wrong argument"));
  EXPECT_EQ(a->lastInt, 0);

  // An inactive object receives nothing.
  o->SetActive(false);
  o->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(a->pings, 1);
}

TEST(Lifecycle, RunsInTheDocumentedOrder) {
  Engine engine;
  std::vector<std::string> j;
  GameObject* o = engine.CreateObject("O");
  auto* r = o->AddComponent<Recorder>();
  r->journal = &j;
  r->Note("added");  // Awake and OnEnable ran inside AddComponent, before this
  engine.Step(0.025);  // one fixed step is due
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  r->setEnabled(false);
  engine.Step(kFrame);  // no updates while disabled
  r->setEnabled(true);
  engine.Destroy(o);
  EXPECT_NE(engine.Find("O"), nullptr);  // still there until the frame ends
  engine.Step(kFrame);
  EXPECT_EQ(engine.Find("O"), nullptr);
  EXPECT_EQ(j, (std::vector<std::string>{"r.added", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate",
                                         "r.Pause", "r.Resume", "r.OnDisable", "r.OnEnable", "r.Update",
                                         "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

// The one way the game ends: the pause, the quit, every object disabled and destroyed (the scene's
// before those kept across loads, inactive ones destroyed without a disable), then the listeners
// that flush the store; once, whoever asks.
TEST(Lifecycle, QuitPausesQuitsTakesEveryObjectDownThenCallsItsListeners) {
  Engine engine;
  std::vector<std::string> j;
  auto make = [&](const char* name, const char* label) {
    auto* r = engine.CreateObject(name)->AddComponent<Recorder>();
    r->journal = &j;
    r->label = label;
    return r;
  };
  Recorder* kept = make("Kept", "kept");
  engine.DontDestroyOnLoad(kept->gameObject());
  make("Scene", "scene");
  Recorder* off = make("Off", "off");
  off->gameObject()->SetActive(false);
  engine.AddQuitListener([&] { j.push_back("flush"); });
  engine.AddPauseListener([&](bool paused) { j.push_back(paused ? "pause-listener" : "resume-listener"); });
  j.clear();

  engine.Quit();
  engine.Quit();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(engine.hasQuit());
  EXPECT_EQ(j, (std::vector<std::string>{"kept.Pause", "scene.Pause", "pause-listener", "kept.Quit", "scene.Quit",
                                         "scene.OnDisable", "scene.OnDestroy", "off.OnDestroy", "kept.OnDisable",
                                         "kept.OnDestroy", "flush"}));
  EXPECT_TRUE(engine.roots().empty());
  engine.Step(kFrame);  // nothing is left to run
}

// Switches other objects on or off, or destroys one at once, from its Update.
class Switcher : public Recorder {
  BAMBOO_COMPONENT(Switcher)
 public:
  std::function<void()> onUpdate;
  void Update() override {
    Recorder::Update();
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

// Asked for in the middle of a frame (a dialog's tap), the quit waits for the frame's end, so the
// component that asked is never taken down under its own feet and no scene load follows.
TEST(Lifecycle, AQuitAskedForDuringAFrameRunsAtItsEnd) {
  Engine engine;
  std::vector<std::string> j;
  auto* asker = engine.CreateObject("Asker")->AddComponent<Switcher>();
  asker->journal = &j;
  asker->label = "asker";
  auto* later = engine.CreateObject("Later")->AddComponent<Recorder>();
  later->journal = &j;
  later->label = "later";
  engine.AddQuitListener([&] { j.push_back("flush"); });
  engine.Step(kFrame);
  j.clear();
  asker->onUpdate = [&] {
    engine.Quit();
    j.push_back(engine.hasQuit() ? "gone already" : "asked");
  };
  engine.Step(kFrame);
  std::erase_if(j, [](const std::string& e) { return e.ends_with(".FixedUpdate"); });
  EXPECT_EQ(j, (std::vector<std::string>{"asker.Update", "asked", "later.Update", "asker.LateUpdate", "later.LateUpdate",
                                         "asker.Pause", "later.Pause", "asker.Quit", "later.Quit", "asker.OnDisable",
                                         "asker.OnDestroy", "later.OnDisable", "later.OnDestroy", "flush"}));
}

// Only runnable components are visited, but the order within a phase stays the creation order
// however often objects go off and on, and a change in the middle of a phase takes effect at once.
TEST(Lifecycle, PhasesKeepTheCreationOrderAcrossSwitchingOffAndOn) {
  Engine engine;
  std::vector<std::string> j;
  std::vector<Switcher*> r;
  for (const char* n : {"a", "b", "c", "d"}) {
    auto* s = engine.CreateObject(n)->AddComponent<Switcher>();
    s->journal = &j;
    s->label = n;
    r.push_back(s);
  }
  auto updates = [&] {
    std::vector<std::string> u;
    for (auto& e : j)
      if (e.ends_with(".Update")) u.push_back(e.substr(0, 1));
    j.clear();
    return u;
  };
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c", "d"}));

  r[0]->gameObject()->SetActive(false);
  r[2]->setEnabled(false);
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"b", "d"}));
  r[2]->setEnabled(true);
  r[0]->gameObject()->SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c", "d"}));

  // b switches c off and a on: c is passed over, a waits for the next frame (its turn is past).
  r[0]->gameObject()->SetActive(false);
  engine.Step(kFrame);
  updates();
  r[1]->onUpdate = [&] {
    r[2]->gameObject()->SetActive(false);
    r[0]->gameObject()->SetActive(true);
  };
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"b", "d"}));
  // b switches c back on: c runs after it in the same phase.
  r[1]->onUpdate = [&] { r[2]->gameObject()->SetActive(true); };
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // b destroys itself at once: no one after it is skipped.
  r[1]->onUpdate = [&] { engine.DestroyImmediate(r[1]->gameObject()); };
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c", "d"}));
  engine.Step(kFrame);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a", "c", "d"}));
}

TEST(Lifecycle, AwakeWaitsForTheFirstActivation) {
  Engine engine;
  std::vector<std::string> j;
  GameObject* parent = engine.CreateObject("P");
  parent->SetActive(false);
  GameObject* child = engine.CreateObject("C", parent);
  auto* r = child->AddComponent<Recorder>();
  r->journal = &j;
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(j.back(), "r.OnDisable");
}

TEST(WeakReferences, ForgetTheirTargetOnceItIsDestroyed) {
  Engine engine;
  GameObject* o = engine.CreateObject("Izvor");
  auto* r = o->AddComponent<Recorder>();
  Weak<Recorder> ref(r);
  Weak<GameObject> obj(o);
  EXPECT_EQ(ref.get(), r);
  engine.Destroy(o);
  EXPECT_EQ(ref.get(), r);  // still there until the frame ends
  engine.Step(1.0 / 60);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(Weak<Recorder>());
}

TEST(Find, ByNameAndPathSeesOnlyActiveObjects) {
  Engine engine;
  GameObject* hud = engine.CreateObject("HUD");
  GameObject* d1 = engine.CreateObject("Dialogs", hud);
  GameObject* shop = engine.CreateObject("6.ShopZaCoinsEkran", d1);
  GameObject* other = engine.CreateObject("Other");
  GameObject* shop2 = engine.CreateObject("6.ShopZaCoinsEkran", other);
  EXPECT_EQ(engine.Find("6.ShopZaCoinsEkran"), shop);
  EXPECT_EQ(engine.Find("Dialogs/6.ShopZaCoinsEkran"), shop);
  EXPECT_EQ(engine.Find("/HUD/Dialogs/6.ShopZaCoinsEkran"), shop);
  EXPECT_EQ(engine.Find("Other/6.ShopZaCoinsEkran"), shop2);
  EXPECT_EQ(engine.Find("/Dialogs/6.ShopZaCoinsEkran"), nullptr);
  shop->SetActive(false);
  EXPECT_EQ(engine.Find("6.ShopZaCoinsEkran"), shop2);
  EXPECT_EQ(hud->Find("Dialogs/6.ShopZaCoinsEkran"), shop);  // a child lookup sees inactive ones
  shop2->SetName("Renamed");
  EXPECT_EQ(engine.Find("6.ShopZaCoinsEkran"), nullptr);
  EXPECT_EQ(engine.Find("Renamed"), shop2);
}

TEST(Transforms, WorldPositionFollowsTheParentChain) {
  Engine engine;
  GameObject* p = engine.CreateObject("P");
  GameObject* c = engine.CreateObject("C", p);
  p->transform().setLocalPosition({1, 2, 0});
  p->transform().setLocalScale({2, 2, 1});
  p->transform().setLocalEulerAngles({0, 0, 90});
  c->transform().setLocalPosition({1, 0, 0});
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 4, 1e-5);
  c->transform().setPosition({5, 5, 0});
  Vec3 back = c->transform().position();
  EXPECT_NEAR(back.x, 5, 1e-4);
  EXPECT_NEAR(back.y, 5, 1e-4);

  // World matrices are kept between changes: a change anywhere above, or a new parent, shows at once.
  GameObject* g = engine.CreateObject("G", c);
  g->transform().setLocalPosition({0, 1, 0});
  // C sits at (1.5, -2) under P, so G at (1.5, -1): turned, doubled and moved, (3, 5).
  EXPECT_NEAR(g->transform().position().x, 3, 1e-4);
  EXPECT_NEAR(g->transform().position().y, 5, 1e-4);
  p->transform().setLocalEulerAngles({0, 0, 0});
  EXPECT_NEAR(g->transform().position().x, 4, 1e-4);
  EXPECT_NEAR(g->transform().position().y, 0, 1e-4);
  g->SetParent(nullptr);
  EXPECT_NEAR(g->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(g->transform().position().y, 1, 1e-5);
}

}  // namespace
}  // namespace bamboo::test
