#include "shell/gtk/web_processes.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vantorell::shell::gtk {

namespace {

bool runs_web_process(pid_t pid) { return platform::program_name(pid) == std::string(kWebProcessProgram); }

// The number of the id socket on the process's command line: PROGRAM ID
// CONNECTION ID_SOCKET; -1 when it names none.
int id_socket(pid_t pid) {
  const std::vector<std::string> args = platform::command_line(pid);
  if (args.size() < 4) return -1;
  int fd = -1;
  const std::string& text = args[3];
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  return error == std::errc() && end == text.data() + text.size() && fd >= 0 ? fd : -1;
}

}  // namespace

std::vector<pid_t> running_web_processes() {
  std::vector<pid_t> out;
  for (pid_t pid : platform::child_processes()) {
    if (runs_web_process(pid)) out.push_back(pid);
  }
  return out;
}

std::vector<platform::ChildProcess> web_processes_since(const std::vector<pid_t>& before) {
  std::vector<platform::ChildProcess> out;
  for (pid_t pid : running_web_processes()) {
    if (std::find(before.begin(), before.end(), pid) != before.end()) continue;
    auto process = platform::ChildProcess::open(pid);
    // The handle first, then the program: the id named this child when read.
    if (process && runs_web_process(pid)) out.push_back(std::move(*process));
  }
  return out;
}

EndedProcesses end_web_processes(const std::vector<platform::ChildProcess>& processes, std::vector<int>& kept) {
  EndedProcesses out;
  for (const platform::ChildProcess& process : processes) {
    if (!process.running()) continue;
    const int socket = id_socket(process.pid());
    if (process.holds_socket(socket)) {
      // Taken while it may still be written: the number is the id socket
      // until the process has written its id, and then the id is on its way
      // to the engine and ending the process is safe anyway.
      const int copy = process.copy_descriptor(socket);
      if (copy >= 0) {
        kept.push_back(copy);
      } else if (process.holds_socket(socket)) {
        // Refused: ending it now would end the program.
        ++out.left;
        continue;
      }
    }
    if (process.kill()) ++out.ended;
  }
  return out;
}

}  // namespace vantorell::shell::gtk
