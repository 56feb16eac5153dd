#include "runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "stop_signal.h"

extern char** environ;


namespace {

double seconds_since(const std::chrono::steady_clock::time_point& t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

RunResult run_measured(const std::string& program_path, const std::string& task, const std::string& input,
                       const Limits& limits) {
  throw_if_stopped();  // no new run once the tool is stopping
  // The working folder holds only <task>.in; standard error goes beside it.
  const TempDir folder("package-run-");
  const std::string& base = folder.path();
  const std::string work = base + "/work";
  std::filesystem::create_directory(work);
  {
    std::ofstream in(work + "/" + task + ".in", std::ios::binary);
    in << input;
    if (!in) throw std::runtime_error("cannot write the input of " + program_path);
  }
  const std::string err_path = base + "/stderr";

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make a pipe to the launcher: " + std::string(std::strerror(errno)));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  std::string as = std::to_string(limits.address_space);
  // Every digit that counts: a limit rounded to 0 would mean none.
  char tl[32];
  std::snprintf(tl, sizeof tl, "%.9g", limits.time_limit);
  // The launcher checks that this process is the one it ends with.
  std::vector<std::string> args = {LAUNCHER, program_path, work, err_path, as, tl, std::to_string(getpid())};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawn(&pid, LAUNCHER, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    throw std::runtime_error("cannot start the launcher: " + std::string(std::strerror(rc)));
  }
  // The report, read while looking at the stop mark: on a stop the launcher
  // is told to end its program and itself (and is killed should it not).
  std::string report;
  char buf[256];
  std::chrono::steady_clock::time_point told;
  bool telling = false, killed = false;
  for (;;) {
    if (!telling && stop_signal()) {
      kill(pid, SIGTERM);
      telling = true;
      told = std::chrono::steady_clock::now();
    }
    if (telling && !killed && seconds_since(told) > 1.0) {
      kill(pid, SIGKILL);  // its program ends with it
      killed = true;
    }
    pollfd ready{fds[0], POLLIN, 0};
    int n = poll(&ready, 1, 20);
    if (n < 0 && errno != EINTR) break;
    if (n <= 0) continue;
    ssize_t got = read(fds[0], buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    report.append(buf, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  throw_if_stopped();

  int stopped_by = 0;
  if (std::sscanf(report.c_str(), "stopped %d", &stopped_by) == 1) {
    // A Ctrl-C reaches the launcher and this tool together, and the mark
    // here may come a moment after the launcher has said so.
    const auto since = std::chrono::steady_clock::now();
    while (!stop_signal() && seconds_since(since) < 1.0) usleep(1000);
    throw_if_stopped();
    throw std::runtime_error("the launcher of " + program_path + " was stopped by " + signal_name(stopped_by) +
                             ", not this tool");
  }
  if (report.compare(0, 6, "error ") == 0) {
    report.erase(0, 6);
    while (!report.empty() && report.back() == '\n') report.pop_back();
    throw std::runtime_error(program_path + ": " + report);
  }
  RunResult r;
  int exited = 0, timed_out = 0;
  if (std::sscanf(report.c_str(), "%d %d %d %d %lf %ld %d", &exited, &r.exit_code, &r.signal, &timed_out, &r.seconds,
                  &r.peak_kib, &r.exec_error) != 7)
    throw std::runtime_error("the launcher gave no report for " + program_path);
  r.exited = exited != 0;
  r.timed_out = timed_out != 0;
  r.output_exists = read_whole_file(work + "/" + task + ".out", r.output);
  read_whole_file(err_path, r.error);
  r.not_loaded = not_loaded_under(r, program_path, limits.address_space);
  return r;
}
