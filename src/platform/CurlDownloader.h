#pragma once
// Downloads through libcurl, each on a thread of its own: HTTPS only (redirects too), certificates
// checked, a cap on the body's size and a time limit on the whole transfer. A body over the cap,
// an HTTP error status, a refused address or a time-out is a failed download with its reason.
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/Downloader.h"

namespace bamboo {

class Engine;

class CurlDownloader : public Downloader {
 public:
  struct Options {
    size_t maxBytes = 1 << 20;
    long timeoutMs = 20000;
    long connectTimeoutMs = 8000;
    // For tests with a local server only: plain http to 127.0.0.1 is accepted as well. The game
    // never sets it.
    bool allowLoopbackHttp = false;
  };

  CurlDownloader();
  explicit CurlDownloader(Options options);
  // Stops the downloads under way and waits for their threads.
  ~CurlDownloader() override;

  void Get(const std::string& url, Done done) override;
  void Poll() override;
  size_t Pending() const override;

  // Why an address is refused before anything is sent; empty when it is accepted.
  std::string Refusal(const std::string& url) const;

 private:
  Result Fetch(const std::string& url);

  Options options_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::thread> threads_;
  std::vector<std::pair<Done, Result>> finished_;
  size_t running_ = 0;
};

// Puts a downloader on the engine and polls it at every frame. Returns it.
CurlDownloader& InstallCurlDownloader(Engine& engine, CurlDownloader::Options options = {});

}  // namespace bamboo
