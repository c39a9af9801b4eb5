/*
 * Checks where the data folder is placed and that the services built on it keep their data. The
 * folder is worked out from an option and two environment variables; a ServiceSet then opens its
 * files in the folder it is given.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ServiceSet.h"
#include "tests/platform/services/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace swish {
namespace {

// The option wins over everything. XDG_DATA_HOME counts only when it is an absolute path: empty,
// relative and unset all fall through to HOME, where .local/share is added.
TEST(ServiceSet, DataDirectoryFollowsTheOptionThenXdgThenHome) {
  struct Case {
    const char* option;
    const char* xdgDataHome;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/data/here", "/xdg", "/home/ann", "/data/here"},
      {"", "/xdg", "/home/ann", "/xdg/swishline"},
      {"", "", "/home/ann", "/home/ann/.local/share/swishline"},
      {"", "relative/xdg", "/home/ann", "/home/ann/.local/share/swishline"},
      {"", nullptr, "/home/ann", "/home/ann/.local/share/swishline"},
  };
  testing::ScopedEnvironment environment;
  for (const Case& c : cases) {
    environment.Set("XDG_DATA_HOME", c.xdgDataHome);
    environment.Set("HOME", c.home);
    EXPECT_EQ(ServiceSet::DataDirectory(c.option), c.folder)
        << c.option << " " << (c.xdgDataHome ? c.xdgDataHome : "unset");
  }
}

TEST(ServiceSet, FillsEveryServiceAndKeepsProgressInTheFolder) {
  testing::TempDir dir;
  // Neither "new" nor "swishline" exists yet, so the set has to create both levels.
  const std::filesystem::path folder = dir.path() / "new" / "swishline";
  {
    // The inner block destroys this set before the files are examined and the folder is opened
    // again.
    ServiceSet set(folder.string());
    const Services services = set.services();
    ASSERT_TRUE(services.settings && services.numbers && services.log && services.analytics &&
                services.haptics);
    EXPECT_FALSE(services.appVersion.empty());
    EXPECT_EQ(services.settings->Path(), (folder / "progress.db").string());
    services.settings->SetInt("Level", 8);
    services.analytics->Send("level_started", {{"level", std::string("00008")}});
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "analytics.jsonl"));
  // A second set on the same folder must read 8 back, which shows that the value reached the disk
  // and not just the first set's memory.
  ServiceSet again(folder.string());
  EXPECT_EQ(again.services().settings->GetInt("Level"), 8);
}

}  // namespace
}  // namespace swish
