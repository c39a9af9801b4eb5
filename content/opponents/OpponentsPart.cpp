// The five opponents as the level designer sets them: four race rivals on the lanes beside the
// player's and the duel boss, bigger and in a colour of its own. Each stands in its holder:
//
//   EnemyNWrapper          EnemyWrapperController; hidden by every level build, shown at a start
//     EnemyNLoading        the loading placeholder: a grey silhouette on a ring
//     EnemyNFigure         the figure (starts hidden) with the name label over its head
//     EnemyN               EnemyController, a little over the holder: it aims from here
//       BallThrowPosition  where its balls leave, in the figure's raised hands
//   EnemyNBalls            its three pooled balls, resting under the floor at the lane's start
#include <string>

#include "content/figure/FigureModel.h"
#include "content/opponents/OpponentLayout.h"
#include "content/player/PlayerBalls.h"
#include "content/scene/SceneParts.h"
#include "game/opponents/BotNicknames.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyWrapperController.h"
#include "game/player/BallPoolingController.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

using namespace opponents;

constexpr int kBallsEach = 3;
constexpr float kLabelOverHead = 0.28f;  // metres between the head's top and the name
constexpr float kLabelSize = 0.3f;

// The boss's look, in none of the shop's outfits: a black kit with red trim and red shoes.
constexpr Color32 kBossKit{34, 30, 44, 255};
constexpr Color32 kBossTrim{226, 40, 56, 255};
constexpr Color32 kRivalBall{196, 132, 98, 255};

struct Looks {
  std::shared_ptr<const Mesh> silhouette, ring;
  std::shared_ptr<Material> ghost, ballSkin;
};

Looks MakeLooks() {
  Looks looks;
  looks.silhouette = std::make_shared<const Mesh>(MakeCapsule(0.3f, 1.75f, 10, 3));
  looks.ring = std::make_shared<const Mesh>(MakeTorus(0.42f, 0.035f, 20, 6));
  looks.ghost = MakeMaterial("OpponentLoading", {196, 204, 214, 255});
  looks.ghost->unlit = true;
  // Plainer than any of the player's: no seams, a muted colour and no trail, so that the
  // player's own ball, in its outfit's colours with its skin's trail, stands out among five.
  looks.ballSkin = MakeMaterial("RivalBall", kRivalBall);
  return looks;
}

GameObject& AddMesh(Scene& scene, const char* name, Transform& parent,
                    std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                    const Vec3& at) {
  GameObject& object = scene.CreateGameObject(name, &parent);
  object.transform().SetLocalPosition(at);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.setup.mesh = std::move(mesh);
  renderer.setup.materials = {std::move(material)};
  return object;
}

// The player's ball in the rivals' plain look, resting in the rack until its thrower launches it.
BallPoolingController& MakeBall(Scene& scene, Transform& rack, const Looks& looks, int owner,
                                int index) {
  GameObject& ball = BuildPlayerBall(scene, index, looks.ballSkin);
  ball.SetName("EnemyBall" + std::to_string(index));
  ball.SetTag("enemyball");
  ball.transform().SetParent(&rack, false);
  ball.transform().SetLocalPosition(Vec3(0.0f));
  auto& pooled = *ball.GetComponent<BallPoolingController>();
  pooled.ballId = owner;
  if (ParticleSystem* trail = pooled.setup.ballParticles.get())
    trail->gameObject().SetActive(false);
  pooled.setup.ballParticles = {};
  return pooled;
}

// Where one opponent stands in the scene and how it is built: its lane, size and throw point.
struct Seat {
  std::string name;
  float lane;
  int number;  // 1-based place in the match controller's `enemies`, carried by its balls
  float scale;
  float throwPointHeight;
};

struct Opponent {
  GameObject* holder;
  EnemyWrapperController* wrapper;
  EnemyController* thrower;
  GameObject* figureHolder;
  GameObject* head;  // the top of the figure's head
};

Opponent MakeOpponent(Scene& scene, const Seat& seat, const FigureLook& look, const Looks& looks,
                      const Ref<KnifeShopManager>& shop, OpponentsPart& part) {
  const Vec3 start(seat.lane, 0.0f, 0.0f);
  GameObject& holder = scene.CreateGameObject(seat.name + "Wrapper");
  holder.transform().SetPosition(start);
  auto& wrapper = holder.AddComponent<EnemyWrapperController>();

  GameObject& loading = scene.CreateGameObject(seat.name + "Loading", &holder.transform());
  loading.transform().SetLocalScale(Vec3(seat.scale));
  AddMesh(scene, "Silhouette", loading.transform(), looks.silhouette, looks.ghost,
          Vec3(0.0f, 0.875f, 0.0f));
  AddMesh(scene, "Ring", loading.transform(), looks.ring, looks.ghost, Vec3(0.0f, 0.04f, 0.0f));

  GameObject& figureHolder = scene.CreateGameObject(seat.name + "Figure", &holder.transform());
  figureHolder.SetActive(false);  // behind the placeholder until the holder shows it
  const FigureParts figure =
      BuildFigure(scene, "Body", &figureHolder.transform(), look, seat.scale);
  GameObject& label = scene.CreateGameObject("EnemyName", &figure.head->transform());
  label.transform().SetLocalPosition(Vec3(0.0f, kLabelOverHead, 0.0f));
  auto& name = label.AddComponent<TextMesh>();
  name.setup.characterSize = kLabelSize / seat.scale;  // the same size above every head
  name.setup.color = {255, 255, 255, 255};
  name.setup.faceCamera = true;

  GameObject& throwerObject = scene.CreateGameObject(seat.name, &holder.transform());
  throwerObject.transform().SetLocalPosition(
      Vec3(0.0f, ThrowerHeight(seat.throwPointHeight), 0.0f));
  auto& thrower = throwerObject.AddComponent<EnemyController>();
  GameObject& throwPoint = scene.CreateGameObject("BallThrowPosition", &throwerObject.transform());
  throwPoint.transform().SetPosition(start + Vec3(0.0f, seat.throwPointHeight, 0.0f));

  GameObject& rack = scene.CreateGameObject(seat.name + "Balls");
  rack.transform().SetPosition(Vec3(seat.lane, kBallRackDepth, kBallRackZ));

  EnemyController::Setup& s = thrower.setup;
  s.playerWrapper = RefTo(holder);
  s.shopManager = shop;
  s.humanAnimator = RefTo(*figure.animator);
  s.humanMesh = RefTo(*figure.mesh);
  s.ballThrowPosition = RefTo(throwPoint);
  s.enemyInitialPos = start;
  s.enemyName = RefTo(name);
  for (int i = 0; i < kBallsEach; ++i) {
    BallPoolingController& ball = MakeBall(scene, rack.transform(), looks, seat.number, i);
    s.balls.push_back(RefTo(ball.gameObject()));
    part.balls.push_back(ball.setup.collider);
  }

  wrapper.setup.enemyLoadingWrapper = RefTo(loading);
  wrapper.setup.enemyWrapper = RefTo(figureHolder);
  wrapper.setup.enemyController = RefTo(thrower);
  part.enemies.push_back(RefTo(throwerObject));
  return {&holder, &wrapper, &thrower, &figureHolder, figure.head};
}

}  // namespace

OpponentsPart BuildOpponents(Scene& scene, const Ref<KnifeShopManager>& shop) {
  OpponentsPart part;
  const Looks looks = MakeLooks();
  // Dressed for the first race by the level build; until then in the classic outfit.
  const FigureLook classic{shop->GetShoesMaterials(0), shop->GetBodyMaterial(),
                           shop->GetClothMaterial(0)};
  int number = 1;
  for (const float lane : kRaceLanes) {
    const Seat seat{"Enemy" + std::to_string(number), lane, number, 1.0f, kThrowPointHeight};
    const Opponent o = MakeOpponent(scene, seat, classic, looks, shop, part);
    part.raceWrappers.push_back(RefTo(*o.wrapper));
    ++number;
  }

  // No level build dresses the boss: it keeps this look.
  const FigureLook boss{MakeMaterial("BossShoes", kBossTrim), shop->GetBodyMaterial(),
                        MakeMaterial("BossKit", kBossKit)};
  boss.clothes->pattern = MaterialPattern::Stripes;
  boss.clothes->patternColor = kBossTrim;
  boss.clothes->patternScale = 3.0f;
  const Seat seat{"VersusEnemy", kDuelLane, number, kBossScale, kBossThrowPointHeight};
  const Opponent duel = MakeOpponent(scene, seat, boss, looks, shop, part);
  duel.holder->SetActive(false);  // shown when a duel starts
  // The race builds dress every opponent, the boss too, from the catalogue; what marks the boss
  // whatever it wears is its size, a red headband and a red ring at its feet.
  const auto trim = MakeMaterial("BossTrim", kBossTrim);
  trim->unlit = true;
  AddMesh(scene, "Headband", duel.head->transform(),
          std::make_shared<const Mesh>(MakeTorus(0.145f, 0.03f, 16, 6)), trim,
          Vec3(0.0f, -0.19f, 0.0f));
  AddMesh(scene, "BossRing", duel.figureHolder->transform(),
          std::make_shared<const Mesh>(MakeTorus(0.62f, 0.05f, 28, 6)), trim,
          Vec3(0.0f, 0.03f, 0.0f));
  // Its name until a race build draws one: a duel may be the first level after launch.
  duel.thrower->setup.enemyName->setup.text = std::string(kBotNicknames[0]);
  part.versusWrapperObject = RefTo(*duel.holder);
  part.versusWrapper = RefTo(*duel.wrapper);
  part.versusEnemy = RefTo(*duel.thrower);
  return part;
}

}  // namespace swish
