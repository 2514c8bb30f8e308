// In-memory shell for tests: records every window call and monitor query in
// order, and lets a test script the monitors and make any call fail.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/shell.h"

namespace vantorell::shell {

class FakeApp;

class FakeWindow : public Window {
 public:
  FakeWindow(FakeApp& app, std::string label) : app_(app), label_(std::move(label)) {}

  std::string label() const override { return label_; }
  Status show() override;
  Status hide() override;
  Status set_shadow(bool enabled) override;
  Status set_position(int32_t x, int32_t y) override;
  Status set_size(uint32_t width, uint32_t height) override;
  Status set_focus() override;
  Result<bool> is_visible() override;
  Result<std::vector<Monitor>> available_monitors() override;
  Result<std::optional<Monitor>> primary_monitor() override;

  // Last state the calls left behind.
  bool visible = true;
  bool shadow = true;
  bool focused = false;
  int32_t x = 0, y = 0;
  uint32_t width = 800, height = 600;

 private:
  Status record(const std::string& call, const std::string& op);
  FakeApp& app_;
  std::string label_;
};

class FakeApp : public App, public std::enable_shared_from_this<FakeApp> {
 public:
  static std::shared_ptr<FakeApp> create() { return std::make_shared<FakeApp>(); }

  // Adds (or replaces) a window with this label.
  std::shared_ptr<FakeWindow> add_window(const std::string& label = "main");
  void remove_window(const std::string& label);

  std::shared_ptr<Window> get_window(const std::string& label) override;
  void post(std::function<void()> work) override;
  const ManagedState& managed() const override { return managed_; }
  ManagedState& managed_mut() { return managed_; }

  // Runs the posted work in order; returns how many items ran.
  size_t run_posted();

  // Scripted monitors.
  std::vector<Monitor> monitors;
  std::optional<Monitor> primary;
  // Makes an operation fail with the text: "show", "hide", "set_shadow",
  // "set_position", "set_size", "set_focus", "available_monitors",
  // "primary_monitor", "is_visible".
  std::map<std::string, std::string> failures;

  // Every call in order, e.g. "set_shadow(false)", "set_position(0,0)",
  // "set_size(1920,1080)", "show", "set_focus", "hide",
  // "available_monitors", "primary_monitor", "is_visible".
  std::vector<std::string> calls() const;
  void clear_calls();
  size_t count(const std::string& call) const;

 private:
  friend class FakeWindow;
  Status record(const std::string& call, const std::string& op);

  mutable std::mutex mu_;
  std::vector<std::string> calls_;
  std::map<std::string, std::shared_ptr<FakeWindow>> windows_;
  std::deque<std::function<void()>> posted_;
  ManagedState managed_;
};

// Keeps every answer its responders give, with the thread that gave it. The
// record outlives the recorder, so a late answer from a worker lands safely.
class RecordedAnswer {
 public:
  Responder responder() const;
  size_t size() const;
  // {false, nullptr} when there is none yet.
  std::pair<bool, Json> first() const;
  // The thread of the first answer; throws std::out_of_range when there is none.
  std::thread::id first_thread() const;
  // True once at least `n` answers came, false after `timeout`.
  bool wait_for(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

 private:
  struct Record {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::pair<bool, Json>> answers;
    std::vector<std::thread::id> threads;
  };
  std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

}  // namespace vantorell::shell
