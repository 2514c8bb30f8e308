// The host side of the page bridge, without any toolkit: reads one call
// text, checks who sent it, routes it to the command handler or to a shell
// operation (behind the capability check) and writes the one reply text.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app_config.h"
#include "shell/shell.h"

namespace vantorell::shell {

// A shell operation callable as "plugin:MODULE|OPERATION" once granted.
using ShellOperation = std::function<void(CommandCall&)>;

struct BridgeRoutes {
  const config::AppConfig* config = nullptr;
  CommandHandler command_handler;
  std::map<std::string, ShellOperation> operations;  // by full name, "plugin:webview|create_webview"
};

// {"ok":true,"value":V} or {"ok":false,"error":E}
std::string reply_text(bool ok, const Json& value);

// "vantorell://localhost/index.html?x" -> "vantorell://localhost"; "" when
// the text has no scheme and host.
std::string origin_of(std::string_view uri);

// Only the main frame of window "main" showing a page of the application
// origin may call.
bool sender_allowed(const Caller& caller);

inline constexpr const char* kSenderRefused = "Calls are accepted only from the application page";

// The page's deepest arguments nest a few levels; far more only risks the stack.
inline constexpr std::size_t kMaxCallDepth = 1000;
inline constexpr const char* kCallTooDeep = "Invalid call: the message nests deeper than 1000 levels";

std::string not_found_text(std::string_view name);  // "Command NAME not found"

// Handles one message; `reply` gets exactly one reply text, possibly later
// and from another thread.
void route_call(std::string_view text, const Caller& caller, const AppHandle& app, const BridgeRoutes& routes,
                std::function<void(std::string)> reply);

}  // namespace vantorell::shell
