// Exact answer by a descending scan: candidates from the prefix limit down to
// 0, the first that leaves enough pairs wins. The largest group left after a
// candidate's clique is found the plain way: restore the sorted sizes, take
// m-1 people from each of the m largest groups and sort again.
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

  std::vector<int> saved = a;
  int ans = -1;
  long long m1 = (long long)limit - 1;  // m - 1
  for (int m = limit; m >= 0; m--, m1--) {
    a = saved;
    for (int j = 0; j < m; j++) a[j] += 1 - m;
    std::sort(a.begin(), a.end());
    int mx = a[n - 1];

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
