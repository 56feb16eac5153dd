#include "catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "options.h"
#include "test_set.h"

namespace {

Program plain(const std::string& name, const std::string& task, Role role) { return {name, task, role, {}, nullptr, 0}; }

Program budgeted(const std::string& name, const std::string& task, double budget) {
  return {name, task, Role::Budget, {}, nullptr, budget};
}

// Each text must match the assertion in the program's source character for character, because the
// package check searches standard error for it between a backquote and "' failed". One match is
// enough. The predicate has to state the same limits: for paths_zw_group1, n = 150 with m = 300 is
// outside, and stopping on "m <= 200" is then the expected end.
Program group(const std::string& name, const std::string& task, std::vector<std::string> assertions,
              std::function<bool(const Counts&)> inside) {
  return {name, task, Role::Group, std::move(assertions), std::move(inside), 0};
}

// A count the task does not have reads as 0, so it passes an upper bound but fails a test such as
// n == 2. The map is const, which rules out operator[].
long long at(const Counts& c, const char* key) {
  auto it = c.find(key);
  return it == c.end() ? 0 : it->second;
}

}  // namespace

const std::vector<Program>& catalogue() {
  // A function-local static is initialised once even when several threads make the first call.
  static const std::vector<Program> programs = {
      plain("korvex_ok_myhashtable", "conveyor", Role::Reference),
      plain("korvex_tl_unordered", "conveyor", Role::TimeLimit),
      plain("conveyor_compose_unordered", "conveyor", Role::Exact),
      plain("conveyor_recursive_unordered", "conveyor", Role::Exact),
      plain("conveyor_naive", "conveyor", Role::Exact),
      plain("conveyor_segtree_hash", "conveyor", Role::Exact),
      plain("conveyor_segtree_map", "conveyor", Role::Exact),
      plain("conveyor_pairkey_unordered", "conveyor", Role::Exact),
      group("conveyor_hash_group5000", "conveyor", {"m <= 5000 && q <= 5000"},
            [](const Counts& c) { return at(c, "m") <= 5000 && at(c, "q") <= 5000; }),
      group("conveyor_hash_group25000", "conveyor", {"n <= 25000 && m <= 25000 && q <= 25000"},
            [](const Counts& c) { return at(c, "n") <= 25000 && at(c, "m") <= 25000 && at(c, "q") <= 25000; }),
      group("conveyor_hash_group_n2", "conveyor", {"n == 2"}, [](const Counts& c) { return at(c, "n") == 2; }),
      group("conveyor_hash_group100", "conveyor", {"n <= 100 && m <= 100 && q <= 100"},
            [](const Counts& c) { return at(c, "n") <= 100 && at(c, "m") <= 100 && at(c, "q") <= 100; }),
      plain("conveyor_segtree_hash_keyswap", "conveyor", Role::Differs),
      plain("conveyor_segtree_map_keyswap", "conveyor", Role::Differs),

      plain("tavrin_qx_ok", "tavrin", Role::Reference),
      plain("tavrin_qx_wa", "tavrin", Role::WrongAnswer),
      plain("tavrin_descent_resort", "tavrin", Role::Exact),
      plain("tavrin_descent_linear", "tavrin", Role::Exact),
      plain("tavrin_multiset_pairing", "tavrin", Role::Exact),
      plain("tavrin_top_candidate", "tavrin", Role::Differs),
      plain("tavrin_prefix_bound", "tavrin", Role::Differs),
      plain("tavrin_prefix_bound_plain", "tavrin", Role::Differs),
      plain("tavrin_set_pairing", "tavrin", Role::Differs),
      plain("tavrin_pool_greedy_sorted", "tavrin", Role::Differs),
      plain("tavrin_pool_greedy", "tavrin", Role::Differs),
      plain("tavrin_threshold_count", "tavrin", Role::Differs),

      plain("paths_qx_nlogn", "paths", Role::Reference),
      plain("paths_all_roots", "paths", Role::Exact),
      plain("paths_lifting", "paths", Role::Exact),
      plain("paths_parent_climb", "paths", Role::Exact),
      plain("paths_timestamps", "paths", Role::Exact),
      group("paths_zw_group1", "paths", {"n <= 200", "m <= 200"},
            [](const Counts& c) { return at(c, "n") <= 200 && at(c, "m") <= 200; }),
      group("paths_zw_group2", "paths", {"n <= 5000", "m <= 5000"},
            [](const Counts& c) { return at(c, "n") <= 5000 && at(c, "m") <= 5000; }),
      group("paths_zw_group3", "paths", {"n <= 200000", "m <= 200000"},
            [](const Counts& c) { return at(c, "n") <= 200000 && at(c, "m") <= 200000; }),
      plain("paths_endpoints_only", "paths", Role::Differs),
      budgeted("paths_random_roots", "paths", 1.5),

      plain("sum_qx_ok", "sum", Role::Reference),
      plain("sum_greedy", "sum", Role::Exact),
      plain("sum_all_swaps", "sum", Role::Exact),
      plain("sum_swap_delta", "sum", Role::Exact),
  };
  return programs;
}

std::map<std::string, long> stack_needs(const std::string& declared) {
  std::map<std::string, long> needs;
  std::stringstream in(declared);
  for (std::string item; std::getline(in, item, ',');) {
    auto eq = item.find('=');
    if (eq != std::string::npos) needs[item.substr(0, eq)] = std::atol(item.c_str() + eq + 1);
  }
  return needs;
}

const Program& reference_of(const std::string& task) {
  // Linear scan that returns the first match, so a task should have a single Reference entry. The
  // result refers into the static table and stays valid.
  for (const Program& p : catalogue())
    if (p.task == task && p.role == Role::Reference) return p;
  // Reached for a misspelt task name as well as for a task with no Reference entry.
  throw std::logic_error("no accepted program for " + task);
}

const char* role_name(Role role) {
  switch (role) {
    case Role::Reference: return "accepted";
    case Role::Group: return "group";
    case Role::TimeLimit: return "tl";
    case Role::WrongAnswer: return "wa";
    case Role::Differs: return "differs";
    case Role::Exact: return "exact";
    case Role::Budget: return "budget";
  }
  // Every enumerator returns above, so only a value cast from outside the enum gets here.
  return "?";
}

std::string unknown_task(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (std::find(TASKS.begin(), TASKS.end(), name) == TASKS.end())
      return "no task named '" + name + "' (the tasks are " + joined(TASKS) + ")";
  return "";
}

std::string unknown_program(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    bool known = false;
    for (const Program& p : catalogue()) known |= p.name == name;
    if (known) continue;
    std::vector<std::string> all;
    for (const Program& p : catalogue()) all.push_back(p.name);
    return "no program named '" + name + "' (the programs are " + joined(all) + ")";
  }
  return "";
}

std::vector<std::string> chosen_tasks(const std::vector<std::string>& named) {
  std::vector<std::string> tasks;
  for (const std::string& task : TASKS)
    if (named.empty() || std::find(named.begin(), named.end(), task) != named.end()) tasks.push_back(task);
  return tasks;
}
