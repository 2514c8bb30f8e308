/*
 * Builds the configuration and the permission table, and decides from them whether a page may call
 * a shell operation. Each table is made on first use, kept in a function-local static and handed
 * out as a const reference, so callers share one copy. For a decision, the call name is split into
 * module and operation, the capabilities are narrowed down by window label and origin, and the
 * permission ids of those that remain are looked up in the table. Whatever finds no match on this
 * path is refused.
 */
#include "app_config.h"

#include <algorithm>

namespace vantorell::config {

namespace {

AppConfig make_config() {
  AppConfig c;
  c.identity = Identity{"Vantorell", "1.2.0", "app.vantorell.desktop",
                        "A fake workstation desktop simulator.", "vantorell"};

  WindowConfig w;
  // The capability below lists this label. If one is renamed without the other, capability_allows
  // finds no capability for the window and refuses its calls.
  w.label = "main";
  w.url = "index.html";
  w.create = true;
  // Reads the identity, which therefore has to be filled in before the window.
  w.title = c.identity.product_name;
  w.width = 800;
  w.height = 600;
  w.center = false;
  w.resizable = false;
  w.maximizable = false;
  w.minimizable = false;
  w.closable = true;
  w.decorations = false;
  w.shadow = false;
  w.transparent = false;
  w.visible = true;
  w.focus = true;
  w.focusable = true;
  w.fullscreen = false;
  w.maximized = false;
  w.skip_taskbar = false;
  w.drag_drop_enabled = true;
  w.incognito = false;
  w.use_https_scheme = false;
  w.zoom_hotkeys_enabled = false;
  c.windows.push_back(w);

  // Keeps the defaults of the struct: no content security policy, and its three switches off.
  c.security = SecurityConfig{};

  Capability cap;
  cap.identifier = "default";
  cap.windows = {"main"};
  cap.local_only = true;
  // These ids are matched as plain text against the keys from make_manifest. A misspelt id raises
  // no error; it just grants nothing.
  cap.permissions = {
      "core:app:default",
      "core:event:default",
      "core:image:default",
      "core:menu:default",
      "core:path:default",
      "core:resources:default",
      "core:tray:default",
      "core:webview:default",
      "core:webview:allow-create-webview",
      "core:webview:allow-set-webview-auto-resize",
      "core:webview:allow-set-webview-focus",
      "core:webview:allow-set-webview-position",
      "core:webview:allow-set-webview-size",
      "core:webview:allow-webview-close",
      "core:webview:allow-webview-hide",
      "core:webview:allow-webview-show",
      "core:window:default",
      "core:window:default",
      "core:window:allow-set-fullscreen",
      "core:window:allow-set-simple-fullscreen",
  };
  c.capabilities.push_back(cap);
  return c;
}

// Turns two tables of module and operations into one map keyed by permission id. The defaults give
// one id per module that covers its whole list, the extras one id per operation. Being in this map
// grants nothing by itself: "core:window:allow-close" is defined here, but the capability above
// does not list it, so "plugin:window|close" is refused.
std::map<std::string, PermissionGrant> make_manifest() {
  // Each module's default set: its ordinary, mostly read-only operations.
  const std::map<std::string, std::vector<std::string>> defaults = {
      {"app", {"version", "name", "identifier", "default_window_icon"}},
      {"event", {"listen", "unlisten", "emit", "emit_to"}},
      {"image", {"new", "from_bytes", "from_path", "rgba", "size"}},
      {"menu", {"new", "append", "prepend", "insert", "remove", "remove_at", "items", "get", "popup",
                "create_default", "text", "set_text", "is_enabled", "set_enabled", "is_checked",
                "set_checked"}},
      {"path", {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename",
                "is_absolute"}},
      {"resources", {"close"}},
      {"tray", {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title",
                "set_visible"}},
      {"webview", {"get_all_webviews", "webview_position", "webview_size"}},
      {"window", {"get_all_windows", "scale_factor", "inner_position", "outer_position", "inner_size",
                  "outer_size", "is_fullscreen", "is_minimized", "is_maximized", "is_focused",
                  "is_decorated", "is_resizable", "is_maximizable", "is_minimizable", "is_closable",
                  "is_visible", "title", "current_monitor", "primary_monitor", "available_monitors",
                  "cursor_position", "theme"}},
  };
  // Operations that only an explicit allow permission grants.
  const std::map<std::string, std::vector<std::string>> extras = {
      {"webview", {"create_webview", "set_webview_auto_resize", "set_webview_focus",
                   "set_webview_position", "set_webview_size", "webview_close", "webview_hide",
                   "webview_show"}},
      {"window", {"set_fullscreen", "set_simple_fullscreen", "set_size", "set_position", "show", "hide",
                  "close", "set_focus", "minimize", "maximize", "set_shadow", "set_title",
                  "set_decorations", "set_always_on_top"}},
      {"app", {"app_show", "app_hide"}},
  };
  std::map<std::string, PermissionGrant> m;
  for (const auto& [module, ops] : defaults) {
    m["core:" + module + ":default"] = PermissionGrant{module, ops};
  }
  for (const auto& [module, ops] : extras) {
    for (const auto& op : ops) {
      // Only the id is written with hyphens: "set_webview_focus" gets the id
      // "core:webview:allow-set-webview-focus". The grant keeps the underscores, because
      // capability_allows compares it with the operation as the page spelled it.
      std::string kebab = op;
      std::replace(kebab.begin(), kebab.end(), '_', '-');
      m["core:" + module + ":allow-" + kebab] = PermissionGrant{module, {op}};
    }
  }
  return m;
}

}  // namespace

const AppConfig& app_config() {
  static const AppConfig config = make_config();
  return config;
}

const std::map<std::string, PermissionGrant>& permission_manifest() {
  static const auto manifest = make_manifest();
  return manifest;
}

// Splits at the first bar: "plugin:webview|webview_close" gives module "webview" and operation
// "webview_close". A further bar would stay in the operation. A missing prefix or bar, or an empty
// part on either side, gives nullopt.
std::optional<PluginCall> parse_plugin_call(std::string_view name) {
  constexpr std::string_view prefix = "plugin:";
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  name.remove_prefix(prefix.size());
  size_t bar = name.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == name.size()) return std::nullopt;
  return PluginCall{std::string(name.substr(0, bar)), std::string(name.substr(bar + 1))};
}

// A name that is not a plugin call is refused at once. After that a single matching permission in
// a single capability is enough, and there are no deny rules, so adding a capability can only
// widen what is allowed.
bool capability_allows(const AppConfig& config, std::string_view name, std::string_view window_label,
                       std::string_view origin) {
  auto call = parse_plugin_call(name);
  if (!call) return false;
  const auto& manifest = permission_manifest();
  for (const auto& cap : config.capabilities) {
    if (std::find(cap.windows.begin(), cap.windows.end(), window_label) == cap.windows.end()) continue;
    // The whole origin must be equal, character for character; a trailing slash already makes it a
    // different one.
    if (cap.local_only && origin != kAppOrigin) continue;
    for (const auto& perm : cap.permissions) {
      auto it = manifest.find(perm);
      // Modules share operation names, so the operation alone is not enough. "close" belongs to
      // the default set of resources and also to window; without the module comparison the
      // resources grant would let "plugin:window|close" through.
      if (it == manifest.end() || it->second.module != call->module) continue;
      const auto& ops = it->second.operations;
      if (std::find(ops.begin(), ops.end(), call->operation) != ops.end()) return true;
    }
  }
  return false;
}

std::string refusal_text(std::string_view name) {
  return std::string(name) + " is not allowed for this page";
}

}  // namespace vantorell::config
