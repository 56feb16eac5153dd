// Pool greedy over the working list sorted again before the walk.
constexpr bool sort_work = true;

#include "tavrin/pool_greedy.h"
