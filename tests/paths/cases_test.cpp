// Worked examples and edge cases of the task, run through every program.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "programs.h"

namespace {

// Compared with the test parameter to pick the expected column, so it must stay spelled as in
// all_programs(); otherwise this program would be held to the exact answers.
const char* const ENDPOINTS = "paths_endpoints_only";

struct Case {
  const char* what;
  const char* input;
  int want;            // the exact answer
  // Equals want when no path has one end above the other in the tree hung at vertex 1, as with the
  // paths between star leaves.
  int endpoints_only;  // what the program with counters at both ends only prints
};

// With paths 4-5 3-4 1-5, root 5 makes 4-5 and 1-5 vertical: 2. Counting ends, 1-5 adds two there
// instead of one: 3.
const Case CASES[] = {
    {"single vertex, no paths", "1\n0\n", 0, 0},
    {"chain without paths", "4\n1 2\n2 3\n3 4\n0\n", 0, 0},
    {"star without paths", "4\n1 2\n1 3\n4 1\n0\n", 0, 0},
    {"two vertices, the one path", "2\n1 2\n1\n1 2\n", 1, 2},
    {"two vertices, the path read the other way", "2\n2 1\n1\n2 1\n", 1, 2},
    {"chain 1-2-3, path 1-3", "3\n1 2\n2 3\n1\n1 3\n", 1, 2},
    {"chain 1-2-3, paths 1-3 and 2-3", "3\n1 2\n2 3\n2\n1 3\n2 3\n", 2, 4},
    {"the same pair twice, once reversed", "3\n1 2\n2 3\n2\n1 3\n3 1\n", 2, 4},
    {"star, paths between leaves", "4\n1 2\n1 3\n1 4\n3\n2 3\n3 4\n2 4\n", 2, 2},
    {"star with every edge written leaf first", "4\n2 1\n3 1\n4 1\n3\n2 3\n3 4\n2 4\n", 2, 2},
    {"paths to the parent count for every root", "5\n1 2\n1 3\n1 4\n1 5\n3\n1 2\n3 1\n2 3\n", 3, 4},
    {"edges 1-2 1-3 2-4 2-5, paths 4-5 3-4 1-5", "5\n1 2\n1 3\n2 4\n2 5\n3\n4 5\n3 4\n1 5\n", 2, 3},
    {"several levels between the ends", "6\n1 2\n2 3\n3 4\n4 5\n3 6\n3\n5 2\n6 5\n4 6\n", 3, 4},
    {"whitespace of any kind between numbers", "3 1 2\t2 3\n\n 2  1 3\r\n3\n2", 2, 4},
};

class PathsCases : public ::testing::TestWithParam<std::string> {};

TEST_P(PathsCases, PrintStatedAnswers) {
  const std::string& program = GetParam();
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    RunResult r = run_program(program, "paths", c.input);
    // A failed run ends the test for this program, while a wrong answer below lets the remaining
    // cases go on.
    ASSERT_TRUE(r.ok()) << r.error;
    int want = program == ENDPOINTS ? c.endpoints_only : c.want;
    EXPECT_EQ(r.output, std::to_string(want) + "\n");
  }
}

// Program names become test name suffixes, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AllPrograms, PathsCases, ::testing::ValuesIn(all_programs()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
