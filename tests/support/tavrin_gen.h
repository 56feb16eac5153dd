// Seeded inputs for the tavrin task, inside its limits (1 <= n, k and sizes
// in 0..2147483647).
#pragma once

#include <random>

#include "tavrin_reference.h"

// Tiny inputs the exhaustive reference can answer: n in 1..max_n, sizes in
// 0..r or r/2..r with r itself drawn up to max_size, so that equal sizes and
// empty groups come up often, and k in 0..max_k, mostly no more than half the
// people.
TavrinInput random_tavrin(std::mt19937_64& gen, int max_n = 6, int max_size = 4, int max_k = 8);

// Inputs of any scale: n in 1..max_n, sizes from a range drawn between tiny
// and 2147483647, and k drawn near the places where answers change: small,
// around the most pairs the groups allow, around m(m-1)/2 for some m, or at
// the top of its range.
TavrinInput random_tavrin_wide(std::mt19937_64& gen, int max_n);
