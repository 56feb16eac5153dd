// Worked cases of the conveyor task run through the programs they apply to,
// and every exact program checked against the reference on seeded inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "conveyor_reference.h"
#include "harness.h"

namespace {

// Limits a program asserts on n, m and q; 0 where it asserts none.
struct ExactProgram {
  const char* name;
  int fixed_n;      // the only n it accepts
  int max_n, max_m, max_q;
};

// Every conveyor program whose answers follow the task exactly.
const ExactProgram exact_programs[] = {
    {"korvex_ok_myhashtable", 0, 0, 0, 0},
    {"korvex_tl_unordered", 0, 0, 0, 0},
    {"conveyor_compose_unordered", 0, 0, 0, 0},
    {"conveyor_recursive_unordered", 0, 0, 0, 0},
    {"conveyor_naive", 0, 0, 0, 0},
    {"conveyor_segtree_hash", 0, 0, 0, 0},
    {"conveyor_segtree_map", 0, 0, 0, 0},
    {"conveyor_pairkey_unordered", 0, 0, 0, 0},
    {"conveyor_hash_group5000", 0, 0, 5000, 5000},
    {"conveyor_hash_group25000", 0, 25000, 25000, 25000},
    {"conveyor_hash_group_n2", 2, 0, 0, 0},
    {"conveyor_hash_group100", 0, 100, 100, 100},
};

// GoogleTest finds this overload by argument lookup when it prints a parameter; without it the
// struct would be dumped as raw bytes.
void PrintTo(const ExactProgram& p, std::ostream* os) { *os << p.name; }

// A zero limit admits any count, so only nonzero fields are tested. The row with m = 100000 is
// turned away by the limits 100, 5000 and 25000 on m, and by a fixed n of 2 because its n is 3.
bool admits(const ExactProgram& p, int n, int m, int q) {
  if (p.fixed_n && n != p.fixed_n) return false;
  if (p.max_n && n > p.max_n) return false;
  if (p.max_m && m > p.max_m) return false;
  if (p.max_q && q > p.max_q) return false;
  return true;
}

// Compares text, not pointers, as name is a string. Null means the program is not in the table, as
// for the key-swap programs, and the caller then applies no limits to it.
const ExactProgram* find_exact(const std::string& name) {
  for (const ExactProgram& p : exact_programs)
    if (name == p.name) return &p;
  return nullptr;
}

std::vector<std::string> names_of_exact() {
  std::vector<std::string> names;
  for (const ExactProgram& p : exact_programs) names.push_back(p.name);
  return names;
}

// Must stand between exact_programs and cases: such objects of one source file are initialised in
// order, and the rows copy this vector. Defined after them, it would still be empty when copied.
const std::vector<std::string> exact = names_of_exact();

// One row per case; add rows freely. A row for every exact program (`exact`)
// runs each of them whose asserted limits admit its input; a row that lists
// programs by name runs every one of them.
struct Case {
  // Compared with exact as a whole, order included; equality is what marks a row as one for every
  // exact program.
  std::vector<std::string> programs;
  const char* input;
  const char* want;
  const char* why;
};

// A value passes positions 1 to p in turn. In the first row, value 1 with p = 2 becomes 2 at
// position 1 and 3 at position 2, so the answer is 3. After 1 and 3 are exchanged at position 1,
// value 1 with p = 1 becomes 3 by that newer exchange, and the older one of 1 and 2 leaves 3
// alone; the opposite order would give 2.
const Case cases[] = {
    {exact, "3 2 8\n0 1 2 1\n0 2 3 2\n1 1 2\n1 3 2\n0 1 3 1\n1 1 1\n1 2 2\n1 2 0\n", "3\n2\n3\n1\n2\n",
     "worked example: the newest exchange acts first on an entering value"},
    {exact, "3 2 5\n0 1 2 1\n0 2 3 2\n1 1 2\n1 3 1\n1 1 0\n", "3\n3\n1\n", "p = m, p < m and p = 0"},
    {exact, "3 2 5\n0 1 2 2\n0 1 3 1\n1 1 2\n1 2 2\n1 3 2\n", "3\n1\n2\n",
     "change reaches the parent from the left while the right child holds an exchange"},
    {exact, "3 1 5\n0 1 2 1\n0 2 3 1\n1 1 1\n1 2 1\n1 3 1\n", "2\n3\n1\n", "m = 1: the root is the only leaf"},
    {exact, "1 3 3\n0 1 1 2\n1 1 3\n1 1 0\n", "1\n1\n", "n = 1"},
    {exact, "4 3 5\n0 1 2 1\n0 3 4 3\n1 1 0\n1 1 3\n1 3 3\n", "1\n2\n4\n", "p = 0 and p = m"},
    {exact, "3 2 4\n0 2 2 1\n1 2 2\n0 1 2 2\n1 2 2\n", "2\n1\n", "u = v changes nothing, later exchanges still compose"},
    {exact, "3 1 6\n0 1 2 1\n0 2 3 1\n0 2 3 1\n1 1 1\n1 2 1\n1 3 1\n", "2\n1\n3\n",
     "the same exchange twice restores the permutation before it"},
    {exact, "5 4 0\n", "", "q = 0: empty output"},
    {exact, "3 2 2\n0 1 2 1\n0 2 3 2\n", "", "no query: empty output"},
    {exact, "5 2 3\n0 1 2 1\n1 5 2\n1 4 1\n", "5\n4\n", "untouched values pass unchanged"},
    {exact, "3 5 5\n0 1 2 1\n0 1 3 5\n1 1 5\n1 2 5\n1 3 4\n", "2\n3\n3\n", "exchanges at positions 1 and m"},
    {exact, "3 100000 6\n0 1 2 65535\n0 2 3 65536\n1 1 100000\n1 3 100000\n1 2 65535\n1 1 65534\n",
     "3\n2\n1\n1\n", "positions 65535 and 65536 meet only at the root"},
    {{"conveyor_compose_unordered", "conveyor_recursive_unordered", "conveyor_naive"},
     "3 131072 4\n0 1 2 1\n0 2 3 131072\n1 1 131072\n1 3 131072\n", "3\n2\n",
     "positions 1 and 131072: the first and the last leaf"},
    {{"conveyor_compose_unordered"}, "3 2 6\n0 1 2 1\n0 2 3 2\n1 1 2\n1 3 1\n1 1 0\n1 2 5\n", "3\n3\n1\n1\n",
     "p above m answers like p = m"},
    {{"conveyor_recursive_unordered"}, "2 1 3\n0 1 2 1\n7\n1 1 1\n", "2\n", "a type other than 0 and 1 reads nothing"},
    {{"conveyor_segtree_hash_keyswap", "conveyor_segtree_map_keyswap"},
     "3 2 8\n0 1 2 1\n0 2 3 2\n1 1 2\n1 3 2\n0 1 3 1\n1 1 1\n1 2 2\n1 2 0\n", "3\n2\n3\n1\n2\n",
     "worked example: the inexact leaf inverse map is never read"},
    {exact, "3 2 4\n0 1 2 1\n0 2 3 1\n0 1 3 2\n1 1 2\n", "2\n",
     "a three-cycle at position 1 is read through its inverse map at the root"},
    {{"conveyor_segtree_hash_keyswap", "conveyor_segtree_map_keyswap"}, "3 2 4\n0 1 2 1\n0 2 3 1\n0 1 3 2\n1 1 2\n",
     "1\n", "key-swap leaf: its inverse map stops being the inverse after a three-cycle"},
    {exact, "3 3 5\n0 3 1 1\n0 2 1 1\n0 1 2 2\n0 1 3 3\n1 2 3\n", "1\n",
     "inverse map of the node of positions 1 and 2 read at the root"},
    {{"conveyor_segtree_hash_keyswap"}, "3 3 5\n0 3 1 1\n0 2 1 1\n0 1 2 2\n0 1 3 3\n1 2 3\n", "1\n",
     "key-swap leaf with write-only inner nodes keeps the inverse entry of 3"},
    {{"conveyor_segtree_map_keyswap"}, "3 3 5\n0 3 1 1\n0 2 1 1\n0 1 2 2\n0 1 3 3\n1 2 3\n", "2\n",
     "key-swap leaf with erasing inner nodes loses the inverse entry of 3"},
};

void counts_of(const std::string& input, int& n, int& m, int& q) {
  std::istringstream in(input);
  in >> n >> m >> q;
}

// Every program that some row names, each tested on its own rows.
std::vector<std::string> programs_in_cases() {
  std::vector<std::string> names;
  for (const Case& c : cases)
    for (const std::string& program : c.programs)
      if (std::find(names.begin(), names.end(), program) == names.end()) names.push_back(program);
  // Names are kept once each, in order of first appearance, since GoogleTest rejects two tests of
  // one suite with the same name.
  return names;
}

class ConveyorCases : public ::testing::TestWithParam<std::string> {};

TEST_P(ConveyorCases, WorkedCases) {
  const std::string program = GetParam();
  const ExactProgram* p = find_exact(program);
  for (const Case& c : cases) {
    if (std::find(c.programs.begin(), c.programs.end(), program) == c.programs.end()) continue;
    int n = 0, m = 0, q = 0;
    counts_of(c.input, n, m, q);
    // Limits excuse a program only from shared rows; a row that names it runs even if the limits
    // would refuse its input. For a program outside the table p is null and nothing is skipped
    // here.
    if (p && c.programs == exact && !admits(*p, n, m, q)) continue;
    SCOPED_TRACE(std::string(c.why) + " on\n" + c.input);
    RunResult r = run_program(program, "conveyor", c.input);
    // A failed run leaves the test at once, while a wrong answer only records a failure and the
    // next row still runs.
    ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.output, c.want);
  }
}

// The result becomes part of the test name, which may hold only letters, digits and underscores,
// so program names must keep to these.
std::string param_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Programs, ConveyorCases, ::testing::ValuesIn(programs_in_cases()), param_name);

// The rows that lie inside the task's limits pin the reference too.
TEST(ConveyorReference, AgreesOnTheWorkedCases) {
  for (const Case& c : cases) {
    // Other rows may want something else than the reference gives: one input that wants 2 in a
    // shared row wants 1 from the key-swap programs, and another row has an operation of type 7.
    if (c.programs != exact) continue;
    std::istringstream in(c.input);
    ConveyorInput input;
    int q = 0;
    in >> input.n >> input.m >> q;
    for (int i = 0; i < q; i++) {
      ConveyorOp op{0, 0, 0, 0};
      in >> op.type >> op.a >> op.b;
      // An exchange has a third number, its position, while a query ends after two; reading one
      // more there would swallow the next operation's type.
      if (op.type == 0) in >> op.c;
      input.ops.push_back(op);
    }
    EXPECT_EQ(conveyor_expected(input), c.want) << c.why;
  }
}

class ExactConveyor : public ::testing::TestWithParam<ExactProgram> {};

// Few values and positions make exchanges collide at one position and meet
// in shared ancestors; a few larger inputs reach deeper nodes.
TEST_P(ExactConveyor, AgreesWithTheReferenceOnSeededInputs) {
  const ExactProgram& p = GetParam();
  std::mt19937_64 gen(20240611);
  for (int run = 0; run < 20; run++) {
    // Runs 0 to 15 are small: m from 1 to 6, q from 0 to 30 and, unless fixed, n from 1 to 5. Runs
    // 16 to 19 take m from 50 to 99 and q = 100, which stays just inside the limits of
    // conveyor_hash_group100; a larger q would trip its assertion.
    bool medium = run >= 16;
    int n = p.fixed_n ? p.fixed_n : medium ? 20 : 1 + (int)(gen() % 5);
    int m = medium ? 50 + (int)(gen() % 50) : 1 + (int)(gen() % 6);
    int q = medium ? 100 : (int)(gen() % 31);
    ConveyorInput input = random_conveyor(gen, n, m, q, 0.4);
    RunResult r = run_program(p.name, "conveyor", input.text());
    ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
    ASSERT_EQ(r.output, conveyor_expected(input)) << "input\n" << input.text();
  }
}

std::string name_of(const ::testing::TestParamInfo<ExactProgram>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Programs, ExactConveyor, ::testing::ValuesIn(exact_programs), name_of);

}  // namespace
