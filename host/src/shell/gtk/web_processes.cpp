#include "shell/gtk/web_processes.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <utility>
#include <string>

namespace vantorell::shell::gtk {

namespace {

bool runs_web_process(pid_t pid) { return platform::program_name(pid) == std::string(kWebProcessProgram); }

enum class Side { unknown, held, told };

// Takes a copy of the process's id socket while it still holds it (it has
// not told its id). The engine names the socket on the command line:
// PROGRAM ID CONNECTION ID_SOCKET; one that names none has nothing to tell.
Side take_id_socket(const platform::ChildProcess& process, int& copy) {
  const std::vector<std::string> args = platform::command_line(process.pid());
  // Between the start and the new program, the command line is empty.
  if (args.empty()) return Side::unknown;
  if (args.size() < 4) return Side::told;
  int socket = -1;
  const std::string& text = args[3];
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), socket);
  if (error != std::errc() || end != text.data() + text.size() || socket < 0) return Side::told;
  if (!process.holds_socket(socket)) return Side::told;
  // The number is the id socket until the process has told its id; taken
  // later, the copy is of something else, and the id is on its way anyway.
  copy = process.copy_descriptor(socket);
  if (copy >= 0) return Side::held;
  return process.holds_socket(socket) ? Side::unknown : Side::told;
}

// Looks at a process whose side is not known yet.
void look_again(PageProcess& p) {
  if (p.id_socket >= 0 || p.told) return;
  p.told = take_id_socket(p.process, p.id_socket) == Side::told;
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
  // Quick first: the sooner the socket is held, the smaller the moment in
  // which an end of the process still aborts the program. The quick list may
  // leave the new one out: then every child is looked at.
  for (const auto how : {platform::ChildList::quick, platform::ChildList::every}) {
    for (pid_t pid : platform::child_processes(how)) {
      if (std::find(before.begin(), before.end(), pid) != before.end()) continue;
      auto process = platform::ChildProcess::open(pid);
      // The handle first, then the program: the id named this child when read.
      if (!process || !runs_web_process(pid)) continue;
      PageProcess page_process{std::move(*process)};
      look_again(page_process);
      out.push_back(std::move(page_process));
    }
    if (!out.empty()) break;
  }
  return out;
}

bool hold_unknown(std::vector<PageProcess>& processes) {
  bool unknown = false;
  for (PageProcess& p : processes) {
    if (!p.process.running()) continue;
    look_again(p);
    unknown = unknown || (p.id_socket < 0 && !p.told);
  }
  return unknown;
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
    if (p.process.running()) look_again(p);
    const bool held = p.id_socket >= 0;
    if (held) kept.push_back(std::exchange(p.id_socket, -1));
    if (!p.process.running()) continue;
    if (!held && !p.told) {
      // Its side cannot be known: ending it might end the program.
      ++out.left;
      continue;
    }
    if (p.process.kill()) ++out.ended;
  }
  return out;
}

}  // namespace vantorell::shell::gtk
