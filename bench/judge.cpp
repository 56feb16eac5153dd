#include "judge.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

const char* verdict_name(Verdict v) {
  switch (v) {
    case Verdict::OK: return "OK";
    case Verdict::WA: return "WA";
    case Verdict::TL: return "TL";
    case Verdict::AS: return "AS";
    case Verdict::ML: return "ML";
    case Verdict::RE: return "RE";
    case Verdict::NA: return "--";
  }
  return "??";
}

namespace {

// The token is s[begin, end), and i is left just past it for the next call. The cast matters
// because isspace is undefined for negative char values.
bool next_token(const std::string& s, std::size_t& i, std::size_t& begin, std::size_t& end) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  if (i == s.size()) return false;
  begin = i;
  while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  end = i;
  return true;
}

}  // namespace

bool same_tokens(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0, ab = 0, ae = 0, bb = 0, be = 0;
  for (;;) {
    bool has_a = next_token(a, i, ab, ae);
    bool has_b = next_token(b, j, bb, be);
    // Equal only if both texts run out together: "1 2" against "1" differs, while "1 2" against "
    // 1  2" with a final newline is equal.
    if (!has_a || !has_b) return has_a == has_b;
    if (a.compare(ab, ae - ab, b, bb, be - bb) != 0) return false;
  }
}

Judged judge(const RunResult& run, const std::string* expected, double time_limit, unsigned long long address_space) {
  Judged j;
  j.seconds = run.seconds;
  j.peak_kib = run.peak_kib;
  j.output = run.output;
  j.error = run.error;
  if (run.not_loaded) {
    j.verdict = Verdict::ML;
    j.why = address_space ? not_loaded_text(address_space) : "cannot be loaded";
  } else if (run.timed_out || run.seconds > time_limit) {
    j.verdict = Verdict::TL;
  } else if (run.exited) {
    // No output file is no answer, even where the answer is empty.
    if (run.exit_code != 0)
      j.verdict = Verdict::RE;
    else if (!run.output_exists)
      j.verdict = Verdict::WA;
    else
      j.verdict = !expected || same_tokens(run.output, *expected) ? Verdict::OK : Verdict::WA;
  } else if (run.error.find("Assertion") != std::string::npos && run.error.find("failed") != std::string::npos) {
    j.verdict = Verdict::AS;
  } else if (run.error.find("bad_alloc") != std::string::npos ||
             (address_space && static_cast<double>(run.peak_kib) * 1024.0 >= 0.75 * static_cast<double>(address_space))) {
    j.verdict = Verdict::ML;
  } else {
    j.verdict = Verdict::RE;
  }
  return j;
}

double task_time_limit(const std::vector<double>& run_seconds, double margin, double fixed, double floor) {
  if (fixed > 0) return fixed;
  double slowest = 0;
  for (double s : run_seconds) slowest = std::max(slowest, s);
  return std::max(floor, slowest * margin);
}

void run_parallel(int count, int threads, const std::function<void(int)>& job) {
  std::atomic<int> next{0};
  std::mutex lock;
  std::exception_ptr first;  // an exception escaping a worker would end the process
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&] {
      for (int i; (i = next++) < count;) {
        try {
          job(i);
        } catch (...) {
          std::lock_guard<std::mutex> hold(lock);
          if (!first) first = std::current_exception();
          next = count;
        }
      }
    });
  for (auto& w : workers) w.join();
  if (first) std::rethrow_exception(first);
}

bool first_number(const std::string& text, long long& x) {
  char* end = nullptr;
  const char* p = text.c_str();
  x = std::strtoll(p, &end, 10);
  return end != p;
}
