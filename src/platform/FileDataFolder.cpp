/*
 * Keeps the game's files under one root folder, using the local file system. The file operations
 * first pass their path through FullPath, which ties it to root_ or refuses it, and a refusal
 * becomes false, nullopt or an empty list. Failures are reported through return values and the
 * log, using error codes rather than exceptions for file system calls. Write replaces a file in
 * place, while WriteAtomic goes through a temporary file and a rename.
 */
#include "platform/FileDataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/kernel/Log.h"

namespace bamboo {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "bamboo-house";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "bamboo-house";
  return {};
}

FileDataFolder::FileDataFolder(fs::path root) : root_(std::move(root)) {
  // A folder that cannot be created is logged, not thrown; the object still exists and its later
  // operations report their own failures.
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) Log::Error("data folder: cannot create " + root_.string() + ": " + ec.message());
}

// "/saves/./a.txt" becomes "saves/a.txt" below root_. A ".." part is refused even where the path
// would stay inside, as in "a/../b", and the test has to come before lexically_normal, which would
// fold such parts away.
std::optional<fs::path> FileDataFolder::FullPath(std::string_view path) const {
  fs::path rel(path);
  rel = rel.relative_path();  // a leading '/' means the data folder
  bool refused = path.find('\0') != std::string_view::npos;
  for (const auto& part : rel)
    if (part == "..") refused = true;
  if (refused) {
    Log::Error(Log::Cat("data folder: refused path '", Log::Printable(path), "'"));
    return std::nullopt;
  }
  rel = rel.lexically_normal();
  // Joining an empty path would add a trailing separator and make the result differ from root_,
  // which Delete compares against.
  return rel.empty() || rel == "." ? root_ : root_ / rel;
}

bool FileDataFolder::Exists(std::string_view path) const {
  auto p = FullPath(path);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

std::optional<std::string> FileDataFolder::Read(std::string_view path) const {
  auto p = FullPath(path);
  if (!p) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) {
    Log::Warning("data folder: no file " + p->string());
    return std::nullopt;
  }
  std::ifstream in(*p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  // The test is on in, not s: copying an empty file sets the fail bit on s alone, so such a file
  // is returned as an empty string.
  if (!in) {
    Log::Error("data folder: cannot read " + p->string());
    return std::nullopt;
  }
  return std::move(s).str();
}

namespace {

// write may take fewer bytes than offered: if 6 of 10 are taken, the next round offers the 4 left.
// An interrupted call is repeated, and on failure errno is left for the caller to read.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool FileDataFolder::Write(std::string_view path, std::string_view bytes) {
  auto p = FullPath(path);
  if (!p) return false;
  int fd = ::open(p->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteAll(fd, bytes);
  // errno is saved before close can overwrite it. A failed close counts only if the writing went
  // well, so the first error is the one logged.
  int err = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) Log::Error("data folder: cannot write " + p->string() + ": " + std::strerror(err));
  return ok;
}

bool FileDataFolder::WriteAtomic(std::string_view path, std::string_view bytes) {
  auto p = FullPath(path);
  if (!p) return false;
  // The temporary file sits beside its target because rename cannot cross file systems. With
  // process id 42, "save.json" is written as "save.json.tmp-42", so two processes do not share
  // one.
  fs::path tmp = *p;
  tmp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // The bytes are synced before the rename, so that after a power loss the real name does not
  // point at contents that never reached the disk.
  bool ok = fd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), p->c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Error("data folder: cannot write " + p->string() + ": " + std::strerror(err));
    return false;
  }
  // The rename itself lasts only once the folder's entry is on the disk.
  int dir = ::open(p->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure to open the folder is not an error here, since the new file is already in place under
  // its name.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool FileDataFolder::Delete(std::string_view path) {
  auto p = FullPath(path);
  if (!p) return false;
  // "." or "a/.." name the folder itself, and so may a link to it.
  std::error_code same;
  if (*p == root_ || fs::equivalent(*p, root_, same)) {
    Log::Error(Log::Cat("data folder: refused to delete the data folder itself ('", Log::Printable(path), "')"));
    return false;
  }
  std::error_code ec;
  // remove_all does not treat a missing path as an error, so deleting something that is not there
  // returns true.
  fs::remove_all(*p, ec);
  if (ec) Log::Error("data folder: cannot delete " + p->string() + ": " + ec.message());
  return !ec;
}

bool FileDataFolder::CreateFolder(std::string_view path) {
  auto p = FullPath(path);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  if (ec) Log::Error("data folder: cannot create " + p->string() + ": " + ec.message());
  return !ec;
}

std::vector<std::string> FileDataFolder::List(std::string_view folder) const {
  std::vector<std::string> out;
  auto p = FullPath(folder);
  if (!p) return out;
  std::error_code ec;
  // Lists bare names one level deep. A missing folder sets ec and yields an empty list; the sort
  // is needed because directory order is unspecified.
  for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) out.push_back(it->path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace bamboo
