/*
 * Carries each download from the caller's thread to a worker and back. Get checks the address and
 * starts a thread that runs Fetch; the outcome waits in finished_ until Poll hands it to its
 * callback on the polling thread. mutex_ guards the thread list, the finished list and the running
 * count, while stopping_ is atomic because transfers read it without the lock.
 * InstallCurlDownloader ties Poll to the engine's frames.
 */
#include "platform/CurlDownloader.h"

#include <curl/curl.h>

#include "engine/kernel/Engine.h"

namespace bamboo {

namespace {

// Called from the constructor, so libcurl's global setup is done before a worker uses it, and only
// once however many downloaders exist.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  std::string body;
  size_t max = 0;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // Catches bodies whose size was not announced; an announced size over the cap is stopped by the
  // MAXFILESIZE option. A body of exactly max bytes is accepted.
  if (sink->body.size() + n > sink->max) {
    sink->tooLarge = true;
    return 0;  // ends the transfer
  }
  sink->body.append(data, n);
  return n;
}

// A nonzero return makes libcurl abort the transfer, which is how the destructor cuts a download
// short.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Sink*>(user)->stopping->load() ? 1 : 0;
}

}  // namespace

CurlDownloader::CurlDownloader() : CurlDownloader(Options{}) {}

CurlDownloader::CurlDownloader(Options options) : options_(options) { InitCurlOnce(); }

CurlDownloader::~CurlDownloader() {
  // Raised before joining, so that running transfers abort instead of lasting until their time
  // limit. The threads are joined without the lock, because each worker needs it to store its
  // result; holding it here would deadlock. Results not yet polled are dropped without calling
  // their callbacks.
  stopping_ = true;
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    threads.swap(threads_);
  }
  for (auto& t : threads) t.join();
}

std::string CurlDownloader::Refusal(const std::string& url) const {
  CURLU* u = curl_url();
  std::string why;
  char* scheme = nullptr;
  char* host = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
      curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    why = "not a web address";
  } else if (std::string(scheme) == "https") {
    why = "";
  } else if (std::string(scheme) == "http" && options_.allowLoopbackHttp && std::string(host) == "127.0.0.1") {
    why = "";
  } else {
    why = "only https addresses are downloaded";
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  return why;
}

Downloader::Result CurlDownloader::Fetch(const std::string& url) {
  Result r;
  CURL* c = curl_easy_init();
  if (!c) {
    r.error = "no transfer handle";
    return r;
  }
  Sink sink;
  sink.max = options_.maxBytes;
  sink.stopping = &stopping_;
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, options_.allowLoopbackHttp ? "http,https" : "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  if (options_.allowLoopbackHttp) curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
  // Keeps libcurl from using signals for its time-outs, which would not work reliably with
  // transfers on several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  // libcurl calls the progress function only when NOPROGRESS is off; without this line stopping_
  // would go unnoticed.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "BambooHouse");
  CURLcode res = curl_easy_perform(c);
  curl_easy_cleanup(c);
  // Tested first, because the zero returned by Write shows up in res as a general write error that
  // would hide the real reason.
  if (sink.tooLarge || res == CURLE_FILESIZE_EXCEEDED) {
    r.error = "larger than " + std::to_string(options_.maxBytes) + " bytes";
  } else if (res != CURLE_OK) {
    r.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(res));
  } else {
    r.ok = true;
    r.bytes = std::move(sink.body);
  }
  return r;
}

void CurlDownloader::Get(const std::string& url, Done done) {
  std::lock_guard lock(mutex_);
  if (std::string why = Refusal(url); !why.empty()) {
    // A refusal is queued like any other result, so the callback never runs inside Get, where
    // mutex_ is held.
    finished_.emplace_back(std::move(done), Result{false, {}, why});
    return;
  }
  // Counted before the thread starts, so Poll cannot see zero and join a download that has just
  // begun.
  ++running_;
  threads_.emplace_back([this, url, done = std::move(done)]() mutable {
    Result r = Fetch(url);
    std::lock_guard lock(mutex_);
    finished_.emplace_back(std::move(done), std::move(r));
    --running_;
  });
}

void CurlDownloader::Poll() {
  std::vector<std::pair<Done, Result>> ready;
  std::vector<std::thread> ended;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
    // Threads are joined once every download has ended, so none is joined while it still runs.
    if (running_ == 0) ended.swap(threads_);
  }
  for (auto& t : ended) t.join();
  // Callbacks run after the lock is released, so one of them may call Get or Pending without
  // deadlocking.
  for (auto& [done, result] : ready) done(std::move(result));
}

size_t CurlDownloader::Pending() const {
  std::lock_guard lock(mutex_);
  // A worker moves its download from running to finished under one lock, so it is counted exactly
  // once until Poll takes it.
  return running_ + finished_.size();
}

CurlDownloader& InstallCurlDownloader(Engine& engine, CurlDownloader::Options options) {
  auto* d = engine.SetService<Downloader>(std::make_unique<CurlDownloader>(options));
  engine.AddFrameHook([d] { d->Poll(); });
  return static_cast<CurlDownloader&>(*d);
}

}  // namespace bamboo
