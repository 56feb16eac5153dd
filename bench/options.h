// The command line of the bench tools, read one way for all of them: every
// value must be whole (a number is all number, inside its option's range; a
// folder, file or name is not empty), an unknown option or a missing value is
// named, and --help (or -h) prints the usage and what each option does on
// standard output. Whatever a tool says on standard error starts with its
// name.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

class OptionReader {
 public:
  // tool: the name messages start with; synopsis: the usage line(s) after
  // "usage: "; about: what the tool does, for --help.
  OptionReader(std::string tool, std::string synopsis, std::string about);

  // Each option is declared with what it sets and a line for --help (the
  // reader adds the values it takes).
  void flag(const std::string& name, bool& target, const std::string& help);
  // A whole number from min to max.
  void whole(const std::string& name, const std::string& meta, long long& target, long long min, long long max,
             const std::string& help);
  void whole(const std::string& name, const std::string& meta, int& target, long long min, long long max,
             const std::string& help);
  void whole(const std::string& name, const std::string& meta, long& target, long long min, long long max,
             const std::string& help);
  // A finite number above `above` and at most `at_most`.
  void decimal(const std::string& name, const std::string& meta, double& target, double above, double at_most,
               const std::string& help);
  // A folder, file or name: never empty (an empty folder name would quietly
  // mean the current folder, or nothing).
  void text(const std::string& name, const std::string& meta, std::string& target, const std::string& help);
  // May be given again; each value is added. Never empty either.
  void list(const std::string& name, const std::string& meta, std::vector<std::string>& target,
            const std::string& help);
  // The one argument that is not an option, which must be given and not be
  // empty.
  void operand(const std::string& meta, std::string& target, const std::string& help);

  // -1: go on; 0: --help was printed, exit 0; 2: an error was printed, exit 2.
  int parse(int argc, char** argv);

  // Whether the option was on the command line.
  bool given(const std::string& name) const;

  // For what the tool checks itself once the options are read: prints
  // "tool: why" and the usage on standard error and returns 2, the status
  // to exit with.
  int refuse(const std::string& why) const;

  // For a failure while running, which is not the command line's fault:
  // prints "tool: why" on standard error.
  void report(const std::string& why) const;

  // Checks that `dir`, given with `option`, is a folder and makes it
  // absolute, for programs that start in a working folder of their own.
  // -1 when done; else the status to exit with, once it has said why: 2 when
  // there is no such folder (refused), 1 when a relative name cannot be made
  // absolute (the current folder is gone).
  int resolve_folder(std::string& dir, const std::string& option) const;

 private:
  struct Option {
    std::string name, meta, help;
    std::string values;  // the values it takes, for --help
    bool takes_value = true;
    // Stores the value; returns what it must be when it does not fit, else "".
    std::function<std::string(const std::string&)> set;
    bool given = false;
  };
  std::string tool_, synopsis_, about_;
  std::vector<Option> options_;
  std::string operand_meta_, operand_help_;
  std::string* operand_ = nullptr;

  void add(Option o);
  void help() const;
};

// A tool's main: runs `body`, says a failure thrown while running as
// thrown() does, and where SIGINT, SIGTERM or SIGHUP stopped the tool (see
// stop_signal.h), says "tool: stopped by SIGINT" once every run has unwound
// and ends as that signal ends a process, never with status 0.
int run_tool(const std::string& tool, int argc, char** argv, int (*body)(int, char**));

// Empty when this process can give its runs a limit of `bytes` on
// `resource`, else why not, for the tools to refuse with before anything
// runs: "cannot set the 256 MiB memory cap: the hard limit is 97 MiB". No
// process may raise a limit above its hard limit.
std::string limit_refused(int resource, unsigned long long bytes, const std::string& what);

// For a tool's main: a failure thrown while running (a folder, pipe or
// process that cannot be made) said as "tool: why" on standard error, where
// it would otherwise end the process without a word of its own. Returns 1,
// the status to exit with.
int thrown(const std::string& tool, const std::exception& e);

// "a, b and c", for messages that list what is known.
std::string joined(const std::vector<std::string>& items);

// "1 test", "2 tests": a count and its noun, for the tools' headers.
std::string counted(std::size_t n, const std::string& noun);
