// Direct simulation: every position keeps its permutation as a full row of
// n cells, and a query walks the value through the rows one by one.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include "template/io_setup.h"

IO_SETUP("conveyor")

// rows[i][j]: 0-based image of the 0-based value j at position i + 1.
std::vector<std::vector<int> > rows;
int n, m;

// y after rows 0..last in order; a negative last leaves y as it is.
int pass_rows(int last, int y) {
  for (int i = 0; i <= last; i++) y = rows[i][y];
  return y;
}

void swap_in_row(int a, int b, int row) { std::swap(rows[row][a], rows[row][b]); }

int main() {
  int q;
  std::cin >> n >> m >> q;
  rows.resize(m, std::vector<int>(n));
  for (int i = 0; i < m; i++)
    for (int j = 0; j < n; j++) rows[i][j] = j;
  for (int i = 0; i < q; i++) {
    int t;
    scanf("%d", &t);
    if (t != 0) {
      int x, p;
      scanf("%d%d", &x, &p);
      printf("%d\n", pass_rows(p - 1, x - 1) + 1);
    } else {
      int u, v, k;
      scanf("%d%d%d", &u, &v, &k);
      swap_in_row(u - 1, v - 1, k - 1);
    }
  }
  return 0;
}
