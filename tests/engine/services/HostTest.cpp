/*
 * Covers traffic both ways between the engine and its host. Answers posted by name wait in a queue
 * until a step delivers them to the bridge object, so the tests post, step and then look.
 * Addresses to open go the other way, through a host service that records each call it gets, which
 * lets a refusal be seen as a call that never arrived.
 */
#include <gtest/gtest.h>

#include "engine/TestComponents.h"
#include "engine/kernel/Engine.h"
#include "engine/services/Host.h"
#include "engine/services/RecordingHost.h"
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
  // Posting alone runs nothing; the one step below then delivers both answers and empties the
  // queue.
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
  // A dropped answer leaves the queue too, so it is not kept for a bridge created later.
  EXPECT_EQ(cb.Pending(), 0u);
}

TEST(OpenUrlTest, OnlyWebAndStoreAddressesReachTheHost) {
  Engine engine;
  auto* host = engine.SetService<Host>(std::make_unique<RecordingHost>());
  // The engine takes over the recorder through the unique_ptr, so this reference is good only
  // while the engine keeps that host.
  auto& calls = static_cast<RecordingHost*>(host)->calls;
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"market://details?id=com.example.app", true},
      {"itms-apps://itunes.example.com/app/id1", true},
      {"mailto:help@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://x#Intent;end", false},
      {"https://", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"", false},
  };
  LogCapture log;
  for (const auto& c : cases) {
    const size_t before = calls.size();
    EXPECT_EQ(OpenUrl(engine, c.url), c.opens) << c.url;
    // The list grows over the whole table, so each row compares with its own starting size. ASSERT
    // stops the test before back() could run on an empty list.
    ASSERT_EQ(calls.size(), before + (c.opens ? 1 : 0)) << c.url;
    if (c.opens) {
      EXPECT_EQ(calls.back().method, "OtvoriLink");
      EXPECT_EQ(std::get<std::string>(calls.back().args.at(0)), c.url);
    }
  }
  EXPECT_FALSE(OpenUrl(engine, std::string(3000, 'a').insert(0, "https://")));
  // Seven refused rows in the table and the 3008-character address make eight.
  EXPECT_EQ(log.Count("open url: refused"), 8u);
  Engine bare;
  // A valid address fails here as well, but with a message of its own, so a missing host can be
  // told from a refused address.
  EXPECT_FALSE(OpenUrl(bare, "https://example.org"));
  EXPECT_TRUE(log.Contains("open url: no host to open https://example.org"));
}

TEST(HostCallDescription, ShowsEveryArgumentKind) {
  EXPECT_EQ(DescribeHostCall("PodesiGodineIPol", {2015, 1}), "PodesiGodineIPol(2015, 1)");
  EXPECT_EQ(DescribeHostCall("RazneFunkcije", {std::string("RateUS"), std::string("Engleski")}),
            "RazneFunkcije(\"RateUS\", \"Engleski\")");
  // A 64-bit integer is marked with L, which keeps it apart from the plain ints above.
  EXPECT_EQ(DescribeHostCall("X", {int64_t{5}}), "X(5L)");
}

}  // namespace
}  // namespace bamboo::test
