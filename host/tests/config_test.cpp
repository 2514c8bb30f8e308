/*
 * Pins down the built-in configuration and the rule that decides which shell operations a page may
 * call. capability_allows takes the operation name, the window label and the page's origin, and
 * all three must fit; parse_plugin_call splits a name of the form "plugin:module|operation". The
 * expected values are written out here, so a change to the configuration has to be made in both
 * places.
 */
#include "app_config.h"

#include <gtest/gtest.h>

namespace vantorell::config {
namespace {

TEST(AppConfig, IdentityAndMainWindow) {
  const AppConfig& c = app_config();
  EXPECT_EQ(c.identity.product_name, "Vantorell");
  EXPECT_EQ(c.identity.version, "1.2.0");
  EXPECT_EQ(c.identity.identifier, "app.vantorell.desktop");
  EXPECT_EQ(c.identity.short_name, "vantorell");
  // An ASSERT, since windows[0] below would be out of range if the list were empty.
  ASSERT_EQ(c.windows.size(), 1u);
  const WindowConfig& w = c.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "Vantorell");
  EXPECT_EQ(w.width, 800);
  EXPECT_EQ(w.height, 600);
  // Joined with || inside EXPECT_FALSE, so each of the five must be off. The next line joins with
  // && so that each must be on. A failure doesn't say which one differs.
  EXPECT_FALSE(w.resizable || w.maximizable || w.minimizable || w.decorations || w.shadow);
  EXPECT_TRUE(w.closable && w.visible && w.focus && w.create);
  EXPECT_FALSE(w.incognito);
  EXPECT_FALSE(w.zoom_hotkeys_enabled);
  // No policy is set at all, which is not the same as an empty one.
  EXPECT_FALSE(c.security.content_security_policy);
}

TEST(Capability, AllowedAndRefusedOperations) {
  const AppConfig& c = app_config();
  struct Case { std::string name; std::string window; std::string origin; bool allowed; };
  // Made from the constant, so the allowed rows follow the origin the program itself uses, while
  // the foreign origins are spelled out.
  const std::string local(kAppOrigin);
  for (const auto& k : std::vector<Case>{
           {"plugin:webview|create_webview", "main", local, true},
           {"plugin:webview|set_webview_auto_resize", "main", local, true},
           {"plugin:webview|set_webview_position", "main", local, true},
           {"plugin:webview|set_webview_size", "main", local, true},
           {"plugin:webview|set_webview_focus", "main", local, true},
           {"plugin:webview|webview_show", "main", local, true},
           {"plugin:webview|webview_hide", "main", local, true},
           {"plugin:webview|webview_close", "main", local, true},
           {"plugin:window|set_fullscreen", "main", local, true},
           {"plugin:window|set_simple_fullscreen", "main", local, true},
           {"plugin:window|inner_size", "main", local, true},
           {"plugin:event|listen", "main", local, true},
           {"plugin:path|resolve_directory", "main", local, true},
           // Nothing that moves, resizes, shows or hides window "main".
           {"plugin:window|set_size", "main", local, false},
           {"plugin:window|set_position", "main", local, false},
           {"plugin:window|hide", "main", local, false},
           {"plugin:window|show", "main", local, false},
           {"plugin:window|close", "main", local, false},
           {"plugin:webview|nonexistent", "main", local, false},
           {"plugin:fs|read_file", "main", local, false},
           // Only the local page of window "main".
           {"plugin:webview|create_webview", "main", "https://example.com", false},
           {"plugin:webview|create_webview", "main", "vantorell://localhost.evil", false},
           {"plugin:webview|create_webview", "browser-tab-web-1", local, false},
           {"plugin:window|set_fullscreen", "browser-tab-web-1", "https://example.com", false},
           // Malformed names.
           {"plugin:webview", "main", local, false},
           {"plugin:|create_webview", "main", local, false},
           {"Plugin:webview|create_webview", "main", local, false},
           {"create_webview", "main", local, false},
       }) {
    EXPECT_EQ(capability_allows(c, k.name, k.window, k.origin), k.allowed) << k.name << " " << k.window << " " << k.origin;
  }
}

TEST(Capability, ParsesPluginNames) {
  auto call = parse_plugin_call("plugin:webview|create_webview");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->module, "webview");
  EXPECT_EQ(call->operation, "create_webview");
  // The separator alone isn't enough; an empty operation gives no result, and so does a plain
  // command name without the prefix.
  EXPECT_FALSE(parse_plugin_call("plugin:webview|"));
  EXPECT_FALSE(parse_plugin_call("present_main_window"));
}

}  // namespace
}  // namespace vantorell::config
