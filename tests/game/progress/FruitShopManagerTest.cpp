/*
 * Runs the fruit-skin shop over a stored balance and a stored list of owned ids, with one slot of
 * outline, cover, picture and name per skin. A test fills the store first and starts the scene
 * afterwards, because opening the shop is what uncovers and names the slots. Taps and unlocks then
 * go through the shop, and the results are read back from the data manager and the slots. The
 * level-passed offer wants more coins than the price, while a tap in the shop also sells at
 * exactly the price. The unlock runs in a match fixture of its own, as it ends in the match's
 * menu.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/progress/FruitShopManager.h"
#include "tests/game/MatchFixture.h"
#include "tests/game/StoredPrefs.h"
#include "tests/game/progress/ShopFixture.h"

namespace swish {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The index is the skin id. Skin 2 is cheaper than skin 1, which lets the tests tell an offer in
// id order from an offer by price.
const std::vector<int> kPrices = {0, 300, 100, 400, 500, 600, 700, 800, 900, 1000, 1100};

// The lists in the setup run in parallel, so a slot's position is its skin id, and the names count
// up from "Skin0". The game manager is not set here; the unlock test adds it.
FruitShopManager& AddFruitShop(Scene& scene, DataManager& data,
                               const std::vector<testing::ShopSlot>& slots) {
  auto& shop = scene.CreateGameObject("FruitShopManager").AddComponent<FruitShopManager>();
  FruitShopManager::Setup& s = shop.setup;
  s.dataManager = RefTo(data);
  s.coinCountText = RefTo(scene.CreateGameObject("Coins").AddComponent<Text>());
  s.skinPrices = kPrices;
  for (const testing::ShopSlot& slot : slots) {
    s.skinNames.push_back("Skin" + std::to_string(s.skinNames.size()));
    s.greenOutlines.push_back(RefTo(*slot.outline));
    s.blackBlockers.push_back(RefTo(*slot.cover));
    s.SkinImages.push_back(RefTo(*slot.display));
  }
  return shop;
}

class FruitShopManagerTest : public testing::ShopFixture {
 protected:
  FruitShopManagerTest() { Open(); }

  // Builds the scene and the shop without starting them, so that a test can still fill the store.
  // It replaces shop, and after ReopenStore it has to run again.
  void Open() {
    OpenScene();
    MakeSlots(11);
    shop = &AddFruitShop(fixture->scene, *data, slots);
  }
  // Starts a scene over a store that owns `owned` (the first-run grant already made) and holds
  // `coins`.
  void StartWith(const IntArray& owned, int coins) {
    data->SetBoughtFruitSkinIdArray(owned);
    data->SetGemCount(coins);
    // Marks the first-run grant as done; otherwise the start would grant skin 0 on top of the
    // given list.
    services.store->SetInt("FIRSTTIMEOPENINGFRUIT", 0);
    StartScene();
  }

  FruitShopManager* shop = nullptr;
};

TEST_F(FruitShopManagerTest, AFreshStoreGrantsSkinZeroOnceAndOffersFromSkinOne) {
  data->SetGemCount(101);
  StartScene();
  EXPECT_THAT(data->GetBoughtFruitSkinIds(), ElementsAre(0));
  EXPECT_EQ(testing::StoredPref(services.StorePath(), "FIRSTTIMEOPENINGFRUIT"), "0");
  EXPECT_EQ(shop->CheckAvailableFruit(), 2) << "skin 0 is owned, skin 1 dearer than 101";
  EXPECT_EQ(slots[0].name->text(), "Skin0");

  ReopenStore();
  Open();
  StartScene();
  // A second grant would show up as 0, 0, because the data manager keeps duplicates.
  EXPECT_THAT(data->GetBoughtFruitSkinIds(), ElementsAre(0));
}

TEST_F(FruitShopManagerTest, TheOfferWalksIdsInOrderAndNeedsMoreCoinsThanThePrice) {
  // Only skins 1 (300 coins) and 2 (100 coins) are not owned.
  const IntArray allBut1And2 = {0, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    IntArray owned;
    int coins;
    int offer;
  };
  // The sale after the loop uses the state the last case leaves, 100 coins with skins 1 and 2 not
  // owned, so that case has to stay last.
  const Case cases[] = {
      {allBut1And2, 200, 2},
      {allBut1And2, 400, 1},  // the first in id order, not the cheapest
      {allBut1And2, 300, 2},  // skin 1's price equals the coins
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1'000'000, FruitShopManager::kNoSkin},
      {allBut1And2, 100, FruitShopManager::kNoSkin},  // skin 2's price equals the coins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    ReopenStore();
    Open();
    StartWith(c.owned, c.coins);
    EXPECT_EQ(shop->CheckAvailableFruit(), c.offer);
    // kNoSkin is no id and must not be used as an index into the prices.
    if (c.offer != FruitShopManager::kNoSkin) {
      EXPECT_EQ(shop->GetFruitPrice(c.offer), kPrices[static_cast<std::size_t>(c.offer)]);
    }
  }
  // The shop sells the skin the offer passed over at equal coins.
  shop->OnSkinButtonClick(2);
  EXPECT_EQ(data->GetGemCount(), 0);
  // A bought id goes to the end of the list, which is not kept sorted.
  EXPECT_THAT(data->GetBoughtFruitSkinIds(), ElementsAre(0, 3, 4, 5, 6, 7, 8, 9, 10, 2));
  EXPECT_EQ(data->GetCurrentFruitskinId(), 2);
  EXPECT_FALSE(slots[2].cover->activeSelf());
  EXPECT_EQ(slots[2].name->text(), "Skin2");
}

TEST_F(FruitShopManagerTest, OpeningTheShopUncoversAndNamesExactlyTheOwnedSkins) {
  // Set before the start, since the picture of the selected skin is shown as the shop opens.
  data->SetCurrentFruitSkinId(7);
  StartWith({0, 7}, 50);
  std::vector<bool> covered(11, true);
  covered[0] = covered[7] = false;
  EXPECT_EQ(Covered(), covered);
  std::vector<std::string> names(11);
  names[0] = "Skin0";
  names[7] = "Skin7";
  EXPECT_EQ(Names(), names);
  EXPECT_TRUE(slots[7].display->activeSelf()) << "the selected skin's picture";
  EXPECT_EQ(shop->setup.coinCountText->text(), "50");
}

TEST_F(FruitShopManagerTest, TappingAnOwnedSkinSelectsItAndSpendsNothing) {
  StartWith({0, 7}, 50);
  shop->OnSkinButtonClick(7);
  EXPECT_EQ(data->GetCurrentFruitskinId(), 7);
  EXPECT_EQ(data->GetGemCount(), 50);
  EXPECT_THAT(data->GetBoughtFruitSkinIds(), ElementsAre(0, 7));

  // The outline follows the tap even when the skin cannot be bought, so it can sit on a skin other
  // than the selected one; selection and cover stay as they were.
  shop->OnSkinButtonClick(1);  // 300 coins: out of reach
  EXPECT_EQ(data->GetCurrentFruitskinId(), 7);
  EXPECT_TRUE(slots[1].outline->activeSelf());
  EXPECT_FALSE(slots[7].outline->activeSelf());
  EXPECT_TRUE(slots[1].cover->activeSelf());
}

TEST_F(FruitShopManagerTest, IdsOutsideTheCatalogueAreSkippedAndLeftInTheStore) {
  // The catalogue ends at id 10. With 150 coins the offer passes over skin 1 at 300 and takes skin
  // 2 at 100, undisturbed by the unknown ids.
  StartWith({0, 11, 1000, 4}, 150);
  EXPECT_THAT(Names(), ElementsAre("Skin0", "", "", "", "Skin4", "", "", "", "", "", ""));
  EXPECT_EQ(shop->CheckAvailableFruit(), 2);
  EXPECT_THAT(data->GetBoughtFruitSkinIds(), ElementsAre(0, 11, 1000, 4));
  EXPECT_THAT(ErrorLines(),
              ElementsAre("fruitids holds 11, which the shop does not sell; skipped",
                          "fruitids holds 1000, which the shop does not sell; skipped"));
}

// The unlock of the level-passed offer, in a match whose menu it returns to.
class FruitShopUnlockTest : public testing::MatchFixture {};

TEST_F(FruitShopUnlockTest, UnlockSkinPaysOwnsSelectsAndGoesToTheMenu) {
  const std::vector<testing::ShopSlot> slots = testing::MakeShopSlots(fixture.scene, 11);
  FruitShopManager& shop = AddFruitShop(fixture.scene, *data, slots);
  // UnlockSkin returns to the menu through this reference, so it is set before the scene starts.
  shop.setup.gameManager = RefTo(*manager);
  data->SetGemCount(450);
  StartScene();
  manager->setup.menuCanvas->SetActive(false);  // the level-passed panel is up

  ASSERT_EQ(shop.CheckAvailableFruit(), 1);
  // Takes no id and buys the offered skin: 450 coins less 300 leaves 150. Skin 0 is owned from the
  // first-run grant, as this test does not mark it as done.
  shop.UnlockSkin();
  EXPECT_EQ(data->GetGemCount(), 150);
  EXPECT_EQ(shop.setup.coinCountText->text(), "150");
  EXPECT_THAT(data->GetBoughtFruitSkinIds(), ElementsAre(0, 1));
  EXPECT_EQ(data->GetCurrentFruitskinId(), 1);
  EXPECT_FALSE(slots[1].cover->activeSelf());
  EXPECT_EQ(slots[1].name->text(), "") << "named when the shop next opens";
  EXPECT_TRUE(Shown(manager->setup.menuCanvas));

  // Opening the shop again names the new skin from the stored list, without a restart of the
  // scene.
  shop.InitShop();
  EXPECT_EQ(slots[1].name->text(), "Skin1");
}

}  // namespace
}  // namespace swish
