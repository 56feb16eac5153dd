#include "stop_signal.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

void mark(int sig) {
  int none = 0;
  requested.compare_exchange_strong(none, sig);  // the first signal is the one said
}

const int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

void catch_stop_signals() {
  struct sigaction sa {};
  sa.sa_handler = mark;
  sigemptyset(&sa.sa_mask);
  // Restarted calls keep standard output whole; every wait for a run polls
  // the mark, so none of them depends on being interrupted.
  sa.sa_flags = SA_RESTART;
  for (int sig : STOP_SIGNALS) {
    // A signal ignored from the start stays ignored: nohup, or a shell that
    // starts a job in the background, asked for that.
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
}

int stop_signal() { return requested.load(); }

std::string signal_name(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
  }
  return "signal " + std::to_string(sig);
}

void throw_if_stopped() {
  if (int sig = stop_signal()) throw RunStopped(sig);
}

void end_stopped(const std::string& tool, int sig) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: stopped by %s\n", tool.c_str(), signal_name(sig).c_str());
  std::fflush(stderr);
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
  _exit(128 + sig);  // not reached while the signal ends the process
}
