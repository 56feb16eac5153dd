// Judging one run the way a contest judge does: the output is compared with
// the expected answer token by token, and the run is classified.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

enum class Verdict {
  OK,  // exit 0 within the limit, an output file with the expected answer's tokens
  WA,  // exit 0 within the limit, other tokens or no output file
  TL,  // still running at the limit (killed)
  AS,  // stopped by a failed assertion
  ML,  // stopped because memory could not be had under the address-space cap, or not loadable under it
  RE,  // any other abnormal end or non-zero exit status
  NA,  // no expected answer to compare with (the accepted program failed)
};

const char* verdict_name(Verdict v);

struct Judged {
  Verdict verdict = Verdict::NA;
  double seconds = 0;
  long peak_kib = 0;
  std::string output;
  std::string error;  // standard error, for assertion texts
  std::string why;    // what a verdict alone does not say ("cannot be loaded under the 128 MiB cap"), else ""
};

// Whitespace-separated tokens equal one by one.
bool same_tokens(const std::string& a, const std::string& b);

// expected == nullptr: exit 0 within the limit with an output file counts as
// OK (used for the accepted program itself). address_space: the cap the run had, in bytes (0
// for none); an abnormal end that had used most of it counts as ML, however
// the runtime reported the failed allocation, and so does a program that
// could not even be loaded under it (RunResult::not_loaded), which says so
// in `why`.
Judged judge(const RunResult& run, const std::string* expected, double time_limit,
             unsigned long long address_space = 0);

// The shortest time limit a task is judged at, in seconds: below it a limit
// would measure process start-up and the machine's mood, not the program.
const double MIN_TIME_LIMIT = 1.0;

// The time limit a task is judged at. A fixed limit (> 0) is used as given;
// otherwise it is the slowest run of the programs that must pass times
// margin, never below floor. run_seconds: one entry per run that passed, of
// the accepted program on each test it answered and of each group solution
// on each test inside its limits where it gave the accepted answer.
double task_time_limit(const std::vector<double>& run_seconds, double margin, double fixed,
                       double floor = MIN_TIME_LIMIT);

// Runs `count` jobs on `threads` worker threads, job(i) for i in 0..count-1.
// A job that throws stops the handing out of further jobs; once the running
// ones have ended, the first exception is thrown again here.
void run_parallel(int count, int threads, const std::function<void(int)>& job);

// The first number of an output, for comparing single-number answers.
bool first_number(const std::string& text, long long& x);
