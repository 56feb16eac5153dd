// Writes the package's tests as <dir>/<task>/<name>.in, every one checked
// against its task's limits first.
#include <cstdio>
#include <string>

#include "test_set.h"

// Takes one directory and an optional --fast, in either order. A second directory or an unknown
// option clears dir and ends the loop, which leads to the usage text and exit status 2. The first
// invalid test returns 1 before write_tests is called, so a bad set writes nothing.
int main(int argc, char** argv) {
  std::string dir;
  bool small = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--fast")
      small = true;
    else if (dir.empty() && a[0] != '-')
      dir = a;
    else
      dir.clear(), i = argc;
  }
  if (dir.empty()) {
    std::fprintf(stderr, "usage: make_tests DIR [--fast]\n");
    return 2;
  }
  std::vector<TestCase> tests = generate_tests(small);
  for (const TestCase& t : tests) {
    std::string e = validate_input(t.task, t.input);
    if (!e.empty()) {
      std::fprintf(stderr, "%s/%s lies outside the task's limits: %s\n", t.task.c_str(), t.name.c_str(), e.c_str());
      return 1;
    }
  }
  std::string e = write_tests(dir, tests);
  if (!e.empty()) {
    std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::printf("%zu tests written under %s\n", tests.size(), dir.c_str());
  return 0;
}
