// Exact answer: every candidate clique size m from 1 up to the prefix limit is
// tested in turn, and the last one that still leaves enough pairs wins.
// Candidate m links the m largest groups with one pair per group pair (each
// gives m-1 people); the people left can then form min(S' - M', S' / 2) more
// pairs, M' being the largest group left, found by a scan of all sizes.
#include <algorithm>
#include <cassert>
#include <cstdio>

int sizes[100010];

int main() {
  assert(freopen("tavrin.in", "r", stdin));
  assert(freopen("tavrin.out", "w", stdout));

  int n = 0, k = 0;
  scanf("%d%d", &n, &k);
  for (int i = 0; i < n; i++) scanf("%d", &sizes[i]);

  // A single group cannot form a single pair.
  if (n == 1 && k >= 1) {
    puts("-1");
    return 0;
  }

  std::sort(sizes, sizes + n);
  std::reverse(sizes, sizes + n);

  long long s = 0;
  for (int i = 0; i < n; i++) s += sizes[i];

  // Every pair needs a person outside the largest group, and two people.
  long long x = std::min(s - sizes[0], s / 2);
  if (x < k) {
    puts("-1");
    return 0;
  }

  int ans = 1;
  long long t = 0;  // m(m-1)/2, the pairs inside the clique of the m largest
  long long c = 2;  // m + 1, from which the next candidate's t is formed
  for (int m = 1; m <= n && t <= k && sizes[m - 1] >= m - 1;) {
    // Largest group left: the m largest have given m-1 people each. The scan
    // runs over every size for every candidate, so it keeps eight running
    // maxima side by side, which the compiler turns into vector operations.
    const int given = m - 1;
    int lane[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int j = 0;
    for (; j + 8 <= m; j += 8)
      for (int l = 0; l < 8; l++) lane[l] = std::max(lane[l], sizes[j + l] - given);
    for (; j < m; j++) lane[0] = std::max(lane[0], sizes[j] - given);
    for (; j + 8 <= n; j += 8)
      for (int l = 0; l < 8; l++) lane[l] = std::max(lane[l], sizes[j + l]);
    for (; j < n; j++) lane[0] = std::max(lane[0], sizes[j]);
    int mx = 0;
    for (int l = 0; l < 8; l++) mx = std::max(mx, lane[l]);

    long long sl = s - 2 * t;
    long long y = std::min(sl - mx, sl / 2);
    if (t + y >= k) ans = m;

    if (n < m + 1) break;
    t = ((c - 1) * c) >> 1;
    if (t > k) break;
    if (sizes[m] < m) break;
    c++;
    m++;
  }

  printf("%d\n", ans);
  return 0;
}
