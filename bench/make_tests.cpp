// Writes the package's tests as <dir>/<task>/<name>.in, every one checked
// against its task's limits first. The task folders then hold exactly the
// tests written: other .in files there, left from an earlier run or a user's
// own, are removed, and each is named.
#include <cstdio>
#include <string>

#include "options.h"
#include "test_set.h"

int main(int argc, char** argv) {
  std::string dir;
  bool small = false;
  OptionReader r("make_tests", "make_tests DIR [--fast]",
                 "Writes the package's generated tests as DIR/<task>/<name>.in, the same on every run. The task\n"
                 "folders then hold exactly the set written: any other .in file in them is removed, and named.\n"
                 "Exit status: 0 when written, 1 when a test lies outside its task's limits or cannot be\n"
                 "written, 2 for bad usage. Stopped by SIGINT (Ctrl-C), SIGTERM or SIGHUP, it ends by that\n"
                 "signal at once (status 128 + its number), and a task folder it was writing may hold part of\n"
                 "the set.");
  r.operand("DIR", dir, "the folder to write the tests into (. for the current one)");
  r.flag("--fast", small, "the quick set only");
  if (int status = r.parse(argc, argv); status >= 0) return status;

  std::vector<TestCase> tests = generate_tests(small);
  for (const TestCase& t : tests) {
    std::string e = validate_input(t.task, t.input);
    if (!e.empty()) {
      r.report(t.task + "/" + t.name + " lies outside its task's limits: " + e);
      return 1;
    }
  }
  // The files removed may be a user's own tests: each is named.
  std::vector<std::string> removed;
  std::string e = write_tests(dir, tests, &removed);
  for (const std::string& f : removed) std::printf("removed %s, which is not one of the package's tests\n", f.c_str());
  std::fflush(stdout);
  if (!e.empty()) {
    r.report(e);
    return 1;
  }
  std::printf("%s written under %s\n", counted(tests.size(), "test").c_str(), dir.c_str());
  return 0;
}
