#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ProcessResult {
  int exitCode;
  std::string output;  // standard output and standard error together
};

ProcessResult RunSwishline(const std::string& arguments) {
  const std::string command = std::string(SWISHLINE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct ExitCase {
  const char* arguments;
  int exitCode;
  const char* saying;  // a piece of the output
};

class CommandLineExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CommandLineExit, ExitsWithItsCodeAndSaysWhy) {
  const ExitCase& c = GetParam();
  const ProcessResult run = RunSwishline(c.arguments);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
  EXPECT_NE(run.output.find(c.saying), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLineExit,
                         ::testing::Values(ExitCase{"--help", 0, "--headless"},
                                           ExitCase{"--version", 0, "swishline 0."},
                                           ExitCase{"--bogus", 2, "bogus"},
                                           ExitCase{"--headless --frames ten", 2, "frames"},
                                           ExitCase{"--headless --frames -5", 2, "frames"},
                                           ExitCase{"--headless --seconds", 2, "seconds"},
                                           ExitCase{"--screenshot out.png", 2, "--frames"}));

TEST(CommandLine, HeadlessRunExitsZero) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("swishline-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  const ProcessResult run =
      RunSwishline("--headless --frames 120 --seed 7 --data-dir " + dir.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The store is a plain SQLite file that other tools can read.
  const std::string store = (dir / "progress.db").string();
  EXPECT_TRUE(std::filesystem::is_regular_file(store));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "select key, value from prefs", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
  std::filesystem::remove_all(dir);
}

TEST(CommandLine, ADataDirThatIsAFileRunsOnAStoreInMemory) {
  const auto file =
      std::filesystem::temp_directory_path() /
      ("swishline-cli-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::ofstream(file) << "not a folder";
  const ProcessResult run = RunSwishline("--headless --frames 10 --data-dir " + file.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("in memory"), std::string::npos) << run.output;
  std::filesystem::remove(file);
}

}  // namespace
