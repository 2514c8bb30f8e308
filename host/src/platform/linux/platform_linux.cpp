#include "platform/linux/platform_linux.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "unicode.h"

extern char** environ;

namespace vantorell::platform {
namespace fs = std::filesystem;

SystemError error_from_errno(int code) {
  return SystemError{code, std::generic_category().message(code), code == ENOENT};
}

namespace {

SystemError last_error() { return error_from_errno(errno); }

SystemError from_error_code(const std::error_code& ec) {
  return SystemError{ec.value(), ec.message(), ec == std::errc::no_such_file_or_directory};
}

// Closes the descriptor on every path out of a function.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Closes now so that a failing close can be reported.
  int release_close() {
    const int r = ::close(fd);
    fd = -1;
    return r;
  }
};

// As many links in a row as the kernel itself follows.
constexpr int kMaxLinkHops = 40;

SystemError not_regular(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return error_from_errno(EISDIR);
  return SystemError{EINVAL, "Not a regular file", false};
}

// Why a file with this status is not read: none for a regular file within the bound.
std::optional<SystemError> refuse_to_read(const struct stat& st, std::size_t max_bytes) {
  if (!S_ISREG(st.st_mode)) return not_regular(st);
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return error_from_errno(EFBIG);
  return std::nullopt;
}

std::optional<fs::path> absolute_env_dir(const LinuxPlatform& p, std::string_view name) {
  auto v = p.env(name);
  if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
  return fs::path(*v);
}

// A folder named by the variable that exists now (a link to one counts).
std::optional<fs::path> existing_env_dir(const LinuxPlatform& p, std::string_view name) {
  auto dir = absolute_env_dir(p, name);
  struct stat st {};
  if (!dir || ::stat(dir->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return dir;
}

}  // namespace

std::optional<std::string> LinuxPlatform::env(std::string_view name) const {
  const std::string key(name);
  const char* v = std::getenv(key.c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

std::optional<fs::path> LinuxPlatform::app_data_dir() const {
  // Empty counts as unset: it would make the settings path relative to
  // whatever folder the program was started in.
  if (auto appdata = env("APPDATA"); appdata && !appdata->empty()) {
    // Set but not text: the Windows rule gives no folder at all.
    if (!unicode::is_valid_utf8(*appdata)) return std::nullopt;
    return fs::path(*appdata);
  }
  if (auto xdg = absolute_env_dir(*this, "XDG_CONFIG_HOME")) return xdg;
  if (auto home = absolute_env_dir(*this, "HOME")) return *home / ".config";
  if (auto home = home_from_user_database()) return *home / ".config";
  return std::nullopt;
}

std::optional<fs::path> LinuxPlatform::home_from_user_database() const {
  const passwd* pw = ::getpwuid(::geteuid());
  if (pw == nullptr || pw->pw_dir == nullptr || pw->pw_dir[0] != '/') return std::nullopt;
  return fs::path(pw->pw_dir);
}

std::optional<fs::path> LinuxPlatform::user_data_dir() const {
  if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty()) return fs::path(*xdg);
  if (auto home = env("HOME"); home && !home->empty()) return fs::path(*home) / ".local" / "share";
  if (auto home = home_from_user_database()) return *home / ".local" / "share";
  return std::nullopt;
}

Status LinuxPlatform::check_writable_folder(const fs::path& folder) {
  // An unnamed file leaves nothing behind; not every file system makes one.
  Fd f(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (f.fd >= 0) return success();
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return last_error();
  std::string name = (folder / ".write-check-XXXXXX").string();
  Fd named(::mkostemp(name.data(), O_CLOEXEC));
  if (named.fd < 0) return last_error();
  ::unlink(name.c_str());
  return success();
}

fs::path LinuxPlatform::temp_dir() const {
  // A runtime folder left over from an ended session would swallow every
  // trigger written to the folder a writer finds instead.
  if (auto runtime = existing_env_dir(*this, "XDG_RUNTIME_DIR")) return *runtime;
  if (auto tmp = existing_env_dir(*this, "TMPDIR")) return *tmp;
  return "/tmp";
}

Result<std::string> LinuxPlatform::read_text_file(const fs::path& path,
                                                  std::size_t max_bytes) const {
  // Look before opening, so that a pipe or a device is never opened; then look
  // again at what was opened, in case the entry was swapped in between.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return last_error();
  if (auto refused = refuse_to_read(st, max_bytes)) return *refused;
  Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (f.fd < 0) return last_error();
  if (::fstat(f.fd, &st) != 0) return last_error();
  if (auto refused = refuse_to_read(st, max_bytes)) return *refused;
  // The size can grow meanwhile, or be unknown (0) for some file systems:
  // the bound holds whatever it says.
  std::string out;
  char buf[65536];
  while (out.size() <= max_bytes) {
    const std::size_t want = std::min(sizeof buf, max_bytes + 1 - out.size());
    const ssize_t n = ::read(f.fd, buf, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  if (out.size() > max_bytes) return error_from_errno(EFBIG);
  if (!unicode::is_valid_utf8(out)) {
    return SystemError{EILSEQ, "stream did not contain valid UTF-8", false};
  }
  return out;
}

Status LinuxPlatform::write_file(const fs::path& path, std::string_view bytes,
                                 std::optional<std::uint32_t> permissions) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return not_regular(st);
  const mode_t mode = permissions ? static_cast<mode_t>(*permissions & 07777) : 0666;
  Fd f(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode));
  if (f.fd < 0) return last_error();
  if (::fstat(f.fd, &st) != 0) return last_error();
  if (!S_ISREG(st.st_mode)) return not_regular(st);
  // The creation mode passes through the umask; the bits asked for are exact.
  if (permissions && ::fchmod(f.fd, mode) != 0) return last_error();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    done += static_cast<std::size_t>(n);
  }
  // Cut only after writing: an existing file is never seen empty.
  if (::ftruncate(f.fd, static_cast<off_t>(bytes.size())) != 0) return last_error();
  // On disk before any rename makes it the real file.
  if (::fsync(f.fd) != 0) return last_error();
  if (f.release_close() != 0) return last_error();
  return success();
}

Status LinuxPlatform::create_directories(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return from_error_code(ec);
  if (!fs::is_directory(path, ec)) return error_from_errno(ENOTDIR);
  return success();
}

Result<Metadata> LinuxPlatform::metadata(const fs::path& path) const {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return last_error();
  Metadata m;
  if (S_ISREG(st.st_mode)) {
    m.kind = EntryKind::file;
  } else if (S_ISDIR(st.st_mode)) {
    m.kind = EntryKind::directory;
  } else if (S_ISLNK(st.st_mode)) {
    m.kind = EntryKind::symlink;
  }
  m.owned_by_current_user = st.st_uid == ::geteuid();
  m.writable_by_others = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  m.links = st.st_nlink;
  m.permissions = st.st_mode & 07777;
  return m;
}

Result<fs::path> LinuxPlatform::resolve_links(const fs::path& path) const {
  fs::path at = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno == ENOENT) return at;  // a link to a file not written yet
      return last_error();
    }
    if (!S_ISLNK(st.st_mode)) return at;
    std::error_code ec;
    fs::path target = fs::read_symlink(at, ec);
    if (ec) return from_error_code(ec);
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return error_from_errno(ELOOP);
}

Result<FileIdentity> LinuxPlatform::identity(const fs::path& path) const {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return last_error();
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

Status LinuxPlatform::remove_file(const fs::path& path) {
  if (::unlink(path.c_str()) != 0) return last_error();
  return success();
}

Status LinuxPlatform::rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
  return success();
}

Status LinuxPlatform::rename_no_replace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return success();
  }
  if (errno != EINVAL && errno != ENOSYS) return last_error();
  // A file system without the flag: a second name (refused when `to` exists),
  // then the first one goes.
  if (::link(from.c_str(), to.c_str()) != 0) return last_error();
  if (::unlink(from.c_str()) != 0) return last_error();
  return success();
}

std::uint64_t LinuxPlatform::process_id() const { return static_cast<std::uint64_t>(::getpid()); }

Result<fs::path> LinuxPlatform::current_executable() const {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return from_error_code(ec);
  return p;
}

Status LinuxPlatform::start_process(const fs::path& program) {
  // Only the program's own path as argv[0]; posix_spawn (not spawnp) never
  // searches PATH and reports a failed exec as an error.
  std::string arg0 = program.string();
  std::vector<char*> argv{arg0.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) return error_from_errno(rc);
  return success();
}

Platform& native() {
  // Never destroyed: the detached trigger poller may still be using it while
  // exit() runs the static destructors.
  static LinuxPlatform* platform = new LinuxPlatform;
  return *platform;
}

}  // namespace vantorell::platform
