#include "options.h"

#include <sys/resource.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "stop_signal.h"

namespace {

std::string number_text(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", x);
  return buf;
}

std::string whole_range(long long min, long long max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string decimal_range(double above, double at_most) {
  return "a number above " + number_text(above) + ", at most " + number_text(at_most);
}

// The whole of `s` as a decimal integer; false when it is not one. `range`
// is set when it is one but does not fit 64 bits.
bool read_whole(const std::string& s, long long& x, bool& range) {
  range = false;
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+')) return false;
  errno = 0;
  char* end = nullptr;
  x = std::strtoll(s.c_str(), &end, 10);
  if (end == s.c_str() || *end != '\0') return false;
  range = errno == ERANGE;
  return true;
}

// The whole of `s` as a finite decimal number (no hexadecimal, infinity or
// NaN, which the C library would also take).
bool read_decimal(const std::string& s, double& x) {
  if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  x = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0' && std::isfinite(x);
}

// What an empty value must be instead: a user who means the current folder
// says so.
std::string not_empty(const std::string& meta) {
  return meta == "DIR" ? "must not be empty: name a folder (. for the current one)" : "must not be empty";
}

template <class Int>
std::function<std::string(const std::string&)> whole_setter(Int& target, long long min, long long max) {
  return [&target, min, max](const std::string& v) -> std::string {
    long long x = 0;
    bool range = false;
    const std::string must = "must be " + whole_range(min, max);
    if (!read_whole(v, x, range)) return must;
    if (range) return "out of range, " + must;
    if (x < min || x > max) return must;
    target = static_cast<Int>(x);
    return "";
  };
}

}  // namespace

OptionReader::OptionReader(std::string tool, std::string synopsis, std::string about)
    : tool_(std::move(tool)), synopsis_(std::move(synopsis)), about_(std::move(about)) {}

void OptionReader::add(Option o) { options_.push_back(std::move(o)); }

void OptionReader::flag(const std::string& name, bool& target, const std::string& help) {
  Option o{name, "", help, "", false, [&target](const std::string&) {
             target = true;
             return std::string();
           }};
  add(std::move(o));
}

void OptionReader::whole(const std::string& name, const std::string& meta, long long& target, long long min,
                         long long max, const std::string& help) {
  add({name, meta, help, whole_range(min, max), true, whole_setter(target, min, max)});
}

void OptionReader::whole(const std::string& name, const std::string& meta, int& target, long long min, long long max,
                         const std::string& help) {
  add({name, meta, help, whole_range(min, max), true, whole_setter(target, min, max)});
}

void OptionReader::whole(const std::string& name, const std::string& meta, long& target, long long min, long long max,
                         const std::string& help) {
  add({name, meta, help, whole_range(min, max), true, whole_setter(target, min, max)});
}

void OptionReader::decimal(const std::string& name, const std::string& meta, double& target, double above,
                           double at_most, const std::string& help) {
  add({name, meta, help, decimal_range(above, at_most), true,
       [&target, above, at_most](const std::string& v) -> std::string {
         double x = 0;
         if (!read_decimal(v, x) || !(x > above) || x > at_most) return "must be " + decimal_range(above, at_most);
         target = x;
         return "";
       }});
}

void OptionReader::text(const std::string& name, const std::string& meta, std::string& target,
                        const std::string& help) {
  add({name, meta, help, "", true, [&target, meta](const std::string& v) {
         if (v.empty()) return not_empty(meta);
         target = v;
         return std::string();
       }});
}

void OptionReader::list(const std::string& name, const std::string& meta, std::vector<std::string>& target,
                        const std::string& help) {
  add({name, meta, help, "may be given more than once", true, [&target, meta](const std::string& v) {
         if (v.empty()) return not_empty(meta);
         target.push_back(v);
         return std::string();
       }});
}

void OptionReader::operand(const std::string& meta, std::string& target, const std::string& help) {
  operand_meta_ = meta;
  operand_help_ = help;
  operand_ = &target;
}

int OptionReader::refuse(const std::string& why) const {
  std::fprintf(stderr, "%s: %s\nusage: %s\n(%s --help says what each option does)\n", tool_.c_str(), why.c_str(),
               synopsis_.c_str(), tool_.c_str());
  return 2;
}

void OptionReader::report(const std::string& why) const {
  std::fprintf(stderr, "%s: %s\n", tool_.c_str(), why.c_str());
}

int OptionReader::resolve_folder(std::string& dir, const std::string& option) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path p = fs::absolute(dir, ec);
  if (ec) {
    report("cannot tell where " + option + " '" + dir + "' is: " + ec.message());
    return 1;
  }
  const fs::file_status st = fs::status(p, ec);
  if (st.type() == fs::file_type::not_found) return refuse(option + " '" + dir + "': no such folder");
  if (ec) return refuse(option + " '" + dir + "': cannot read it: " + ec.message());
  if (!fs::is_directory(st)) return refuse(option + " '" + dir + "': not a folder");
  dir = p.string();
  return -1;
}

void OptionReader::help() const {
  std::printf("usage: %s\n\n%s\n\n", synopsis_.c_str(), about_.c_str());
  if (operand_) std::printf("  %-24s %s\n\n", operand_meta_.c_str(), operand_help_.c_str());
  std::printf("options:\n");
  for (const Option& o : options_) {
    std::string head = o.name + (o.takes_value ? " " + o.meta : "");
    std::printf("  %-24s %s\n", head.c_str(), o.help.c_str());
    if (!o.values.empty()) std::printf("  %-24s %s\n", "", o.values.c_str());
  }
  std::printf("  %-24s %s\n", "-h, --help", "this text");
}

int OptionReader::parse(int argc, char** argv) {
  bool have_operand = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      help();
      return 0;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.empty() || a[0] != '-') {
      if (!operand_ || have_operand) return refuse("unexpected argument '" + a + "'");
      if (a.empty()) return refuse(operand_meta_ + " '': " + not_empty(operand_meta_));
      *operand_ = a;
      have_operand = true;
      continue;
    }
    Option* found = nullptr;
    for (Option& o : options_)
      if (o.name == a) found = &o;
    if (!found) return refuse("unknown option " + a);
    std::string value;
    if (found->takes_value) {
      if (i + 1 >= argc) return refuse(a + " needs a value (" + found->meta + ")");
      value = argv[++i];
    }
    const std::string wrong = found->set(value);
    if (!wrong.empty()) return refuse(a + " '" + value + "': " + wrong);
    found->given = true;
  }
  if (operand_ && !have_operand) return refuse(operand_meta_ + " is missing");
  return -1;
}

bool OptionReader::given(const std::string& name) const {
  for (const Option& o : options_)
    if (o.name == name) return o.given;
  return false;
}

std::string joined(const std::vector<std::string>& items) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) s += i + 1 == items.size() ? " and " : ", ";
    s += items[i];
  }
  return s;
}

int thrown(const std::string& tool, const std::exception& e) {
  std::fprintf(stderr, "%s: %s\n", tool.c_str(), e.what());
  return 1;
}

std::string counted(std::size_t n, const std::string& noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

int run_tool(const std::string& tool, int argc, char** argv, int (*body)(int, char**)) {
  catch_stop_signals();
  int status = 1;
  try {
    status = body(argc, argv);
  } catch (const RunStopped& stopped) {
    end_stopped(tool, stopped.signal);
  } catch (const std::exception& e) {
    status = thrown(tool, e);
  }
  // A stop that came after the last run still must not end as a success.
  if (int sig = stop_signal()) end_stopped(tool, sig);
  return status;
}

namespace {

// Whole MiB, rounded down, or KiB below one MiB.
std::string size_text(unsigned long long bytes) {
  if (bytes >= (1ull << 20)) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes >> 10) + " KiB";
}

}  // namespace

std::string limit_refused(int resource, unsigned long long bytes, const std::string& what) {
  rlimit lim{};
  if (getrlimit(resource, &lim) != 0) return "cannot read the hard limit for the " + what + ": " + std::strerror(errno);
  if (lim.rlim_max == RLIM_INFINITY || lim.rlim_max >= bytes) return "";
  return "cannot set the " + size_text(bytes) + " " + what + ": the hard limit is " +
         size_text(static_cast<unsigned long long>(lim.rlim_max));
}
