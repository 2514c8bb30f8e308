#include "shell/gtk/gtk_shell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/answer_watch.h"
#include "shell/bridge.h"
#include "shell/child_webviews.h"
#include "shell/events.h"
#include "shell/gtk/child_views.h"
#include "shell/gtk/loop.h"
#include "shell/gtk/software_gl.h"
#include "shell/gtk/web_processes.h"
#include "shell/navigation.h"

namespace vantorell::shell::gtk {

namespace {

// The page changes a few small regions several times a second under rounded,
// clipped window frames. By default every change re-composites the whole
// window and every scrolled list is a layer of its own; on a machine whose GL
// is a software rasteriser that alone kept four cores busy. Composite only the
// damaged region and scroll lists in the page's own paint instead.
void tune_rendering(WebKitSettings* settings) {
  struct Choice {
    const char* feature;
    gboolean enabled;
  };
  static constexpr Choice choices[] = {
      {"UseDamagingInformationForCompositing", TRUE},
      {"AsyncOverflowScrolling", FALSE},
  };
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const char* id = webkit_feature_get_identifier(feature);
    for (const Choice& choice : choices) {
      if (g_strcmp0(id, choice.feature) == 0) webkit_settings_set_feature_enabled(settings, feature, choice.enabled);
    }
  }
  webkit_feature_list_unref(features);
}

// Scroll bars that stay in place, as the page's web view draws them on the
// other platform: the toolkit's overlay bars show again and fade out whenever
// a list's content changes, which kept the window presenting about three
// times the frames in a calm desktop, and they hid the bars of lists that
// overflow. Read by the toolkit here and in the web processes; a value the
// user set stays.
void use_classic_scrollbars() { g_setenv("GTK_OVERLAY_SCROLLING", "0", FALSE); }

std::string random_token() {
  std::random_device rd;
  std::string out;
  const char* hex = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) out += hex[rd() % 16];
  return out;
}

// Injected at document start into the top frame of our origin only. The
// token never appears in the page's reach (it lives in this closure), so a
// message that carries it comes from this frame.
std::string bridge_script(const std::string& token) {
  return R"JS((function () {
  if (window.top !== window) return;
  if (location.protocol !== "vantorell:" || location.host !== "localhost") return;
  var handlers = window.webkit && window.webkit.messageHandlers;
  var handler = handlers && handlers.vantorell;
  if (!handler || window.__VANTORELL_IPC__) return;
  var post = handler.postMessage.bind(handler);
  var prefix = ")JS" + token + R"JS(\n";
  var ipc = Object.freeze({
    send: function (text) {
      return post(prefix + String(text)).then(function (reply) { return String(reply); });
    },
    callbacks: {}
  });
  Object.defineProperty(window, "__VANTORELL_IPC__", {
    value: ipc, writable: false, configurable: false, enumerable: false
  });
})();
)JS";
}

// Where the host last asked window "main" to be, in physical pixels, the
// monitor it last asked the system to show the window full screen on, and the
// monitor those bounds named, watched for going away or changing. Only the
// loop thread touches it.
struct Bounds {
  int32_t x = 0, y = 0;
  uint32_t width = 0, height = 0;
  bool operator==(const Bounds&) const = default;
};
struct Placement {
  Bounds asked;
  std::optional<Bounds> fullscreen_on;
  GdkMonitor* covered = nullptr;  // a reference is held
  Bounds covered_bounds;          // its bounds when last seen
  bool check_pending = false;
};

struct Shell;

class GtkWindowHandle : public Window {
 public:
  explicit GtkWindowHandle(std::shared_ptr<Shell> shell) : shell_(std::move(shell)) {}
  std::string label() const override { return "main"; }
  Status show() override;
  Status hide() override;
  Status set_shadow(bool enabled) override;
  Status set_position(int32_t x, int32_t y) override;
  Status set_size(uint32_t width, uint32_t height) override;
  Status set_focus() override;
  Result<bool> is_visible() override;
  Result<std::vector<Monitor>> available_monitors() override;
  Result<std::optional<Monitor>> primary_monitor() override;

 private:
  std::shared_ptr<Shell> shell_;
};

class GtkAppHandle : public App {
 public:
  explicit GtkAppHandle(std::shared_ptr<Shell> shell) : shell_(std::move(shell)) {}
  std::shared_ptr<Window> get_window(const std::string& label) override;
  void post(std::function<void()> work) override { post_to_loop(std::move(work)); }
  const ManagedState& managed() const override;

 private:
  std::shared_ptr<Shell> shell_;
};

struct Shell : std::enable_shared_from_this<Shell> {
  Builder builder;
  config::AppContext context;
  const config::WindowConfig* window_config = nullptr;
  WebKitWebContext* web_context = nullptr;
  WebKitUserContentManager* content_manager = nullptr;
  GtkWidget* window = nullptr;
  GtkWidget* overlay = nullptr;  // holds the page and, above it, the child web views
  WebKitWebView* view = nullptr;
  WebKitWebContext* child_context = nullptr;
  std::shared_ptr<EventHub> events;
  std::unique_ptr<ChildWebviews> child_views;
  std::atomic<bool> window_alive{false};
  Placement placement;
  std::string token;
  BridgeRoutes routes;
  AppHandle app;
  std::string page_url;  // window "main"'s page, at our own origin
  guint start_watch = 0;  // armed from each load of the page until its first call
  // From the page's first call on, whether it still answers.
  std::optional<AnswerWatch> answers;
  guint answer_timer = 0;
  GCancellable* questions = nullptr;  // cancelled when the watch stops
  // The engine's processes of the page in `view`, watched for their end
  // until the page has started, and the id sockets of ended processes that
  // may never have told the engine their id: never closed.
  std::vector<PageProcess> page_processes;
  std::vector<guint> process_end_watches;
  guint hold_again = 0;  // while a process was still being started
  std::vector<int> kept_id_sockets;
  int exit_status = 0;    // what run() answers when the loop ends
};

void disarm_start_watch(Shell& shell) {
  if (shell.start_watch != 0) g_source_remove(shell.start_watch);
  shell.start_watch = 0;
}

void stop_answer_watch(Shell& shell) {
  if (shell.answer_timer != 0) g_source_remove(shell.answer_timer);
  shell.answer_timer = 0;
  if (shell.questions) {
    g_cancellable_cancel(shell.questions);
    g_object_unref(shell.questions);
    shell.questions = nullptr;
  }
  shell.answers.reset();
}

void start_answer_watch(Shell& shell);

void stop_process_end_watches(Shell& shell) {
  for (guint watch : std::exchange(shell.process_end_watches, {})) g_source_remove(watch);
  if (shell.hold_again != 0) g_source_remove(shell.hold_again);
  shell.hold_again = 0;
}

// The page has started: the engine knows its processes and tells their ends.
void page_started(Shell& shell) {
  disarm_start_watch(shell);
  stop_process_end_watches(shell);
  let_go_of_id_sockets(shell.page_processes);
  start_answer_watch(shell);
}

const ManagedState& GtkAppHandle::managed() const { return shell_->builder.managed; }

std::shared_ptr<Window> GtkAppHandle::get_window(const std::string& label) {
  if (label != "main" || !shell_->window_alive.load()) return nullptr;
  return std::make_shared<GtkWindowHandle>(shell_);
}

constexpr const char* kWindowClosed = "The window is closed.";

// Runs a window operation on the loop thread, against a live window.
template <class F>
Status window_op(const std::shared_ptr<Shell>& shell, F f) {
  return on_loop([shell, f]() -> Status {
    if (!shell->window_alive.load() || !shell->window) return Status::error(kWindowClosed);
    f(GTK_WINDOW(shell->window));
    return Status::ok();
  });
}

// Physical pixels to the toolkit's logical units, rounding towards -inf.
int to_logical(int64_t physical, int scale) {
  return static_cast<int>(std::floor(static_cast<double>(physical) / (scale > 0 ? scale : 1)));
}

void cover_asked_monitor(Shell& shell, GtkWindow* w);

Status GtkWindowHandle::show() {
  return window_op(shell_, [](GtkWindow* w) { gtk_widget_show(GTK_WIDGET(w)); });
}

Status GtkWindowHandle::hide() {
  return window_op(shell_, [](GtkWindow* w) { gtk_widget_hide(GTK_WIDGET(w)); });
}

// An undecorated X11 window draws no shadow of its own; nothing to switch.
Status GtkWindowHandle::set_shadow(bool) {
  return window_op(shell_, [](GtkWindow*) {});
}

Status GtkWindowHandle::set_position(int32_t x, int32_t y) {
  auto shell = shell_;
  return window_op(shell_, [shell, x, y](GtkWindow* w) {
    shell->placement.asked.x = x;
    shell->placement.asked.y = y;
    int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w));
    gtk_window_move(w, to_logical(x, scale), to_logical(y, scale));
  });
}

Status GtkWindowHandle::set_size(uint32_t width, uint32_t height) {
  auto shell = shell_;
  return window_op(shell_, [shell, width, height](GtkWindow* w) {
    int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w));
    int lw = std::max(1, to_logical(width, scale));
    int lh = std::max(1, to_logical(height, scale));
    // Not resizable: the window takes exactly its size request.
    gtk_widget_set_size_request(GTK_WIDGET(w), lw, lh);
    gtk_window_resize(w, lw, lh);
    shell->placement.asked.width = width;
    shell->placement.asked.height = height;
    cover_asked_monitor(*shell, w);
  });
}

Result<bool> GtkWindowHandle::is_visible() {
  auto shell = shell_;
  return on_loop([shell]() -> Result<bool> {
    if (!shell->window_alive.load() || !shell->window) return Result<bool>::error(kWindowClosed);
    return static_cast<bool>(gtk_widget_get_visible(shell->window));
  });
}

Status GtkWindowHandle::set_focus() {
  auto shell = shell_;
  return window_op(shell_, [shell](GtkWindow* w) {
    gtk_window_present(w);
    if (shell->view) gtk_widget_grab_focus(GTK_WIDGET(shell->view));
  });
}

Monitor to_monitor(GdkMonitor* m) {
  GdkRectangle r;
  gdk_monitor_get_geometry(m, &r);
  int s = gdk_monitor_get_scale_factor(m);
  Monitor out;
  if (const char* model = gdk_monitor_get_model(m)) out.name = model;
  out.x = r.x * s;
  out.y = r.y * s;
  out.width = static_cast<uint32_t>(std::max(0, r.width * s));
  out.height = static_cast<uint32_t>(std::max(0, r.height * s));
  out.scale_factor = s;
  return out;
}

Bounds bounds_of(const Monitor& m) { return Bounds{m.x, m.y, m.width, m.height}; }

void schedule_covered_monitor_check(Shell* shell);

void on_covered_monitor_notify(GObject*, GParamSpec*, gpointer data) {
  schedule_covered_monitor_check(static_cast<Shell*>(data));
}

void set_covered_monitor(Shell& shell, GdkMonitor* monitor) {
  Placement& p = shell.placement;
  if (monitor == p.covered) {
    if (monitor) p.covered_bounds = bounds_of(to_monitor(monitor));
    return;
  }
  if (p.covered) {
    g_signal_handlers_disconnect_by_data(p.covered, &shell);
    g_object_unref(p.covered);
  }
  p.covered = monitor;
  if (!monitor) return;
  g_object_ref(monitor);
  p.covered_bounds = bounds_of(to_monitor(monitor));
  g_signal_connect(monitor, "notify::geometry", G_CALLBACK(on_covered_monitor_notify), &shell);
  g_signal_connect(monitor, "notify::scale-factor", G_CALLBACK(on_covered_monitor_notify), &shell);
}

// Once the system's notifications have settled, tells the host what became of
// the covered monitor. The system reports one change in several steps (a new
// mode and position of one output come as two geometry changes): comparing
// with what was last seen makes any number of them count as one.
gboolean check_covered_monitor(gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  Placement& p = shell->placement;
  p.check_pending = false;
  if (!p.covered) return G_SOURCE_REMOVE;
  GdkDisplay* d = gdk_monitor_get_display(p.covered);
  bool listed = false;
  for (int i = 0; d && i < gdk_display_get_n_monitors(d) && !listed; ++i) {
    listed = gdk_display_get_monitor(d, i) == p.covered;
  }
  CoveredMonitorChange change;
  if (listed) {
    Monitor now = to_monitor(p.covered);
    if (bounds_of(now) == p.covered_bounds) return G_SOURCE_REMOVE;
    p.covered_bounds = bounds_of(now);
    change.now = now;
  } else {
    set_covered_monitor(*shell, nullptr);
  }
  if (!shell->builder.covered_monitor_changed) return G_SOURCE_REMOVE;
  try {
    shell->builder.covered_monitor_changed(shell->app, change);
  } catch (...) {
    // The window stays where it is; the next "show" places it.
  }
  return G_SOURCE_REMOVE;
}

void schedule_covered_monitor_check(Shell* shell) {
  if (shell->placement.check_pending) return;
  shell->placement.check_pending = true;
  g_idle_add(check_covered_monitor, shell);
}

void watch_monitors(Shell* shell) {
  GdkDisplay* d = gdk_display_get_default();
  if (!d) return;
  g_signal_connect(d, "monitor-removed", G_CALLBACK(+[](GdkDisplay*, GdkMonitor*, gpointer data) {
                     schedule_covered_monitor_check(static_cast<Shell*>(data));
                   }),
                   shell);
  g_signal_connect(gdk_display_get_default_screen(d), "monitors-changed", G_CALLBACK(+[](GdkScreen*, gpointer data) {
                     schedule_covered_monitor_check(static_cast<Shell*>(data));
                   }),
                   shell);
}

// On Wayland a client cannot place its own window, and a window manager may
// keep a plain window clear of its panels: moving and sizing alone then leave
// part of the monitor uncovered. So the window is also shown full screen on
// the monitor whose bounds the host asked for; on an X server without a
// window manager nobody takes that request and the move and size cover it.
void cover_asked_monitor(Shell& shell, GtkWindow* w) {
  Placement& p = shell.placement;
  GdkDisplay* d = gtk_widget_get_display(GTK_WIDGET(w));
  int index = -1;
  for (int i = 0; i < gdk_display_get_n_monitors(d) && index < 0; ++i) {
    if (bounds_of(to_monitor(gdk_display_get_monitor(d, i))) == p.asked) index = i;
  }
  set_covered_monitor(shell, index < 0 ? nullptr : gdk_display_get_monitor(d, index));
  if (index < 0) return;
  GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(w));
  bool fullscreen = gw && (gdk_window_get_state(gw) & GDK_WINDOW_STATE_FULLSCREEN);
  if (fullscreen && p.fullscreen_on == p.asked) return;
  // The toolkit passes on the new size request at its next layout, but holds
  // the system's answer to the request below to the size limits the window
  // has at that moment: a window just shown would stay at its old size.
  if (gw) {
    int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w));
    GdkGeometry limits{};
    limits.min_width = limits.max_width = std::max(1, to_logical(p.asked.width, scale));
    limits.min_height = limits.max_height = std::max(1, to_logical(p.asked.height, scale));
    gdk_window_set_geometry_hints(gw, &limits, static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
  }
  // Another monitor: leave full screen first; not every system moves a
  // full-screen window to another monitor.
  if (fullscreen) gtk_window_unfullscreen(w);
  gtk_window_fullscreen_on_monitor(w, gtk_window_get_screen(w), index);
  p.fullscreen_on = p.asked;
}

Result<std::vector<Monitor>> GtkWindowHandle::available_monitors() {
  return on_loop([]() -> Result<std::vector<Monitor>> {
    GdkDisplay* d = gdk_display_get_default();
    if (!d) return Result<std::vector<Monitor>>::error("No display is open.");
    std::vector<Monitor> out;
    int n = gdk_display_get_n_monitors(d);
    for (int i = 0; i < n; ++i) {
      if (GdkMonitor* m = gdk_display_get_monitor(d, i)) out.push_back(to_monitor(m));
    }
    return out;
  });
}

// A Wayland compositor names no primary monitor to its clients: the first
// one it reports stands in, as the first one does on an X server without one.
GdkMonitor* primary_or_first_monitor(GdkDisplay* d) {
  if (GdkMonitor* m = gdk_display_get_primary_monitor(d)) return m;
  return gdk_display_get_n_monitors(d) > 0 ? gdk_display_get_monitor(d, 0) : nullptr;
}

Result<std::optional<Monitor>> GtkWindowHandle::primary_monitor() {
  return on_loop([]() -> Result<std::optional<Monitor>> {
    GdkDisplay* d = gdk_display_get_default();
    if (!d) return Result<std::optional<Monitor>>::error("No display is open.");
    GdkMonitor* m = primary_or_first_monitor(d);
    if (!m) return std::optional<Monitor>{};
    return std::optional<Monitor>{to_monitor(m)};
  });
}

// The application origin's pages, from the embedded assets.
void serve_app_scheme(WebKitURISchemeRequest* request, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const char* path = webkit_uri_scheme_request_get_path(request);
  std::optional<assets::Response> r;
  // Only the main page's own view is served, and only to our own pages: a
  // remote page framed inside it names itself in Origin or Referer when it
  // fetches (its images are kept out by the scheme's display isolation).
  bool from_main = webkit_uri_scheme_request_get_web_view(request) == shell->view;
  bool from_us = true;
  if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
    for (const char* name : {"Origin", "Referer"}) {
      const char* value = soup_message_headers_get_one(headers, name);
      if (value && *value && origin_of(value) != config::kAppOrigin) from_us = false;
    }
  }
  if (from_main && from_us && uri && origin_of(uri) == config::kAppOrigin) {
    r = assets::serve(shell->context.assets, path ? path : "/");
  }
  if (!r) {
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found: %s", path ? path : "");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  auto* body = new std::string(std::move(r->body));
  GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                             +[](gpointer p) { delete static_cast<std::string*>(p); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_content_type(response, r->content_type.c_str());
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                           gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  std::string text;
  if (jsc_value_is_string(value)) {
    char* s = jsc_value_to_string(value);
    text = s ? s : "";
    g_free(s);
  }
  const std::string prefix = shell->token + "\n";
  bool from_top_frame = text.compare(0, prefix.size(), prefix) == 0;
  if (from_top_frame) text.erase(0, prefix.size());
  // The page's script has reached us: it started, and from now on it answers.
  if (from_top_frame) page_started(*shell);
  Caller caller;
  caller.window_label = "main";
  caller.main_frame = from_top_frame;
  const char* uri = shell->view ? webkit_web_view_get_uri(shell->view) : nullptr;
  caller.origin = uri ? origin_of(uri) : "";

  JSCContext* js = jsc_value_get_context(value);
  g_object_ref(js);
  webkit_script_message_reply_ref(reply);
  route_call(text, caller, shell->app, shell->routes, [reply, js](std::string answer) {
    auto finish = [reply, js, answer]() {
      JSCValue* v = jsc_value_new_string(js, answer.c_str());
      webkit_script_message_reply_return_value(reply, v);
      g_object_unref(v);
      webkit_script_message_reply_unref(reply);
      g_object_unref(js);
    };
    if (on_loop_thread()) {
      finish();
    } else {
      post_to_loop(finish);
    }
  });
  return TRUE;
}

// Files and links dropped on the desktop are the shell's: the page has no
// use for them, and left to the engine a dropped file or link replaced the
// desktop by it. Other drags (text within a field) stay the page's.
bool drag_carries_uris(GdkDragContext* context) {
  for (GList* t = gdk_drag_context_list_targets(context); t != nullptr; t = t->next) {
    gchar* name = gdk_atom_name(GDK_POINTER_TO_ATOM(t->data));
    const bool uris = g_strcmp0(name, "text/uri-list") == 0 || g_strcmp0(name, "_NETSCAPE_URL") == 0 ||
                      g_strcmp0(name, "text/x-moz-url") == 0;
    g_free(name);
    if (uris) return true;
  }
  return false;
}

// Only ever a copy: a move would have the source delete what was dropped.
GdkDragAction taken_drop_action(GdkDragContext* context) {
  return (gdk_drag_context_get_actions(context) & GDK_ACTION_COPY) != 0 ? GDK_ACTION_COPY
                                                                       : static_cast<GdkDragAction>(0);
}

gboolean on_main_view_drag_motion(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer) {
  if (!drag_carries_uris(context)) return FALSE;
  gdk_drag_status(context, taken_drop_action(context), time);
  return TRUE;
}

// The engine never saw this drag come in, so it must not see it leave.
void on_main_view_drag_leave(GtkWidget* widget, GdkDragContext* context, guint, gpointer) {
  if (drag_carries_uris(context)) g_signal_stop_emission_by_name(widget, "drag-leave");
}

gboolean on_main_view_drag_drop(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer) {
  if (!drag_carries_uris(context)) return FALSE;
  gtk_drag_finish(context, taken_drop_action(context) != 0, FALSE, time);
  return TRUE;
}

// The top frame never leaves our page and nothing opens a window; the
// engine names the navigated frame only with its response, so frames (the
// office browser's pages) navigate on.
gboolean on_main_view_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                             gpointer) {
  bool refuse = false;
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    refuse = true;
  } else if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    refuse = !any_frame_may_navigate(uri ? uri : "");
  } else if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
    refuse = webkit_response_policy_decision_is_main_frame_main_resource(response) &&
             !main_frame_may_show(uri ? uri : "");
  }
  if (!refuse) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// A navigation away that failed (or was refused) keeps the desktop: the
// engine's own error page would replace it.
gboolean on_main_view_load_failed(WebKitWebView*, WebKitLoadEvent, const char* uri, GError*, gpointer) {
  return !main_frame_may_show(uri ? uri : "");
}

// The desktop has no menu of its own: the engine's ("Back", "Reload") would
// tell that it is a web page, and "Reload" restarts it.
gboolean on_main_view_context_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                                   gpointer) {
  return TRUE;
}

void keep_main_view_on_page(WebKitWebView* view) {
  g_signal_connect(view, "drag-motion", G_CALLBACK(on_main_view_drag_motion), nullptr);
  g_signal_connect(view, "drag-leave", G_CALLBACK(on_main_view_drag_leave), nullptr);
  g_signal_connect(view, "drag-drop", G_CALLBACK(on_main_view_drag_drop), nullptr);
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_main_view_policy), nullptr);
  g_signal_connect(view, "load-failed", G_CALLBACK(on_main_view_load_failed), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(on_main_view_context_menu), nullptr);
}

// The page's own first paint is its root background, #07090d. Until then the
// window and the view show that instead of the toolkit's light grey, which
// flashed over the whole monitor at every launch and after a reload.
constexpr const char* kBeforeFirstPaint = "#07090d";

void wait_dark(GtkWidget* window) {
  GtkCssProvider* css = gtk_css_provider_new();
  const std::string rule = std::string("window { background-color: ") + kBeforeFirstPaint + "; }";
  gtk_css_provider_load_from_data(css, rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

void on_main_view_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data);

// Window "main"'s web view, ready to load the page.
WebKitWebView* new_main_view(Shell& shell) {
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", shell.web_context,
                                            "user-content-manager", shell.content_manager, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_enable_html5_local_storage(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  tune_rendering(settings);
  keep_main_view_on_page(view);
  GdkRGBA colour;
  if (gdk_rgba_parse(&colour, kBeforeFirstPaint)) webkit_web_view_set_background_color(view, &colour);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_main_view_terminated), &shell);
  return view;
}

void end_page(Shell& shell, PageEnd why);

gboolean on_page_start_overdue(gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  shell->start_watch = 0;
  end_page(*shell, PageEnd::not_started);
  return G_SOURCE_REMOVE;
}

// One question put to the page: its answer counts only while the watch that
// asked it runs.
struct Question {
  Shell* shell;
  GCancellable* asked_under;  // a reference is held
  std::uint64_t id;
};

void on_answer(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Question> q(static_cast<Question*>(data));
  GError* error = nullptr;
  if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error)) {
    g_object_unref(value);
  }
  // Whatever the page's process replied, it replied; an end of the process
  // is the engine's to tell.
  const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  if (error) g_error_free(error);
  Shell& shell = *q->shell;
  if (!cancelled && shell.answers && q->asked_under == shell.questions) shell.answers->answered(q->id);
  g_object_unref(q->asked_under);
}

// The engine's dialog for a page's alert, confirm, prompt or leave-page
// question shows inside the view, as a widget of the view's own, until it is
// answered; meanwhile the page's process waits for the answer.
bool shows_script_dialog(WebKitWebView* view) {
  struct Look {
    GType dialog;
    bool found;
  } look{g_type_from_name("WebKitScriptDialogImpl"), false};
  // Not registered: no dialog was ever made.
  if (look.dialog == 0) return false;
  gtk_container_forall(
      GTK_CONTAINER(view),
      +[](GtkWidget* child, gpointer data) {
        auto* l = static_cast<Look*>(data);
        l->found = l->found || G_TYPE_CHECK_INSTANCE_TYPE(child, l->dialog);
      },
      &look);
  return look.found;
}

// The page's process waits on a person: a script dialog it asked for shows,
// or the loop runs nested, inside the toolkit's modal print dialog that the
// page's print() opened (the page's process waits until it closes).
bool page_waits_on_person(WebKitWebView* view) { return g_main_depth() > 1 || shows_script_dialog(view); }

gboolean on_answer_tick(gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (!shell->view || !shell->answers) {
    shell->answer_timer = 0;
    return G_SOURCE_REMOVE;
  }
  switch (shell->answers->tick(page_waits_on_person(shell->view))) {
    case AnswerWatch::Step::ask: {
      auto* q = new Question{shell, G_CANCELLABLE(g_object_ref(shell->questions)), shell->answers->question()};
      webkit_web_view_evaluate_javascript(shell->view, "0", -1, nullptr, nullptr, shell->questions, on_answer, q);
      return G_SOURCE_CONTINUE;
    }
    case AnswerWatch::Step::wait:
      return G_SOURCE_CONTINUE;
    case AnswerWatch::Step::stopped:
      break;
  }
  shell->answer_timer = 0;
  end_page(*shell, PageEnd::unanswered);
  return G_SOURCE_REMOVE;
}

constexpr guint kAnswerTickMs = 1000;

void start_answer_watch(Shell& shell) {
  const auto bound = shell.builder.page_answer_bound.count();
  if (bound <= 0 || shell.answers) return;
  shell.answers.emplace(static_cast<unsigned>(std::max<long long>(1, bound * 1000 / kAnswerTickMs)));
  shell.questions = g_cancellable_new();
  shell.answer_timer = g_timeout_add(kAnswerTickMs, on_answer_tick, &shell);
}

// A process of the page that has not started yet ended: the engine may not
// know it yet, and would then never tell.
gboolean on_page_process_end(gint, GIOCondition, gpointer data) {
  end_page(*static_cast<Shell*>(data), PageEnd::crashed);
  return G_SOURCE_REMOVE;
}

gboolean on_hold_again(gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (hold_unknown(shell->page_processes)) return G_SOURCE_CONTINUE;
  shell->hold_again = 0;
  return G_SOURCE_REMOVE;
}

// Loads the page into window "main"'s view and gives it the start bound to
// make its first call in. The engine starts the view's web process here.
void load_page(Shell& shell) {
  if (!shell.view) return;
  disarm_start_watch(shell);
  stop_answer_watch(shell);
  const auto bound = shell.builder.page_start_bound.count();
  if (bound > 0) shell.start_watch = g_timeout_add(static_cast<guint>(bound), on_page_start_overdue, &shell);
  const std::vector<pid_t> before = running_web_processes();
  webkit_web_view_load_uri(shell.view, shell.page_url.c_str());
  shell.page_processes = hold_web_processes_since(before);
  for (const PageProcess& p : shell.page_processes) {
    shell.process_end_watches.push_back(g_unix_fd_add(p.process.end_descriptor(), G_IO_IN, on_page_process_end, &shell));
  }
  // A process the system was still starting is looked at again at once.
  if (hold_unknown(shell.page_processes)) shell.hold_again = g_timeout_add(1, on_hold_again, &shell);
}

// The processes of the page that ended go with it, also those the engine
// itself cannot end: one that hangs before it has told the engine its id.
void end_page_processes(Shell& shell) {
  stop_process_end_watches(shell);
  std::vector<PageProcess> processes = std::exchange(shell.page_processes, {});
  (void)end_web_processes(processes, shell.kept_id_sockets);
}

// A page that ended is loaded again in a view of its own. Loaded again into
// the same view after an end during its first paint, it ran but never
// showed: its frames did not reach the screen, which kept the view's flat
// background for good.
void replace_main_view(Shell& shell) {
  if (!shell.overlay) return;
  // The new view is the window's focus widget whenever the old one was, the
  // window active or not; also when focus was in a child view, gone with the page.
  GtkWidget* focus = shell.window ? gtk_window_get_focus(GTK_WINDOW(shell.window)) : nullptr;
  bool take_focus = focus == nullptr || focus == shell.overlay;
  if (WebKitWebView* old = shell.view) {
    take_focus = take_focus || focus == GTK_WIDGET(old);
    shell.view = nullptr;
    // Its process is ended here when it still runs (a page that did not
    // start); that end is this one, not another.
    g_signal_handlers_disconnect_by_data(old, &shell);
    webkit_web_view_terminate_web_process(old);
    gtk_widget_destroy(GTK_WIDGET(old));
  }
  WebKitWebView* view = new_main_view(shell);
  gtk_container_add(GTK_CONTAINER(shell.overlay), GTK_WIDGET(view));
  gtk_widget_show(GTK_WIDGET(view));
  shell.view = view;
  if (take_focus) gtk_widget_grab_focus(GTK_WIDGET(view));
}

// The page ended: the host decides whether it is loaded again or the program
// ends. On the loop thread, outside the view's own signals.
void end_page(Shell& shell, PageEnd why) {
  if (!shell.builder.page_end || !shell.window_alive.load() || !shell.window) return;
  disarm_start_watch(shell);
  stop_answer_watch(shell);
  PageEndAnswer answer = shell.builder.page_end(shell.app, why);
  if (!answer.reload) {
    shell.exit_status = answer.exit_status;
    gtk_widget_destroy(shell.window);  // ends the loop
    end_page_processes(shell);
    return;
  }
  // The views and listeners of the page that ended went with it.
  if (shell.child_views) shell.child_views->close_all();
  if (shell.events) shell.events->clear();
  replace_main_view(shell);
  end_page_processes(shell);
  load_page(shell);
}

// The page's process ended (a crash, the out-of-memory killer, a kill).
void on_main_view_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (view != shell->view) return;
  // Asked now, the ended view would start a process of its own to answer.
  stop_answer_watch(*shell);
  PageEnd why = reason == WEBKIT_WEB_PROCESS_CRASHED                 ? PageEnd::crashed
                : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? PageEnd::memory_limit
                                                                     : PageEnd::other;
  // Not inside the view's own signal: the view, or the window, goes.
  g_object_ref(view);
  post_to_loop([shell, view, why] {
    if (view == shell->view) end_page(*shell, why);
    g_object_unref(view);
  });
}

void set_default_icon(std::span<const unsigned char> rgba) {
  if (rgba.size() != static_cast<size_t>(assets::kIconSize) * assets::kIconSize * 4) return;
  GdkPixbuf* icon = gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, assets::kIconSize,
                                             assets::kIconSize, assets::kIconSize * 4, nullptr, nullptr);
  gtk_window_set_default_icon(icon);
  g_object_unref(icon);
}

class GtkApplication final : public Application {
 public:
  explicit GtkApplication(std::shared_ptr<Shell> shell) : shell_(std::move(shell)) {}
  int run() override;

 private:
  void create_main_window();
  std::shared_ptr<Shell> shell_;
};

void GtkApplication::create_main_window() {
  const config::WindowConfig& wc = *shell_->window_config;
  GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* w = GTK_WINDOW(win);
  gtk_window_set_title(w, wc.title.c_str());
  gtk_window_set_decorated(w, wc.decorations);
  gtk_window_set_resizable(w, wc.resizable);
  gtk_window_set_skip_taskbar_hint(w, wc.skip_taskbar);
  gtk_window_set_keep_above(w, wc.always_on_top);
  gtk_window_set_accept_focus(w, wc.focusable);
  gtk_window_set_focus_on_map(w, wc.focus);
  gtk_window_set_deletable(w, wc.closable);
  gtk_widget_set_size_request(win, wc.width, wc.height);
  gtk_window_set_default_size(w, wc.width, wc.height);
  // What the window manager may do to it: no maximise or minimise when the
  // configuration says so (the toolkit itself only knows resizable and
  // deletable).
  g_signal_connect(win, "realize", G_CALLBACK(+[](GtkWidget* widget, gpointer data) {
                     const auto& c = *static_cast<const config::WindowConfig*>(data);
                     int functions = GDK_FUNC_MOVE;
                     if (c.resizable) functions |= GDK_FUNC_RESIZE;
                     if (c.minimizable) functions |= GDK_FUNC_MINIMIZE;
                     if (c.maximizable) functions |= GDK_FUNC_MAXIMIZE;
                     if (c.closable) functions |= GDK_FUNC_CLOSE;
                     gdk_window_set_functions(gtk_widget_get_window(widget), static_cast<GdkWMFunction>(functions));
                   }),
                   const_cast<config::WindowConfig*>(&wc));

  wait_dark(win);
  WebKitWebView* view = new_main_view(*shell_);
  GtkWidget* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(overlay), GTK_WIDGET(view));
  gtk_container_add(GTK_CONTAINER(win), overlay);
  gtk_widget_show(overlay);

  shell_->window = win;
  shell_->overlay = overlay;
  shell_->view = view;
  shell_->child_views = std::make_unique<ChildWebviews>(
      std::make_shared<GtkChildViews>(GTK_OVERLAY(overlay), shell_->child_context), shell_->events,
      [](std::function<void()> work) { post_to_loop(std::move(work)); });
  shell_->child_views->add_operations(shell_->routes);
  shell_->window_alive = true;
  g_signal_connect(win, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     auto* shell = static_cast<Shell*>(data);
                     shell->window_alive = false;
                     shell->window = nullptr;
                     shell->overlay = nullptr;
                     shell->view = nullptr;
                     gtk_main_quit();
                   }),
                   shell_.get());

  shell_->page_url = std::string(config::kAppOrigin) + "/" + wc.url;
  load_page(*shell_);
  gtk_widget_show(GTK_WIDGET(view));
  if (wc.visible) {
    gtk_widget_show(win);
    if (wc.focus) gtk_window_present(w);
  }
}

int GtkApplication::run() {
  if (shell_->window_config && shell_->window_config->create) create_main_window();
  // The setup step runs once the loop is running, on its thread.
  post_to_loop([shell = shell_] {
    if (!shell->builder.setup) return;
    Status s = shell->builder.setup(shell->app);
    if (!s) {
      std::fprintf(stderr, "vantorell: the setup step failed: %s\n", s.error_text().c_str());
      std::fflush(stderr);
      std::_Exit(101);
    }
  });
  gtk_main();
  return shell_->exit_status;
}

}  // namespace

Result<std::unique_ptr<Application>> build_application(Builder builder, config::AppContext context) {
  using R = Result<std::unique_ptr<Application>>;
  if (!context.config) return R::error("no application configuration");
  set_loop_thread(std::this_thread::get_id());
  // The web processes inherit these.
  choose_rendering_for_this_machine();
  use_classic_scrollbars();
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = g_getenv("DISPLAY");
    return R::error(std::string("cannot open the display ") + (display ? display : "(DISPLAY is not set)"));
  }

  auto shell = std::make_shared<Shell>();
  shell->builder = std::move(builder);
  shell->context = context;
  for (const auto& wc : context.config->windows) {
    if (wc.label == "main") shell->window_config = &wc;
  }
  shell->token = random_token();
  shell->routes.config = context.config;
  shell->routes.command_handler = shell->builder.command_handler;
  shell->app = std::make_shared<GtkAppHandle>(shell);

  set_default_icon(context.icon_rgba);
  watch_monitors(shell.get());

  // Shell events reach the page's callbacks in window "main"'s top frame.
  Shell* raw = shell.get();
  shell->events = std::make_shared<EventHub>([raw](const std::string& script) {
    if (!raw->view) return;
    webkit_web_view_evaluate_javascript(raw->view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
  add_event_operations(shell->routes, shell->events);

  // Web storage kept between runs, in a folder named by the identifier.
  const std::string& id = context.config->identity.identifier;
  gchar* data_dir = shell->builder.storage_folder.empty()
                        ? g_build_filename(g_get_user_data_dir(), id.c_str(), nullptr)
                        : g_strdup(shell->builder.storage_folder.c_str());
  gchar* cache_dir = g_build_filename(g_get_user_cache_dir(), id.c_str(), nullptr);
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", data_dir,
                                                                   "base-cache-directory", cache_dir, nullptr);
  shell->web_context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  // Remote pages of the browser window keep their storage apart from ours.
  gchar* child_data = g_build_filename(data_dir, "browser", nullptr);
  gchar* child_cache = g_build_filename(cache_dir, "browser", nullptr);
  shell->child_context = new_child_context(child_data, child_cache);
  g_free(child_data);
  g_free(child_cache);
  g_free(data_dir);
  g_free(cache_dir);

  const std::string scheme(config::kAppScheme);
  webkit_web_context_register_uri_scheme(shell->web_context, scheme.c_str(), serve_app_scheme, shell.get(),
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(shell->web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  // Only pages of our own scheme may show its files: a remote page framed in
  // the main page could otherwise load them as images, whose requests name
  // no origin for the check in serve_app_scheme.
  webkit_security_manager_register_uri_scheme_as_display_isolated(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

  shell->content_manager = webkit_user_content_manager_new();
  std::string source = bridge_script(shell->token);
  const std::string pattern = std::string(config::kAppOrigin) + "/*";
  const gchar* allow[] = {pattern.c_str(), nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(shell->content_manager, script);
  webkit_user_script_unref(script);
  g_signal_connect(shell->content_manager, "script-message-with-reply-received::vantorell",
                   G_CALLBACK(on_bridge_message), shell.get());
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(shell->content_manager, "vantorell",
                                                                              nullptr)) {
    return R::error("cannot register the page bridge");
  }

  return std::unique_ptr<Application>(std::make_unique<GtkApplication>(shell));
}

}  // namespace vantorell::shell::gtk
