// Both shop panels in a real window, laid out over a store that owns some items, can afford
// others and is far from the rest: each item's card shows which it is, the display shows the
// item on show, and a tap on an affordable item buys it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "tests/game/GameServices.h"
#include "tests/platform/render/GlTestDisplay.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Rgb {
  int r, g, b;
  int Brightness() const { return r + g + b; }
};

class ShopPanelsScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = OpenTestWindowOrRerun(kWidth, kHeight);
    if (!window) return;
    ResetGameStatics();
    // 500 coins: outfits 0 and 3 owned, 1 (150) and 2 (300) affordable, 4 (600) and up not;
    // ball skins 0 and 2 owned, 1 (100) and 3 (300) affordable, 4 (500) exactly affordable.
    SettingsStore& store = *services.store;
    store.SetInt("Gems", 500);
    store.SetInt("FIRSTTIMEOPENINGKNIFE", 0);
    store.SetInt("FIRSTTIMEOPENINGFRUIT", 0);
    int_array::Write(store, "skinids", std::vector<std::int32_t>{0, 3});
    int_array::Write(store, "fruitids", std::vector<std::int32_t>{0, 2});
    store.SetInt("currentskinid", 3);
    store.SetInt("currentfruitid", 2);
    renderer = std::make_unique<GlRenderer>();
    BuildGameScene(fx.scene);
    fx.scene.Start();
    Canvas::Of(fx.scene).SetScreenSize(kWidth, kHeight);
    fx.Step(2);
  }
  void TearDown() override { ResetGameStatics(); }

  // Draws a frame and keeps its pixels; with SWISHLINE_SHOT_DIR set, also saves it there.
  void Shoot(const std::string& name) {
    fx.Step(3);
    renderer->DrawScene(fx.scene, kWidth, kHeight);
    pixels = ReadFramePixels(kWidth, kHeight);
    if (const char* dir = std::getenv("SWISHLINE_SHOT_DIR")) {
      std::string error;
      EXPECT_TRUE(WritePng(std::string(dir) + "/" + name + ".png", kWidth, kHeight, pixels, &error))
          << error;
    }
  }
  Rgb At(Vec2 p) const {
    const std::size_t i =
        (static_cast<std::size_t>(p.y) * kWidth + static_cast<std::size_t>(p.x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  UiRect RectOf(const std::string& name) const {
    GameObject* object = fx.scene.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<Widget>()->ScreenRect() : UiRect{};
  }
  // A corner of an item's card, clear of its picture and labels: the card, or the cover on it.
  Rgb Corner(const std::string& button) const {
    const UiRect r = RectOf(button);
    return At(r.min + r.size * 0.06f);
  }
  // Compares the corners of an owned, an affordable and a locked item's card; answers the
  // affordable one's brightness.
  int ExpectOwnedAffordableLocked(const std::string& prefix, int owned, int affordable,
                                  int locked) const {
    const int ownedCard = Corner(prefix + std::to_string(owned)).Brightness();
    const int affordableCard = Corner(prefix + std::to_string(affordable)).Brightness();
    const int lockedCard = Corner(prefix + std::to_string(locked)).Brightness();
    EXPECT_GT(ownedCard, affordableCard + 60) << "an owned card is uncovered";
    EXPECT_GT(affordableCard, lockedCard + 40) << "a cover is lighter over what the coins reach";
    return affordableCard;
  }
  void Tap(const std::string& name) {
    const Vec2 at = RectOf(name).center();
    Input& input = *fx.scene.GetSystem<Input>();
    Press(input, at);
    fx.Step();
    Release(input, at);
    fx.Step();
  }

  GameServices services;
  SceneFixture fx{services.services()};
  std::unique_ptr<GlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  std::vector<std::uint8_t> pixels;
};

TEST_F(ShopPanelsScreenshotTest, TheOutfitShopShowsOwnedAffordableAndLockedOutfits) {
  if (!window) return;
  Tap("KnifeShopButton");  // on the menu
  Shoot("knife-shop");
  const int affordable = ExpectOwnedAffordableLocked("KnifeSkinButton", 3, 2, 6);

  // The display shows the worn outfit's figure standing on the stage in the open window.
  const UiRect display = RectOf("Display");
  const Rgb stage = At(display.min + display.size * Vec2(0.1f, 0.3f));
  EXPECT_LT(std::abs(stage.r - 64) + std::abs(stage.g - 104) + std::abs(stage.b - 182), 30);
  int figureRows = 0;
  for (float y = display.min.y; y < display.max().y; y += 4.0f) {
    const Rgb p = At({display.center().x, y});
    if (std::abs(p.r - stage.r) + std::abs(p.g - stage.g) + std::abs(p.b - stage.b) > 60)
      ++figureRows;
  }
  EXPECT_GT(figureRows * 4.0f, display.size.y * 0.4f) << "the figure stands tall in the window";

  Tap("KnifeSkinButton1");
  Shoot("knife-shop-bought");
  EXPECT_EQ(services.store->GetInt("Gems"), 350);
  EXPECT_EQ(services.store->GetInt("currentskinid"), 1);
  EXPECT_GT(Corner("KnifeSkinButton1").Brightness(), affordable + 60) << "bought: uncovered";

  Tap("KnifeShopBackButton");
  EXPECT_FALSE(fx.scene.Find("KnifeShopCanvas")->activeSelf());
  EXPECT_TRUE(fx.scene.Find("MenuCanvas")->activeSelf());
  // Back at the menu the player's figure wears what was bought.
  const auto* shop = fx.scene.Find("KnifeShopManager")->GetComponent<KnifeShopManager>();
  const auto* player = fx.scene.FindWithTag("player")->GetComponent<PlayerController>();
  EXPECT_EQ(player->setup.humanMesh->materials().at(2), shop->GetClothMaterial(1));
}

TEST_F(ShopPanelsScreenshotTest, TheBallSkinShopShowsOwnedAffordableAndLockedSkins) {
  if (!window) return;
  Tap("FruitShopButton");
  Shoot("fruit-shop");
  ExpectOwnedAffordableLocked("FruitSkinButton", 2, 4, 9);  // 500 coins buy skin 4 at 500
  EXPECT_TRUE(fx.scene.Find("SkinImage2")->activeSelf()) << "the selected skin on show";

  Tap("FruitSkinButton4");
  Shoot("fruit-shop-bought");
  EXPECT_EQ(services.store->GetInt("Gems"), 0);
  EXPECT_EQ(services.store->GetInt("currentfruitid"), 4);
  EXPECT_TRUE(fx.scene.Find("SkinImage4")->activeSelf());
  EXPECT_FALSE(fx.scene.Find("SkinImage2")->activeSelf());
}

}  // namespace
}  // namespace swish::testing
