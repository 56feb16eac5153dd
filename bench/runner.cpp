#include "runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;


RunResult run_measured(const std::string& program_path, const std::string& task, const std::string& input,
                       const Limits& limits) {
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
  std::vector<std::string> args = {LAUNCHER, program_path, work, err_path, as, tl};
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
  std::string report;
  char buf[256];
  for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    report.append(buf, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }

  RunResult r;
  int exited = 0, timed_out = 0;
  if (std::sscanf(report.c_str(), "%d %d %d %d %lf %ld", &exited, &r.exit_code, &r.signal, &timed_out, &r.seconds,
                  &r.peak_kib) != 6)
    throw std::runtime_error("the launcher gave no report for " + program_path);
  r.exited = exited != 0;
  r.timed_out = timed_out != 0;
  r.output_exists = read_whole_file(work + "/" + task + ".out", r.output);
  read_whole_file(err_path, r.error);
  return r;
}
