#pragma once
// A small tmpfs for tests of full and read-only file systems. It is mounted in a mount namespace of
// the test process's own, so that no mount outlives the process even when a test crashes; it is
// unmounted again at the end of the test. Where the machine allows no mounts (no privilege in CI),
// mounted() is false and the test falls back to test::FaultVfs. BAMBOO_TEST_NO_MOUNT=1 takes that
// fallback on any machine.
#include <sched.h>
#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace bamboo::test {

class Tmpfs {
 public:
  Tmpfs(const std::string& tag, size_t bytes) : dir_(tag), options_("size=" + std::to_string(bytes)) {
    static const bool ownNamespace =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    mounted_ = ownNamespace && !std::getenv("BAMBOO_TEST_NO_MOUNT") && ::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options_.c_str()) == 0;
  }
  ~Tmpfs() {
    if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
  }
  Tmpfs(const Tmpfs&) = delete;
  Tmpfs& operator=(const Tmpfs&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return dir_.path() / name; }

  bool SetReadOnly(bool readOnly) {
    unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return mounted_ && ::mount(nullptr, dir_.path().c_str(), nullptr, flags, options_.c_str()) == 0;
  }

 private:
  TempDir dir_;
  std::string options_;
  bool mounted_ = false;
};

}  // namespace bamboo::test
