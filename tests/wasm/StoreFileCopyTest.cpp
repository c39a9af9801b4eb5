// The browser keeps copies of the store's file taken between commits (WebStoreSync): a copy of
// the database file alone must be the whole store, whatever was committed just before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/SettingsStore.h"

namespace swish {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StoreFileCopy, TheFileAloneHoldsEveryCommitBetweenCommits) {
  const std::filesystem::path folder = "/store-copy";
  std::filesystem::remove_all(folder);
  const auto store = SettingsStore::Open((folder / "progress.db").string());
  ASSERT_EQ(store->Path(), (folder / "progress.db").string());  // on the file, not in memory
  for (int level = 1; level <= 40; ++level) {
    store->Transaction([&] {
      store->SetInt("Level", level);
      store->SetString("name", "Zoë " + std::to_string(level));
    });
    // Between commits nothing lies beside the file: no log, no journal left behind.
    for (const char* beside : {"-wal", "-journal"})
      ASSERT_FALSE(std::filesystem::exists(folder / ("progress.db" + std::string(beside))))
          << beside << " after level " << level;
    const std::filesystem::path copy = "/store-copy-" + std::to_string(level) + "/progress.db";
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << ReadBytes(folder / "progress.db");
    const auto copied = SettingsStore::Open(copy.string());
    EXPECT_EQ(copied->GetInt("Level"), level);
    EXPECT_EQ(copied->GetString("name"), "Zoë " + std::to_string(level));
  }
}

}  // namespace
}  // namespace swish
