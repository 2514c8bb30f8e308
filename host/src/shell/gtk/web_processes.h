// The web engine's processes of window "main"'s page, and how a page given up
// on takes them with it.
//
// The engine learns a new web process's id from the process itself: over a
// socket whose number it passes as the process's third argument, which the
// process writes its id to first thing and then closes. Should that socket
// close unread (the process ended before it wrote), the engine takes it as a
// fatal fault and aborts the whole program. So a process that still holds the
// socket is only ended once this program holds the socket as well, and keeps
// it for good: the engine never sees it close, and waits on, as it would for
// a process that hangs.
//
// No toolkit headers: the engine's processes are plain child processes.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/linux/processes.h"

namespace vantorell::shell::gtk {

// The program of the engine's web processes.
inline constexpr const char* kWebProcessProgram = "WebKitWebProcess";

// The ids of this process's web processes running now.
std::vector<pid_t> running_web_processes();

// The web processes running now that were not among `before`: those the
// engine started since, held so that no later process with a reused id is
// ever taken for one of them.
std::vector<platform::ChildProcess> web_processes_since(const std::vector<pid_t>& before);

struct EndedProcesses {
  int ended = 0;  // signalled to end
  int left = 0;   // still holding the id socket, which could not be taken
};

// Ends each process that still runs. One that has not yet written its id is
// ended only once its id socket is in `kept`, which is never to be closed;
// when the system refuses the socket, the process is left as it is.
EndedProcesses end_web_processes(const std::vector<platform::ChildProcess>& processes, std::vector<int>& kept);

}  // namespace vantorell::shell::gtk
