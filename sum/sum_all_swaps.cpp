// Every exchange of two elements made on a copy, with the whole alternating
// sum recomputed each time: cubic time, the plainest check of the answer.
#include <cstdio>
#include <iostream>
#include <utility>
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

  vector<int> w = v;
  for (int i = 0; i < n; i++) {
    for (int j = i + 1; j < n; j++) {
      swap(w[i], w[j]);
      int t = alternating_sum(w);
      if (t > best) best = t;
      swap(w[i], w[j]);
    }
  }

  cout << best << endl;
  return 0;
}
