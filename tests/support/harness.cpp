#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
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

#ifndef PROGRAM_DIR
#define PROGRAM_DIR "."
#endif

namespace {

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

void remove_tree(const std::string& dir) {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);  // a folder left behind is harmless
}

}  // namespace

std::string make_temp_dir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data()))
    throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::string(std::strerror(errno)));
  return buf.data();
}

TempDir::~TempDir() { remove_tree(path_); }

bool read_whole_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

std::string program_path(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return std::string(PROGRAM_DIR) + "/" + name;
}

RunResult run_program(const std::string& program, const std::string& task, const std::string& input,
                      const RunOptions& options) {
  const std::string exe = program_path(program);
  const TempDir work_dir("judge-run-");
  const TempDir side_dir("judge-err-");  // stderr lives outside the working folder
  const std::string& work = work_dir.path();
  const std::string& side = side_dir.path();
  if (options.write_input) write_file(work + "/" + task + ".in", input);
  const std::string err_path = side + "/stderr";

  auto started = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(127);
    int null_fd = open("/dev/null", O_RDWR);
    int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (null_fd < 0 || err_fd < 0) _exit(127);
    dup2(null_fd, 0);
    dup2(null_fd, 1);
    dup2(err_fd, 2);
    if (options.limit_stack) {
      rlimit lim{options.stack_soft, options.stack_hard};
      if (setrlimit(RLIMIT_STACK, &lim) != 0) _exit(126);
    }
    if (options.address_space) {
      rlimit lim{options.address_space, options.address_space};
      setrlimit(RLIMIT_AS, &lim);
    }
    setpgid(0, 0);
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  RunResult result;
  int status = 0;
  rusage usage{};
  for (;;) {
    pid_t done = wait4(pid, &status, options.time_limit > 0 ? WNOHANG : 0, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) throw std::runtime_error("wait failed: " + std::string(std::strerror(errno)));
    if (options.time_limit > 0) {
      double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      if (elapsed > options.time_limit && !result.timed_out) {
        result.timed_out = true;
        kill(pid, SIGKILL);
      }
      usleep(1000);
    }
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  result.peak_kib = usage.ru_maxrss;
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  result.output_exists = read_whole_file(work + "/" + task + ".out", result.output);
  read_whole_file(err_path, result.error);
  return result;
}

std::vector<long long> numbers_of(const std::string& text) {
  std::vector<long long> out;
  std::istringstream in(text);
  long long x;
  while (in >> x) out.push_back(x);
  return out;
}
