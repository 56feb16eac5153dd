// Seeded inputs for the sum task, inside its limits (1 <= n, 0 <= a_i <= 1000).
#pragma once

#include <random>
#include <vector>

// n values drawn uniformly from 0..max_value (at most 1000). A small
// max_value makes the smallest added and the largest subtracted value tie
// often, and repeats values across both signs.
std::vector<int> random_sum(std::mt19937_64& gen, int n, int max_value = 1000);

// As random_sum, with n itself drawn from 1..max_n and the value range drawn
// from a few sizes between tiny and full.
std::vector<int> random_sum_any(std::mt19937_64& gen, int max_n);
