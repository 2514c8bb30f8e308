#include "shell/gtk/loop.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>

namespace vantorell::shell::gtk {
namespace {

using namespace std::chrono_literals;

// Runs the default main context on a thread of its own, as the program's
// main thread does once the window shell is built.
class LoopThread {
 public:
  LoopThread() {
    std::promise<void> ready;
    auto started = ready.get_future();
    thread_ = std::thread([this, &ready] {
      loop_ = g_main_loop_new(nullptr, FALSE);
      set_loop_thread(std::this_thread::get_id());
      ready.set_value();
      g_main_loop_run(loop_);
      g_main_loop_unref(loop_);
    });
    started.wait();
  }
  ~LoopThread() {
    post_to_loop([this] { g_main_loop_quit(loop_); });
    thread_.join();
  }
  std::thread::id id() const { return thread_.get_id(); }

 private:
  std::thread thread_;
  GMainLoop* loop_ = nullptr;
};

// A wait that never ends is a deadlock: report it instead of hanging.
template <class T>
T within_seconds(std::future<T>& f, const char* what) {
  if (f.wait_for(5s) != std::future_status::ready) {
    std::fprintf(stderr, "deadlock: %s\n", what);
    std::_Exit(1);
  }
  return f.get();
}

TEST(EventLoop, QueriesFromOtherThreadsRunOnTheLoopAndWaitForTheirAnswer) {
  LoopThread loop;
  std::atomic<int> wrong_thread{0};
  std::vector<std::thread> callers;
  std::vector<std::vector<int>> answers(4);
  for (int t = 0; t < 4; ++t) {
    callers.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        answers[t].push_back(on_loop([&, i] {
          if (std::this_thread::get_id() != loop.id()) ++wrong_thread;
          return i;
        }));
      }
    });
  }
  for (auto& c : callers) c.join();
  EXPECT_EQ(wrong_thread.load(), 0);
  for (const auto& a : answers) {
    ASSERT_EQ(a.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(a[i], i);
  }
}

TEST(EventLoop, ACallMadeOnTheLoopThreadRunsAtOnceInsteadOfWaitingForItself) {
  LoopThread loop;
  std::vector<int> order;
  std::promise<std::vector<int>> done;
  auto result = done.get_future();
  post_to_loop([&] {
    order.push_back(on_loop([] { return 1; }));  // would wait for itself if it were posted
    post_to_loop([&] {
      order.push_back(3);
      done.set_value(order);
    });
    order.push_back(2);
  });
  EXPECT_EQ(within_seconds(result, "on_loop called on the loop thread"), (std::vector<int>{1, 2, 3}));

  // The same through a query from another thread whose work asks again.
  std::promise<int> nested;
  auto nested_result = nested.get_future();
  std::thread caller([&] { nested.set_value(on_loop([] { return on_loop([] { return 7; }) + 1; })); });
  EXPECT_EQ(within_seconds(nested_result, "nested on_loop"), 8);
  caller.join();
}

TEST(EventLoop, PostedWorkRunsInTheOrderIssued) {
  LoopThread loop;
  std::vector<int> seen;
  for (int i = 0; i < 100; ++i) post_to_loop([&seen, i] { seen.push_back(i); });
  on_loop([] { return 0; });  // after everything posted before it
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

}  // namespace
}  // namespace vantorell::shell::gtk
