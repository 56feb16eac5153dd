// A tool that runs programs is stopped the usual ways (Ctrl-C, kill, timeout,
// the terminal closing): SIGINT, SIGTERM or SIGHUP. The handler only marks
// the stop. Every run looks at the mark while it waits, ends its program and
// unwinds with RunStopped, so that the folders the runs made are removed on
// the way out and no verdict is built from a run cut short; the tool then
// ends as that signal ends a process.
#pragma once

#include <stdexcept>
#include <string>

// Installs the handlers for the three signals. Until it is called (as in
// the tests), nothing is ever marked.
void catch_stop_signals();

// The signal that asked for the stop, or 0.
int stop_signal();

// "SIGINT", "SIGTERM", "SIGHUP", else "signal N".
std::string signal_name(int sig);

// Thrown by a run that was stopped, or not started, because of a stop.
struct RunStopped : std::runtime_error {
  explicit RunStopped(int sig) : std::runtime_error("stopped by " + signal_name(sig)), signal(sig) {}
  int signal;
};

// Throws RunStopped once a stop has been asked for.
void throw_if_stopped();

// For a tool's main once every run has unwound: prints "tool: stopped by
// SIGINT" (or the like) on standard error, flushes what was printed, and
// ends the process by the signal itself, so that its parent (a shell, a
// script) sees it stopped as by that signal (status 128 + its number).
[[noreturn]] void end_stopped(const std::string& tool, int sig);
