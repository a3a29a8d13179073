#pragma once
// A program started beside the test (the game, a virtual display), whose output the test reads as
// it comes, so that it can act at a moment of the run: send a signal right after a log line.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace bamboo::test {

class Child {
 public:
  // Starts `argv` with `env` added to this process's environment; stdout and stderr are read
  // together. `extraFd` >= 0 is handed to the child as that same descriptor (Xvfb's -displayfd).
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}, int extraFd = -1) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      close(fds[0]);
      close(fds[1]);
      if (extraFd >= 0) fcntl(extraFd, F_SETFD, 0);
      for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      Wait();
    }
    if (out_ >= 0) close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  const std::string& output() const { return text_; }

  // Reads until the output holds `text` (true) or the child ends or `limitSeconds` pass (false).
  // The limit only keeps a broken run from hanging the test.
  bool WaitFor(const std::string& text, double limitSeconds = 120) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (text_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(int(left.count()))) return text_.find(text) != std::string::npos;
    }
    return true;
  }

  void Signal(int sig) {
    if (pid_ > 0 && !done_) kill(pid_, sig);
  }

  // Reads the rest of the output and gives the exit status as waitpid reports it.
  int Wait() {
    while (ReadSome(-1)) {
    }
    if (!done_ && pid_ > 0) {
      waitpid(pid_, &status_, 0);
      done_ = true;
    }
    return status_;
  }

 private:
  // False at the end of the output or when nothing came within `ms` milliseconds.
  bool ReadSome(int ms) {
    if (out_ < 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(out_, buf, sizeof buf);
    if (n <= 0) {
      close(out_);
      out_ = -1;
      return false;
    }
    text_.append(buf, size_t(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int status_ = -1;
  bool done_ = false;
  std::string text_;
};

}  // namespace bamboo::test
