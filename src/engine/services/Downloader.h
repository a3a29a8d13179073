#pragma once
// Downloads from the web, off the main thread. A download's result comes back on the main thread:
// the platform polls the downloader once a frame and runs the callbacks of the downloads that
// have ended, in the order they ended.
#include <cstddef>
#include <functional>
#include <string>

namespace bamboo {

class Downloader {
 public:
  struct Result {
    bool ok = false;
    std::string bytes;  // the body, when ok
    std::string error;  // why not, otherwise
  };
  using Done = std::function<void(Result)>;

  virtual ~Downloader() = default;
  // Starts a download; `done` runs later, from Poll, once (never when the downloader is destroyed
  // first). An address the downloader
  // refuses ends at once (its callback still waits for the next Poll).
  virtual void Get(const std::string& url, Done done) = 0;
  // Runs the callbacks of the downloads that have ended.
  virtual void Poll() = 0;
  // Downloads under way or waiting for Poll.
  virtual size_t Pending() const = 0;
};

}  // namespace bamboo
