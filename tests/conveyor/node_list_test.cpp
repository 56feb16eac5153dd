// The node-list conveyor programs: the frame's numbering of positions and
// prefixes, the key-swap variants where they are still exact, and the limits
// of the group solutions.
#include <gtest/gtest.h>
#include <signal.h>

#include <random>
#include <string>
#include <vector>

#include "conveyor_reference.h"
#include "harness.h"

namespace {

const char* const all_programs[] = {
    "conveyor_segtree_hash",         "conveyor_hash_group5000", "conveyor_hash_group25000",
    "conveyor_hash_group_n2",        "conveyor_hash_group100",  "conveyor_segtree_hash_keyswap",
    "conveyor_segtree_map",          "conveyor_segtree_map_keyswap", "conveyor_pairkey_unordered",
};

const char* const keyswap_programs[] = {"conveyor_segtree_hash_keyswap", "conveyor_segtree_map_keyswap"};

ConveyorOp ex(int u, int v, int k) { return {0, u, v, k}; }
ConveyorOp query(int x, int p) { return {1, x, p, 0}; }

// Every query of every value over every prefix length 0..m.
void query_everything(ConveyorInput& in) {
  for (int p = 0; p <= in.m; ++p)
    for (int x = 1; x <= in.n; ++x) in.ops.push_back(query(x, p));
}

void expect_reference_answers(const std::string& program, const ConveyorInput& in) {
  SCOPED_TRACE(program);
  RunResult r = run_program(program, "conveyor", in.text());
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.output, conveyor_expected(in));
}

struct FrameCase {
  const char* name;
  ConveyorInput input;
};

// Inputs on which all nine programs must give the exact answers: every
// exchange either meets values untouched at its position or swaps a pair
// back, so the key-swap leaves stay exact too. Queries cover every prefix,
// which exercises p = 0, p = m (the root alone) and every split in between.
std::vector<FrameCase> frame_cases() {
  std::vector<FrameCase> cases = {
      // m = 1: the root is the only leaf.
      {"single_position", exchange_input(3, 1, {ex(1, 3, 1), query(1, 1), ex(2, 2, 1)})},
      // One exchange per position: a wrong composition order or an off-by-one
      // between input positions and leaves shows in some prefix.
      {"chain_of_five", exchange_input(6, 5, {ex(1, 2, 1), ex(2, 3, 2), ex(3, 4, 3), ex(4, 5, 4), ex(5, 6, 5)})},
      // Only the last leaf changes: prefixes up to m - 1 see nothing.
      {"last_leaf", exchange_input(4, 7, {ex(1, 4, 7), ex(2, 3, 7)})},
      // Only the first position: the prefix of length 0 must not see it.
      {"first_leaf", exchange_input(4, 6, {ex(1, 4, 1)})},
      // x = y and a pair exchanged twice change nothing.
      {"no_change", exchange_input(4, 4, {ex(2, 2, 3), ex(1, 3, 2), ex(1, 3, 2), ex(4, 4, 1)})},
      // Both halves of the root, then an exchange that swaps a pair back.
      {"both_halves", exchange_input(5, 6, {ex(1, 5, 3), ex(2, 5, 4), ex(5, 1, 3), ex(3, 4, 6)})},
      // Two values only: every exchange is the swap of 1 and 2.
      {"two_values", exchange_input(2, 5, {ex(1, 2, 2), ex(2, 1, 5), ex(1, 1, 4), ex(1, 2, 2), ex(1, 2, 3)})},
  };
  for (FrameCase& c : cases) query_everything(c.input);
  // Queries between exchanges see exactly the exchanges before them.
  cases.push_back({"interleaved", exchange_input(3, 3,
                                                 {query(1, 3), ex(1, 2, 2), query(1, 1), query(1, 2), ex(1, 3, 3),
                                                  query(1, 3), query(3, 2), query(2, 0)})});
  return cases;
}

TEST(NodeListFrame, AllProgramsMatchReferenceOnFrameEdges) {
  for (const FrameCase& c : frame_cases()) {
    SCOPED_TRACE(c.name);
    for (const char* program : all_programs) {
      if (std::string(program) == "conveyor_hash_group_n2" && c.input.n != 2) continue;
      expect_reference_answers(program, c.input);
    }
  }
}

TEST(NodeListFrame, ChainOfFiveAnswers) {
  // Fixed answers of one prefix split, independent of the reference: with
  // m = 5 the prefix of 4 is covered by the nodes of 1..3 and 4..4.
  ConveyorInput in = exchange_input(6, 5, {ex(1, 2, 1), ex(2, 3, 2), ex(3, 4, 3), ex(4, 5, 4), ex(5, 6, 5),
                                            query(1, 3), query(1, 4), query(1, 5), query(5, 4), query(6, 5)});
  for (const char* program : all_programs) {
    if (std::string(program) == "conveyor_hash_group_n2") continue;
    SCOPED_TRACE(program);
    RunResult r = run_program(program, "conveyor", in.text());
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.output, "4\n5\n6\n4\n5\n");
  }
}

TEST(NodeListFrame, NoQueriesGiveEmptyOutput) {
  for (const char* program : all_programs) {
    SCOPED_TRACE(program);
    RunResult r = run_program(program, "conveyor", "2 3 2\n0 1 2 1\n0 2 1 3\n");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.output_exists);
    EXPECT_EQ(r.output, "");
  }
}

// Exchanges that keep a key-swap leaf exact: the position's permutation L
// maps {x, y} onto itself (x = y, two values it leaves alone, or a pair it
// swaps). Positions are drawn from 1..positions, queries from 0..m.
ConveyorInput keyswap_safe_input(std::mt19937_64& gen, int n, int m, int positions, int q) {
  ConveyorInput in;
  in.n = n;
  in.m = m;
  std::vector<std::vector<int>> perm(m + 1, std::vector<int>(n + 1));
  for (auto& row : perm)
    for (int x = 0; x <= n; ++x) row[x] = x;
  std::uniform_int_distribution<int> value(1, n), position(1, positions), length(0, m);
  std::bernoulli_distribution is_query(0.4);
  for (int i = 0; i < q; ++i) {
    if (is_query(gen)) {
      in.ops.push_back(query(value(gen), length(gen)));
      continue;
    }
    int k = position(gen), x = value(gen), y = value(gen);
    std::vector<int>& f = perm[k];
    for (int tries = 0; x != y && !((f[x] == x && f[y] == y) || (f[x] == y && f[y] == x)); ++tries) {
      x = value(gen);
      y = tries % 2 ? f[x] : value(gen);
    }
    std::swap(f[x], f[y]);
    in.ops.push_back(ex(x, y, k));
  }
  return in;
}

TEST(KeyswapPrograms, ExactWhenEveryLeafStaysItsOwnInverse) {
  std::mt19937_64 gen(20240611);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    ConveyorInput safe = keyswap_safe_input(gen, 6, 7, 7, 400);
    for (const char* program : keyswap_programs) expect_reference_answers(program, safe);
  }
}

TEST(KeyswapPrograms, ExactWhenNoInverseMapIsRead) {
  std::mt19937_64 gen(77031);
  // m = 1: the only leaf is the root. Every exchange at position 1: each
  // climb comes from a left child and reads only forward maps.
  ConveyorInput single = random_conveyor(gen, 5, 1, 300);
  ConveyorInput first_only = random_conveyor(gen, 5, 9, 300);
  for (ConveyorOp& op : first_only.ops)
    if (op.type == 0) op.c = 1;
  for (const char* program : keyswap_programs) {
    expect_reference_answers(program, single);
    expect_reference_answers(program, first_only);
  }
}

ConveyorInput sized(int n, int m, int q, unsigned seed) {
  std::mt19937_64 gen(seed);
  return random_conveyor(gen, n, m, q);
}

TEST(GroupSolutions, RunAtTheirLimits) {
  struct Case {
    const char* program;
    ConveyorInput input;
  } cases[] = {
      {"conveyor_hash_group5000", sized(50, 5000, 5000, 1)},
      {"conveyor_hash_group5000", sized(100000, 3, 40, 2)},  // n is not limited
      {"conveyor_hash_group25000", sized(25000, 3, 60, 3)},
      {"conveyor_hash_group25000", sized(6, 25000, 300, 4)},
      {"conveyor_hash_group25000", sized(6, 5, 25000, 5)},
      {"conveyor_hash_group100", sized(100, 100, 100, 6)},
      {"conveyor_hash_group_n2", sized(2, 40, 300, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.input.n) + " " + std::to_string(c.input.m) + " " +
                 std::to_string(c.input.ops.size()));
    expect_reference_answers(c.program, c.input);
  }
}

TEST(GroupSolutions, StopBeforeAnyOperationPastTheirLimits) {
  struct Case {
    const char* program;
    ConveyorInput input;
    const char* expression;
  } cases[] = {
      {"conveyor_hash_group5000", sized(5, 5001, 0, 1), "m <= 5000 && q <= 5000"},
      {"conveyor_hash_group5000", sized(5, 10, 5001, 2), "m <= 5000 && q <= 5000"},
      {"conveyor_hash_group25000", sized(25001, 2, 10, 3), "n <= 25000 && m <= 25000 && q <= 25000"},
      {"conveyor_hash_group25000", sized(4, 25001, 10, 4), "n <= 25000 && m <= 25000 && q <= 25000"},
      {"conveyor_hash_group25000", sized(4, 5, 25001, 5), "n <= 25000 && m <= 25000 && q <= 25000"},
      {"conveyor_hash_group100", sized(101, 5, 10, 6), "n <= 100 && m <= 100 && q <= 100"},
      {"conveyor_hash_group100", sized(5, 101, 10, 7), "n <= 100 && m <= 100 && q <= 100"},
      {"conveyor_hash_group100", sized(5, 5, 101, 8), "n <= 100 && m <= 100 && q <= 100"},
      {"conveyor_hash_group_n2", sized(3, 4, 0, 9), "n == 2"},
      {"conveyor_hash_group_n2", sized(3, 4, 20, 10), "n == 2"},
      {"conveyor_hash_group_n2", sized(1, 4, 20, 11), "n == 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.input.n) + " " + std::to_string(c.input.m) + " " +
                 std::to_string(c.input.ops.size()));
    RunResult r = run_program(c.program, "conveyor", c.input.text());
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGABRT);
    EXPECT_NE(r.error.find(c.expression), std::string::npos) << r.error;
    // The source by its place in the project, wherever the project was built.
    EXPECT_NE(r.error.find(std::string(c.program) + ": conveyor/" + c.program + ".cpp:"), std::string::npos)
        << r.error;
    EXPECT_TRUE(r.output_exists);
    EXPECT_EQ(r.output, "");
  }
}

}  // namespace
