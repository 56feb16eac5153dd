/*
 * Replays conveyor operations one by one on a table of m permutations, giving slow but plain
 * answers to compare a program with. An input comes from a given list or from seeded draws; text()
 * prints it and conveyor_expected solves it, so both strings describe the same operations.
 */
#include "conveyor_reference.h"

#include <sstream>

std::string ConveyorInput::text() const {
  std::ostringstream out;
  out << n << ' ' << m << ' ' << ops.size() << '\n';
  for (const ConveyorOp& op : ops) {
    if (op.type == 0)
      out << "0 " << op.a << ' ' << op.b << ' ' << op.c << '\n';
    else
      out << op.type << ' ' << op.a << ' ' << op.b << '\n';
  }
  return out.str();
}

ConveyorInput exchange_input(int n, int m, std::vector<ConveyorOp> ops) {
  ConveyorInput in;
  in.n = n;
  in.m = m;
  in.ops = std::move(ops);
  return in;
}

std::vector<int> conveyor_reference(const ConveyorInput& input) {
  // f[k][x] = F_k(x), 1-based in both.
  std::vector<std::vector<int>> f(input.m + 1, std::vector<int>(input.n + 1));
  for (auto& row : f)
    for (int x = 0; x <= input.n; ++x) row[x] = x;
  std::vector<int> answers;
  for (const ConveyorOp& op : input.ops) {
    if (op.type == 0) {
      // Swaps what u and v map to, not the values u and v themselves: from F = 2 1 3, exchanging 2
      // and 3 gives 2 3 1.
      std::swap(f[op.c][op.a], f[op.c][op.b]);
    } else {
      int y = op.a;
      // Each position takes the previous one's result; p = 0 leaves x unchanged.
      for (int i = 1; i <= op.b; ++i) y = f[i][y];
      answers.push_back(y);
    }
  }
  return answers;
}

std::string conveyor_expected(const ConveyorInput& input) {
  std::string out;
  for (int y : conveyor_reference(input)) out += std::to_string(y) + "\n";
  return out;
}

ConveyorInput random_conveyor(std::mt19937_64& gen, int n, int m, int q, double query_share) {
  ConveyorInput in;
  in.n = n;
  in.m = m;
  std::uniform_int_distribution<int> value(1, n), position(1, m), length(0, m);
  std::bernoulli_distribution is_query(query_share);
  for (int i = 0; i < q; ++i) {
    if (is_query(gen)) {
      in.ops.push_back({1, value(gen), length(gen), 0});
    } else {
      in.ops.push_back({0, value(gen), value(gen), position(gen)});
    }
  }
  return in;
}
