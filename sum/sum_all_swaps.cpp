// Every exchange of two elements made on a copy, with the whole alternating
// sum recomputed each time: cubic time, the plainest check of the answer.
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

int main() {
  freopen("sum.in", "r", stdin);
  freopen("sum.out", "w", stdout);

  int n = 0;
  cin >> n;
  vector<int> v(n);
  for (int i = 0; i < n; i++) cin >> v[i];

  int s = 0;
  for (int j = 0; j < n; j++) s += (j % 2 == 0 ? 1 : -1) * v[j];
  int best = s;

  vector<int> w = v;
  for (int i = 0; i < n; i++) {
    for (int j = i + 1; j < n; j++) {
      swap(w[i], w[j]);
      int t = 0;
      for (int p = 0; p < n; p++) t += (p % 2 == 0 ? 1 : -1) * w[p];
      if (t > best) best = t;
      swap(w[i], w[j]);
    }
  }

  cout << best << endl;
  return 0;
}
