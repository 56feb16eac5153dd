// Every exchange of two elements, each judged by how it changes the
// alternating sum: quadratic time, no copy of the sequence.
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

  int s = alternating_sum(v);
  int best = s;

  for (int k = 1; k < n; k++) {
    int x = v[k - 1];
    int c = (k - 1) % 2 == 0 ? 1 : -1;
    for (int l = k; l < n; l++) {
      int d = l % 2 == 0 ? 1 : -1;
      // Sum after exchanging the elements k - 1 and l.
      int cand = s + (c - d) * v[l] + (d - c) * x;
      if (cand > best) best = cand;
    }
  }

  cout << best << endl;
  return 0;
}
