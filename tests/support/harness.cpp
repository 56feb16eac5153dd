#include "harness.h"

#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "child_report.h"
#include "stop_signal.h"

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

namespace {

// Reads the whole of `count` bytes at `offset`; false when the file is shorter.
bool read_at(std::ifstream& in, std::uint64_t offset, void* into, std::size_t count) {
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(into), static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(in.gcount()) == count;
}

// The loadable segments of one ELF file, page-rounded, and its interpreter.
unsigned long long segments_size(const std::string& path, std::string* interpreter) {
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr head{};
  if (!in || !read_at(in, 0, &head, sizeof head)) return 0;
  if (std::memcmp(head.e_ident, ELFMAG, SELFMAG) != 0 || head.e_ident[EI_CLASS] != ELFCLASS64 ||
      head.e_phentsize != sizeof(Elf64_Phdr))
    return 0;
  const unsigned long long page = static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
  unsigned long long total = 0;
  for (unsigned i = 0; i < head.e_phnum; ++i) {
    Elf64_Phdr ph{};
    if (!read_at(in, head.e_phoff + i * sizeof ph, &ph, sizeof ph)) return 0;
    if (ph.p_type == PT_LOAD) {
      const unsigned long long from = ph.p_vaddr / page * page;
      const unsigned long long to = (ph.p_vaddr + ph.p_memsz + page - 1) / page * page;
      total += to - from;
    } else if (ph.p_type == PT_INTERP && interpreter && ph.p_filesz > 1 && ph.p_filesz < 4096) {
      std::string name(ph.p_filesz, '\0');
      if (read_at(in, ph.p_offset, &name[0], name.size())) *interpreter = name.c_str();
    }
  }
  return total;
}

// The steps the child reports, should one fail (see child_report.h).
enum ChildStep { STEP_CHDIR, STEP_STREAMS, STEP_STACK, STEP_CAP, STEP_EXEC };

std::string mib_text(unsigned long long bytes) {
  char text[48];
  if (bytes % (1ull << 20) == 0)
    std::snprintf(text, sizeof text, "%llu MiB", bytes >> 20);
  else
    std::snprintf(text, sizeof text, "%llu bytes", bytes);
  return text;
}

std::string limit_text(rlim_t bytes) {
  return bytes == RLIM_INFINITY ? "unlimited" : mib_text(static_cast<unsigned long long>(bytes));
}

}  // namespace

unsigned long long load_size(const std::string& path) {
  std::string interpreter;
  const unsigned long long own = segments_size(path, &interpreter);
  if (own == 0) return 0;
  return own + (interpreter.empty() ? 0 : segments_size(interpreter, nullptr));
}

bool not_loaded_under(const RunResult& run, const std::string& path, unsigned long long cap) {
  if (cap == 0 || run.timed_out) return false;
  if (run.exec_error == ENOMEM) return true;
  if (!run.exited && run.signal == SIGSEGV) return load_size(path) > cap;
  // The loader runs before the program does and says why it stops.
  const auto says = [&](const char* text) { return run.error.find(text) != std::string::npos; };
  return run.exited && run.exit_code == 127 && says("error while loading shared libraries") &&
         (says("failed to map segment") || says("Cannot allocate memory"));
}

std::string not_loaded_text(unsigned long long cap) { return "cannot be loaded under the " + mib_text(cap) + " cap"; }

RunResult run_program(const std::string& program, const std::string& task, const std::string& input,
                      const RunOptions& options) {
  throw_if_stopped();  // no new run once the tool is stopping
  const std::string exe = program_path(program);
  const TempDir work_dir("judge-run-");
  const TempDir side_dir("judge-err-");  // stderr lives outside the working folder
  const std::string& work = work_dir.path();
  const std::string& side = side_dir.path();
  if (options.write_input) write_file(work + "/" + task + ".in", input);
  const std::string err_path = side + "/stderr";

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe: " + std::string(std::strerror(errno)));
  const pid_t parent = getpid();
  auto started = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) {
    const int err = errno;
    close(report[0]);
    close(report[1]);
    throw std::runtime_error("fork failed: " + std::string(std::strerror(err)));
  }
  if (pid == 0) {
    // Only async-signal-safe calls from here: the caller may have threads.
    close(report[0]);
    // Ended with the thread that forks it, which waits for it below; a
    // parent already gone by now would never end it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    setpgid(0, 0);
    if (chdir(work.c_str()) != 0) child_fails(report[1], STEP_CHDIR);
    int null_fd = open("/dev/null", O_RDWR);
    int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (null_fd < 0 || err_fd < 0) child_fails(report[1], STEP_STREAMS);
    if (dup2(null_fd, 0) < 0 || dup2(null_fd, 1) < 0 || dup2(err_fd, 2) < 0) child_fails(report[1], STEP_STREAMS);
    if (options.limit_stack) {
      rlimit lim{options.stack_soft, options.stack_hard};
      if (setrlimit(RLIMIT_STACK, &lim) != 0) child_fails(report[1], STEP_STACK);
    }
    if (options.address_space) {
      rlimit lim{options.address_space, options.address_space};
      if (setrlimit(RLIMIT_AS, &lim) != 0) child_fails(report[1], STEP_CAP);
    }
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    child_fails(report[1], STEP_EXEC);
  }
  setpgid(pid, pid);  // whichever of the two comes first: the group exists before it is signalled
  close(report[1]);
  const ChildFailure failure = read_child_failure(report[0]);

  RunResult result;
  int status = 0;
  rusage usage{};
  bool stopped = false;
  useconds_t pause = 20;  // short at first, so that quick runs end quickly; then every millisecond
  for (;;) {
    pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      const int err = errno;
      kill(pid, SIGKILL);
      throw std::runtime_error("wait failed: " + std::string(std::strerror(err)));
    }
    if (!stopped && stop_signal()) {
      stopped = true;
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
    }
    if (options.time_limit > 0 && !result.timed_out) {
      double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      if (elapsed > options.time_limit) {
        result.timed_out = true;
        kill(pid, SIGKILL);
      }
    }
    usleep(pause);
    pause = std::min<useconds_t>(2 * pause, 1000);
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // However the run ended, once the tool is stopping it is not judged.
  throw_if_stopped();
  switch (failure.step) {
    case STEP_CHDIR:
      throw std::runtime_error("cannot enter the run's folder " + work + ": " + std::strerror(failure.err));
    case STEP_STREAMS:
      throw std::runtime_error("cannot open the run's standard streams: " + std::string(std::strerror(failure.err)));
    case STEP_STACK:
      throw std::runtime_error("cannot set the stack limit of " + limit_text(options.stack_soft) + " (hard " +
                               limit_text(options.stack_hard) + ") for " + exe + ": " + std::strerror(failure.err));
    case STEP_CAP:
      throw std::runtime_error("cannot set the " + mib_text(options.address_space) + " memory cap for " + exe + ": " +
                               std::strerror(failure.err));
    case STEP_EXEC:
      result.exec_error = failure.err;
      break;
  }
  result.peak_kib = usage.ru_maxrss;
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  result.output_exists = read_whole_file(work + "/" + task + ".out", result.output);
  read_whole_file(err_path, result.error);
  result.not_loaded = not_loaded_under(result, exe, options.address_space);
  return result;
}

// Reading stops at the first token that is not a number or does not fit a long long: "12 x 7"
// gives just 12.
std::vector<long long> numbers_of(const std::string& text) {
  std::vector<long long> out;
  std::istringstream in(text);
  long long x;
  while (in >> x) out.push_back(x);
  return out;
}
