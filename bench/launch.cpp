// Starts one program the way a judge does and reports how it ended:
//   launch PROGRAM WORKDIR STDERR_FILE ADDRESS_SPACE_BYTES TIME_LIMIT_S
// prints "exited exit_code signal timed_out seconds peak_kib". It is a
// process of its own, kept small, because a child's peak memory counts from
// the size of the process it was forked from.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

static double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: launch PROGRAM WORKDIR STDERR_FILE ADDRESS_SPACE_BYTES TIME_LIMIT_S\n");
    return 2;
  }
  const char* exe = argv[1];
  const char* work = argv[2];
  const char* err_path = argv[3];
  unsigned long long address_space = std::strtoull(argv[4], nullptr, 10);
  double limit = std::atof(argv[5]);

  double started = now();
  pid_t pid = fork();
  if (pid < 0) return 3;
  if (pid == 0) {
    if (chdir(work) != 0) _exit(127);
    int null_fd = open("/dev/null", O_RDWR);
    int err_fd = open(err_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (null_fd < 0 || err_fd < 0) _exit(127);
    dup2(null_fd, 0);
    dup2(null_fd, 1);
    dup2(err_fd, 2);
    if (address_space) {
      rlimit lim{static_cast<rlim_t>(address_space), static_cast<rlim_t>(address_space)};
      setrlimit(RLIMIT_AS, &lim);
    }
    setpgid(0, 0);
    execl(exe, exe, static_cast<char*>(nullptr));
    _exit(127);
  }

  int status = 0;
  rusage usage{};
  bool timed_out = false;
  for (;;) {
    pid_t done = wait4(pid, &status, limit > 0 ? WNOHANG : 0, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return 4;
    if (limit > 0 && !timed_out && now() - started > limit) {
      timed_out = true;
      kill(pid, SIGKILL);
    }
    timespec pause{0, 500000};  // 0.5 ms between looks
    nanosleep(&pause, nullptr);
  }
  double seconds = now() - started;
  int exited = WIFEXITED(status) ? 1 : 0;
  int code = exited ? WEXITSTATUS(status) : -1;
  int sig = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::printf("%d %d %d %d %.6f %ld\n", exited, code, sig, timed_out ? 1 : 0, seconds, usage.ru_maxrss);
  return 0;
}
