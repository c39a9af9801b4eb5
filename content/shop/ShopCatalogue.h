#pragma once
// The shops' catalogue, as the level designer sets it: the eight outfits with their cloth, shoes
// and ball materials, the figures' two body materials, and the eleven ball skins with their
// pictures and the colours of the trail they give the player's balls.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace swish {

struct Outfit {
  std::string name;
  int price = 0;  // coins
  std::shared_ptr<Material> cloth;
  std::shared_ptr<Material> shoes;
  std::shared_ptr<Material> ball;
};

struct BallSkin {
  std::string name;
  int price = 0;  // coins
  Sprite picture;
  // The trail behind the player's balls while this skin is selected, from the ball backwards.
  std::vector<Color32> trailColors;
};

// Outfits by id, 0 to 7; outfit 0 is owned from the first run. Fresh materials at each call, so
// that every scene has its own.
std::vector<Outfit> MakeOutfits();
// The figures' skin: the player always wears the first; opponents either, by chance.
std::shared_ptr<Material> MakeBodyMaterial();
std::shared_ptr<Material> MakeBodyMaterialWhite();

// Ball skins by id, 0 to 10; skin 0 is owned from the first run.
std::vector<BallSkin> MakeBallSkins();
// The skins' pictures by id, for the level-passed offer.
std::vector<Sprite> BallSkinSprites();

}  // namespace swish
