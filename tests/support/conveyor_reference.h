// The conveyor task straight from its definition, and seeded inputs for it.
#pragma once

#include <random>
#include <string>
#include <vector>

struct ConveyorOp {
  int type;     // 0: exchange u v at position k; 1: query x after p positions
  int a, b, c;  // exchange: u, v, k; query: x, p (c unused)
};

struct ConveyorInput {
  int n = 1, m = 1;
  std::vector<ConveyorOp> ops;
  std::string text() const;  // the input file: "n m q" and one operation a line
};

ConveyorInput exchange_input(int n, int m, std::vector<ConveyorOp> ops);

// Answers of every query in order: position k holds a permutation F_k,
// the identity at the start; an exchange sets F_k(u), F_k(v) = F_k(v), F_k(u);
// a query applies F_1, then F_2, ..., F_p.
std::vector<int> conveyor_reference(const ConveyorInput& input);

// The reference answers as the output file holds them, one line each.
std::string conveyor_expected(const ConveyorInput& input);

// Operations with values in 1..n, positions in 1..m and query lengths in
// 0..m; query_share of them are queries. Few values and positions make
// exchanges collide, which is where wrong compositions show.
ConveyorInput random_conveyor(std::mt19937_64& gen, int n, int m, int q, double query_share = 0.4);
