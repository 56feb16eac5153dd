// The groups left are kept in a set of negated sizes, every group entered,
// empty ones too; groups left with equal sizes share one entry.
#include <set>
#include <vector>

typedef std::set<int> Tree;

static void fill_tree(Tree& tree, const std::vector<int>& w) {
  for (int v : w) tree.insert(-v);
}

static int take_first(Tree& tree) {
  int x = *tree.begin();
  tree.erase(x);
  return x;
}

#include "tavrin/pairing.h"
