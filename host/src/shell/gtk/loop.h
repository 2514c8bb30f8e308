// Handing work to the event loop (the default main context) from any thread.
// Window and web view work must run there; a caller on another thread waits
// for the answer, a caller on the loop thread itself runs the work at once so
// that it never waits for itself.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace vantorell::shell::gtk {

// Names the thread that runs the loop; set once before other threads call in.
void set_loop_thread(std::thread::id id);
bool on_loop_thread();

// Runs `work` on the loop thread later, in the order posted. Any thread.
void post_to_loop(std::function<void()> work);

// Runs `f` on the loop thread and waits for its result; inline when already
// there (the setup step and the synchronous commands).
template <class F>
auto on_loop(F f) -> decltype(f()) {
  if (on_loop_thread()) return f();
  using R = decltype(f());
  auto task = std::make_shared<std::packaged_task<R()>>(std::move(f));
  auto result = task->get_future();
  post_to_loop([task] { (*task)(); });
  return result.get();
}

}  // namespace vantorell::shell::gtk
