// The web engine's processes of window "main"'s page, and how a page given up
// on takes them with it.
//
// The engine learns a new web process's id from the process itself: over a
// socket whose number it passes as the process's third argument, which the
// process writes its id to first thing and then closes. Should that socket
// close unread (the process ended before it wrote), the engine takes it as a
// fatal fault and aborts the whole program. So from its start until the page
// has started, this program holds the socket as well: a process that ends
// before it told its id then leaves the engine waiting, as it would for a
// process that hangs, and the program itself tells the page's end. The copy
// of a process whose id may never have been told is kept for good.
//
// No toolkit headers: the engine's processes are plain child processes.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/linux/processes.h"

namespace vantorell::shell::gtk {

// The program of the engine's web processes.
inline constexpr const char* kWebProcessProgram = "WebKitWebProcess";

// One web process of the page, and this program's copy of its id socket.
// Neither held nor told: not known yet (the system was still starting it:
// its command line was not there yet), or the system refused the copy.
struct PageProcess {
  platform::ChildProcess process;
  int id_socket = -1;  // -1 when none is held
  bool told = false;   // it had told its id when looked at
};

// The ids of this process's web processes running now.
std::vector<pid_t> running_web_processes();

// The web processes running now that were not among `before` (those the
// engine started since), each held with a copy of its id socket when it has
// not yet told its id. Held by handles, so that no later process with a
// reused id is ever taken for one of them.
std::vector<PageProcess> hold_web_processes_since(const std::vector<pid_t>& before);

// Looks again at each running process whose side is not known yet; true
// while one is still not known.
bool hold_unknown(std::vector<PageProcess>& processes);

// The page has started: the engine has every id. The copies are closed.
void let_go_of_id_sockets(std::vector<PageProcess>& processes);

struct EndedProcesses {
  int ended = 0;  // signalled to end
  int left = 0;   // still holding the id socket, which could not be taken
};

// Ends each process that still runs, and moves every copy into `kept`, which
// is never to be closed. One that has not yet told its id is ended only with
// its socket in `kept`; one whose side cannot be known is left as it is.
EndedProcesses end_web_processes(std::vector<PageProcess>& processes, std::vector<int>& kept);

}  // namespace vantorell::shell::gtk
