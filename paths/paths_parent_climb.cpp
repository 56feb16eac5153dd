// Every root in turn: one walk for depths and parents, then every path tested
// by climbing from its deeper end.
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/parent_climb.h"

int main() {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  read_tree();
  int m;
  scanf("%d", &m);
  read_paths(m);
  std::cout << best_over_all_roots(m) << "\n";
  return 0;
}
