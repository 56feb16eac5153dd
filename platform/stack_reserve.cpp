// Runs main on a stack deep enough for the program, within the memory the
// judge allows.
//
// The tree searches recurse up to 200000 levels, far more than the usual
// 8 MiB main-thread stack holds, and a judge may fix the hard stack limit at
// 8 MiB, so raising RLIMIT_STACK and re-executing is no way out. Instead every
// program is linked with --wrap=main: the process starts as usual, static
// initialisation runs on the original stack, and then this entry decides
// where main runs:
//
//   1. No memory cap (RLIMIT_AS and RLIMIT_DATA both unlimited): a 256 MiB
//      range is reserved (lazily committed, so it costs only what is used)
//      and main runs on it, whatever the program. Where even that cannot be
//      mapped (a machine with strict overcommit ignores MAP_NORESERVE), the
//      program falls back on its own need, as under a cap (below), but with
//      the reserve of the need tried before the raised soft limit.
//   2. Under a cap, the reserve would count in full against it, so only the
//      program's own need is taken: STACK_NEED_MIB, declared per program in
//      the build (twice the deepest stack measured there; 0 for programs
//      whose recursion is shallow). With no need, main stays on the original
//      stack.
//   3. Where the process's stack limit already allows the need (a judge that
//      sets it to the memory limit, or unlimited), main stays on the original
//      stack too: the kernel grows it on demand and the cap counts only the
//      pages used. Where only the soft limit is short of it, the soft limit
//      is raised to the need, up to the hard limit, to the same effect.
//   4. Otherwise a reserve of exactly the need, and main runs on it; if even
//      that cannot be mapped, main runs on the stack it was given.
//
// Under a cap the program's footprint therefore does not depend on the cap's
// size. The switch uses the C library's context functions, so it works
// wherever they exist; elsewhere main always runs on the original stack. No
// thread is created; files, output and exit status are untouched.
#include <sys/mman.h>
#include <sys/resource.h>

#include <cstddef>

#ifdef NDEBUG
#error "assertions are part of the programs' behaviour: build without NDEBUG"
#endif

#ifndef STACK_NEED_MIB
#define STACK_NEED_MIB 0
#endif

#if defined(__GLIBC__) && __has_include(<ucontext.h>)
#include <ucontext.h>
#define HAVE_STACK_SWITCH 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define STACK_FIBER_NOTES 1
#endif

extern "C" int __real_main(int argc, char** argv, char** envp);

namespace {

const std::size_t MIB = 1048576;
const std::size_t FULL_RESERVE = 256 * MIB;
const std::size_t STACK_NEED = static_cast<std::size_t>(STACK_NEED_MIB) * MIB;
const std::size_t GUARD_SIZE = 65536;  // inaccessible band on either side of a reserve

// A need is also met by raising the soft stack limit, so it must fit where
// the original stack can grow. The kernel places the first mapping at least
// 128 MiB below the top of the stack when the limit at start was smaller, but
// the stack cannot use all of that: the argument block sits at its top (up to
// a quarter of the start-up limit, 2 MiB at 8 MiB) and the kernel keeps a
// guard gap of 256 pages below it (1 MiB with 4 KiB pages, 16 MiB with
// 64 KiB pages). Half of the 128 MiB fits with room to spare everywhere.
static_assert(STACK_NEED_MIB >= 0 && STACK_NEED_MIB <= 64, "a program's stack need lies between 0 and 64 MiB");

bool limited(int resource) {
  rlimit lim;
  return getrlimit(resource, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY;
}

// True when the original stack may grow to `need` bytes, raising the soft
// limit when the hard one allows it.
bool original_stack_allows(std::size_t need) {
  rlimit lim;
  if (getrlimit(RLIMIT_STACK, &lim) != 0) return false;
  if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= need) return true;
  if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < need) return false;
  lim.rlim_cur = need;
  return setrlimit(RLIMIT_STACK, &lim) == 0;
}

#ifdef HAVE_STACK_SWITCH
int saved_argc;
char** saved_argv;
char** saved_envp;
int main_result;
ucontext_t caller_context;
ucontext_t main_context;
volatile bool main_started;  // read again after the second return of getcontext

#ifdef STACK_FIBER_NOTES
void* fake_stack;
const void* original_bottom;
std::size_t original_size;
#endif

// noexcept: an exception escaping main must end the program through
// std::terminate, as it would on the original stack; the unwinder could not
// walk past the start of the context to find that out by itself.
void run_main() noexcept {
#ifdef STACK_FIBER_NOTES
  __sanitizer_finish_switch_fiber(nullptr, &original_bottom, &original_size);
#endif
  main_result = __real_main(saved_argc, saved_argv, saved_envp);
#ifdef STACK_FIBER_NOTES
  // This context ends here: its fake frames go with it.
  __sanitizer_start_switch_fiber(nullptr, original_bottom, original_size);
#endif
  // Returning resumes caller_context, through uc_link.
}

// Runs main on a fresh reserve of `size` bytes; false when none can be had.
bool run_on_reserve(std::size_t size, int argc, char** argv, char** envp) {
  void* base = mmap(nullptr, size + 2 * GUARD_SIZE, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (base == MAP_FAILED) return false;
  char* bottom = static_cast<char*>(base) + GUARD_SIZE;
  // An overflow should fault, not run into a neighbouring mapping.
  mprotect(base, GUARD_SIZE, PROT_NONE);
  mprotect(bottom + size, GUARD_SIZE, PROT_NONE);
  if (getcontext(&main_context) != 0) {
    munmap(base, size + 2 * GUARD_SIZE);
    return false;
  }
  main_context.uc_stack.ss_sp = bottom;
  main_context.uc_stack.ss_size = size;
  main_context.uc_link = &caller_context;
  makecontext(&main_context, run_main, 0);
  saved_argc = argc;
  saved_argv = argv;
  saved_envp = envp;
  // getcontext returns a second time when main's context ends and resumes
  // this one. (Switching by getcontext and setcontext rather than by
  // swapcontext keeps the sanitizers' notice about swapcontext off standard
  // error; the switch is announced to them below instead.)
  main_started = false;
  getcontext(&caller_context);
  if (!main_started) {
    main_started = true;
#ifdef STACK_FIBER_NOTES
    __sanitizer_start_switch_fiber(&fake_stack, bottom, size);
#endif
    setcontext(&main_context);
  }
#ifdef STACK_FIBER_NOTES
  __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
#endif
  return true;
}
#endif

}  // namespace

extern "C" int __wrap_main(int argc, char** argv, char** envp) {
  const bool capped = limited(RLIMIT_AS) || limited(RLIMIT_DATA);
#ifdef HAVE_STACK_SWITCH
  if (!capped) {
    if (run_on_reserve(FULL_RESERVE, argc, argv, envp)) return main_result;
    // The full reserve was refused: the need alone may still be had, and the
    // reserve does not depend on the stack limits, so it comes first.
    if (STACK_NEED > 0 && run_on_reserve(STACK_NEED, argc, argv, envp)) return main_result;
    if (STACK_NEED > 0) original_stack_allows(STACK_NEED);
    return __real_main(argc, argv, envp);
  }
  if (STACK_NEED == 0 || original_stack_allows(STACK_NEED)) return __real_main(argc, argv, envp);
  if (run_on_reserve(STACK_NEED, argc, argv, envp)) return main_result;
#else
  // No way to switch stacks: the original one is all there is, as deep as
  // the limits let it grow.
  (void)capped;
  if (STACK_NEED > 0) original_stack_allows(STACK_NEED);
#endif
  return __real_main(argc, argv, envp);
}
