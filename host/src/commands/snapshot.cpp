/*
 * Answers every snapshot request with the same fixed error, using neither argument.
 */
#include "commands/snapshot.h"

namespace vantorell::commands {

shell::Result<std::string> capture_webview_snapshot(shell::App&, const std::string&) {
  return shell::Result<std::string>::error(kSnapshotUnsupported);
}

}  // namespace vantorell::commands
