/*
 * Names a folder after the running test, owns it for the object's lifetime, and moves whole files
 * in and out as byte strings.
 */
#pragma once
// A fresh folder under the system's temporary directory for one test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace swish::testing {

class TempDir {
 public:
  TempDir() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs apart; a second TempDir in the same test gets the same
    // path and wipes the first.
    std::string name = "swishline-" + std::string(test->test_suite_name()) + "-" + test->name() +
                       "-" + std::to_string(getpid());
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests have "Suite/Case"
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would terminate the test run.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A file that can't be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes as this statement ends, so the bytes are flushed before returning.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace swish::testing
