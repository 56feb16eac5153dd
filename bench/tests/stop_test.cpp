// Stopping a tool the ways a user does (Ctrl-C, kill, the terminal closing,
// kill -9) while a program it started is running: the program must not go
// on without the limit that only its starter enforced, and for the signals
// a tool can catch, the tool removes its folders and ends as the signal
// ends a process, printing nothing built from the run it cut short.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "runner.h"
#include "tool_run.h"

namespace {

// Whether one of the process's arguments names something inside `dir`, as
// the launcher's name the run's folder.
bool names_a_path_in(const std::string& pid, const std::string& dir) {
  std::string args;
  if (!read_whole_file("/proc/" + pid + "/cmdline", args)) return false;
  for (std::size_t at = 0; at < args.size(); at = args.find('\0', at) + 1) {
    if (args.compare(at, dir.size() + 1, dir + "/") == 0) return true;
    if (args.find('\0', at) == std::string::npos) break;
  }
  return false;
}

// The processes whose working folder lies inside `dir`, or that were given
// a path inside it: the runs of a tool whose TMPDIR it is, and the
// launchers that started them.
std::vector<pid_t> processes_in(const std::string& dir) {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  while (dirent* e = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(e->d_name, &end, 10);
    if (end == e->d_name || *end) continue;
    char cwd[4096];
    const std::string link = std::string("/proc/") + e->d_name + "/cwd";
    const ssize_t n = readlink(link.c_str(), cwd, sizeof cwd - 1);
    if (n <= 0) continue;  // gone, or a zombie
    cwd[n] = '\0';
    if (std::string(cwd).rfind(dir + "/", 0) == 0 || names_a_path_in(e->d_name, dir))
      found.push_back(static_cast<pid_t>(pid));
  }
  closedir(proc);
  return found;
}

// Waits up to `seconds` for `done`, looking every 10 ms.
template <class Done>
bool wait_for(double seconds, Done done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Ends what a failing row left running, so that it does not outlive the test.
void kill_all(const std::vector<pid_t>& pids) {
  for (pid_t pid : pids) kill(pid, SIGKILL);
}

bool empty_folder(const std::string& dir) {
  std::error_code ec;
  return std::filesystem::is_empty(dir, ec) && !ec;
}

// A tool started as a shell starts a job: in a process group of its own,
// with TMPDIR set, its two streams in files.
struct Job {
  pid_t pid = -1;
  std::string out_path, err_path;
};

Job start_job(const std::vector<std::string>& args, const std::string& tmpdir, const std::string& side,
              const std::vector<std::string>& extra_env = {}) {
  Job job;
  job.out_path = side + "/out";
  job.err_path = side + "/err";
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  job.pid = fork();
  if (job.pid == 0) {
    setpgid(0, 0);
    int out = open(job.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(job.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || chdir(side.c_str()) != 0 || setenv("TMPDIR", tmpdir.c_str(), 1) != 0) _exit(126);
    for (const std::string& e : extra_env) putenv(const_cast<char*>(e.c_str()));
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (job.pid > 0) setpgid(job.pid, job.pid);
  return job;
}

// The wait status once the process has ended, or -1 after `seconds`.
int wait_status(pid_t pid, double seconds) {
  int status = -1;
  if (!wait_for(seconds, [&] { return waitpid(pid, &status, WNOHANG) == pid; })) return -1;
  return status;
}

std::string signal_text(int sig) {
  return sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : sig == SIGHUP ? "SIGHUP" : "SIGKILL";
}

// The four tools, each on a stand-in that runs long: the launcher's path
// (package_check, whose first run may take its 30 s reference cap, and
// benchmark), the harness's (cap_floor, whose first runs are its uncapped
// references) and the tracer's own (stack_need).
struct StoppedTool {
  const char* tool;
  std::vector<std::string> args;  // BIN stands for the stand-ins' folder
  const char* running;            // the program in flight, which no output may name
};

void PrintTo(const StoppedTool& t, std::ostream* os) { *os << std::filesystem::path(t.tool).filename().string(); }

class ToolStop : public ::testing::TestWithParam<StoppedTool> {};

TEST_P(ToolStop, EndsWhatItStartedAndRemovesItsFolders) {
  const StoppedTool& t = GetParam();
  const TempDir bin("tool-stop-bin-");
  for (const char* name : {"sum_qx_ok", "paths_qx_nlogn"}) write_script(bin.path() + "/" + name, "exec sleep 30\n");
  // Under stack_need's tracing a second exec would stop the run with SIGTRAP:
  // this one runs long in the shell itself.
  write_script(bin.path() + "/sum_greedy", "while :; do :; done\n");
  const std::string tool = std::filesystem::path(t.tool).filename().string();
  struct Way {
    int sig;
    bool to_group;  // a Ctrl-C reaches the whole job; kill, timeout and a closed terminal the tool
  } ways[] = {{SIGINT, true}, {SIGTERM, false}, {SIGHUP, false}, {SIGKILL, false}};
  for (const Way& way : ways) {
    const std::string label = tool + " stopped by " + signal_text(way.sig);
    const TempDir tmp("tool-stop-tmp-"), side("tool-stop-side-");
    std::vector<std::string> args = {t.tool};
    for (const std::string& a : t.args) args.push_back(a == "BIN" ? bin.path() : a);
    // The leak check at exit cannot run in a process that traces.
    std::vector<std::string> env;
#if defined(__SANITIZE_ADDRESS__)
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
#endif
    const Job job = start_job(args, tmp.path(), side.path(), env);
    ASSERT_GT(job.pid, 0) << label;
    // A run in flight: its program is running in a folder under TMPDIR.
    const bool in_flight = wait_for(60, [&] { return !processes_in(tmp.path()).empty(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (way.to_group)
      kill(-job.pid, way.sig);
    else
      kill(job.pid, way.sig);
    // The stand-ins run for 30 s and every cap is 20 s or more: a tool that
    // waited for its run instead of stopping it would still be running.
    const int status = wait_status(job.pid, 10);
    if (status == -1) {
      kill(-job.pid, SIGKILL);
      waitpid(job.pid, nullptr, 0);
      kill_all(processes_in(tmp.path()));
    }
    EXPECT_TRUE(in_flight) << label << ": no run started";
    ASSERT_NE(status, -1) << label << ": still running 10 s after the signal, waiting for a run it should have stopped";
    std::string out, err;
    read_whole_file(job.out_path, out);
    read_whole_file(job.err_path, err);
    if (way.sig == SIGKILL) {
      // Nothing to catch: the runs end all the same, a moment later.
      const bool ended = wait_for(5, [&] { return processes_in(tmp.path()).empty(); });
      EXPECT_TRUE(ended) << label << ": a program outlived the tool";
      kill_all(processes_in(tmp.path()));
      continue;
    }
    const std::vector<pid_t> left = processes_in(tmp.path());
    EXPECT_TRUE(left.empty()) << label << ": " << left.size() << " program(s) outlived the tool";
    kill_all(left);
    EXPECT_TRUE(empty_folder(tmp.path())) << label << ": folders left in TMPDIR";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == way.sig)
        << label << ": ended with wait status " << status << "\n" << err;
    EXPECT_NE(err.find(tool + ": stopped by " + signal_text(way.sig) + "\n"), std::string::npos) << label << "\n" << err;
    EXPECT_EQ(out.find(t.running), std::string::npos) << label << ": a verdict of the run cut short\n" << out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolStop,
    ::testing::Values(StoppedTool{PACKAGE_CHECK_PROGRAM, {"--fast", "--task", "sum", "--bin", "BIN"}, "sum_qx_ok"},
                      StoppedTool{BENCHMARK_PROGRAM, {"--task", "sum", "--runs", "1", "--cap", "20", "--bin", "BIN"}, "sum_qx_ok"},
                      StoppedTool{STACK_NEED_PROGRAM, {"--program", "sum_greedy", "--cap", "20", "--bin", "BIN"}, "sum_greedy"},
                      StoppedTool{CAP_FLOOR_PROGRAM,
                                  {"--program", "paths_lifting", "--from", "32", "--to", "32", "--bin", "BIN"},
                                  "paths_qx_nlogn"}),
    [](const ::testing::TestParamInfo<StoppedTool>& info) {
      return std::filesystem::path(info.param.tool).filename().string();
    });

// A process that runs a program through the harness and dies by SIGKILL,
// which it cannot catch: the program ends too.
TEST(HarnessStop, AProgramEndsWithTheProcessThatStartedIt) {
  const TempDir bin("harness-stop-bin-"), tmp("harness-stop-tmp-");
  write_script(bin.path() + "/long", "exec sleep 30\n");
  const pid_t starter = fork();
  ASSERT_GE(starter, 0);
  if (starter == 0) {
    setenv("TMPDIR", tmp.path().c_str(), 1);
    try {
      run_program(bin.path() + "/long", "sum", "1\n1\n");
    } catch (...) {
    }
    _exit(0);
  }
  const bool in_flight = wait_for(30, [&] { return !processes_in(tmp.path()).empty(); });
  kill(starter, SIGKILL);
  waitpid(starter, nullptr, 0);
  EXPECT_TRUE(in_flight) << "the run never started";
  EXPECT_TRUE(wait_for(5, [&] { return processes_in(tmp.path()).empty(); })) << "the program outlived its starter";
  kill_all(processes_in(tmp.path()));
}

// A cap above the hard limit cannot be set: the harness and the launcher say
// so instead of running the program under the lower limit. (In a child, whose
// lowered hard limit cannot be raised again.)
TEST(RunnerLimits, ACapThatCannotBeSetIsReportedNotReplaced) {
  const TempDir bin("runner-limits-bin-");
  write_script(bin.path() + "/answers", "echo 1 > sum.out\n");
  // A hard limit the sanitizers' runtime still runs under (its shadow memory
  // takes some 16 TiB of address space), and a cap twice that.
#if defined(__SANITIZE_ADDRESS__)
  const rlim_t hard = rlim_t(64) << 40;
#else
  const rlim_t hard = rlim_t(4) << 30;
#endif
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    rlimit lim{};
    getrlimit(RLIMIT_AS, &lim);
    lim.rlim_max = hard;
    if (lim.rlim_cur > hard) lim.rlim_cur = hard;
    std::string said;
    const bool lowered = setrlimit(RLIMIT_AS, &lim) == 0;
    if (!lowered) said = "setrlimit failed in the test\n";
    RunOptions options;
    options.address_space = 2 * hard;
    Limits limits;
    limits.address_space = 2 * hard;
    for (int way = 0; way < 2 && lowered; ++way) {
      try {
        RunResult r = way == 0 ? run_program(bin.path() + "/answers", "sum", "1\n1\n", options)
                               : run_measured(bin.path() + "/answers", "sum", "1\n1\n", limits);
        said += std::string(way == 0 ? "run_program" : "run_measured") + " ran it, status " +
                std::to_string(r.exit_code) + "\n";
      } catch (const std::runtime_error& e) {
        said += std::string(e.what()) + "\n";
      }
    }
    ssize_t written = write(fds[1], said.data(), said.size());
    (void)written;
    _exit(0);
  }
  close(fds[1]);
  std::string said;
  char buf[1024];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  waitpid(child, nullptr, 0);
  EXPECT_NE(said.find("cannot set the " + std::to_string((2 * hard) >> 20) + " MiB memory cap for "), std::string::npos)
      << said;
  EXPECT_NE(said.find("cannot set the address-space cap of " + std::to_string(2 * hard) +
                      " bytes: Operation not permitted"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("ran it"), std::string::npos) << said;
}

}  // namespace
