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

// Runs a program given by name or by path.
RunResult run_program(const std::string& program, const std::string& task, const std::string& input,
                      const RunOptions& options = RunOptions());

// The numbers of an output, one per whitespace-separated token.
std::vector<long long> numbers_of(const std::string& text);
