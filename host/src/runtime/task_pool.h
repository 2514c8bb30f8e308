// A small pool of worker threads for the asynchronous commands.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorell::runtime {

class TaskPool {
 public:
  explicit TaskPool(std::size_t threads);
  // Waits for queued tasks to finish, then ends the workers.
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Runs `task` on a worker thread; nobody waits for it.
  void spawn(std::function<void()> task);

  // The process's pool, started on first use and never torn down.
  static TaskPool& shared();

 private:
  void work();

  std::mutex mu_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace vantorell::runtime
