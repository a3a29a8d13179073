#include <gtest/gtest.h>

#include "engine/TestComponents.h"
#include "engine/kernel/Engine.h"
#include "engine/services/Host.h"
#include "engine/kernel/Log.h"

namespace bamboo::test {
namespace {

TEST(HostCallbacksTest, ArriveByNameOnTheBridgeAtTheNextFrameStart) {
  Engine engine;
  HostCallbacks& cb = InstallHostCallbacks(engine);
  EXPECT_EQ(&InstallHostCallbacks(engine), &cb);  // installed once
  auto* bridge = engine.CreateObject("Komunikacija")->AddComponent<Recorder>();
  cb.Post("Text", std::string("Engleski"));
  cb.Post("Ping");
  EXPECT_EQ(bridge->pings, 0);
  engine.Step(1.0 / 60);
  EXPECT_EQ(bridge->lastText, "Engleski");
  EXPECT_EQ(bridge->pings, 1);
  EXPECT_EQ(cb.Pending(), 0u);
}

TEST(HostCallbacksTest, AnswerWithoutABridgeIsLoggedAndDropped) {
  Engine engine;
  HostCallbacks& cb = InstallHostCallbacks(engine);
  LogCapture log;
  cb.Post("PodesiJezik", std::string("Ruski"));
  engine.Step(1.0 / 60);
  EXPECT_TRUE(log.Contains("host answer PodesiJezik dropped"));
  EXPECT_EQ(cb.Pending(), 0u);
}

TEST(HostCallDescription, ShowsEveryArgumentKind) {
  EXPECT_EQ(DescribeHostCall("PodesiGodineIPol", {2015, 1}), "PodesiGodineIPol(2015, 1)");
  EXPECT_EQ(DescribeHostCall("RazneFunkcije", {std::string("RateUS"), std::string("Engleski")}),
            "RazneFunkcije(\"RateUS\", \"Engleski\")");
  EXPECT_EQ(DescribeHostCall("X", {int64_t{5}}), "X(5L)");
}

}  // namespace
}  // namespace bamboo::test
