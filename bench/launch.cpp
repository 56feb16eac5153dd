// Starts one program the way a judge does and reports how it ended:
//   launch PROGRAM WORKDIR STDERR_FILE ADDRESS_SPACE_BYTES TIME_LIMIT_S PARENT_PID
// prints one line on standard output:
//   "exited exit_code signal timed_out seconds peak_kib exec_errno" when the
//     run ended (exec_errno: why the program could not be started, else 0);
//   "error WHY" when the run could not be set up as asked (a cap that cannot
//     be set is never replaced by another);
//   "stopped SIGNAL" when SIGINT, SIGTERM or SIGHUP stopped the launcher:
//     the program was ended then, and the run says nothing.
// It is a process of its own, kept small, because a child's peak memory
// counts from the size of the process it was forked from. It ends with the
// tool that started it (PARENT_PID), and the program ends with it.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "child_report.h"

namespace {

double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

volatile sig_atomic_t stop_requested = 0;

void on_stop(int sig) { stop_requested = sig; }

// The steps the child reports, should one fail (see child_report.h).
enum ChildStep { STEP_SETUP, STEP_CAP, STEP_EXEC };

}  // namespace

int main(int argc, char** argv) {
  // First of all: end with the tool, and make sure it is still there to
  // end with (it may have gone before this line ran).
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (argc != 7) {
    std::fprintf(stderr, "usage: launch PROGRAM WORKDIR STDERR_FILE ADDRESS_SPACE_BYTES TIME_LIMIT_S PARENT_PID\n");
    return 2;
  }
  if (getppid() != static_cast<pid_t>(std::atol(argv[6]))) return 5;
  struct sigaction sa {};
  sa.sa_handler = on_stop;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    // Ignored by the tool (nohup), and so here: a closed terminal then
    // stops neither.
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }

  const char* exe = argv[1];
  const char* work = argv[2];
  const char* err_path = argv[3];
  unsigned long long address_space = std::strtoull(argv[4], nullptr, 10);
  double limit = std::atof(argv[5]);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    std::printf("error cannot make a pipe: %s\n", std::strerror(errno));
    return 3;
  }
  const pid_t launcher = getpid();
  double started = now();
  pid_t pid = fork();
  if (pid < 0) {
    std::printf("error cannot fork: %s\n", std::strerror(errno));
    return 3;
  }
  if (pid == 0) {
    close(report[0]);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != launcher) _exit(127);
    setpgid(0, 0);
    if (chdir(work) != 0) child_fails(report[1], STEP_SETUP);
    int null_fd = open("/dev/null", O_RDWR);
    int err_fd = open(err_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (null_fd < 0 || err_fd < 0) child_fails(report[1], STEP_SETUP);
    if (dup2(null_fd, 0) < 0 || dup2(null_fd, 1) < 0 || dup2(err_fd, 2) < 0) child_fails(report[1], STEP_SETUP);
    if (address_space) {
      rlimit lim{static_cast<rlim_t>(address_space), static_cast<rlim_t>(address_space)};
      if (setrlimit(RLIMIT_AS, &lim) != 0) child_fails(report[1], STEP_CAP);
    }
    execl(exe, exe, static_cast<char*>(nullptr));
    child_fails(report[1], STEP_EXEC);
  }
  setpgid(pid, pid);  // whichever of the two comes first: the group exists before it is signalled
  close(report[1]);
  const ChildFailure failure = read_child_failure(report[0]);

  int status = 0;
  rusage usage{};
  bool timed_out = false, stopped = false;
  for (;;) {
    pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      kill(pid, SIGKILL);
      return 4;
    }
    if (stop_requested && !stopped) {
      stopped = true;
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
    }
    if (limit > 0 && !timed_out && now() - started > limit) {
      timed_out = true;
      kill(pid, SIGKILL);
    }
    timespec pause{0, 500000};  // 0.5 ms between looks
    nanosleep(&pause, nullptr);
  }
  double seconds = now() - started;
  if (stopped) {
    std::printf("stopped %d\n", static_cast<int>(stop_requested));
    return 0;
  }
  if (failure.step == STEP_SETUP) {
    std::printf("error cannot set up the run's folder and streams: %s\n", std::strerror(failure.err));
    return 0;
  }
  if (failure.step == STEP_CAP) {
    std::printf("error cannot set the address-space cap of %llu bytes: %s\n", address_space,
                std::strerror(failure.err));
    return 0;
  }
  int exited = WIFEXITED(status) ? 1 : 0;
  int code = exited ? WEXITSTATUS(status) : -1;
  int sig = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::printf("%d %d %d %d %.6f %ld %d\n", exited, code, sig, timed_out ? 1 : 0, seconds, usage.ru_maxrss,
              failure.step == STEP_EXEC ? failure.err : 0);
  return 0;
}
