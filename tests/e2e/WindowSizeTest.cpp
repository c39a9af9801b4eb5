// The window's size: --window opens it at the size asked for, and a later run without the
// option opens it at the size the last one was left at, kept in progress.db's own table.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/platform/render/GlTestDisplay.h"
#include "tests/support/TempDir.h"

namespace swish::testing {
namespace {

struct PngSize {
  int width = 0, height = 0;
  friend bool operator==(const PngSize&, const PngSize&) = default;
};

// Runs the game in a window for a few frames; the size of the frame it saved.
PngSize Shoot(const std::filesystem::path& dir, const std::string& window) {
  const std::string png = (dir / "frame.png").string();
  std::filesystem::remove(png);
  const int status = RunUnderXvfb(std::string("'") + SWISHLINE_BINARY + "' --frames 5 " +
                                  (window.empty() ? "" : "--window " + window + " ") +
                                  "--screenshot '" + png + "' --data-dir '" + dir.string() + "'");
  EXPECT_EQ(status, 0) << window;
  PngSize size;
  int channels = 0;
  EXPECT_TRUE(stbi_info(png.c_str(), &size.width, &size.height, &channels)) << png;
  return size;
}

TEST(WindowSizeTest, OpensAtTheSizeAskedForThenAtTheSizeLastLeftAt) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "no xvfb-run";
  TempDir dir;
  EXPECT_EQ(Shoot(dir.path(), ""), (PngSize{540, 960})) << "a first run opens in portrait";
  EXPECT_EQ(Shoot(dir.path(), "1000x600"), (PngSize{1000, 600}));
  EXPECT_EQ(Shoot(dir.path(), ""), (PngSize{1000, 600})) << "remembered";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "progress.db-wal"))
      << "the run ended with the store open";

  // Kept beside the progress, not among its keys.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "progress.db").string().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key LIKE '%window%'", -1, &count,
                     nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 0);
  sqlite3_finalize(count);
  // A row no window can be is not used.
  sqlite3_exec(db, "UPDATE window_size SET width = 'wide'", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(Shoot(dir.path(), ""), (PngSize{540, 960}));
}

}  // namespace
}  // namespace swish::testing
