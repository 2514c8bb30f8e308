/*
 * Runs the page's webview and event calls through the real routing, with a recording backend in
 * place of the toolkit. A call passes route_call to ChildWebviews, which asks the backend at once
 * and answers; the news of the outcome is posted to a queue and reaches the page later as a script
 * from EventHub. Tests therefore look at three things: the reply, the backend's calls and, after
 * run_later(), the scripts. Anything queued stays unseen until run_later() is called.
 */
#include "shell/child_webviews.h"

#include <deque>

#include <gtest/gtest.h>

#include "shell/events.h"

namespace vantorell::shell {
namespace {

const Caller kPage{"main", true, "vantorell://localhost"};

// Records what the toolkit was asked to do; can be told to fail a creation.
struct RecordingBackend : ChildViewBackend {
  std::vector<std::string> calls;
  std::map<std::string, ViewRect> rects;
  std::optional<std::string> fail_create;
  Status create(const ChildViewSpec& spec) override {
    // Noted before the failure check, so a failed attempt still shows in calls, though it leaves
    // no rect.
    calls.push_back("create " + spec.label + " " + spec.url);
    if (fail_create) return Status::error(*fail_create);
    rects[spec.label] = spec.rect;
    return Status::ok();
  }
  Status set_auto_resize(const std::string& label, bool on) override {
    calls.push_back("auto_resize " + label + (on ? " on" : " off"));
    return Status::ok();
  }
  Status set_position(const std::string& label, int x, int y) override {
    // Indexing makes an empty rect for an unknown label, so this double doesn't object to a view
    // that was never created; such refusals have to come from ChildWebviews.
    rects[label].x = x;
    rects[label].y = y;
    calls.push_back("position " + label);
    return Status::ok();
  }
  Status set_size(const std::string& label, int w, int h) override {
    rects[label].width = w;
    rects[label].height = h;
    calls.push_back("size " + label);
    return Status::ok();
  }
  Status show(const std::string& label) override { return note("show", label); }
  Status hide(const std::string& label) override { return note("hide", label); }
  Status focus(const std::string& label) override { return note("focus", label); }
  // Leaves the entry in rects, so a test can still read where a view was after it closed.
  void close(const std::string& label) override { note("close", label); }
  Status note(const std::string& what, const std::string& label) {
    calls.push_back(what + " " + label);
    return Status::ok();
  }
};

// Members are built in the order they are declared: views takes backend and events, and so must
// come after them. The callbacks capture this, so a Harness must not be copied or moved.
struct Harness {
  std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
  std::vector<std::string> scripts;
  std::shared_ptr<EventHub> events = std::make_shared<EventHub>([this](const std::string& s) { scripts.push_back(s); });
  // Stands in for the main loop: posted work waits here until a test lets it run.
  std::deque<std::function<void()>> later;
  ChildWebviews views{backend, events, [this](std::function<void()> w) { later.push_back(std::move(w)); }};
  BridgeRoutes routes;

  Harness() {
    routes.config = &config::app_config();
    // Both sets of operations go into one route table, so listening and creating take the same
    // path and the same sender check as they would from the page.
    add_event_operations(routes, events);
    views.add_operations(routes);
  }
  Json send(const std::string& cmd, Json args, const Caller& caller = kPage) {
    std::vector<std::string> replies;
    Json call = {{"cmd", cmd}, {"args", std::move(args)}};
    // The app is null because these operations are reached through routes alone. The sink refers
    // to the local replies, so the answer has to come before this function returns.
    route_call(call.dump(), caller, nullptr, routes, [&](std::string r) { replies.push_back(std::move(r)); });
    EXPECT_EQ(replies.size(), 1u) << cmd;
    return replies.empty() ? Json() : Json::parse(replies[0]);
  }
  void run_later() {
    while (!later.empty()) {
      // Taken off the queue before it runs, so work that posts more work is handled in the same
      // drain and nothing runs twice.
      auto w = std::move(later.front());
      later.pop_front();
      w();
    }
  }
  Json create(const std::string& label, const std::string& url = "https://example.test/") {
    return send("plugin:webview|create_webview", {{"parent", "main"}, {"label", label}, {"url", url}, {"x", 0},
                                                  {"y", 0}, {"width", 100}, {"height", 100}, {"focus", false}});
  }
};

TEST(ChildWebviews, CreationIsAnsweredThenReportedOnceToListenersOfItsLabel) {
  Harness h;
  Json mine = h.send("plugin:event|listen", {{"event", kChildCreatedEvent}, {"target", "browser-tab-web-1"}, {"handler", 7}});
  ASSERT_TRUE(mine["ok"]) << mine;
  h.send("plugin:event|listen", {{"event", kChildCreatedEvent}, {"target", "browser-tab-jira"}, {"handler", 8}});

  // The answer comes first because the page learns from it that the call was accepted; the event
  // is still waiting in later at this point.
  EXPECT_EQ(h.create("browser-tab-web-1"), Json::parse(R"({"ok":true,"value":null})"));
  EXPECT_TRUE(h.scripts.empty()) << "the notification must follow the answer";
  h.run_later();
  // One script in all, so the listener for browser-tab-jira, handler 8, heard nothing of this
  // label.
  ASSERT_EQ(h.scripts.size(), 1u);
  EXPECT_NE(h.scripts[0].find("callbacks[\"7\"]"), std::string::npos) << h.scripts[0];
  EXPECT_NE(h.scripts[0].find(R"("payload":{"label":"browser-tab-web-1"})"), std::string::npos) << h.scripts[0];

  // After unlisten nothing more reaches that callback.
  h.send("plugin:event|unlisten", {{"eventId", mine["value"]}});
  // Closing frees the label. Without it the next create would be refused as a duplicate, and the
  // unchanged script count would prove nothing about unlisten.
  h.send("plugin:webview|webview_close", {{"label", "browser-tab-web-1"}});
  h.create("browser-tab-web-1");
  h.run_later();
  EXPECT_EQ(h.scripts.size(), 1u);
}

TEST(ChildWebviews, AFailedCreationIsReportedAndLeavesTheLabelFree) {
  Harness h;
  // A null target hears the event although the event is about one particular label.
  h.send("plugin:event|listen", {{"event", kChildFailedEvent}, {"target", nullptr}, {"handler", 3}});
  h.backend->fail_create = "no web process";
  // Still ok: the answer accepts the request, and the toolkit's failure is told by the event
  // alone. A page that looks at the answer only would miss it.
  EXPECT_EQ(h.create("browser-tab-web-1")["ok"], true);
  h.run_later();
  ASSERT_EQ(h.scripts.size(), 1u);
  EXPECT_NE(h.scripts[0].find(R"("error":"no web process")"), std::string::npos) << h.scripts[0];
  // A failed view must not stay registered, or showing it would seem to work and the label would
  // be blocked for the retry below.
  EXPECT_EQ(h.send("plugin:webview|webview_show", {{"label", "browser-tab-web-1"}})["error"],
            "Webview browser-tab-web-1 not found.");
  h.backend->fail_create.reset();
  EXPECT_EQ(h.create("browser-tab-web-1")["ok"], true);
}

TEST(ChildWebviews, RefusesALabelInUseAnInvalidLabelAndAnotherParent) {
  Harness h;
  ASSERT_EQ(h.create("browser-tab-web-1")["ok"], true);
  // Refused although the queued event has not run yet: the label is taken during the call itself.
  EXPECT_EQ(h.create("browser-tab-web-1")["error"], "A webview labelled browser-tab-web-1 already exists.");
  EXPECT_EQ(h.create("browser tab")["error"], "Invalid webview label: browser tab");
  EXPECT_EQ(h.create("")["error"], "Invalid webview label: ");
  Json other = h.send("plugin:webview|create_webview", {{"parent", "other"}, {"label", "x"}, {"url", "u"}, {"x", 0},
                                                        {"y", 0}, {"width", 1}, {"height", 1}, {"focus", false}});
  EXPECT_EQ(other["error"], "Window other not found.");
  // The four refusals are made before the backend is asked, so the first creation is its only
  // call.
  EXPECT_EQ(h.backend->calls, std::vector<std::string>{"create browser-tab-web-1 https://example.test/"});
}

TEST(ChildWebviews, PlacesShowsHidesFocusesAndClosesByLabel) {
  Harness h;
  h.create("browser-tab-jira");
  // args is taken by value, so the label can be added without touching the caller's object.
  auto ok = [&](const std::string& op, Json args) {
    args["label"] = "browser-tab-jira";
    Json r = h.send("plugin:webview|" + op, args);
    EXPECT_EQ(r["ok"], true) << op << " " << r;
  };
  ok("set_webview_auto_resize", {{"value", false}});
  ok("set_webview_position", {{"x", -30.4}, {"y", 80}});
  ok("set_webview_size", {{"width", 700}, {"height", 0}});
  ok("webview_show", Json::object());
  ok("set_webview_focus", Json::object());
  ok("webview_hide", Json::object());
  ok("webview_close", Json::object());
  // The page may send fractions, while the backend takes whole pixels: -30.4 arrives as -30.
  // Negative positions are kept, and a height of 0 is raised to 1.
  EXPECT_EQ(h.backend->rects["browser-tab-jira"].x, -30);
  EXPECT_EQ(h.backend->rects["browser-tab-jira"].height, 1) << "a view is at least 1 x 1";
  EXPECT_EQ(h.send("plugin:webview|webview_show", {{"label", "browser-tab-jira"}})["error"],
            "Webview browser-tab-jira not found.");
}

// The page's process ended and the page is loaded again: it knows none of the
// old views and listens anew, often with the same labels and callback ids.
TEST(ChildWebviews, APageLoadedAgainFindsNoViewsNorListenersOfTheOldOne) {
  Harness h;
  h.send("plugin:event|listen", {{"event", kChildCreatedEvent}, {"target", "browser-tab-web-1"}, {"handler", 1}});
  h.create("browser-tab-web-1");
  h.create("browser-tab-web-2");
  // Delivers the events of the first two views now, so that none of them is left over to be
  // counted later.
  h.run_later();
  h.backend->calls.clear();
  h.scripts.clear();

  // Both steps are needed: close_all() frees the labels and clear() drops the listeners. Views
  // left behind would make the new page's create fail as a duplicate.
  h.views.close_all();
  h.events->clear();
  EXPECT_EQ(h.backend->calls, (std::vector<std::string>{"close browser-tab-web-1", "close browser-tab-web-2"}));
  EXPECT_TRUE(h.views.labels().empty());
  EXPECT_EQ(h.events->listener_count(), 0u);

  h.send("plugin:event|listen", {{"event", kChildCreatedEvent}, {"target", "browser-tab-web-1"}, {"handler", 1}});
  EXPECT_EQ(h.create("browser-tab-web-1")["ok"], true);
  h.run_later();
  // The handler number is 1 both times, so an old listener that survived would add a second script
  // for the same event.
  EXPECT_EQ(h.scripts.size(), 1u) << "the new page's callback runs once, not once more for the old listener";
}

TEST(ChildWebviews, ArgumentsOfTheWrongKindAreRefusedBeforeAnythingRuns) {
  Harness h;
  // Gives the label a real view, so a bad argument is the one reason left for the calls below to
  // fail. It is also the single backend call counted at the end.
  h.create("v");
  struct Case {
    std::string op;
    Json args;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {"set_webview_position", {{"label", "v"}, {"x", "1"}, {"y", 0}},
            "Command plugin:webview|set_webview_position: argument x must be a number, not string."},
           {"set_webview_size", {{"label", "v"}, {"width", 1e300}, {"height", 1}},
            "Command plugin:webview|set_webview_size: argument width must be a number in the 32-bit range, not number."},
           {"set_webview_auto_resize", {{"label", "v"}},
            "Command plugin:webview|set_webview_auto_resize: missing required argument value."},
           {"webview_show", Json::object(), "Command plugin:webview|webview_show: missing required argument label."},
       }) {
    // The text names the command, the argument and what was wrong. For 1e300 the kind is right and
    // the range is not, so that message ends in "not number" but asks for the 32-bit range.
    EXPECT_EQ(h.send("plugin:webview|" + c.op, c.args)["error"], c.error) << c.op;
  }
  EXPECT_EQ(h.backend->calls.size(), 1u);
  EXPECT_EQ(h.send("plugin:event|listen", {{"event", "e"}, {"handler", -1}})["error"],
            "Command plugin:event|listen: argument handler must be a callback id, not number.");
}

TEST(ChildWebviews, OnlyWindowMainsOwnPageMayCallThem) {
  // The first two carry the right label and the third the right flag, yet each is refused: label,
  // flag and origin must all fit.
  for (const Caller& c : {Caller{"main", false, "vantorell://localhost"}, Caller{"main", true, "http://127.0.0.1:8080"},
                          Caller{"browser-tab-web-1", true, "https://example.test"}}) {
    Harness h;
    Json r = h.send("plugin:webview|create_webview", {{"parent", "main"}, {"label", "v"}, {"url", "u"}, {"x", 0},
                                                      {"y", 0}, {"width", 1}, {"height", 1}, {"focus", false}}, c);
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(h.send("plugin:event|listen", {{"event", "e"}, {"handler", 1}}, c)["ok"], false);
    EXPECT_TRUE(h.backend->calls.empty());
    // Listening is refused as well, so such a page can't get events about the views.
    EXPECT_EQ(h.events->listener_count(), 0u);
  }
}

// Letters, digits and - _ : / pass. Blanks, quotes, brackets and semicolons don't, and neither
// does an empty label. Labels end up inside the scripts sent to the page, as the payload checks
// above show.
TEST(ChildWebviews, LabelRule) {
  EXPECT_TRUE(valid_child_label("browser-tab-web-12"));
  EXPECT_TRUE(valid_child_label("a_b:c/d-e"));
  EXPECT_FALSE(valid_child_label("browser tab"));
  EXPECT_FALSE(valid_child_label("tab\");alert(1);//"));
  EXPECT_FALSE(valid_child_label(""));
}

}  // namespace
}  // namespace vantorell::shell
