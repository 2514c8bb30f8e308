// Child web views drawn by WebKitGTK over the main page, as children of the
// main window's overlay.
#pragma once

#include <map>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/child_webviews.h"

namespace vantorell::shell::gtk {

class GtkChildViews final : public ChildViewBackend {
 public:
  // `context` is the child views' own web context: no bridge, no application
  // scheme, storage apart from the main page's.
  GtkChildViews(GtkOverlay* overlay, WebKitWebContext* context);
  ~GtkChildViews() override;

  Status create(const ChildViewSpec& spec) override;
  Status set_auto_resize(const std::string& label, bool on) override;
  Status set_position(const std::string& label, int x, int y) override;
  Status set_size(const std::string& label, int width, int height) override;
  Status show(const std::string& label) override;
  Status hide(const std::string& label) override;
  Status focus(const std::string& label) override;
  void close(const std::string& label) override;

 private:
  struct View {
    WebKitWebView* widget = nullptr;
    ViewRect rect;
    bool auto_resize = true;
    // The overlay's size when the rectangle was last set; with auto-resize on,
    // the view scales with the window from there.
    int base_width = 0;
    int base_height = 0;
    bool crashed = false;
  };
  static gboolean place_child(GtkOverlay* overlay, GtkWidget* child, GdkRectangle* out, gpointer self);
  static void on_crashed(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  // The live view of a label, or the failure to answer.
  Result<View*> live(const std::string& label);
  void note_base(View& v);

  GtkOverlay* overlay_;
  WebKitWebContext* context_;
  gulong place_handler_ = 0;
  std::map<std::string, View> views_;
};

// The web context for child views, storing under DATA_DIR and CACHE_DIR.
WebKitWebContext* new_child_context(const std::string& data_dir, const std::string& cache_dir);

}  // namespace vantorell::shell::gtk
