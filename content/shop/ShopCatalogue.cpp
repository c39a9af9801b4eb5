/*
 * Holds the shops' goods as tables in code and turns them into Outfit and BallSkin lists. An
 * item's id is its position in its list, and the shop panels, managers and pictures rely on that
 * order. Outfits get materials through Patterned and Ball, while ball skins get their pictures
 * from BallSkinPicture. Nothing is cached, so each call builds its list anew.
 */
#include "content/shop/ShopCatalogue.h"

#include <utility>

#include "content/shop/BallSkinPictures.h"

namespace swish {

namespace {

std::shared_ptr<Material> Patterned(std::string name, Color32 color, MaterialPattern pattern,
                                    Color32 patternColor, float patternScale, bool unlit = false) {
  // MakeMaterial sets the name and base colour; the pattern fields are filled in afterwards,
  // before the material is shared with anyone.
  auto material = MakeMaterial(std::move(name), color);
  material->pattern = pattern;
  material->patternColor = patternColor;
  material->patternScale = patternScale;
  material->unlit = unlit;
  return material;
}

// A ball in `color` with the eight seams of a basketball in `seams`.
std::shared_ptr<Material> Ball(std::string name, Color32 color, Color32 seams, bool unlit = false) {
  return Patterned(std::move(name), color, MaterialPattern::Seams, seams, 2.0f, unlit);
}

// Cloth bands run across the figure, so a striped jersey reads at a glance.
constexpr float kJerseyBands = 7.0f;  // per metre of the figure's height

}  // namespace

std::vector<Outfit> MakeOutfits() {
  using P = MaterialPattern;
  // Also passed as the pattern colour where the pattern is None; OutfitPicture does not read it in
  // that case.
  constexpr Color32 kWhite{245, 245, 245, 255};
  constexpr Color32 kBlack{30, 30, 34, 255};
  // Adding an outfit at the end keeps the ids of the others; inserting one shifts the ids after
  // it. The ball's pattern colour matters even for the Panels balls, since the card picture draws
  // its seams in it.
  return {
      {"Classic", 0, Patterned("ClassicCloth", {214, 38, 48, 255}, P::None, kWhite, 1.0f),
       MakeMaterial("ClassicShoes", kWhite), Ball("ClassicBall", {236, 112, 36, 255}, kBlack)},
      {"Street", 150,
       Patterned("StreetCloth", {58, 62, 76, 255}, P::Stripes, {250, 150, 40, 255}, kJerseyBands),
       MakeMaterial("StreetShoes", {250, 150, 40, 255}),
       Ball("StreetBall", {70, 72, 84, 255}, {250, 150, 40, 255})},
      {"Neon", 300,
       Patterned("NeonCloth", {70, 250, 110, 255}, P::Stripes, {255, 60, 200, 255}, kJerseyBands,
                 true),
       Patterned("NeonShoes", {255, 60, 200, 255}, P::None, kWhite, 1.0f, true),
       Ball("NeonBall", {90, 255, 120, 255}, {255, 60, 200, 255}, true)},
      {"Beach", 450,
       Patterned("BeachCloth", {30, 196, 220, 255}, P::Panels, {255, 226, 70, 255}, 6.0f),
       MakeMaterial("BeachShoes", {255, 226, 70, 255}),
       Patterned("BeachBall", kWhite, P::Panels, {238, 56, 56, 255}, 2.0f)},
      {"Royal", 600,
       Patterned("RoyalCloth", {108, 46, 172, 255}, P::Stripes, {255, 200, 60, 255}, kJerseyBands),
       MakeMaterial("RoyalShoes", {255, 200, 60, 255}),
       Ball("RoyalBall", {108, 46, 172, 255}, {255, 200, 60, 255})},
      {"Camo", 800, Patterned("CamoCloth", {104, 118, 60, 255}, P::Panels, {58, 72, 38, 255}, 8.0f),
       MakeMaterial("CamoShoes", {112, 80, 48, 255}),
       Patterned("CamoBall", {104, 118, 60, 255}, P::Panels, {58, 72, 38, 255}, 4.0f)},
      {"Galaxy", 1000,
       Patterned("GalaxyCloth", {36, 28, 104, 255}, P::Stripes, {200, 70, 230, 255}, kJerseyBands),
       Patterned("GalaxyShoes", {60, 220, 255, 255}, P::None, kWhite, 1.0f, true),
       Ball("GalaxyBall", {36, 28, 104, 255}, {60, 220, 255, 255}, true)},
      {"Gold", 1500,
       Patterned("GoldCloth", {250, 196, 40, 255}, P::Stripes, {255, 240, 170, 255}, kJerseyBands),
       MakeMaterial("GoldShoes", kWhite),
       Ball("GoldBall", {250, 196, 40, 255}, {120, 76, 20, 255})},
  };
}

// Its colour also paints the skin of the figures on the outfit cards, through BuildKnifeShopPanel,
// so a change here shows in both places.
std::shared_ptr<Material> MakeBodyMaterial() { return MakeMaterial("Body", {196, 132, 88, 255}); }

std::shared_ptr<Material> MakeBodyMaterialWhite() {
  return MakeMaterial("BodyWhite", {250, 214, 184, 255});
}

std::vector<BallSkin> MakeBallSkins() {
  // A catalogue row without its picture, which is looked up by position when the list is built.
  struct Entry {
    const char* name;
    int price;
    std::vector<Color32> trail;
  };
  // Trail colours run from the ball backwards, and each list ends with alpha 0 so that the trail
  // fades out instead of stopping short. In Lava and Disco the middle colour is already a little
  // clear, at 200. The order of the rows must stay that of the table in BallSkinPicture.
  const Entry entries[] = {
      {"Classic", 0, {{255, 150, 60, 255}, {255, 210, 120, 0}}},
      {"Leather", 100, {{150, 92, 52, 255}, {220, 180, 130, 0}}},
      {"Stripes", 200, {{255, 255, 255, 255}, {40, 120, 255, 0}}},
      {"Stars", 300, {{255, 230, 90, 255}, {60, 70, 200, 0}}},
      {"Lava", 500, {{255, 220, 60, 255}, {255, 80, 20, 200}, {90, 20, 10, 0}}},
      {"Ice", 700, {{230, 250, 255, 255}, {110, 200, 255, 0}}},
      {"Watermelon", 900, {{255, 80, 100, 255}, {60, 190, 80, 0}}},
      {"Soccer", 1200, {{255, 255, 255, 255}, {40, 40, 40, 0}}},
      {"Disco", 1500, {{255, 80, 220, 255}, {80, 240, 255, 200}, {255, 240, 90, 0}}},
      {"Planet", 2000, {{120, 200, 255, 255}, {180, 110, 255, 0}}},
      {"Rainbow",
       2500,
       {{255, 60, 60, 255},
        {255, 170, 40, 255},
        {255, 240, 60, 255},
        {70, 210, 90, 255},
        {60, 140, 255, 255},
        {150, 80, 230, 0}}},
  };
  std::vector<BallSkin> skins;
  // Counts in step with the rows, so Classic asks for picture 0 and Rainbow for picture 10. A
  // twelfth row without a twelfth picture would get the Classic one.
  int id = 0;
  for (const Entry& entry : entries)
    skins.push_back({entry.name, entry.price, BallSkinPicture(id++), entry.trail});
  return skins;
}

std::vector<Sprite> BallSkinSprites() {
  std::vector<Sprite> sprites;
  // Builds the whole catalogue to copy out its pictures, so a caller that needs them often should
  // keep the result.
  for (const BallSkin& skin : MakeBallSkins()) sprites.push_back(skin.picture);
  return sprites;
}

}  // namespace swish
