#include "platform/linux/platform_linux.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<fs::path> absolute_env_dir(const LinuxPlatform& p, std::string_view name) {
  auto v = p.env(name);
  if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
  return fs::path(*v);
}

}  // namespace

std::optional<std::string> LinuxPlatform::env(std::string_view name) const {
  const std::string key(name);
  const char* v = std::getenv(key.c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

std::optional<fs::path> LinuxPlatform::app_data_dir() const {
  if (auto appdata = env("APPDATA")) {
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

fs::path LinuxPlatform::temp_dir() const {
  if (auto runtime = absolute_env_dir(*this, "XDG_RUNTIME_DIR")) return *runtime;
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec || tmp.empty()) return "/tmp";
  return tmp;
}

Result<std::string> LinuxPlatform::read_text_file(const fs::path& path) const {
  Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (f.fd < 0) return last_error();
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  if (!unicode::is_valid_utf8(out)) {
    return SystemError{EILSEQ, "stream did not contain valid UTF-8", false};
  }
  return out;
}

Status LinuxPlatform::write_file(const fs::path& path, std::string_view bytes) {
  Fd f(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
  if (f.fd < 0) return last_error();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    done += static_cast<std::size_t>(n);
  }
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
  return m;
}

Status LinuxPlatform::remove_file(const fs::path& path) {
  if (::unlink(path.c_str()) != 0) return last_error();
  return success();
}

Status LinuxPlatform::rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
  return success();
}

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
