// Every root in turn: one walk for depths and parents, then every path tested
// by climbing from its deeper end; for the tests of group 1 only.
#include <cassert>
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/parent_climb.h"

int main() {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  assert(n <= 200);
  read_tree();
  int m;
  scanf("%d", &m);
  assert(m <= 200);
  read_paths(m);
  std::cout << best_over_all_roots(m) << "\n";
  return 0;
}
