/*
 * Carries callables from any thread to GLib's default main context, each as a heap copy that its
 * one-shot idle source runs once and then frees.
 */
#include "shell/gtk/loop.h"

#include <glib.h>

namespace vantorell::shell::gtk {

namespace {
// Until set, equals no running thread's id.
std::thread::id g_loop_thread;
}  // namespace

void set_loop_thread(std::thread::id id) { g_loop_thread = id; }

bool on_loop_thread() { return std::this_thread::get_id() == g_loop_thread; }

void post_to_loop(std::function<void()> work) {
  auto* heap = new std::function<void()>(std::move(work));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      +[](gpointer p) -> gboolean {
        (*static_cast<std::function<void()>*>(p))();
        return G_SOURCE_REMOVE;
      },
      heap, +[](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

}  // namespace vantorell::shell::gtk
