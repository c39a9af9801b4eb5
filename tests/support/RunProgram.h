#pragma once
// Runs the real `swishline` program to its end as a player would, and keeps what it printed on
// standard output and standard error together.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/RunningProgram.h"

namespace swish::testing {

struct ProgramRun {
  int exitCode;  // -1 when it did not exit by itself
  std::string output;
};

inline ProgramRun RunSwishline(std::vector<std::string> arguments) {
  RunningProgram program(std::move(arguments));
  const int exitCode = program.Wait();
  return {exitCode, program.output()};
}

}  // namespace swish::testing
