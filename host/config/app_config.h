// The program's compiled-in configuration: identity, window "main", security
// settings and the capability that says which shell operations the page may
// call. Fixed at build time; nothing here changes while the program runs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorell::config {

struct Identity {
  std::string product_name;
  std::string version;
  std::string identifier;  // reverse-domain, names the data folder
  std::string description;
  std::string short_name;
};

struct WindowConfig {
  std::string label;
  std::string url;  // an asset path at the application origin
  bool create = true;
  std::string title;
  int width = 0, height = 0;  // initial inner size, logical pixels
  bool center = false;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool decorations = true, shadow = true, transparent = false;
  bool visible = true, focus = true, focusable = true;
  bool fullscreen = false, maximized = false;
  bool always_on_top = false, always_on_bottom = false, skip_taskbar = false;
  bool content_protected = false, visible_on_all_workspaces = false;
  bool drag_drop_enabled = true;
  bool incognito = false;  // false: web storage survives restarts
  bool use_https_scheme = false;
  bool zoom_hotkeys_enabled = false;
};

struct SecurityConfig {
  std::optional<std::string> content_security_policy;  // none: no policy header, nothing injected
  bool freeze_prototype = false;
  bool with_global_library = false;
  bool asset_protocol = false;
};

// One capability: the permissions granted to the listed windows, for pages
// of the application origin only.
struct Capability {
  std::string identifier;
  std::vector<std::string> windows;
  bool local_only = true;
  std::vector<std::string> permissions;  // e.g. "core:webview:allow-create-webview"
};

struct AppConfig {
  Identity identity;
  std::vector<WindowConfig> windows;
  SecurityConfig security;
  std::vector<Capability> capabilities;
};

// The scheme and origin the shell serves the embedded page at.
inline constexpr std::string_view kAppScheme = "vantorell";
inline constexpr std::string_view kAppOrigin = "vantorell://localhost";

const AppConfig& app_config();

// Which operations each of the shell's permissions covers: for every
// permission id, the module and its operation names.
struct PermissionGrant {
  std::string module;
  std::vector<std::string> operations;
};
const std::map<std::string, PermissionGrant>& permission_manifest();

// A page call of a shell operation, "plugin:MODULE|OPERATION".
struct PluginCall {
  std::string module;
  std::string operation;
};
std::optional<PluginCall> parse_plugin_call(std::string_view name);

// True when some capability grants the operation to this window and origin.
bool capability_allows(const AppConfig& config, std::string_view name, std::string_view window_label,
                       std::string_view origin);

// The shell's own refusal text.
std::string refusal_text(std::string_view name);

}  // namespace vantorell::config
