// The two leaf-to-root programs: asserted reopening of the task files, and
// the same answers whichever node map they use.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include "conveyor_reference.h"
#include "harness.h"

namespace {

const char* const leaf_to_root_programs[] = {"korvex_ok_myhashtable", "korvex_tl_unordered"};

TEST(LeafToRoot, MissingInputEndsOnTheReopeningAssertion) {
  for (const std::string program : leaf_to_root_programs) {
    SCOPED_TRACE(program);
    RunOptions options;
    options.write_input = false;
    RunResult r = run_program(program, "conveyor", "", options);
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGABRT);
    EXPECT_NE(r.error.find("freopen(\"conveyor.in\", \"r\", stdin)"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(program + ": conveyor/" + program + ".cpp:"), std::string::npos) << r.error;
    EXPECT_FALSE(r.output_exists);  // the output is reopened only afterwards
  }
}

// Positions spread over the whole tree, and a few values crowded on a few
// positions near both ends and around the middle leaf boundary.
TEST(LeafToRoot, BothMapsGiveTheReferenceAnswers) {
  std::mt19937_64 gen(4242);
  ConveyorInput wide = random_conveyor(gen, 50, 100000, 2000, 0.3);
  ConveyorInput crowded = random_conveyor(gen, 4, 6, 600, 0.4);
  const int at[] = {1, 2, 65535, 65536, 99999, 100000};
  crowded.m = 100000;
  for (ConveyorOp& op : crowded.ops) {
    if (op.type == 0) op.c = at[op.c - 1];
    else op.b = op.b == 0 ? 0 : at[op.b - 1];
  }
  for (const ConveyorInput* input : {&wide, &crowded}) {
    const std::string want = conveyor_expected(*input);
    for (const char* program : leaf_to_root_programs) {
      SCOPED_TRACE(program);
      RunResult r = run_program(program, "conveyor", input->text());
      ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
      EXPECT_EQ(r.output, want);
    }
  }
}

// The tree has a fixed size: n and m are read and ignored.
TEST(LeafToRoot, AnswersDoNotDependOnTheCounts) {
  const std::string ops = "0 1 2 1\n0 2 3 2\n1 1 2\n1 3 2\n0 1 3 1\n1 1 1\n1 2 2\n1 2 0\n";
  for (const char* program : leaf_to_root_programs) {
    SCOPED_TRACE(program);
    for (const char* counts : {"3 2 8\n", "100000 100005 8\n", "1 1 8\n"}) {
      RunResult r = run_program(program, "conveyor", counts + ops);
      ASSERT_TRUE(r.ok()) << r.error;
      EXPECT_EQ(r.output, "3\n2\n3\n1\n2\n") << counts;
    }
  }
}

}  // namespace
