/*
 * Checks the outfit shop's first grant, buying, wearing, reloading and handling of unknown ids
 * against a real settings file. The constructor builds a scene that has not started yet, a test
 * then writes progress through `data` or the store, and StartScene() lets the shop read it. Taps
 * go through OnSkinButtonClick, and results are read from the panel objects, the data manager and
 * PlayerController's static id. `shop`, `data` and `slots` point into the current scene, so Open()
 * must follow ReopenStore() before they are used again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/progress/KnifeShopManager.h"
#include "tests/game/StoredPrefs.h"
#include "tests/game/progress/ShopFixture.h"

namespace swish {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Outfits 0 to 3 at 0, 120, 121 and 300 coins.
class KnifeShopManagerTest : public testing::ShopFixture {
 protected:
  KnifeShopManagerTest() { Open(); }

  // Scene, slots and shop are built in that order, because MakeSlots needs the new scene and the
  // loop needs the new slots. The lists run in parallel with the outfit id as index, so names,
  // prices and the pushed objects must all have four entries.
  void Open() {
    OpenScene();
    MakeSlots(4);
    shop = &fixture->scene.CreateGameObject("KnifeShopManager").AddComponent<KnifeShopManager>();
    KnifeShopManager::Setup& s = shop->setup;
    s.dataManager = RefTo(*data);
    s.coinCountText = RefTo(fixture->scene.CreateGameObject("Coins").AddComponent<Text>());
    s.skinNames = {"Classic", "Street", "Neon", "Beach"};
    s.skinPrices = {0, 120, 121, 300};
    for (const testing::ShopSlot& slot : slots) {
      s.greenOutlines.push_back(RefTo(*slot.outline));
      s.blackBlockers.push_back(RefTo(*slot.cover));
      s.knifeSkins.push_back(RefTo(*slot.display));
      s.skinNameObjects.push_back(RefTo(*slot.name));
      s.clothMaterials.push_back(MakeMaterial("cloth", {}));
      s.shoesMaterials.push_back(MakeMaterial("shoes", {}));
      s.ballMaterials.push_back(MakeMaterial("ball", {}));
    }
  }
  // Goes one step further than Open() and starts the scene, so the caller sees state loaded from
  // the file. Pointers copied out before the call dangle after it.
  void Restart() {
    ReopenStore();
    Open();
    StartScene();
  }
  std::string CoinText() const { return shop->setup.coinCountText->text(); }

  KnifeShopManager* shop = nullptr;
};

TEST_F(KnifeShopManagerTest, AFreshStoreGrantsOutfitZeroOnceAndShowsItOwned) {
  data->SetGemCount(40);
  StartScene();
  EXPECT_THAT(data->GetBoughtSkinIds(), ElementsAre(0));
  EXPECT_EQ(testing::StoredPref(services.StorePath(), "skinids"), "AQAAAAA=");
  EXPECT_EQ(testing::StoredPref(services.StorePath(), "FIRSTTIMEOPENINGKNIFE"), "0");
  EXPECT_THAT(Covered(), ElementsAre(false, true, true, true));
  EXPECT_THAT(Names(), ElementsAre("Classic", "", "", ""));
  EXPECT_THAT(Displayed(), ElementsAre(true, false, false, false)) << "the worn outfit's figure";
  EXPECT_EQ(CoinText(), "40");

  Restart();
  EXPECT_THAT(data->GetBoughtSkinIds(), ElementsAre(0)) << "a second start grants nothing more";
  EXPECT_THAT(ErrorLines(), IsEmpty());
}

// With 120 coins, outfit 1 at 120 is bought and leaves 0, while outfit 2 at 121 is refused.
TEST_F(KnifeShopManagerTest, BuysWithCoinsEqualToThePriceButNotOneShort) {
  struct Case {
    int outfit;
    bool bought;
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.outfit);
    ReopenStore();
    Open();
    // The second case reopens the file in which the first left ids 0 and 1, no coins and outfit 1
    // worn, so all three values are set back.
    data->SetBoughtSkinIdArray({0});
    data->SetGemCount(120);
    data->SetCurrentSkinId(0);
    // Zero marks the first-time grant as done, so the start keeps the list set above.
    services.store->SetInt("FIRSTTIMEOPENINGKNIFE", 0);
    StartScene();

    shop->OnSkinButtonClick(c.outfit);

    std::vector<bool> outline(4, false);
    outline[static_cast<std::size_t>(c.outfit)] = true;
    EXPECT_EQ(Outlined(), outline) << "the outline follows every tap";
    if (c.bought) {
      EXPECT_EQ(data->GetGemCount(), 0);
      EXPECT_EQ(CoinText(), "0");
      EXPECT_THAT(data->GetBoughtSkinIds(), ElementsAre(0, c.outfit));
      EXPECT_EQ(data->GetCurrentskinId(), c.outfit);
      EXPECT_EQ(PlayerController::currentSkinId, c.outfit);
      EXPECT_FALSE(slots[1].cover->activeSelf());
      EXPECT_EQ(slots[1].name->text(), "Street");
    } else {
      EXPECT_EQ(data->GetGemCount(), 120);
      EXPECT_EQ(CoinText(), "120");
      EXPECT_THAT(data->GetBoughtSkinIds(), ElementsAre(0));
      EXPECT_EQ(data->GetCurrentskinId(), 0);
      EXPECT_EQ(PlayerController::currentSkinId, 0);
      EXPECT_TRUE(slots[2].cover->activeSelf());
      EXPECT_EQ(slots[2].name->text(), "");
    }
  }
}

TEST_F(KnifeShopManagerTest, TappingAnOwnedOutfitWearsItAndSpendsNothing) {
  data->SetBoughtSkinIdArray({0, 3});
  // 500 coins would cover outfit 3's price of 300, so an unchanged balance shows that owning it
  // prevents the charge, not a lack of money.
  data->SetGemCount(500);
  services.store->SetInt("FIRSTTIMEOPENINGKNIFE", 0);
  StartScene();
  EXPECT_THAT(Covered(), ElementsAre(false, true, true, false));
  EXPECT_THAT(Names(), ElementsAre("Classic", "", "", "Beach"));

  shop->OnSkinButtonClick(3);
  EXPECT_EQ(data->GetCurrentskinId(), 3);
  EXPECT_EQ(PlayerController::currentSkinId, 3);
  EXPECT_EQ(data->GetGemCount(), 500);
  EXPECT_THAT(data->GetBoughtSkinIds(), ElementsAre(0, 3));
  EXPECT_TRUE(services.lines.Contains("knife skin id3"));
  EXPECT_THAT(Displayed(), ElementsAre(false, false, false, true));
}

TEST_F(KnifeShopManagerTest, TheOwnedListReadsBackInTheOrderBoughtAfterARestart) {
  data->SetGemCount(1000);
  StartScene();
  shop->OnSkinButtonClick(3);
  shop->OnSkinButtonClick(1);
  EXPECT_EQ(data->GetGemCount(), 1000 - 300 - 120);

  Restart();
  // Sorting by id would give 0, 1, 3; the purchase order has to survive the trip through the file.
  EXPECT_THAT(data->GetBoughtSkinIds(), ElementsAre(0, 3, 1));
  EXPECT_EQ(PlayerController::currentSkinId, 1) << "the last bought is worn";
  EXPECT_THAT(Covered(), ElementsAre(false, false, true, false));
  EXPECT_EQ(CoinText(), "580");
}

TEST_F(KnifeShopManagerTest, IdsOutsideTheCatalogueAreSkippedAndLeftInTheStore) {
  // 9 stands twice to show that an unknown id is reported once, and the 2 after the bad ids shows
  // that skipping does not end the pass over the list.
  data->SetBoughtSkinIdArray({0, 9, -1, 2, 9});
  data->SetCurrentSkinId(12);
  services.store->SetInt("FIRSTTIMEOPENINGKNIFE", 0);
  StartScene();
  shop->InitShop();  // the panel opens again: nothing more is said

  EXPECT_THAT(Covered(), ElementsAre(false, true, false, true));
  EXPECT_THAT(Names(), ElementsAre("Classic", "", "Neon", ""));
  EXPECT_THAT(data->GetBoughtSkinIds(), ElementsAre(0, 9, -1, 2, 9));
  EXPECT_EQ(PlayerController::currentSkinId, 0) << "an unknown worn outfit dresses in outfit 0";
  // Ids past either end of the material lists fall back to entry 0.
  EXPECT_EQ(shop->GetClothMaterial(12), shop->GetClothMaterial(0));
  EXPECT_EQ(shop->GetBallMaterial(-3), shop->GetBallMaterial(0));
  // The match also fixes order and count: the worn outfit is reported first, and the second
  // InitShop() adds no line.
  EXPECT_THAT(ErrorLines(), ElementsAre("outfit 12 is not in the shop; wearing outfit 0",
                                        "skinids holds 9, which the shop does not sell; skipped",
                                        "skinids holds -1, which the shop does not sell; skipped"));
}

}  // namespace
}  // namespace swish
