// The player sees when their progress is not being kept, and sees it go once saving works again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "game/ui/SaveNotice.h"
#include "platform/scene/GameObject.h"
#include "tests/game/GameServices.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish {
namespace {

// Makes every write of `key` fail inside SQLite, as a full disk would for any key.
void RefuseWritesOf(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  const std::string sql = "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '" + key +
                          "' BEGIN SELECT RAISE(ABORT, 'disk full'); END";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

GameObject& NoticeIn(Scene& scene) {
  GameObject& banner = scene.CreateGameObject("SaveNotice");
  banner.SetActive(false);
  scene.CreateGameObject("Layer").AddComponent<SaveNotice>().setup.notice = RefTo(banner);
  return banner;
}

TEST(SaveNotice, ShowsWhileWritesFailAndGoesWhenOneIsSavedAgain) {
  testing::GameServices services;
  testing::SceneFixture fixture{services.services()};
  GameObject& banner = NoticeIn(fixture.scene);
  fixture.scene.Start();
  fixture.Step();
  EXPECT_FALSE(banner.activeSelf());

  services.store->SetInt("Gems", 1);
  RefuseWritesOf(services.StorePath(), "Level");
  services.store->SetInt("Level", 2);
  fixture.Step();
  EXPECT_TRUE(banner.activeSelf());
  EXPECT_EQ(services.lines.lines.size(), 1u) << "and one line says why";

  services.store->SetInt("Gems", 2);
  fixture.Step();
  EXPECT_FALSE(banner.activeSelf());
}

TEST(SaveNotice, ShowsForTheWholeRunOnAStoreThatStandsInForAnUnusableFile) {
  testing::TempDir dir;
  testing::WriteBytes(dir.File("data"), "a file where the folder should be");
  Log log;
  auto store = SettingsStore::Open(dir.File("data/progress.db"), &log);
  Services services;
  services.settings = store.get();
  testing::SceneFixture fixture{services};
  GameObject& banner = NoticeIn(fixture.scene);
  fixture.scene.Start();
  store->SetInt("Level", 2);  // kept in memory only
  fixture.Step();
  EXPECT_TRUE(banner.activeSelf());
}

}  // namespace
}  // namespace swish
