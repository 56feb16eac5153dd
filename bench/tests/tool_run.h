// Running a bench tool whole, the way a user's shell does, for the tests of
// the tools: its exit status and what it wrote on each stream.
#pragma once

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

struct Limit {
  int resource;
  rlim_t soft, hard;
};

struct ToolRun {
  int status = -1;  // exit status; -1 when it did not exit
  std::string out, err;
  std::string output() const { return out + err; }
};

// Runs a command with the given limits set and variables ("NAME=value", each
// in place of any of the same name) added in the child before exec, as a
// judge or a shell would have set them; in the folder `cwd` when one is given.
inline ToolRun run_command(const std::vector<std::string>& args, const std::vector<Limit>& limits = {},
                           const std::vector<std::string>& extra_env = {}, const std::string& cwd = "") {
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& x : extra_env) replaced = replaced || x.compare(0, name.size(), name) == 0;
    if (!replaced) envp.push_back(*e);
  }
  for (const std::string& e : extra_env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  ToolRun run;
  int out[2], err[2];
  if (pipe(out) != 0) return run;
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return run;
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    close(err[0]);
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[1]);
    close(err[1]);
    auto give_up = [](const char* message) {
      ssize_t written = write(2, message, std::strlen(message));
      (void)written;
      _exit(126);
    };
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) give_up("chdir failed in the child\n");
    for (const Limit& l : limits) {
      rlimit lim{l.soft, l.hard};
      if (setrlimit(l.resource, &lim) != 0) give_up("setrlimit failed in the child\n");
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  // Both streams at once, so that neither fills its pipe while the other is read.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* text[2] = {&run.out, &run.err};
  for (int open_streams = 2; open_streams > 0;) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t got = read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        text[i]->append(buf, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_streams;
      }
    }
  }
  for (const pollfd& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

// Writes an executable /bin/sh script.
inline void write_script(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}
