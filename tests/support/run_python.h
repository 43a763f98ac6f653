// Runs a script of tests/support/ with Debian's /usr/bin/python3 (the one the
// setup installs the outside readers for), no shell between: what it printed
// on both streams and its exit status.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_paths.h"

namespace zel {

// The exit status is -1 when the script could not run.
inline std::pair<std::string, int> RunPythonScript(const std::string& script, const std::vector<std::string>& args) {
  const std::string python = "/usr/bin/python3";
  std::vector<std::string> all = {python, "-u", testing_paths::Fixture("support/" + script)};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {"", -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, python.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string output;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<size_t>(n));
  ::close(pipeEnds[0]);
  if (spawned != 0) return {output, -1};
  int wait = 0;
  if (::waitpid(pid, &wait, 0) != pid) return {output, -1};
  return {output, WIFEXITED(wait) ? WEXITSTATUS(wait) : -1};
}

}  // namespace zel
