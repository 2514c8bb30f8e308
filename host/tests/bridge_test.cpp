/*
 * Sends message texts through route_call as a page would and checks the one reply each must get.
 * The way in is the same for all: depth and sender are checked, plain names go to command_handler,
 * and "plugin:" names pass the capability before their entry in operations runs. Harness records
 * the names that reached a handler, so a test can tell a refused call from one that ran and
 * failed. Responder and origin_of are also tested by themselves.
 */
#include "shell/bridge.h"

#include <thread>

#include <gtest/gtest.h>

#include "shell/fake_shell.h"

namespace vantorell::shell {
namespace {

const Caller kPage{"main", true, "vantorell://localhost"};

// The handlers capture this, so a Harness must stay where it was built and not be copied or moved.
struct Harness {
  std::shared_ptr<FakeApp> app = FakeApp::create();
  BridgeRoutes routes;
  std::vector<std::string> seen;
  std::vector<std::string> replies;
  Harness() {
    routes.config = &config::app_config();
    routes.command_handler = [this](CommandCall& call) {
      // Noted before the name is looked at, so seen also holds names the handler goes on to
      // decline.
      seen.push_back(call.name);
      if (call.name == "echo") {
        call.responder.resolve(call.args);
        return true;
      }
      if (call.name == "fail") {
        call.responder.reject("Main window not found.");
        call.responder.resolve(1);  // a second answer is dropped
        return true;
      }
      // Returning false without answering leaves the reply to route_call, which says "Command ...
      // not found".
      return false;
    };
    routes.operations["plugin:webview|webview_show"] = [this](CommandCall& call) {
      seen.push_back(call.name);
      call.responder.resolve(nullptr);
    };
  }
  Json send(const std::string& text, const Caller& caller = kPage) {
    // Cleared for each call, so the count below covers this call alone. The handlers here answer
    // before route_call returns, which lets the reply be read straight away.
    replies.clear();
    route_call(text, caller, app, routes, [this](std::string r) { replies.push_back(std::move(r)); });
    EXPECT_EQ(replies.size(), 1u) << text;
    return replies.empty() ? Json() : Json::parse(replies[0]);
  }
};

TEST(Bridge, RoutesCommandsAndAnswersOnce) {
  Harness h;
  EXPECT_EQ(h.send(R"({"cmd":"echo","args":{"a":1}})"), Json::parse(R"({"ok":true,"value":{"a":1}})"));
  EXPECT_EQ(h.send(R"({"cmd":"fail","args":{}})"), Json::parse(R"({"ok":false,"error":"Main window not found."})"));
  EXPECT_EQ(h.send(R"({"cmd":"Echo","args":{}})"), Json::parse(R"({"ok":false,"error":"Command Echo not found"})"));
  // The trailing blank is kept in the name, hence the two blanks in the error text: names are
  // matched exactly, not trimmed.
  EXPECT_EQ(h.send(R"({"cmd":"echo "})")["error"], "Command echo  not found");
  EXPECT_EQ(h.send("not json")["ok"], false);
  EXPECT_EQ(h.send(R"({"args":{}})")["ok"], false);
}

TEST(Bridge, RefusesCallsThatNestTooDeepAndGoesOn) {
  Harness h;
  // The message object is the first level, the arguments' arrays the rest.
  auto nested = [](std::size_t levels) {
    // The message object and the args object take two levels, so levels - 2 arrays make up the
    // rest: 5 levels means 3 arrays. levels must be at least 2, or the unsigned subtraction wraps.
    return R"({"cmd":"echo","args":{"a":)" + std::string(levels - 2, '[') + std::string(levels - 2, ']') +
           "}}";
  };
  EXPECT_EQ(h.send(nested(kMaxCallDepth))["ok"], true);
  for (std::size_t levels : {kMaxCallDepth + 1, std::size_t{100'000}}) {
    const Json refused{{"ok", false}, {"error", kCallTooDeep}};
    EXPECT_EQ(h.send(nested(levels)), refused) << levels;
  }
  EXPECT_EQ(h.send(R"({"cmd":"echo","args":{"a":1}})")["value"], Json::parse(R"({"a":1})"));
  // One echo from the call at the limit and one from the call after the refusals. The two calls
  // that were too deep reached no handler.
  EXPECT_EQ(h.seen, (std::vector<std::string>{"echo", "echo"}));
}

TEST(Bridge, SenderCheckRunsNothingForOtherPages) {
  // Each caller differs from kPage in one respect: the flag, the origin, the label, or an empty
  // origin. One mismatch is enough to refuse.
  for (const Caller& c : {Caller{"main", false, "vantorell://localhost"}, Caller{"main", true, "https://example.com"},
                          Caller{"browser-tab-web-1", true, "vantorell://localhost"}, Caller{"main", true, ""}}) {
    Harness h;
    Json r = h.send(R"({"cmd":"echo","args":{}})", c);
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["error"], kSenderRefused);
    EXPECT_EQ(h.send(R"({"cmd":"plugin:webview|webview_show","args":{}})", c)["ok"], false);
    EXPECT_TRUE(h.seen.empty());
  }
}

TEST(Bridge, ShellOperationsPassTheCapabilityFirst) {
  Harness h;
  EXPECT_EQ(h.send(R"({"cmd":"plugin:webview|webview_show","args":{}})")["ok"], true);
  Json refused = h.send(R"({"cmd":"plugin:window|set_size","args":{}})");
  EXPECT_EQ(refused["error"], config::refusal_text("plugin:window|set_size"));
  // Granted but not provided by this shell yet.
  EXPECT_EQ(h.send(R"({"cmd":"plugin:window|set_fullscreen","args":{}})")["error"],
            "Command plugin:window|set_fullscreen not found");
  // set_fullscreen is missing here too, which shows that a "plugin:" name with no operation isn't
  // offered to command_handler, since that would have noted it.
  EXPECT_EQ(h.seen, std::vector<std::string>{"plugin:webview|webview_show"});
}

TEST(Responder, TakesExactlyOneAnswerAcrossThreads) {
  for (int round = 0; round < 50; ++round) {
    RecordedAnswer recorded;
    Responder responder = recorded.responder();
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
      // Each thread answers through its own copy, so the copies must share one answered state. The
      // lambda is mutable because a captured copy is const otherwise.
      threads.emplace_back([responder, i]() mutable {
        if (i % 2) {
          responder.resolve(i);
        } else {
          responder.reject("failure " + std::to_string(i));
        }
      });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(recorded.size(), 1u);
    // Asked of the original, which never answered itself: it sees the answer a copy gave.
    EXPECT_TRUE(responder.answered());
  }
}

TEST(Bridge, OriginOfUris) {
  EXPECT_EQ(origin_of("vantorell://localhost/index.html?x=1"), "vantorell://localhost");
  EXPECT_EQ(origin_of("vantorell://localhost"), "vantorell://localhost");
  EXPECT_EQ(origin_of("https://example.com:8443/a"), "https://example.com:8443");
  // Without "//" and a host there is no origin. The empty string that results is one the sender
  // check refuses.
  EXPECT_EQ(origin_of("about:blank"), "");
  EXPECT_EQ(origin_of("vantorell:///x"), "");
}

}  // namespace
}  // namespace vantorell::shell
