// Every root in turn, one counting walk each.
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/per_root_count.h"

int main() {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  read_tree();
  int m;
  scanf("%d", &m);
  read_paths(m);
  std::cout << best_over_all_roots() << "\n";
  return 0;
}
