// Pictures of the page's child web views.
#pragma once

#include <string>

#include "shell/shell.h"

namespace vantorell::commands {

inline constexpr const char* kSnapshotUnsupported =
    "Live browser snapshots are currently only supported on macOS.";

// An image data URL of the child web view `label`; this platform cannot take one.
shell::Result<std::string> capture_webview_snapshot(shell::App& app, const std::string& label);

}  // namespace vantorell::commands
