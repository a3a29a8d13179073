/*
 * Tests the downloader against a small server on the same machine: which addresses it takes, how
 * it ends on success and on failure, and that downloads do not wait for each other. Get only hands
 * over a callback; the tests then poll until the result has come or a bounded wait runs out. The
 * server is not reached over https, so tests that want an answer from it must set
 * allowLoopbackHttp.
 */
#include "platform/CurlDownloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"

namespace bamboo {
namespace {

using test::LoopbackServer;

// Polls until every download has come back.
Downloader::Result Fetch(CurlDownloader& d, const std::string& url) {
  Downloader::Result out;
  // Kept apart from the result, so that a callback that never ran is not taken for a failed
  // download.
  bool called = false;
  d.Get(url, [&](Downloader::Result r) {
    out = std::move(r);
    called = true;
  });
  // At least five seconds of waiting in all, so a stuck download fails the test and does not hang
  // it.
  for (int i = 0; i < 1000 && d.Pending(); ++i) {
    d.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  d.Poll();
  EXPECT_TRUE(called) << url;
  return out;
}

TEST(CurlDownloader, OnlyHttpsAddressesAreAccepted) {
  CurlDownloader game;
  CurlDownloader::Options loopback;
  loopback.allowLoopbackHttp = true;
  CurlDownloader forTests(loopback);
  struct Case {
    const char* url;
    bool game, forTests;
  };
  // The scheme is matched in any case. The exception for tests covers a single numeric loopback
  // host: the local host name and its neighbour in the loopback range stay refused.
  const Case cases[] = {
      {"https://icons.example/a.png", true, true},
      {"HTTPS://icons.example/a.png", true, true},
      {"http://icons.example/a.png", false, false},
      {"http://127.0.0.1:8080/a.png", false, true},
      {"http://localhost:8080/a.png", false, false},
      {"http://127.0.0.2/a.png", false, false},
      {"ftp://icons.example/a.png", false, false},
      {"file:///etc/passwd", false, false},
      {"icons.example/a.png", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    // Refusal gives the reason as text; an empty one means the address is accepted.
    EXPECT_EQ(game.Refusal(c.url).empty(), c.game) << c.url;
    EXPECT_EQ(forTests.Refusal(c.url).empty(), c.forTests) << c.url;
  }
  // A refused address ends without a request, at the next poll.
  LoopbackServer server;
  // The path is served, so a request would have succeeded and only the refusal can explain the
  // failure.
  server.Serve("/a.png", {"png"});
  auto r = Fetch(game, server.Url("/a.png"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "only https addresses are downloaded");
  EXPECT_EQ(server.requests(), 0);
}

TEST(CurlDownloader, BodiesUpToTheCapArriveAndEveryFailureSaysWhy) {
  LoopbackServer server;
  CurlDownloader::Options o;
  o.allowLoopbackHttp = true;
  o.maxBytes = 1000;
  o.timeoutMs = 400;
  CurlDownloader d(o);
  server.Serve("/exact", {std::string(1000, 'x')});
  // One byte over the cap. The 1000 bytes of the other body are still allowed, and here not even
  // the part already received is handed on.
  server.Serve("/big", {std::string(1001, 'x')});
  server.Serve("/gone", {"no", 500});
  server.Serve("/slow", {"late", 200, 3000});

  auto exact = Fetch(d, server.Url("/exact"));
  EXPECT_TRUE(exact.ok) << exact.error;
  EXPECT_EQ(exact.bytes.size(), 1000u);

  auto big = Fetch(d, server.Url("/big"));
  EXPECT_FALSE(big.ok);
  EXPECT_EQ(big.error, "larger than 1000 bytes");
  EXPECT_TRUE(big.bytes.empty());

  // A status of 500, a path that is not served, an answer due after 3000 ms against a limit of
  // 400, and an address where nobody answers.
  for (const std::string& url : {server.Url("/gone"), server.Url("/missing"), server.Url("/slow"),
                                 LoopbackServer::DeadUrl()}) {
    auto r = Fetch(d, url);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_FALSE(r.error.empty()) << url;
  }
}

// Several downloads run at once; the downloader can be destroyed while one is held back.
TEST(CurlDownloader, DownloadsRunTogetherAndStopWithTheDownloader) {
  LoopbackServer server;
  server.Serve("/slow", {"late", 200, 5000});
  server.Serve("/a", {"A"});
  CurlDownloader::Options o;
  o.allowLoopbackHttp = true;
  {
    CurlDownloader d(o);
    int done = 0;
    // The slow download is asked for first: if downloads queued, the second could not arrive while
    // this one is still pending.
    d.Get(server.Url("/slow"), [&](Downloader::Result) { ++done; });
    std::string a;
    d.Get(server.Url("/a"), [&](Downloader::Result r) { a = r.bytes; });
    for (int i = 0; i < 400 && a.empty(); ++i) {
      d.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(a, "A");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(d.Pending(), 1u);
  }
  // The held-back download was given up when the downloader went, not waited for: the server saw
  // its client hang up before the answer was due.
  for (int i = 0; i < 500 && server.abandoned() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server.abandoned(), 1);
}

}  // namespace
}  // namespace bamboo
