// Every root in turn, one counting walk each; for the tests of group 2 only.
#include <cassert>
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/per_root_count.h"

int main() {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  assert(n <= 5000);
  read_tree();
  int m;
  scanf("%d", &m);
  assert(m <= 5000);
  read_paths(m);
  std::cout << best_over_all_roots() << "\n";
  return 0;
}
