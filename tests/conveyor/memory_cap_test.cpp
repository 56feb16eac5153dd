// The accepted conveyor program under the address-space caps judges use. Its
// recursion is shallow, so under a cap the stack layer must take nothing from
// the memory its tables need: on twice the largest operation count (a peak of
// about 190 MiB) it has to answer under 256 MiB as under any larger cap.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "conveyor_reference.h"
#include "harness.h"

namespace {

#if !defined(__SANITIZE_ADDRESS__)  // a cap cannot hold the sanitizers' shadow memory
TEST(MemoryCap, AcceptedProgramAnswersTheLargestTestUnderEveryCap) {
  std::mt19937_64 gen(20261221);
  const std::string input = random_conveyor(gen, 100000, 100000, 200000, 0.3).text();
  // An independent exact program, without a cap, gives the answers.
  RunResult want = run_program("conveyor_segtree_hash", "conveyor", input);
  ASSERT_TRUE(want.ok()) << want.error;
  ASSERT_FALSE(want.output.empty());
  for (rlim_t cap_mib : {256, 384, 512}) {
    SCOPED_TRACE(std::to_string(cap_mib) + " MiB cap");
    RunOptions options;
    options.address_space = cap_mib << 20;
    options.limit_stack = true;
    options.stack_soft = options.stack_hard = 8u << 20;
    RunResult r = run_program("korvex_ok_myhashtable", "conveyor", input, options);
    ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
    EXPECT_EQ(r.output, want.output);
  }
}
#endif

}  // namespace
