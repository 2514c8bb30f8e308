/*
 * Shows remote pages as WebKit views stacked in a GTK overlay, each kept under its label with the
 * rectangle it was asked to fill. The setters only store values and ask for a new layout; the
 * overlay then asks for each child's place through a signal, and that handler does the scaling.
 * Most operations first look up a view that is present and not crashed. The overlay may go before
 * this object does, so its pointer is cleared by GTK and tested before use.
 */
#include "shell/gtk/child_views.h"

#include <cmath>

namespace vantorell::shell::gtk {

namespace {

constexpr const char* kCrashed = "The page's web process ended.";

// A remote page opens no window of ours.
GtkWidget* refuse_popup(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// A page's own menu stays, without what would open a window.
gboolean drop_new_window_items(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
  static constexpr WebKitContextMenuAction opens_window[] = {
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,  WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
  };
  // Walks a copy, because removing an item changes the menu's own list.
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  for (GList* i = items; i != nullptr; i = i->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(i->data);
    for (WebKitContextMenuAction action : opens_window) {
      if (webkit_context_menu_item_get_stock_action(item) == action) {
        webkit_context_menu_remove(menu, item);
        // The item may be freed by its removal, so it is not looked at again.
        break;
      }
    }
  }
  // Frees the copied list nodes only; the items belong to the menu.
  g_list_free(items);
  // FALSE lets WebKit show what is left of the menu; TRUE would suppress it.
  return FALSE;
}

// Location, camera, microphone, notifications and the rest: always no.
gboolean deny_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  // TRUE marks the request as handled, so WebKit's default handler does not run.
  return TRUE;
}

}  // namespace

WebKitWebContext* new_child_context(const std::string& data_dir, const std::string& cache_dir) {
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
      "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  // The context holds its own reference to the data manager; the caller owns the returned context.
  g_object_unref(data);
  return context;
}

GtkChildViews::GtkChildViews(GtkOverlay* overlay, WebKitWebContext* context)
    : overlay_(overlay), context_(context) {
  // GTK sets overlay_ to null when the overlay is finalized, which the null tests in the other
  // methods rely on.
  g_object_add_weak_pointer(G_OBJECT(overlay_), reinterpret_cast<gpointer*>(&overlay_));
  place_handler_ = g_signal_connect(overlay_, "get-child-position", G_CALLBACK(place_child), this);
}

GtkChildViews::~GtkChildViews() {
  if (overlay_) {
    // The handler carries this object as its data, so it must not outlive it on a living overlay.
    g_signal_handler_disconnect(overlay_, place_handler_);
    g_object_remove_weak_pointer(G_OBJECT(overlay_), reinterpret_cast<gpointer*>(&overlay_));
  }
}

// Answers the overlay's question where a child goes. With a base of 800x600 and an overlay now
// 1600x900, the factors are 2 and 1.5, so a view at 100,50 sized 400x300 is placed at 200,75 sized
// 800x450. The stored rectangle stays unscaled, so rounding does not build up over repeated
// resizes.
gboolean GtkChildViews::place_child(GtkOverlay* overlay, GtkWidget* child, GdkRectangle* out, gpointer data) {
  auto* self = static_cast<GtkChildViews*>(data);
  for (auto& [label, v] : self->views_) {
    if (GTK_WIDGET(v.widget) != child) continue;
    ViewRect r = v.rect;
    int w = gtk_widget_get_allocated_width(GTK_WIDGET(overlay));
    int h = gtk_widget_get_allocated_height(GTK_WIDGET(overlay));
    // A base of zero would divide by zero, so such a view keeps its plain rectangle.
    if (v.auto_resize && v.base_width > 0 && v.base_height > 0 && (w != v.base_width || h != v.base_height)) {
      double sx = static_cast<double>(w) / v.base_width;
      double sy = static_cast<double>(h) / v.base_height;
      // A scaled side never falls below one pixel: 1 wide at factor 0.4 rounds to 0 and becomes 1.
      r = {static_cast<int>(std::lround(r.x * sx)), static_cast<int>(std::lround(r.y * sy)),
           std::max(1, static_cast<int>(std::lround(r.width * sx))),
           std::max(1, static_cast<int>(std::lround(r.height * sy)))};
    }
    *out = GdkRectangle{r.x, r.y, r.width, r.height};
    return TRUE;
  }
  // Not one of our views: the overlay falls back to its default placement.
  return FALSE;
}

// A dead view can no longer be parked (its operations fail), and left where it
// stood it would still take the pointer over whatever the page shows there.
void GtkChildViews::on_crashed(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer data) {
  auto* self = static_cast<GtkChildViews*>(data);
  for (auto& [label, v] : self->views_) {
    // The signal brings no label, so the entry is found by its widget. Whatever the termination
    // reason, live() refuses the view from now on.
    if (v.widget == view) v.crashed = true;
  }
  gtk_widget_hide(GTK_WIDGET(view));
}

// Makes the overlay's present size the reference for the whole rectangle, so the scale starts
// again at 1.
void GtkChildViews::note_base(View& v) {
  if (!overlay_) return;
  v.base_width = gtk_widget_get_allocated_width(GTK_WIDGET(overlay_));
  v.base_height = gtk_widget_get_allocated_height(GTK_WIDGET(overlay_));
}

Result<GtkChildViews::View*> GtkChildViews::live(const std::string& label) {
  auto it = views_.find(label);
  if (it == views_.end() || !overlay_) return Result<View*>::error("Webview " + label + " not found.");
  if (it->second.crashed) return Result<View*>::error(kCrashed);
  // Points into the map: valid until that entry is erased, and not affected by adding other
  // labels.
  return &it->second;
}

Status GtkChildViews::create(const ChildViewSpec& spec) {
  if (!overlay_) return Status::error("The window is closed.");
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context_));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  g_signal_connect(view, "create", G_CALLBACK(refuse_popup), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(deny_permission), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(drop_new_window_items), nullptr);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_crashed), this);

  View v;
  v.widget = view;
  v.rect = spec.rect;
  note_base(v);
  // Entered before the widget joins the overlay, because place_child finds the rectangle through
  // this entry.
  views_[spec.label] = v;
  // The overlay takes ownership of the new widget; the entry keeps a plain pointer.
  gtk_overlay_add_overlay(overlay_, GTK_WIDGET(view));
  gtk_widget_show(GTK_WIDGET(view));
  if (spec.focus) gtk_widget_grab_focus(GTK_WIDGET(view));
  webkit_web_view_load_uri(view, spec.url.c_str());
  return Status::ok();
}

Status GtkChildViews::set_auto_resize(const std::string& label, bool on) {
  auto v = live(label);
  if (!v) return Status::error(v.error_text());
  v.value()->auto_resize = on;
  // Scaling is counted from the size at this call, not from when the rectangle was set.
  note_base(*v.value());
  return Status::ok();
}

Status GtkChildViews::set_position(const std::string& label, int x, int y) {
  auto v = live(label);
  if (!v) return Status::error(v.error_text());
  v.value()->rect.x = x;
  v.value()->rect.y = y;
  // The base serves all four values, so the stored width and height are also read against the
  // present size from here on.
  note_base(*v.value());
  // Nothing moves until place_child is asked again, which this layout request brings about.
  gtk_widget_queue_resize(GTK_WIDGET(overlay_));
  return Status::ok();
}

Status GtkChildViews::set_size(const std::string& label, int width, int height) {
  auto v = live(label);
  if (!v) return Status::error(v.error_text());
  v.value()->rect.width = width;
  v.value()->rect.height = height;
  note_base(*v.value());
  gtk_widget_queue_resize(GTK_WIDGET(overlay_));
  return Status::ok();
}

Status GtkChildViews::show(const std::string& label) {
  auto v = live(label);
  if (!v) return Status::error(v.error_text());
  gtk_widget_show(GTK_WIDGET(v.value()->widget));
  return Status::ok();
}

Status GtkChildViews::hide(const std::string& label) {
  auto v = live(label);
  if (!v) return Status::error(v.error_text());
  gtk_widget_hide(GTK_WIDGET(v.value()->widget));
  return Status::ok();
}

Status GtkChildViews::focus(const std::string& label) {
  auto v = live(label);
  if (!v) return Status::error(v.error_text());
  gtk_widget_grab_focus(GTK_WIDGET(v.value()->widget));
  return Status::ok();
}

// Does not go through live(), so a crashed view can still be removed; an unknown label is ignored.
void GtkChildViews::close(const std::string& label) {
  auto it = views_.find(label);
  if (it == views_.end()) return;
  WebKitWebView* view = it->second.widget;
  // Erased before the widget is destroyed, so a signal raised during destruction finds no entry
  // for it.
  views_.erase(it);
  // Once the overlay is gone the widget pointer may be stale, so it is left alone.
  if (overlay_) gtk_widget_destroy(GTK_WIDGET(view));
}

}  // namespace vantorell::shell::gtk
