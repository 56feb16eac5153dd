#include "tavrin_reference.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

struct Search {
  int n = 0;
  std::vector<std::pair<int, int>> links;  // every two groups i < j
  std::vector<long long> left;             // people of each group not yet paired
  std::vector<int> count;                  // pairs formed per entry of links
  int best = -1;

  // Largest set of groups in which every two share at least one pair.
  int largest_clique() const {
    std::vector<unsigned> adjacent(n, 0);
    for (std::size_t e = 0; e < links.size(); ++e)
      if (count[e] > 0) {
        adjacent[links[e].first] |= 1u << links[e].second;
        adjacent[links[e].second] |= 1u << links[e].first;
      }
    int most = 0;
    for (unsigned set = 1; set < (1u << n); ++set) {
      bool clique = true;
      for (int i = 0; i < n && clique; ++i)
        if (set >> i & 1) clique = (set & ~(1u << i) & ~adjacent[i]) == 0;
      if (clique) most = std::max(most, __builtin_popcount(set));
    }
    return most;
  }

  // Chooses the number of pairs between the groups of links[e], with `rest`
  // pairs still to place on links[e..].
  void place(std::size_t e, int rest) {
    if (e == links.size()) {
      if (rest == 0) best = std::max(best, largest_clique());
      return;
    }
    const int i = links[e].first, j = links[e].second;
    const long long most = std::min<long long>(rest, std::min(left[i], left[j]));
    for (int c = 0; c <= most; ++c) {
      count[e] = c;
      left[i] -= c;
      left[j] -= c;
      place(e + 1, rest - c);
      left[i] += c;
      left[j] += c;
    }
    count[e] = 0;
  }
};

}  // namespace

std::string TavrinInput::text() const {
  std::string out = std::to_string(sizes.size()) + " " + std::to_string(k) + "\n";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i) out += ' ';
    out += std::to_string(sizes[i]);
  }
  return out + "\n";
}

int tavrin_reference(const TavrinInput& input) {
  const int n = static_cast<int>(input.sizes.size());
  if (n < 1 || n > 6 || input.k < 0 || input.k > 8)
    throw std::invalid_argument("tavrin_reference: needs 1..6 groups and k in 0..8");
  Search s;
  s.n = n;
  for (int i = 0; i < n; ++i) {
    if (input.sizes[i] < 0) throw std::invalid_argument("tavrin_reference: negative size");
    s.left.push_back(input.sizes[i]);
    for (int j = i + 1; j < n; ++j) s.links.emplace_back(i, j);
  }
  s.count.assign(s.links.size(), 0);
  s.place(0, input.k);
  return s.best;
}

int tavrin_closed_form(const TavrinInput& input) {
  std::vector<long long> d(input.sizes.begin(), input.sizes.end());
  const long long n = static_cast<long long>(d.size()), k = input.k;
  if (n < 1 || k < 0) throw std::invalid_argument("tavrin_closed_form: needs a group and k >= 0");
  std::sort(d.rbegin(), d.rend());
  long long s = 0;
  for (long long x : d) s += x;
  // Every pair takes two people, and one from outside the largest group.
  if (std::min(s - d[0], s / 2) < k) return -1;
  long long m = 1;
  while (m < n && (m + 1) * m / 2 <= k && d[m] >= m) ++m;
  for (; m >= 1; --m) {
    const long long left = s - m * (m - 1);
    long long largest = d[0] - (m - 1);
    if (m < n) largest = std::max(largest, d[m]);
    if (m * (m - 1) / 2 + std::min(left - largest, left / 2) >= k) return static_cast<int>(m);
  }
  return -1;
}

std::string tavrin_expected(const TavrinInput& input) { return std::to_string(tavrin_reference(input)) + "\n"; }
