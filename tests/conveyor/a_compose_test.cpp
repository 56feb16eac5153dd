// conveyor_compose_unordered: queries past the last position, and output
// written through the unsynchronised stream reaches the output file in full.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "conveyor_reference.h"
#include "harness.h"

namespace {

TEST(ComposeUnordered, QueryPastTheLastPositionAnswersLikeTheLast) {
  std::mt19937_64 gen(99);
  ConveyorInput input = random_conveyor(gen, 6, 7, 400, 0.5);
  ConveyorInput longer = input;
  const int past[] = {8, 100, 131072, 131073, 1000000};
  int i = 0;
  for (ConveyorOp& op : input.ops) {
    if (op.type == 0) continue;
    op.b = input.m;
    // The distance of op from the first element is its index, so the same query in the copy asks
    // past m while input asks for m itself. The program reads the copy and the reference reads
    // input. i advances on queries only and cycles through the five positions, the first being m +
    // 1 = 8.
    longer.ops[&op - &input.ops[0]].b = past[i++ % 5];
  }
  RunResult r = run_program("conveyor_compose_unordered", "conveyor", longer.text());
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.output, conveyor_expected(input));
}

TEST(ComposeUnordered, LongOutputReachesTheFile) {
  std::mt19937_64 gen(5);
  ConveyorInput input = random_conveyor(gen, 50000, 20, 30000, 0.8);
  RunResult r = run_program("conveyor_compose_unordered", "conveyor", input.text());
  ASSERT_TRUE(r.ok()) << r.error;
  // The whole text is compared, so a lost tail shows as a difference.
  EXPECT_EQ(r.output, conveyor_expected(input));
}

}  // namespace
