// Seeded trees and paths for the paths task.
#pragma once

#include <random>
#include <utility>
#include <vector>

#include "paths_reference.h"

enum class TreeShape {
  random,       // every vertex hangs from a uniformly drawn earlier one (shallow)
  deep,         // every vertex hangs from one of the few vertices made just before it
  chain,        // a single line
  star,         // one centre
  caterpillar,  // a line with leaves hanging from it
  binary,       // a complete binary tree
};

const TreeShape ALL_SHAPES[] = {TreeShape::random, TreeShape::deep,        TreeShape::chain,
                                TreeShape::star,   TreeShape::caterpillar, TreeShape::binary};

// n - 1 edges of the given shape, then a random numbering of the vertices,
// a random order of the edges and a random orientation of each edge.
std::vector<std::pair<int, int>> random_tree(std::mt19937_64& gen, int n, TreeShape shape);

// m paths with two distinct ends (n >= 2 unless m = 0). About half are
// uniform pairs, the others join the ends of a short walk in the tree, so
// that paths between a vertex and its parent or a near ancestor are common.
std::vector<std::pair<int, int>> random_paths(std::mt19937_64& gen, const std::vector<std::pair<int, int>>& edges,
                                              int n, int m);

PathsInput random_paths_input(std::mt19937_64& gen, int n, int m, TreeShape shape);

// Deep trees, numbered so that vertex 1 is at the top of the deepest line
// (the programs' walks from vertex 1 go as deep as the line is long); edges
// keep their orientation and order, paths as random_paths.
// The line 1-2-...-n: every path is vertical for root 1.
PathsInput chain_input(std::mt19937_64& gen, int n, int m);
// A line 1-2-...-spine, the other vertices in branches hanging from it, each
// from a random spine vertex or from an earlier branch vertex.
PathsInput spine_input(std::mt19937_64& gen, int n, int spine, int m);
