#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"

namespace bamboo {
namespace {

TEST(TouchTest, FingersGoThroughTheirPhasesAndFingerZeroIsThePointer) {
  Engine engine;
  Input& in = Input::Of(engine);
  auto step = [&] { engine.Step(1.0 / 60); };

  in.QueueTouchDown(1, {100, 100});
  in.QueueTouchDown(0, {10, 20});
  in.QueueTouchMove(0, {12, 20});  // a move in the frame of the press: still Began, at the new place
  step();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);  // press order
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(1).position.x, 12);
  EXPECT_TRUE(in.GetMouseButtonDown());
  EXPECT_EQ(in.mousePosition().x, 12);

  in.QueueTouchMove(1, {110, 95});
  in.QueueTouchMove(1, {120, 90});  // moves of one frame come out as one
  step();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition.x, 20);
  EXPECT_EQ(in.GetTouch(0).deltaPosition.y, -10);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(in.GetMouseButton());
  EXPECT_FALSE(in.GetMouseButtonDown());

  // A release and a new press of the same finger queued together take two frames.
  in.QueueTouchUp(0, {12, 20});
  in.QueueTouchDown(0, {50, 50});
  in.QueueTouchUp(7, {1, 1});  // a finger that is not down: nothing
  step();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.GetMouseButtonUp());
  step();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  EXPECT_EQ(in.GetTouch(1).fingerId, 0);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(in.GetMouseButtonDown());

  in.QueueTouchUp(1, {120, 90});
  step();
  step();
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(5).fingerId, 0);  // out of range: a default touch

  // The mouse makes no touch.
  Engine other;
  Input& mouse = Input::Of(other);
  mouse.QueuePointerDown({3, 3});
  other.Step(1.0 / 60);
  EXPECT_TRUE(mouse.GetMouseButtonDown());
  EXPECT_EQ(mouse.touchCount(), 0);
}

}  // namespace
}  // namespace bamboo
