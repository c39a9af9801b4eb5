#pragma once
// InstanceLock: one game per data folder. The lock is the kernel's (flock on "swishline.lock"
// in the folder), so it goes when the process goes, however it ends: a killed run never leaves
// a lock behind that blocks the next start.
#include <string>

namespace swish {

class InstanceLock {
 public:
  // The lock file in the data folder; it stays there between runs, its lock does not.
  static constexpr const char* kFileName = "swishline.lock";

  // Takes the data folder `folder`, creating it if needed. Refused, with the reason in `error`,
  // only when another running program holds it; a folder where no lock file can be made (read
  // only, say) is taken without one, and the store then says what it can do there.
  static bool Take(const std::string& folder, InstanceLock& lock, std::string& error);

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace swish
