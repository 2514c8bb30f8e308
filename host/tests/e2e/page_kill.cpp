// Ends the page's web process at a chosen moment of the page's start, so a
// case can step through the start-up from the outside, and watches the
// screen until the desktop is drawn again:
//   e2e_page_kill GROUP OLD_PIDS appears|runs|paints|calls AMOUNT_MS TIMEOUT_S [STOP|WATCH]
// GROUP is the program's pid, or @FILE: the tool then makes FILE.ready and
// takes the pid once FILE holds it, so that a case starts the program (or
// ends its page) only once the tool watches. Started after it, the tool
// began on a loaded machine 2 to 3 s late and missed its moments.
// Waits for a web process in process group GROUP that is not one of OLD_PIDS
// (comma-separated, or "-"), then kills it (SIGKILL):
//   appears: AMOUNT_MS after it showed up (polled every millisecond);
//   runs:    once it has run AMOUNT_MS on the processors, all its threads
//            together: a step of its own work, however loaded the machine;
//   paints:  AMOUNT_MS after the screen, flat since it showed up, first
//            holds more than two colours (the page's first paint);
//   calls:   AMOUNT_MS after the program first opened the file named by
//            E2E_CALLED_FILE (the launcher settings file, which it reads
//            only when the page asks: the page's script reached it).
// Then waits until the screen has been flat (the window waiting for the page
// loaded again) and then shows the desktop (more than 200 colours).
// Prints "PID APPEARED PAINTED KILLED RAN REDRAWN": milliseconds since the
// start (PAINTED is - unless "paints", REDRAWN - when not redrawn), and RAN the
// processor time the process had used when it was killed.
// Exit status: 0 redrawn; 3 the program (GROUP's leader) ended first; 1 when
// TIMEOUT_S passes first, or on a failure.
// With STOP it stops the process (SIGSTOP) instead, alive but no step
// further, and tells from the stopped process which side of telling the
// engine its id it stopped on: the engine passes a socket's number as the
// process's third argument, and the process writes its id there and closes
// it first thing. It then waits for the desktop to be drawn again as above
// and for the stopped process to end, and prints
// "PID APPEARED PAINTED STOPPED RAN REDRAWN SIDE GONE": SIDE "before-id" or
// "after-id", GONE the milliseconds since the start when the process had
// ended, or - when it had not within 30 s of the redraw.
// With WATCH it signals nothing: once the new process has appeared, it waits
// for the desktop to be drawn again as above (someone else ended the old one).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>

namespace {

using Clock = std::chrono::steady_clock;

std::set<long> parse_pids(const std::string& list) {
  std::set<long> out;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (!item.empty() && item != "-") out.insert(std::atol(item.c_str()));
  }
  return out;
}

// Whether the process is the page's web process: named so, a child of the
// group's leader (the program), alive and not an old one.
bool is_new_web_process(long pid, long group, const std::set<long>& old) {
  if (pid <= 0 || old.count(pid)) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const auto open = line.find('('), close = line.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return false;
  if (line.substr(open + 1, close - open - 1) != "WebKitWebProces") return false;
  std::istringstream rest(line.substr(close + 2));
  char state = 0;
  long ppid = 0, pgrp = 0;
  rest >> state >> ppid >> pgrp;
  return pgrp == group && ppid == group && state != 'Z';
}

// The page's web process, from the lists of children the system keeps per
// thread of the program, a few lines: a look through all of /proc reads
// every process's stat, and on a loaded machine every early moment of a
// stall sweep then came after the process had told the engine its id.
// All of /proc where the system keeps no such lists.
std::optional<long> new_web_process(long group, const std::set<long>& old) {
  const std::string tasks = "/proc/" + std::to_string(group) + "/task";
  if (DIR* dir = opendir(tasks.c_str())) {
    bool listed = false;
    std::optional<long> found;
    while (dirent* e = readdir(dir)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream children(tasks + "/" + e->d_name + "/children");
      listed = listed || children.is_open();
      for (long pid = 0; !found && children >> pid;) {
        if (is_new_web_process(pid, group, old)) found = pid;
      }
    }
    closedir(dir);
    if (listed) return found;
  }
  DIR* proc = opendir("/proc");
  if (!proc) return std::nullopt;
  std::optional<long> found;
  while (dirent* e = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(e->d_name, &end, 10);
    if (*end == '\0' && is_new_web_process(pid, group, old)) {
      found = pid;
      break;
    }
  }
  closedir(proc);
  return found;
}

struct ScreenView {
  Display* display = nullptr;
  Window root = 0;
  int width = 0, height = 0;
};

// Distinct colours of the screen, counted on every fourth pixel of every
// fourth row, up to `limit`; -1 when it cannot be read.
int colours(const ScreenView& s, size_t limit) {
  XImage* image = XGetImage(s.display, s.root, 0, 0, s.width, s.height, AllPlanes, ZPixmap);
  if (!image) return -1;
  std::unordered_set<unsigned long> seen;
  for (int y = 0; y < s.height && seen.size() < limit; y += 4) {
    for (int x = 0; x < s.width && seen.size() < limit; x += 4) seen.insert(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return static_cast<int>(seen.size());
}

// Processor time of every thread of the process so far; -1 once it is gone.
double ran_ms(long pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return -1;
  double ns = 0;
  while (dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + e->d_name + "/schedstat");
    double on_cpu = 0;
    if (stat >> on_cpu) ns += on_cpu;
  }
  closedir(dir);
  return ns / 1e6;
}

// The state and start time (in clock ticks since boot) of a process: its
// number may be another process's once it has ended and been reaped.
struct Started {
  char state = 0;
  unsigned long long at = 0;
};
std::optional<Started> started(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(line.substr(close + 2));
  Started out;
  rest >> out.state;
  std::string field;
  for (int i = 0; i < 18 && rest >> field; ++i) {
  }
  rest >> out.at;
  return rest ? std::optional<Started>(out) : std::nullopt;
}

// How long the process has run, in milliseconds; -1 when it cannot be read.
long age_ms(long pid) {
  const std::optional<Started> s = started(pid);
  std::ifstream uptime("/proc/uptime");
  double up = 0;
  if (!s || !(uptime >> up)) return -1;
  return static_cast<long>(up * 1000 - static_cast<double>(s->at) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

long since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// What the process's descriptor names ("socket:[1234]"), or "" when it has none.
std::string descriptor(long pid, int fd) {
  char target[256];
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

// The number of the socket the process tells the engine its id on, or -1.
int id_socket(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
  std::string arg;
  for (int i = 0; i < 4 && std::getline(in, arg, '\0'); ++i) {
    if (i == 3) return std::atoi(arg.c_str());
  }
  return -1;
}

// The id socket's number once the process's command line is there (seen at
// its start, the new program's may not be yet); -1 when it ends first or
// at the deadline.
int wait_id_socket(long pid, Clock::time_point deadline) {
  for (;;) {
    const int fd = id_socket(pid);
    if (fd >= 0) return fd;
    const std::optional<Started> now = started(pid);
    if (!now || now->state == 'Z' || Clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

// Waits until the stop has taken effect: a signal reaches a process later.
bool wait_stopped(long pid, Clock::time_point deadline) {
  for (;;) {
    const std::optional<Started> now = started(pid);
    if (!now || now->state == 'Z') return false;
    if (now->state == 'T') return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// Waits for the first open of `path` by anyone; false at the deadline.
bool wait_opened(int watch_fd, const std::string& name, Clock::time_point deadline) {
  alignas(inotify_event) char buf[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{watch_fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(std::min<long>(left, 1000))) <= 0) continue;
    const ssize_t n = read(watch_fd, buf, sizeof buf);
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
      if ((e->mask & IN_OPEN) && e->len > 0 && name == e->name) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
}

// The program's pid: GROUP itself, or the number written into FILE for
// @FILE, waited for up to `wait`; -1 when none comes.
long take_group(const std::string& arg, std::chrono::seconds wait) {
  if (arg.empty() || arg[0] != '@') return std::atol(arg.c_str());
  const std::string path = arg.substr(1);
  std::ofstream(path + ".ready").flush();
  const auto until = Clock::now() + wait;
  for (;;) {
    std::ifstream in(path);
    long group = 0;
    if (in >> group && group > 0) return group;
    if (Clock::now() > until) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string anchor = argc == 6 || argc == 7 ? argv[3] : "";
  const bool stop = argc == 7 && std::strcmp(argv[6], "STOP") == 0;
  const bool watch = argc == 7 && std::strcmp(argv[6], "WATCH") == 0;
  if ((anchor != "appears" && anchor != "runs" && anchor != "paints" && anchor != "calls") ||
      (argc == 7 && !stop && !watch)) {
    std::fprintf(stderr,
                 "usage: e2e_page_kill GROUP OLD_PIDS appears|runs|paints|calls AMOUNT_MS TIMEOUT_S [STOP|WATCH]\n");
    return 2;
  }
  // Watched from before the program can read it.
  int called_watch = -1;
  std::string called_name;
  if (anchor == "calls") {
    const char* file = std::getenv("E2E_CALLED_FILE");
    const std::string path = file ? file : "";
    const auto slash = path.rfind('/');
    called_watch = inotify_init1(IN_CLOEXEC);
    if (slash == std::string::npos || called_watch < 0 ||
        inotify_add_watch(called_watch, path.substr(0, slash).c_str(), IN_OPEN) < 0) {
      std::fprintf(stderr, "e2e_page_kill: cannot watch E2E_CALLED_FILE (%s)\n", path.c_str());
      return 2;
    }
    called_name = path.substr(slash + 1);
  }
  const std::set<long> old = parse_pids(argv[2]);
  const bool at_paint = anchor == "paints";
  const long amount = std::atol(argv[4]);
  const long group = take_group(argv[1], std::chrono::seconds(std::atol(argv[5])));
  if (group <= 0) {
    std::fprintf(stderr, "e2e_page_kill: no program named by %s\n", argv[1]);
    return 1;
  }
  const auto start = Clock::now();
  const long program_age = age_ms(group);
  const auto deadline = start + std::chrono::seconds(std::atol(argv[5]));

  std::optional<long> pid;
  while (!(pid = new_web_process(group, old))) {
    if (Clock::now() > deadline) {
      std::fprintf(stderr, "e2e_page_kill: no new web process in group %ld\n", group);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const long appeared = since(start);
  // Held from the first sight: its number may name another process by the
  // time it has ended.
  const int handle = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(*pid), 0));
  const int id_fd = wait_id_socket(*pid, deadline);
  const std::string id_socket_at_start = id_fd >= 0 ? descriptor(*pid, id_fd) : "";

  ScreenView screen;
  screen.display = XOpenDisplay(nullptr);
  if (!screen.display) {
    std::fprintf(stderr, "e2e_page_kill: cannot open the display\n");
    return 1;
  }
  screen.root = DefaultRootWindow(screen.display);
  screen.width = DisplayWidth(screen.display, DefaultScreen(screen.display));
  screen.height = DisplayHeight(screen.display, DefaultScreen(screen.display));
  const std::optional<Started> program = started(group);
  const auto program_alive = [&] {
    const std::optional<Started> now = started(group);
    return program && now && now->at == program->at && now->state != 'Z';
  };
  // What the last wait saw, for a failure: its looks at the screen, the
  // first one's time and colours, how many were flat, the longest.
  struct Looks {
    long count = 0, first_at = -1, flat = 0, longest_ms = 0;
    int first_colours = -1;
    std::string text() const {
      return std::to_string(count) + " looks from " + std::to_string(first_at) + " ms, the first with " +
             std::to_string(first_colours) + " colours, " + std::to_string(flat) + " flat, the longest " +
             std::to_string(longest_ms) + " ms";
    }
  } looks;
  // Waits until the screen was flat and then shows more than `shows` colours;
  // -1 when the program ends first, -2 at the deadline, -3 on a failure.
  const auto flat_then = [&](size_t shows) -> long {
    bool flat = false;
    looks = {};
    for (;;) {
      const auto before = Clock::now();
      const int n = colours(screen, shows + 1);
      if (n < 0) return -3;
      looks.longest_ms = std::max(looks.longest_ms, since(before));
      if (looks.count++ == 0) {
        looks.first_at = since(start);
        looks.first_colours = n;
      }
      if (n <= 2) {
        flat = true;
        ++looks.flat;
      }
      if (flat && n > static_cast<int>(shows)) return since(start);
      if (!program_alive()) return -1;
      if (Clock::now() > deadline) return -2;
      // Grabbed back to back, the screen kept the X server and this tool on
      // two processors, and a two-processor machine's program never drew.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  };

  if (watch) {
    const long redrawn = flat_then(200);
    if (redrawn < 0) std::fprintf(stderr, "e2e_page_kill: not drawn again (%s)\n", looks.text().c_str());
    std::printf("%ld %ld - - - %s\n", *pid, appeared, redrawn < 0 ? "-" : std::to_string(redrawn).c_str());
    XCloseDisplay(screen.display);
    if (redrawn >= 0) return 0;
    return redrawn == -1 ? 3 : 1;
  }

  long painted = -1;
  if (at_paint) {
    painted = flat_then(2);
    if (painted < 0) {
      std::fprintf(stderr,
                   "e2e_page_kill: the page did not paint (the program had run %ld ms at this tool's start; its "
                   "process %ld seen at %ld ms; %s)\n",
                   program_age, *pid, appeared, looks.text().c_str());
      return painted == -1 ? 3 : 1;
    }
  }

  if (anchor == "calls") {
    if (!wait_opened(called_watch, called_name, deadline)) {
      std::fprintf(stderr, "e2e_page_kill: the page never had the program read %s\n", called_name.c_str());
      return program_alive() ? 1 : 3;
    }
    std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(amount));
  } else if (anchor == "runs") {
    double ran = 0;
    while ((ran = ran_ms(*pid)) >= 0 && ran < static_cast<double>(amount)) {
      if (Clock::now() > deadline) {
        std::fprintf(stderr, "e2e_page_kill: the process ran only %.0f ms\n", ran);
        return 1;
      }
      // It runs at most a millisecond in one: close enough, and the process
      // it waits for keeps the processors.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  } else {
    std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(amount));
  }
  const double ran = ran_ms(*pid);
  const int sig = stop ? SIGSTOP : SIGKILL;
  if ((handle >= 0 ? syscall(SYS_pidfd_send_signal, handle, sig, nullptr, 0) : kill(static_cast<pid_t>(*pid), sig)) != 0) {
    std::fprintf(stderr, "e2e_page_kill: could not signal %ld: %s\n", *pid, std::strerror(errno));
    return program_alive() ? 1 : 3;
  }
  const long killed = since(start);
  const auto ms = [](long v) { return v < 0 ? std::string("-") : std::to_string(v); };
  std::string side;
  if (stop) {
    if (!wait_stopped(*pid, deadline)) {
      std::fprintf(stderr, "e2e_page_kill: %ld never stopped\n", *pid);
      return program_alive() ? 1 : 3;
    }
    // It writes its id and closes the socket a moment apart: a stop between
    // the two counts as before.
    side = !id_socket_at_start.empty() && descriptor(*pid, id_fd) == id_socket_at_start ? "before-id" : "after-id";
  }
  const long redrawn = flat_then(200);
  if (redrawn < 0) std::fprintf(stderr, "e2e_page_kill: not drawn again (%s)\n", looks.text().c_str());
  if (!stop) {
    std::printf("%ld %ld %s %ld %.0f %s\n", *pid, appeared, ms(painted).c_str(), killed, ran, ms(redrawn).c_str());
    XCloseDisplay(screen.display);
    if (redrawn >= 0) return 0;
    return redrawn == -1 ? 3 : 1;
  }
  long gone = -1;
  if (redrawn >= 0 && handle >= 0) {
    pollfd p{handle, POLLIN, 0};
    if (poll(&p, 1, 30000) == 1) gone = since(start);
  }
  std::printf("%ld %ld %s %ld %.0f %s %s %s\n", *pid, appeared, ms(painted).c_str(), killed, ran, ms(redrawn).c_str(),
              side.c_str(), ms(gone).c_str());
  XCloseDisplay(screen.display);
  if (redrawn >= 0) return 0;
  return redrawn == -1 ? 3 : 1;
}
