// The one door through which the page reaches the host's commands.
#pragma once

#include "platform/platform.h"
#include "runtime/task_pool.h"
#include "shell/shell.h"

namespace vantorell::commands {

// The shell's command handler: true when the call is one of the program's
// commands (it is then answered exactly once, maybe later from a worker
// thread); false leaves it to the shell's not-found answer.
bool invoke_handler(shell::CommandCall& call);

// The same with the platform and the worker pool given (tests).
bool dispatch_command(shell::CommandCall& call, platform::Platform& platform,
                      runtime::TaskPool& pool);

}  // namespace vantorell::commands
