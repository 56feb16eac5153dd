// For every candidate i, link the i largest groups (each gives one person to
// each of the other i-1), then form the pairs still missing one at a time,
// always between the two groups with the most people left. Pairing the two
// largest first forms as many pairs as the leftovers allow, so the last
// candidate that gets its k pairs is the answer.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <set>
#include <vector>

int main() {
  freopen("tavrin.in", "r", stdin);
  freopen("tavrin.out", "w", stdout);

  int n = 0, k = 0;
  std::cin >> n >> k;
  std::vector<int> a(n);
  for (int i = 0; i < n; i++) std::cin >> a[i];
  std::sort(a.begin(), a.end());

  int ans = -1;
  if (n > 0) {
    for (int i = 1; i <= n; i++) {
      std::vector<int> w = a;
      std::reverse(w.begin(), w.end());
      bool enough = true;
      for (int j = 0; j < i; j++) {
        w[j] -= i - 1;
        if (w[j] < 0) enough = false;
      }
      long long r = (long long)k - (long long)(i - 1) * i / 2;
      if (!enough || r < 0) continue;

      // Negated sizes: the first element is the group with the most people.
      std::multiset<int> left;
      for (int l = 0; l < n; l++)
        if (w[l] != 0) left.insert(-w[l]);

      bool done = r == 0;
      while (!done) {
        if (left.empty()) break;
        int x = *left.begin();
        left.erase(left.begin());
        if (left.empty()) break;
        int y = *left.begin();
        left.erase(left.begin());
        x++;
        y++;
        r--;
        if (x < 0) left.insert(x);
        if (y < 0) left.insert(y);
        if (r == 0) done = true;
      }
      if (done) ans = i;
    }
  }

  std::cout << ans << std::endl;
  return 0;
}
