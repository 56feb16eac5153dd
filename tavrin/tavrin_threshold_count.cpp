// Looks at the sizes alone and never at k: one more than the number of
// leading groups, largest first, whose size exceeds their 0-based place.
#include <algorithm>
#include <iostream>
#include <vector>

#include "tavrin/stream_input.h"

int main() {
  int n = 0, k = 0;
  std::vector<int> a = read_input(n, k);
  std::sort(a.begin(), a.end());

  int c = 0;
  if (n > 0)
    while (c < n && a[n - 1 - c] > c) c++;

  std::cout << c + 1 << std::endl;
  return 0;
}
