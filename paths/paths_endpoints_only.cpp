// The lifting program's walks with a counter added at each end of every path
// and nothing else: a path whose one end is an ancestor of the other (hung at
// vertex 1) is counted as if its ends were unrelated.
#include "template/template.h"
#include "paths/binary_lifting.h"

void add_endpoints(int a, int b) {
  ++cnt[a];
  ++cnt[b];
}

int main() { return run_lifting(add_endpoints); }
