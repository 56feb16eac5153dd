/*
 * Finds the best alternating sum by trying each exchange on a working copy, and formats input and
 * answer as text.
 */
#include "sum_reference.h"

#include <algorithm>
#include <utility>

long long alternating_sum(const std::vector<int>& a) {
  long long s = 0;
  for (std::size_t j = 0; j < a.size(); ++j) s += (j % 2 == 0) ? a[j] : -static_cast<long long>(a[j]);
  return s;
}

long long sum_reference(const std::vector<int>& a) {
  std::vector<int> w = a;
  // Starting from the untouched order covers making no exchange, so one value needs no special
  // case.
  long long best = alternating_sum(w);
  for (std::size_t i = 0; i < w.size(); ++i)
    for (std::size_t j = i + 1; j < w.size(); ++j) {
      std::swap(w[i], w[j]);
      best = std::max(best, alternating_sum(w));
      // Undone so that each trial differs from the input by one exchange.
      std::swap(w[i], w[j]);
    }
  return best;
}

std::string sum_text(const std::vector<int>& a) {
  std::string out = std::to_string(a.size()) + "\n";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i) out += ' ';
    out += std::to_string(a[i]);
  }
  return out + "\n";
}

std::string sum_expected(const std::vector<int>& a) { return std::to_string(sum_reference(a)) + "\n"; }
