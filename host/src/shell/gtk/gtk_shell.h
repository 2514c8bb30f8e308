// The GTK 3 + WebKitGTK shell. The only code that includes toolkit headers
// lives beside this file; this header names none.
#pragma once

#include <memory>

#include "app_context.h"
#include "shell/shell.h"

namespace vantorell::shell::gtk {

// The build step: opens the display, prepares the web context (data folder,
// the application scheme, the bridge) and returns the application whose
// run() creates window "main", calls the setup step and runs the event loop.
Result<std::unique_ptr<Application>> build_application(Builder builder, config::AppContext context);

}  // namespace vantorell::shell::gtk
