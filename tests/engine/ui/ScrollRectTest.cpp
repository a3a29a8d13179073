// The small scroll view: the content follows a drag, coasts after the release with a decaying
// velocity, stays within its limits and tells listeners when a drag begins and ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"

namespace bamboo::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class DragListener : public Component {
  BAMBOO_COMPONENT(DragListener)
 public:
  static void RegisterMethods(auto& t) {
    t.Add("Begin", &DragListener::Begin);
    t.Add("End", &DragListener::End);
  }
  void Begin() { events.push_back("begin"); }
  void End() { events.push_back("end"); }
  std::vector<std::string> events;
};

// A camera of orthographic size 5 on a 540 x 960 screen (96 pixels a unit) and a view scaled by
// 0.01, so one screen pixel is 100 / 96 content units.
class ScrollView : public ::testing::Test {
 protected:
  ScrollView() {
    GameObject* cam = engine.CreateObject("Kamera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    GameObject* view = engine.CreateObject("Lista");
    view->transform().setLocalScale({0.01f, 0.01f, 1});
    listener = view->AddComponent<DragListener>();
    content = engine.CreateObject("Sadrzaj", view);
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->eventCamera = camera;
    scroll->viewportSize = {300, 300};
    scroll->horizontal = false;
    scroll->onBeginDrag = {{view, "Begin"}};
    scroll->onEndDrag = {{view, "End"}};
  }
  void Frame() { engine.Step(kFrame); }
  Vec2 Centre() {
    Vec3 s = camera->WorldToScreenPoint({0, 0, 0});
    return {s.x, s.y};
  }
  void Pointer(Vec2 p, int phase) {
    Input& in = Input::Of(engine);
    in.QueuePointerMove(p);
    if (phase < 0) in.QueuePointerDown(p);
    if (phase > 0) in.QueuePointerUp(p);
    Frame();
  }
  float Y() { return content->transform().localPosition().y; }

  Engine engine;
  Camera* camera = nullptr;
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  DragListener* listener = nullptr;
};

TEST_F(ScrollView, TheContentFollowsTheDragAndCoastsAfterTheRelease) {
  Vec2 c = Centre();
  Pointer(c, -1);
  for (int i = 1; i <= 10; ++i) Pointer({c.x + 3.0f * i, c.y + 9.6f * i}, 0);
  EXPECT_TRUE(scroll->dragging());
  EXPECT_EQ(listener->events, (std::vector<std::string>{"begin"}));
  // The drag starts once the finger has moved 5 pixels (the first move, 9.6 up), from there.
  EXPECT_NEAR(Y(), 9 * 9.6f * 100 / 96, 0.05);
  EXPECT_FLOAT_EQ(content->transform().localPosition().x, 0) << "a vertical list ignores sideways moves";
  float v = scroll->velocity().y;
  EXPECT_GT(v, 0.5f * 600);  // about 9.6 pixels (10 units) a frame: 600 units per second
  Pointer({c.x + 30, c.y + 96}, 1);
  EXPECT_EQ(listener->events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(scroll->dragging());

  // After the release the velocity keeps 13.5 % a second and moves the content.
  float v0 = scroll->velocity().y, y0 = Y();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.01f);
  EXPECT_GT(Y(), y0 + 0.3f * v0 * 0.5f);
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll->velocity().y, 0) << "it comes to rest";
  float rest = Y();
  Frame();
  EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollView, APressThatDoesNotMoveIsNoDragAndStopsACoast) {
  scroll->setVelocity({0, 500});
  Frame();
  EXPECT_GT(Y(), 0);
  Vec2 c = Centre();
  Pointer(c, -1);
  EXPECT_EQ(scroll->velocity().y, 0);
  Pointer({c.x + 2, c.y + 2}, 0);
  Pointer({c.x + 2, c.y + 2}, 1);
  EXPECT_TRUE(listener->events.empty());

  // A press outside the viewport moves nothing.
  float y = Y();
  Vec3 out = camera->WorldToScreenPoint({0, 2.5f, 0});
  Pointer({out.x, out.y}, -1);
  Pointer({out.x, out.y + 50}, 0);
  Pointer({out.x, out.y + 50}, 1);
  EXPECT_EQ(Y(), y);
  EXPECT_TRUE(listener->events.empty());
}

TEST_F(ScrollView, AClampedContentStopsAtItsLimits) {
  scroll->clamped = true;
  scroll->contentMin = {0, 0};
  scroll->contentMax = {0, 200};
  scroll->setVelocity({0, 3000});
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FLOAT_EQ(Y(), 200);
  EXPECT_EQ(scroll->velocity().y, 0);

  Vec2 c = Centre();
  Pointer(c, -1);
  for (int i = 1; i <= 5; ++i) Pointer({c.x, c.y - 100.0f * i}, 0);
  EXPECT_FLOAT_EQ(Y(), 0) << "dragged far down, it stops at the lower limit";
  Pointer({c.x, c.y - 500}, 1);
}

}  // namespace
}  // namespace bamboo::test
