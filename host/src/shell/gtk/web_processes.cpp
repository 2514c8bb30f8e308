#include "shell/gtk/web_processes.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <utility>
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

// A copy of the id socket while the process still holds it (it has not told
// its id), else -1. `told` is set when it no longer holds it.
int copy_id_socket(const platform::ChildProcess& process, bool& told) {
  const int socket = id_socket(process.pid());
  told = !process.holds_socket(socket);
  if (told) return -1;
  // The number is the id socket until the process has told its id; taken
  // later, the copy is of something else, and the id is on its way anyway.
  const int copy = process.copy_descriptor(socket);
  if (copy < 0) told = !process.holds_socket(socket);
  return copy;
}

}  // namespace

std::vector<pid_t> running_web_processes() {
  std::vector<pid_t> out;
  for (pid_t pid : platform::child_processes()) {
    if (runs_web_process(pid)) out.push_back(pid);
  }
  return out;
}

std::vector<PageProcess> hold_web_processes_since(const std::vector<pid_t>& before) {
  std::vector<PageProcess> out;
  for (pid_t pid : platform::child_processes()) {
    if (std::find(before.begin(), before.end(), pid) != before.end()) continue;
    auto process = platform::ChildProcess::open(pid);
    // The handle first, then the program: the id named this child when read.
    if (!process || !runs_web_process(pid)) continue;
    bool told = false;
    const int copy = copy_id_socket(*process, told);
    out.push_back(PageProcess{std::move(*process), copy, told});
  }
  return out;
}

void let_go_of_id_sockets(std::vector<PageProcess>& processes) {
  for (PageProcess& p : processes) {
    if (p.id_socket >= 0) ::close(p.id_socket);
    p.id_socket = -1;
    p.told = true;
  }
}

EndedProcesses end_web_processes(std::vector<PageProcess>& processes, std::vector<int>& kept) {
  EndedProcesses out;
  for (PageProcess& p : processes) {
    const bool held = p.id_socket >= 0;
    if (held) kept.push_back(std::exchange(p.id_socket, -1));
    if (!p.process.running()) continue;
    if (!held && !p.told) {
      // The system refused the copy when it was first seen: once more.
      bool told = false;
      const int copy = copy_id_socket(p.process, told);
      if (copy >= 0) {
        kept.push_back(copy);
      } else if (!told) {
        // Ending it now would end the program.
        ++out.left;
        continue;
      }
    }
    if (p.process.kill()) ++out.ended;
  }
  return out;
}

}  // namespace vantorell::shell::gtk
