// Pool greedy over the working list as built: the smaller groups ascending,
// then the lowered largest ones.
constexpr bool sort_work = false;

#include "tavrin/pool_greedy.h"
