// Runs one built program the way a judge does: in a fresh working folder that
// holds only <task>.in, with no arguments, and hands back <task>.out, the exit
// status or signal and what the program wrote to standard error.
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

struct RunOptions {
  bool write_input = true;       // false: start in a folder without <task>.in
  bool limit_stack = false;      // apply the two stack limits below
  rlim_t stack_soft = 8u << 20;  // bytes
  rlim_t stack_hard = RLIM_INFINITY;
  double time_limit = 0;         // seconds of wall time; 0 for none (then killed as TL)
  rlim_t address_space = 0;      // bytes of address space; 0 for no cap
};

struct RunResult {
  std::string output;            // contents of <task>.out
  bool output_exists = false;
  bool exited = false;           // ended by exit or return from main
  int exit_code = -1;            // valid when exited
  int signal = 0;                // the signal that ended it, when not exited
  bool timed_out = false;        // killed for passing the time limit
  std::string error;             // standard error
  double seconds = 0;            // wall time
  // Peak resident memory as the kernel reports it for the child. The count
  // starts from the size of the process that forked it, so from a large test
  // process it is an upper bound only; bench/ measures through a small launcher.
  long peak_kib = 0;
  int exec_error = 0;            // errno of an exec that failed (the program never started), else 0
  bool not_loaded = false;       // ended before its first instruction: its image does not fit under the cap
  bool ok() const { return exited && exit_code == 0; }
};

// A new empty folder under $TMPDIR (or /tmp) whose name starts with prefix.
std::string make_temp_dir(const std::string& prefix);

// Such a folder, removed with all it holds when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix) : path_(make_temp_dir(prefix)) {}
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The whole contents of a file; false when it cannot be opened.
bool read_whole_file(const std::string& path, std::string& text);

// Full path of a built program, from the folder the build puts them in.
std::string program_path(const std::string& name);

// The bytes of address space that exec must map for the program at `path`
// before it runs a single instruction: its loadable segments and those of
// its interpreter, each rounded to whole pages. 0 for a file that is not a
// 64-bit ELF program (a script, say).
unsigned long long load_size(const std::string& path);

// Whether a run of the program at `path` under an address-space cap of `cap`
// bytes (0: none) ended because the program could not be loaded under it,
// told from what the kernel and the loader leave, never from timing: an exec
// that failed for memory; a SIGSEGV where the program's image with its
// loader's (load_size) is larger than the cap (exec maps both first and
// kills the process when it cannot); or the loader's report that it could
// not map a shared library.
bool not_loaded_under(const RunResult& run, const std::string& path, unsigned long long cap);

// "cannot be loaded under the 128 MiB cap", for the verdicts that say why.
std::string not_loaded_text(unsigned long long cap);

// Runs a program given by name or by path. A setting that cannot be applied
// (the stack limits, the cap) is thrown as std::runtime_error, never run
// under another limit; a stop of the tool (see stop_signal.h) ends the
// program and throws RunStopped. The program runs in a process group of
// its own and is ended with the process that started it, however that ends
// (a SIGKILL included).
RunResult run_program(const std::string& program, const std::string& task, const std::string& input,
                      const RunOptions& options = RunOptions());

// The numbers of an output, one per whitespace-separated token.
std::vector<long long> numbers_of(const std::string& text);
