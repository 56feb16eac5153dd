// The sum task straight from its definition.
#pragma once

#include <string>
#include <vector>

// a_1 - a_2 + a_3 - ... of the values as given (0-based: even indices added).
long long alternating_sum(const std::vector<int>& a);

// Largest alternating sum over making no exchange and every exchange of two
// positions, each exchange actually made and the sum recomputed. Quadratic
// in exchanges, linear per exchange: keep it to a few hundred values.
long long sum_reference(const std::vector<int>& a);

// The input file: n, then the values on one line.
std::string sum_text(const std::vector<int>& a);

// The reference answer as the output file holds it.
std::string sum_expected(const std::vector<int>& a);
