// Exact answer by a descending scan: candidates from the prefix limit down to
// 0, the first that leaves enough pairs wins. The sizes are sorted once; the
// largest group left after a candidate's clique is either the largest group
// less the m-1 people it gave or the largest group outside the clique.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

int main() {
  freopen("tavrin.in", "r", stdin);
  freopen("tavrin.out", "w", stdout);

  int n = 0, k = 0;
  std::cin >> n >> k;
  std::vector<int> a(n);
  for (int i = 0; i < n; i++) std::cin >> a[i];
  std::sort(a.begin(), a.end());
  std::reverse(a.begin(), a.end());

  long long s = 0;
  for (int i = 0; i < n; i++) s += a[i];

  // Largest m whose m largest groups can be linked pairwise within k pairs.
  int limit = 0;
  if (!(n <= 0 || k < 0 || a[0] < 0)) {
    int m = 1;
    for (long long c = 1; m < n; c++) {
      if ((c + 1) * c / 2 > k) break;
      if (a[m] < m) break;
      m++;
    }
    limit = m;
  }

  int ans = -1;
  long long m1 = (long long)limit - 1;  // m - 1
  for (int m = limit; m >= 0; m--, m1--) {
    int mx = -1;
    if (m != 0) {
      int x = a[0] + (1 - m);
      if (x >= 0) mx = x;
    }
    if (m < n && a[m] >= mx) mx = a[m];

    long long q = m * m1;
    long long t = q / 2, sl = s - q;
    long long pairs = mx < sl - mx ? t + sl / 2 : t + sl - mx;
    if (pairs >= k) {
      ans = m;
      break;
    }
  }

  std::cout << ans << std::endl;
  return 0;
}
