// A small X drag source for the end-to-end tests: a 200 x 200 window at the
// top left of the screen that offers one URI, as a file manager or a browser
// does when something is dragged out of it. Prints "dropped" when a drop
// target took the drag and "not dropped" when none did.
//   e2e_drag_source URI
#include <gtk/gtk.h>

namespace {

const char* offered = nullptr;

void give(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer) {
  gchar* uris[] = {const_cast<gchar*>(offered), nullptr};
  gtk_selection_data_set_uris(data, uris);
}

gboolean failed(GtkWidget*, GdkDragContext*, GtkDragResult, gpointer) {
  g_print("not dropped\n");
  return FALSE;
}

void ended(GtkWidget*, GdkDragContext* context, gpointer) {
  if (gdk_drag_drop_succeeded(context)) g_print("dropped\n");
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc < 2) return 2;
  offered = argv[1];
  GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(win), "drag source");
  gtk_window_set_decorated(GTK_WINDOW(win), FALSE);
  gtk_window_move(GTK_WINDOW(win), 0, 0);
  gtk_window_set_default_size(GTK_WINDOW(win), 200, 200);
  GtkWidget* box = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(win), box);
  GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
  gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1,
                      static_cast<GdkDragAction>(GDK_ACTION_COPY | GDK_ACTION_LINK | GDK_ACTION_MOVE));
  g_signal_connect(box, "drag-data-get", G_CALLBACK(give), nullptr);
  g_signal_connect(box, "drag-failed", G_CALLBACK(failed), nullptr);
  g_signal_connect(box, "drag-end", G_CALLBACK(ended), nullptr);
  gtk_widget_show_all(win);
  gtk_window_set_keep_above(GTK_WINDOW(win), TRUE);
  gtk_main();
  return 0;
}
