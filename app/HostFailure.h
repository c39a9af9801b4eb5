#pragma once
// How every host fails: whatever it cannot start (a window, a renderer, a sound file) answers
// null with the reason, never throws; the host says the reason in one line on standard error
// and ends the run with exit code 1.
#include <iostream>
#include <string>

namespace swish {

inline int HostFailed(const std::string& reason) {
  std::cerr << "swishline: " << reason << "\n";
  return 1;
}

}  // namespace swish
