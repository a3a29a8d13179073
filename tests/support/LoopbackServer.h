#pragma once
// A small HTTP server on 127.0.0.1 for download tests: it serves fixed bodies by path, answers
// 404 for any other path, and can hold an answer back to make a client time out. Nothing it does
// leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace bamboo::test {

class LoopbackServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    int delayMs = 0;
  };

  LoopbackServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 16);
    thread_ = std::thread([this] { Loop(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }

  void Serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }
  // Answers held back whose client hung up before they were sent.
  int abandoned() const { return abandoned_; }

  // A loopback port where nothing listens.
  static std::string DeadUrl() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/icon.png";
  }

 private:
  void Loop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      ++open_;
      std::thread([this, c] { Handle(c); }).detach();
    }
    // Answers still being held back end with the server.
    while (open_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  void Handle(int c) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, size_t(n));
    }
    ++requests_;
    std::string path;
    if (auto sp = request.find(' '); sp != std::string::npos) path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
    Answer a{"not here", 404, 0};
    {
      std::lock_guard lock(mutex_);
      if (auto it = answers_.find(path); it != answers_.end()) a = it->second;
    }
    for (int waited = 0; waited < a.delayMs && !stop_; waited += 10) {
      // A client that hangs up while its answer is held back gave the download up.
      pollfd p{c, POLLIN | POLLRDHUP, 0};
      if (::poll(&p, 1, 10) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR) || ::recv(c, buf, 1, MSG_PEEK) == 0)) {
        ++abandoned_;
        ::close(c);
        --open_;
        return;
      }
    }
    std::string head = "HTTP/1.0 " + std::to_string(a.status) + " X\r\nContent-Type: image/png\r\nContent-Length: " +
                       std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n";
    std::string all = head + a.body;
    for (size_t sent = 0; sent < all.size();) {
      ssize_t n = ::send(c, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += size_t(n);
    }
    ::close(c);
    --open_;
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> open_{0};
  std::atomic<int> requests_{0};
  std::atomic<int> abandoned_{0};
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::thread thread_;
};

}  // namespace bamboo::test
