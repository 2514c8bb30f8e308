// Child web views of window "main": separate pages laid over the main page at
// places the page chooses, in logical pixels of the main window's client area.
// This file holds the toolkit-free part (arguments, labels, the creation
// notification); a backend does the drawing.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "shell/bridge.h"
#include "shell/events.h"

namespace vantorell::shell {

struct ViewRect {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

struct ChildViewSpec {
  std::string label;
  std::string url;
  ViewRect rect;
  bool focus = false;
};

// What a toolkit does for child web views. Called on the event-loop thread only,
// for labels that exist.
class ChildViewBackend {
 public:
  virtual ~ChildViewBackend() = default;
  // Creates the view; an error leaves nothing behind.
  virtual Status create(const ChildViewSpec& spec) = 0;
  virtual Status set_auto_resize(const std::string& label, bool on) = 0;
  virtual Status set_position(const std::string& label, int x, int y) = 0;
  virtual Status set_size(const std::string& label, int width, int height) = 0;
  virtual Status show(const std::string& label) = 0;
  virtual Status hide(const std::string& label) = 0;
  virtual Status focus(const std::string& label) = 0;
  virtual void close(const std::string& label) = 0;
};

// The events that report a creation, targeted at the new view's label.
inline constexpr const char* kChildCreatedEvent = "child-webview-created";
inline constexpr const char* kChildFailedEvent = "child-webview-failed";

// A label the page may give a view: non-empty, ASCII letters, digits, "_", ":", "/" and "-".
bool valid_child_label(std::string_view label);

class ChildWebviews {
 public:
  // `later` runs work on the event loop after the current call has been answered.
  ChildWebviews(std::shared_ptr<ChildViewBackend> backend, std::shared_ptr<EventHub> events,
                std::function<void(std::function<void()>)> later)
      : backend_(std::move(backend)), events_(std::move(events)), later_(std::move(later)) {}

  // The eight "plugin:webview|..." operations.
  void add_operations(BridgeRoutes& routes);
  // The page that made the views is gone and one loaded again knows none of
  // them: each is closed, its label free again.
  void close_all();
  const std::set<std::string>& labels() const { return labels_; }

 private:
  void create(CommandCall& call);
  std::shared_ptr<ChildViewBackend> backend_;
  std::shared_ptr<EventHub> events_;
  std::function<void(std::function<void()>)> later_;
  std::set<std::string> labels_;
};

}  // namespace vantorell::shell
