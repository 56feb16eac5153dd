// Binary lifting from vertex 1 with per-vertex counters and one walk that
// takes the largest sum of counters from the top down to any vertex.
#include "template/template.h"
#include "paths/binary_lifting.h"

int main() { return run_lifting(add_path); }
