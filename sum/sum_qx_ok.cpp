// Best exchange of the smallest added value with the largest subtracted one.
// The running minimum and maximum start at the ends of the value range, so
// the only exchange ever applied is one that really gains.
#include <cassert>
#include <cstdio>

#define TASK "sum"

int a[100010];

int main() {
  assert(freopen(TASK".in", "r", stdin));
  assert(freopen(TASK".out", "w", stdout));

  int n = 0;
  scanf("%d", &n);
  if (n <= 0) {
    printf("%d\n", 0);
    return 0;
  }
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);

  int s = 0;
  int mx = 0;  // largest subtracted value
  for (int j = 1; j < n; j += 2) {
    if (mx < a[j]) mx = a[j];
    s -= a[j];
  }
  int mn = 1000;  // smallest added value
  for (int j = 0; j < n; j += 2) {
    if (mn > a[j]) mn = a[j];
    s += a[j];
  }
  // Moving mx to an added place and mn to a subtracted one gains twice the gap.
  if (mn < mx) s += 2 * (mx - mn);

  printf("%d\n", s);
  return 0;
}
