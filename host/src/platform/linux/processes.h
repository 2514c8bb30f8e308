// This process's own child processes, as the system shows them in /proc, and
// a handle on one that stays with that process even after its number has
// gone to another.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vantorell::platform {

// The child processes of this process that are still running (zombies left
// out): every one, from all of /proc; or quickly, from the lists of children
// the system keeps per thread where it has them, which may leave one out
// while another ends meanwhile.
enum class ChildList { every, quick };
std::vector<pid_t> child_processes(ChildList how = ChildList::every);

// The file name of the program a process runs ("WebKitWebProcess"), or none
// when it cannot be read.
std::optional<std::string> program_name(pid_t pid);

// A process's command line, the program first; empty when it cannot be read.
// At most 64 KiB is read.
std::vector<std::string> command_line(pid_t pid);

// A child process of this one, held by a process file descriptor: signals
// reach that very process or none, whatever its number names later.
class ChildProcess {
 public:
  // None when the pid is no live child of this process or the system has no
  // process descriptors.
  static std::optional<ChildProcess> open(pid_t pid);

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  // True until the process has ended.
  bool running() const;
  // True when its descriptor `fd` is open and names a socket.
  bool holds_socket(int fd) const;
  // A descriptor of this process's own for the process's descriptor `fd`
  // (close-on-exec), or -1 when it has none or the system refuses.
  int copy_descriptor(int fd) const;
  // Ends it at once (SIGKILL); false when it could not be signalled.
  bool kill() const;
  // A descriptor that turns readable once the process has ended, for a
  // watch on it; it stays this handle's.
  int end_descriptor() const { return handle_; }

 private:
  ChildProcess(pid_t pid, int handle) : pid_(pid), handle_(handle) {}
  pid_t pid_ = 0;
  int handle_ = -1;
};

}  // namespace vantorell::platform
