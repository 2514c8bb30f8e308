/*
 * Stands in for the real shell by noting each window operation as text in one log shared by the
 * whole app, then failing it if the test scripted a failure for it, or updating the window's
 * public fields. Posted work waits in a queue until the test runs it. A separate recorder collects
 * bridge answers from whichever thread gives them and lets a test wait for them.
 */
#include "shell/fake_shell.h"

#include <algorithm>

namespace vantorell::shell {

// Windows share the app's log and failure table; the label is not noted, so calls on two windows
// look alike.
Status FakeWindow::record(const std::string& call, const std::string& op) {
  return app_.record(call, op);
}

Status FakeWindow::show() {
  // Logged first, so a scripted failure still appears in calls() while the field keeps its old
  // value.
  Status s = record("show", "show");
  if (s) visible = true;
  return s;
}

Status FakeWindow::hide() {
  Status s = record("hide", "hide");
  if (s) visible = false;
  return s;
}

Status FakeWindow::set_shadow(bool enabled) {
  // The log gets the argument but failures are looked up by bare name: an entry "set_shadow" fails
  // both true and false.
  Status s = record(enabled ? "set_shadow(true)" : "set_shadow(false)", "set_shadow");
  if (s) shadow = enabled;
  return s;
}

Status FakeWindow::set_position(int32_t px, int32_t py) {
  Status s = record("set_position(" + std::to_string(px) + "," + std::to_string(py) + ")",
                    "set_position");
  if (s) { x = px; y = py; }
  return s;
}

Status FakeWindow::set_size(uint32_t w, uint32_t h) {
  Status s = record("set_size(" + std::to_string(w) + "," + std::to_string(h) + ")", "set_size");
  if (s) { width = w; height = h; }
  return s;
}

Status FakeWindow::set_focus() {
  Status s = record("set_focus", "set_focus");
  if (s) focused = true;
  return s;
}

Result<bool> FakeWindow::is_visible() {
  Status s = record("is_visible", "is_visible");
  if (!s) return Result<bool>::error(s.error_text());
  return visible;
}

Result<std::vector<Monitor>> FakeWindow::available_monitors() {
  Status s = record("available_monitors", "available_monitors");
  if (!s) return Result<std::vector<Monitor>>::error(s.error_text());
  // Taken only after record() has returned, because record() locks the same non-recursive mutex.
  std::lock_guard<std::mutex> lock(app_.mu_);
  return app_.monitors;
}

Result<std::optional<Monitor>> FakeWindow::primary_monitor() {
  Status s = record("primary_monitor", "primary_monitor");
  if (!s) return Result<std::optional<Monitor>>::error(s.error_text());
  std::lock_guard<std::mutex> lock(app_.mu_);
  return app_.primary;
}

std::shared_ptr<FakeWindow> FakeApp::add_window(const std::string& label) {
  auto w = std::make_shared<FakeWindow>(*this, label);
  std::lock_guard<std::mutex> lock(mu_);
  // A replaced window lives on for whoever still holds it and keeps logging to this app.
  windows_[label] = w;
  return w;
}

void FakeApp::remove_window(const std::string& label) {
  std::lock_guard<std::mutex> lock(mu_);
  windows_.erase(label);
}

std::shared_ptr<Window> FakeApp::get_window(const std::string& label) {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second;
}

void FakeApp::post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mu_);
  posted_.push_back(std::move(work));
}

// Work posted by a running item is run and counted in the same call: one item that posts a second
// gives 2.
size_t FakeApp::run_posted() {
  size_t n = 0;
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (posted_.empty()) return n;
      work = std::move(posted_.front());
      posted_.pop_front();
    }
    // Called without the lock, since the work may itself post or call windows, which lock mu_.
    work();
    ++n;
  }
}

Status FakeApp::record(const std::string& call, const std::string& op) {
  std::lock_guard<std::mutex> lock(mu_);
  calls_.push_back(call);
  auto it = failures.find(op);
  if (it != failures.end()) return Status::error(it->second);
  return Status::ok();
}

std::vector<std::string> FakeApp::calls() const {
  std::lock_guard<std::mutex> lock(mu_);
  return calls_;
}

void FakeApp::clear_calls() {
  std::lock_guard<std::mutex> lock(mu_);
  calls_.clear();
}

size_t FakeApp::count(const std::string& call) const {
  std::lock_guard<std::mutex> lock(mu_);
  // Compares the whole text, so "set_shadow" does not count "set_shadow(false)".
  return static_cast<size_t>(std::count(calls_.begin(), calls_.end(), call));
}

Responder RecordedAnswer::responder() const {
  return Responder([record = record_](bool ok, Json value) {
    std::lock_guard<std::mutex> lock(record->mu);
    // Answer and thread are added under one lock, so equal indexes belong together.
    record->answers.emplace_back(ok, std::move(value));
    record->threads.push_back(std::this_thread::get_id());
    record->cv.notify_all();
  });
}

size_t RecordedAnswer::size() const {
  std::lock_guard<std::mutex> lock(record_->mu);
  return record_->answers.size();
}

std::pair<bool, Json> RecordedAnswer::first() const {
  std::lock_guard<std::mutex> lock(record_->mu);
  // A real failure with a null value looks the same as no answer; size() tells them apart.
  return record_->answers.empty() ? std::pair<bool, Json>{false, nullptr} : record_->answers.front();
}

std::thread::id RecordedAnswer::first_thread() const {
  std::lock_guard<std::mutex> lock(record_->mu);
  return record_->threads.at(0);
}

bool RecordedAnswer::wait_for(size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(record_->mu);
  // Waiting releases the mutex so responders can add answers; ones already there count at once.
  return record_->cv.wait_for(lock, timeout, [&] { return record_->answers.size() >= n; });
}

}  // namespace vantorell::shell
