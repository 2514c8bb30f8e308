#include "platform/linux/processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace vantorell::platform {

namespace {

// At most `max_bytes` of a file of /proc; none when it cannot be opened.
std::optional<std::string> read_proc_file(const std::string& path, std::size_t max_bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[4096];
  while (out.size() < max_bytes) {
    const ssize_t n = ::read(fd, buf, std::min(sizeof buf, max_bytes - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

struct StatLine {
  char state = 0;
  pid_t parent = 0;
};

// The state and parent of a process from /proc/PID/stat. Its name, in
// brackets, may hold blanks and brackets itself: the fields follow the last ')'.
std::optional<StatLine> read_stat(pid_t pid) {
  auto line = read_proc_file("/proc/" + std::to_string(pid) + "/stat", 4096);
  if (!line) return std::nullopt;
  const auto close = line->rfind(')');
  if (close == std::string::npos || close + 4 >= line->size()) return std::nullopt;
  StatLine out;
  out.state = (*line)[close + 2];
  char* end = nullptr;
  const long parent = std::strtol(line->c_str() + close + 4, &end, 10);
  if (end == line->c_str() + close + 4) return std::nullopt;
  out.parent = static_cast<pid_t>(parent);
  return out;
}

bool live_child(pid_t pid) {
  auto stat = read_stat(pid);
  return stat && stat->parent == ::getpid() && stat->state != 'Z' && stat->state != 'X';
}

// Each thread's own children, as the system lists them; none when it keeps
// no such lists.
std::optional<std::vector<pid_t>> listed_children() {
  DIR* tasks = ::opendir("/proc/self/task");
  if (!tasks) return std::nullopt;
  std::vector<pid_t> out;
  bool listed = false;
  while (const dirent* entry = ::readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    auto list = read_proc_file(std::string("/proc/self/task/") + entry->d_name + "/children", 64 * 1024);
    if (!list) continue;
    listed = true;
    const char* at = list->c_str();
    for (char* end = nullptr;; at = end) {
      const long pid = std::strtol(at, &end, 10);
      if (end == at) break;
      if (pid > 0 && live_child(static_cast<pid_t>(pid))) out.push_back(static_cast<pid_t>(pid));
    }
  }
  ::closedir(tasks);
  if (!listed) return std::nullopt;
  return out;
}

}  // namespace

std::vector<pid_t> child_processes(ChildList how) {
  if (how == ChildList::quick) {
    if (auto listed = listed_children()) return *listed;
  }
  std::vector<pid_t> out;
  DIR* proc = ::opendir("/proc");
  if (!proc) return out;
  while (const dirent* entry = ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    if (live_child(static_cast<pid_t>(pid))) out.push_back(static_cast<pid_t>(pid));
  }
  ::closedir(proc);
  return out;
}

std::optional<std::string> program_name(pid_t pid) {
  char target[4096];
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  if (n <= 0) return std::nullopt;
  std::string_view path(target, static_cast<std::size_t>(n));
  // A program replaced on disk since it started reads "PATH (deleted)".
  constexpr std::string_view deleted = " (deleted)";
  if (path.size() > deleted.size() && path.substr(path.size() - deleted.size()) == deleted) {
    path.remove_suffix(deleted.size());
  }
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> command_line(pid_t pid) {
  std::vector<std::string> out;
  auto text = read_proc_file("/proc/" + std::to_string(pid) + "/cmdline", 64 * 1024);
  if (!text) return out;
  std::size_t from = 0;
  while (from < text->size()) {
    const auto nul = text->find('\0', from);
    const auto to = nul == std::string::npos ? text->size() : nul;
    out.push_back(text->substr(from, to - from));
    from = to + 1;
  }
  return out;
}

std::optional<ChildProcess> ChildProcess::open(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  const int handle = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (handle < 0) return std::nullopt;
  // Looked at once the handle is held: a number reused before the handle was
  // taken names some other process, which is no child of this one.
  if (!live_child(pid)) {
    ::close(handle);
    return std::nullopt;
  }
  return ChildProcess(pid, handle);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), handle_(std::exchange(other.handle_, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) ::close(handle_);
    pid_ = other.pid_;
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

ChildProcess::~ChildProcess() {
  if (handle_ >= 0) ::close(handle_);
}

bool ChildProcess::running() const {
  pollfd p{handle_, POLLIN, 0};
  int n;
  do {
    n = ::poll(&p, 1, 0);
  } while (n < 0 && errno == EINTR);
  // The descriptor turns readable when the process ends.
  return n == 0;
}

bool ChildProcess::holds_socket(int fd) const {
  if (fd < 0) return false;
  char target[64];
  const std::string link = "/proc/" + std::to_string(pid_) + "/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
  const bool socket = n > 7 && std::string_view(target, 7) == "socket:";
  // Only while it runs does the number still name this process.
  return socket && running();
}

int ChildProcess::copy_descriptor(int fd) const {
  if (fd < 0) return -1;
  return static_cast<int>(::syscall(SYS_pidfd_getfd, handle_, fd, 0));
}

bool ChildProcess::kill() const {
  return ::syscall(SYS_pidfd_send_signal, handle_, SIGKILL, nullptr, 0) == 0;
}

}  // namespace vantorell::platform
