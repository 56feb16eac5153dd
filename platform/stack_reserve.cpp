// Runs main on a stack of its own, 256 MiB deep.
//
// The solutions walk trees of up to 200000 levels by plain recursion, far more
// than the usual 8 MiB main-thread stack holds. Raising RLIMIT_STACK and
// re-executing would not help where a judge fixes the hard limit at 8 MiB too,
// so instead every program is linked with --wrap=main: the process starts as
// usual, static initialisation runs on the original stack, and then this entry
// reserves an address range (lazily committed, so it costs nothing until used)
// and calls the program's main on it. No thread is created; files, output and
// exit status are untouched. If the range cannot be had, main runs on the
// stack it was given.
#include <sys/mman.h>

#include <cstddef>

#ifdef NDEBUG
#error "assertions are part of the programs' behaviour: build without NDEBUG"
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define STACK_FIBER_NOTES 1
#endif

extern "C" int __real_main(int argc, char** argv, char** envp);

namespace {

const std::size_t STACK_RESERVE = 268435456;  // 256 MiB
const std::size_t GUARD_SIZE = 65536;         // unmapped-for-use band below the stack

int saved_argc;
char** saved_argv;
char** saved_envp;
int main_result;

#ifdef STACK_FIBER_NOTES
const void* original_bottom;
std::size_t original_size;
#endif

// noexcept: an exception escaping main must end the program through
// std::terminate, as it would on the original stack; the unwinder could not
// walk past the stack switch below to find that out by itself.
void run_main() noexcept {
#ifdef STACK_FIBER_NOTES
  __sanitizer_finish_switch_fiber(nullptr, &original_bottom, &original_size);
#endif
  main_result = __real_main(saved_argc, saved_argv, saved_envp);
#ifdef STACK_FIBER_NOTES
  __sanitizer_start_switch_fiber(nullptr, original_bottom, original_size);
#endif
}

#if defined(__x86_64__)
// Switches the stack pointer to top, calls fn there and switches back. r12 is
// callee-saved, so fn preserves the old stack pointer kept in it; everything
// fn may clobber under the calling convention is declared clobbered.
__attribute__((noinline)) void call_on_stack(char* top, void (*fn)() noexcept) {
  asm volatile(
      "movq %%rsp, %%r12\n\t"
      "movq %0, %%rsp\n\t"
      "call *%1\n\t"
      "movq %%r12, %%rsp\n\t"
      :
      : "r"(top), "r"(fn)
      : "r12", "rax", "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "memory", "cc",
        "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
        "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
}
#define HAVE_STACK_SWITCH 1
#endif

}  // namespace

extern "C" int __wrap_main(int argc, char** argv, char** envp) {
#ifdef HAVE_STACK_SWITCH
  void* base = mmap(nullptr, STACK_RESERVE + GUARD_SIZE, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (base != MAP_FAILED) {
    // An overflow of the reserve should fault, not run into a neighbouring mapping.
    mprotect(base, GUARD_SIZE, PROT_NONE);
    char* bottom = static_cast<char*>(base) + GUARD_SIZE;
    saved_argc = argc;
    saved_argv = argv;
    saved_envp = envp;
#ifdef STACK_FIBER_NOTES
    void* fake_stack = nullptr;
    __sanitizer_start_switch_fiber(&fake_stack, bottom, STACK_RESERVE);
#endif
    call_on_stack(bottom + STACK_RESERVE, run_main);
#ifdef STACK_FIBER_NOTES
    __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
#endif
    return main_result;
  }
#endif
  return __real_main(argc, argv, envp);
}
