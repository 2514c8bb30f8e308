#include "shell/gtk/web_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace vantorell::shell::gtk {
namespace {

using namespace std::chrono_literals;

// A web process started as the engine starts one: the id socket's far end
// stays here, where the engine would wait on it.
struct Started {
  pid_t pid = -1;
  int engine_end = -1;
};

// Holds the processes started since, looking again while the system is
// still starting one, as the shell does.
std::vector<PageProcess> hold_since(const std::vector<pid_t>& before) {
  std::vector<PageProcess> page = hold_web_processes_since(before);
  for (auto until = std::chrono::steady_clock::now() + 60s; hold_unknown(page) && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(1ms);
  }
  return page;
}

Started start(const char* program, const char* mode) {
  Started out;
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return out;
  // The child's end without close-on-exec, at a number of its own.
  const int child_end = fcntl(pair[1], F_DUPFD, 20);
  close(pair[1]);
  const std::string fd = std::to_string(child_end);
  const char* argv[] = {program, "7", "0", fd.c_str(), mode, nullptr};
  if (posix_spawn(&out.pid, program, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) out.pid = -1;
  close(child_end);
  out.engine_end = pair[0];
  return out;
}

char state_of(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

// Waits (at most a minute: a loaded machine) until the process has stopped itself.
bool stopped(pid_t pid) {
  for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
    if (state_of(pid) == 'T') return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

// Reaps the child once it has ended; false when it is still alive after a minute.
bool ended(pid_t pid) {
  for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

void end_now(Started& s) {
  kill(s.pid, SIGKILL);
  waitpid(s.pid, nullptr, 0);
  close(s.engine_end);
}

TEST(WebProcesses, APageTakesItsProcessesWithItWhicheverSideOfTheIdTheyStopped) {
  const std::vector<pid_t> before = running_web_processes();
  Started hung = start(FAKE_WEB_PROCESS, "hangs");
  Started told = start(FAKE_WEB_PROCESS, "tells");
  ASSERT_GT(hung.pid, 0);
  ASSERT_GT(told.pid, 0);
  ASSERT_TRUE(stopped(hung.pid));
  ASSERT_TRUE(stopped(told.pid));

  std::vector<PageProcess> page = hold_since(before);
  ASSERT_EQ(page.size(), 2u);
  std::vector<int> kept;
  const EndedProcesses result = end_web_processes(page, kept);
  EXPECT_EQ(result.ended, 2);
  EXPECT_EQ(result.left, 0);
  EXPECT_TRUE(ended(hung.pid));
  EXPECT_TRUE(ended(told.pid));

  // The engine's end of the hung one never closes: its socket is kept here.
  ASSERT_EQ(kept.size(), 1u);
  char byte = 1;
  EXPECT_EQ(recv(hung.engine_end, &byte, 1, MSG_DONTWAIT), -1);
  EXPECT_EQ(errno, EAGAIN);
  // The one that told its id ended as the engine would have ended it.
  EXPECT_EQ(recv(told.engine_end, &byte, 1, MSG_DONTWAIT), 1);
  EXPECT_EQ(recv(told.engine_end, &byte, 1, MSG_DONTWAIT), 0);

  // Nothing of an ended process is ended twice.
  EXPECT_EQ(end_web_processes(page, kept).ended, 0);
  for (int fd : kept) close(fd);
  close(hung.engine_end);
  close(told.engine_end);
}

TEST(WebProcesses, AProcessEndingBeforeItToldItsIdLeavesTheEngineWaitingUntilThePageHasStarted) {
  for (const bool started : {false, true}) {
    SCOPED_TRACE(started ? "the page started" : "the page did not start");
    const std::vector<pid_t> before = running_web_processes();
    Started hung = start(FAKE_WEB_PROCESS, "hangs");
    ASSERT_GT(hung.pid, 0);
    std::vector<PageProcess> page = hold_since(before);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_GE(page[0].id_socket, 0);
    if (started) let_go_of_id_sockets(page);
    // Killed from outside (the out-of-memory killer, a crash) before it told its id.
    kill(hung.pid, SIGKILL);
    ASSERT_TRUE(ended(hung.pid));
    char byte = 1;
    if (started) {
      // Let go of: the engine would see its socket close, as it may once it knows the id.
      EXPECT_EQ(recv(hung.engine_end, &byte, 1, MSG_DONTWAIT), 0);
    } else {
      EXPECT_EQ(recv(hung.engine_end, &byte, 1, MSG_DONTWAIT), -1);
      EXPECT_EQ(errno, EAGAIN);
    }
    std::vector<int> kept;
    EXPECT_EQ(end_web_processes(page, kept).ended, 0);
    EXPECT_EQ(kept.size(), started ? 0u : 1u);
    for (int fd : kept) close(fd);
    close(hung.engine_end);
  }
}

TEST(WebProcesses, OnlyWebProcessesStartedSinceArePartOfThePage) {
  Started earlier = start(FAKE_WEB_PROCESS, "hangs");
  ASSERT_GT(earlier.pid, 0);
  ASSERT_TRUE(stopped(earlier.pid));
  const std::vector<pid_t> before = running_web_processes();
  EXPECT_NE(std::find(before.begin(), before.end(), earlier.pid), before.end());
  // Another program started since, holding a socket at the same place.
  Started other = start("/bin/sleep", "60");
  ASSERT_GT(other.pid, 0);

  std::vector<int> kept;
  std::vector<PageProcess> page = hold_since(before);
  EXPECT_TRUE(page.empty());
  EXPECT_EQ(end_web_processes(page, kept).ended, 0);
  EXPECT_TRUE(kept.empty());
  EXPECT_EQ(state_of(earlier.pid), 'T');
  int status = 0;
  EXPECT_EQ(waitpid(other.pid, &status, WNOHANG), 0);
  end_now(earlier);
  end_now(other);
}

}  // namespace
}  // namespace vantorell::shell::gtk
