#pragma once
// The pieces of the game's scene, each built by its own file; GameScene.cpp puts them together.
#include <vector>

#include "platform/scene/Ref.h"

namespace swish {

class Animator;
class Camera;
class CameraAim;
class CameraController;
class CameraFollowObject;
class DataManager;
class EnemyController;
class EnemyWrapperController;
class FruitShopManager;
class GameManager;
class GameObject;
class KnifeShopManager;
class KnockDownSensor;
class PlayerController;
class Scene;
class SphereCollider;

struct PlayerPart {
  Ref<PlayerController> controller;
  Ref<GameObject> wrapper;      // the holder; its position is the player's place on the track
  Ref<GameObject> skinWrapper;  // the outfit figures, the worn one active
  std::vector<Ref<SphereCollider>> ballColliders;  // the pooled balls', for the nets
  Ref<KnockDownSensor> knockDown;                  // on the worn figure
};

struct OpponentsPart {
  std::vector<Ref<GameObject>> enemies;  // race opponents first, then the duel opponent
  std::vector<Ref<EnemyWrapperController>> raceWrappers;
  Ref<GameObject> versusWrapperObject;
  Ref<EnemyWrapperController> versusWrapper;
  Ref<EnemyController> versusEnemy;
  std::vector<Ref<SphereCollider>> balls;  // every opponent's pooled balls
};

struct CameraRigPart {
  Ref<Animator> animator;  // plays "caneraAnim", "resetstate", "shake" and "finish"
  Ref<CameraFollowObject> follow;
  Ref<CameraController> controller;
  Ref<Camera> camera;
  Ref<CameraAim> aim;  // swings the camera beside the throw while the player charges
};

// The saved progress store, tagged "datamanager".
Ref<DataManager> BuildDataManager(Scene& scene);
// The outfit shop, with the catalogue of the figures' materials by outfit id.
Ref<KnifeShopManager> BuildKnifeShop(Scene& scene, const Ref<DataManager>& data);
// The ball-skin shop, which also makes the level-passed offer.
Ref<FruitShopManager> BuildFruitShop(Scene& scene, const Ref<DataManager>& data);
// The player's thrower, tagged "player": its holder with the worn figure, its balls, its arcs
// and the effects of its scores, dressed from the outfit shop's catalogue.
PlayerPart BuildPlayer(Scene& scene, const Ref<DataManager>& data,
                       const Ref<KnifeShopManager>& shop);
// Four race opponents on the parallel tracks and the duel opponent, each in its holder with its
// balls, dressed from the outfit shop's catalogue.
OpponentsPart BuildOpponents(Scene& scene, const Ref<KnifeShopManager>& shop);
// The camera rig: the follow object that travels with the player's holder down the track, under
// it the joint that swings the camera beside a charging throw, and under that the main camera
// with its rest pose and its animation clips.
CameraRigPart BuildCameraRig(Scene& scene, const PlayerPart& player);
// The match controller, tagged "gamemanager", wired to the pieces above.
Ref<GameManager> BuildMatchController(Scene& scene, const Ref<DataManager>& data,
                                      const PlayerPart& player, const OpponentsPart& opponents,
                                      const Ref<Animator>& cameraAnimator);

}  // namespace swish
