// The game's executable started as a player starts it, its output thrown away, for the benchmarks that time it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace bench {

// Starts CATCAFE_EXE with `flags` (in `environment`, closing `closeInGame` there when it is a descriptor)
// and returns its pid, or -1.
inline pid_t StartQuietGame(std::vector<std::string> flags, char** environment = environ, int closeInGame = -1) {
  flags.insert(flags.begin(), CATCAFE_EXE);
  std::vector<char*> argv;
  for (auto& a : flags) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  if (closeInGame >= 0) posix_spawn_file_actions_addclose(&quiet, closeInGame);
  pid_t child = 0;
  const int rc = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&quiet);
  return rc == 0 ? child : -1;
}

// Whether the game ended by itself with status 0.
inline bool EndedWell(pid_t child) {
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
