// Pairing the two largest groups first forms as many pairs as the leftovers
// allow, so with every group held on its own the last candidate that gets
// its k pairs is the answer.
#include <set>
#include <vector>

// Groups left with no people stay out; equal sizes are held separately.
typedef std::multiset<int> Tree;

static void fill_tree(Tree& tree, const std::vector<int>& w) {
  for (int v : w)
    if (v != 0) tree.insert(-v);
}

static int take_first(Tree& tree) {
  int x = *tree.begin();
  tree.erase(tree.begin());
  return x;
}

#include "tavrin/pairing.h"
