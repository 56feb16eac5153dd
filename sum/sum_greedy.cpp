// Best exchange of the smallest added value with the largest subtracted one,
// both scans seeded from the sequence itself; the exchange is kept only when
// it does not lower the sum.
#include <cstdio>
#include <iostream>
#include <vector>

#include "sum/read_sequence.h"

using namespace std;

int main() {
  freopen("sum.in", "r", stdin);
  freopen("sum.out", "w", stdout);

  vector<int> v = read_sequence();
  int n = v.size();

  int s = 0;
  for (int j = 0; j < n; j++) {
    if (j % 2 == 0)
      s += v[j];
    else
      s -= v[j];
  }

  int mn = v[0];  // smallest added value
  for (int j = 0; j < n; j += 2) {
    if (!(v[j] > mn)) mn = v[j];
  }

  int res = s;
  if (n >= 2) {
    int mx = v[1];  // largest subtracted value
    for (int j = 1; j < n; j += 2) {
      if (!(v[j] < mx)) mx = v[j];
    }
    int swapped = s + 2 * (mx - mn);
    res = swapped > s ? swapped : s;
  }

  cout << res << endl;
  return 0;
}
