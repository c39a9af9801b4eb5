#pragma once
// PlayerController: the human player's thrower, on the scene object tagged "player". A press
// and hold charges a throw while the arc preview shows its path; the release swings the figure
// and, half a second later, launches the next ball of a fixed pool of three. The same component
// resolves the player's shots at the baskets, moves the figure on, lays the coin rows, and
// dresses, names and animates the figure.
//
// One class, split by role over several files:
//   game/player/PlayerControllerThrow.cpp   the data, the frame's input, the release, the launch
//   game/player/PlayerControllerShots.cpp   the shot flags and their pulses, shot resolution,
//                                           moving on to the next standing point
//   game/player/PlayerControllerFigure.cpp  dressing, the name label, the crown, the win and loss
//                                           sequences, the diagnostic plane
//   game/player/PlayerControllerCoins.cpp   the coin row along its arc
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace swish {

class Animator;
class DataManager;
class GameManager;
class InputField;
class KnifeShopManager;
class MeshRenderer;
class MissHint;
class SkinnedMeshRenderer;
class TextMesh;
class TrajectoryRenderer;

class PlayerController : public Component {
 public:
  // The player's shot flags: pulses that any basket's sensors raise and that clear themselves
  // 2 s later (isPerfect: the current score was a clean one).
  static bool isFirstCollided;
  static bool isSecondCollided;
  static bool isCircleCollided;
  static bool isPerfect;
  // The outfit in use, by outfit id: written by the outfit shop, read when the figures dress.
  static int currentSkinId;

  // The statics outlive a scene, and so a test's scene; test fixtures put them back to their
  // program-start values with this (through ResetGameStatics). The game itself never calls it.
  static void ResetStatics();

  struct Setup {
    // Throw strength: each second of hold adds (0, 12, 9) x Power m/s, up and forward, to the
    // launch velocity.
    float Power = 100.0f;
    Ref<TrajectoryRenderer> Trajectory;
    Ref<GameManager> gameManager;
    Ref<KnifeShopManager> shopManager;
    Ref<Animator> cameraAnimator;  // states "shake" and "finish"
    Ref<GameObject> playerWrapper;
    Ref<GameObject> playerCrown;
    Ref<Animator> humanAnimator;
    Ref<SkinnedMeshRenderer> humanMesh;  // slots: 0 shoes, 1 body, 2 clothes
    Ref<GameObject> ballThrowPosition;
    std::vector<Ref<GameObject>> balls;  // at least three, each with a BallPoolingController
    Ref<MeshRenderer> mainBallMesh;      // the ball held in the figure's hands
    Ref<Animator> screenSplashAnimator;  // state "SplashAnimator"
    Ref<Animator> swooshTextAnimator;    // state "svoosh"
    Ref<InputField> nameInput;
    Ref<TextMesh> playerName;
    Ref<GameObject> finishParticles;
    ObjectTemplate coinTemplate;
    Ref<TrajectoryRenderer> CoinSpawnTrajectory;
    // The selected ball skin's trail on the player's balls: entry k for skin id k, entry 0 also
    // for no skin. Empty: the balls keep the trail they were built with.
    Ref<DataManager> dataManager;
    std::vector<ParticleSystem::Setup> ballSkinTrails;
    // Says which way a thrown ball missed; optional.
    Ref<MissHint> missHint;
  };
  Setup setup;

  // The frame's input: charge while held, release on the frame the pointer comes up.
  void Update() override;

  // Shot sensors and resolution.
  void FirstCollided();
  void SecondCollided();
  void CircleCollided();
  // The player's shot resolution when a ball enters a second trigger volume; true if it scored.
  bool CheckIfBothCollided();

  // The figure.
  // Dresses the figure and its balls in the chosen outfit; names an unnamed figure "You".
  void InitPlayer();
  // Puts the figure back at the start of the track.
  void ResetPlayer();
  // The text of the name label over the figure.
  std::string GetPlayerName() const;
  // Names the figure "You" when the name field is empty.
  void CheckIfPlayerNameIsEmpty();
  // The name label reads unmirrored during the match, and mirrored again once a level is won.
  void RotatePlayerName();
  void RotatePlayerNameBack();
  // Shows the leader crown when `isFirst`, hides it otherwise.
  void ShowHidePlayerCrown(bool isFirst);
  // The win and loss sequences of the figure and the camera.
  void PlayerFinishAnimation();
  void PlayerGamOverAnimation();

  // Coins: lays the level's coin row along an arc from over the last standing point.
  void InitCoins();

  // Read by tests and the autoplay bot.
  float TouchTime() const { return touchTime; }
  const Vec3& Speed() const { return speed; }
  int BallId() const { return ballID; }
  int SuccessfullThrowCount() const { return successfullThrowCount; }
  const DelayedCall& InvokeThrowCall() const { return invokeThrow; }
  const DelayedCall& InvokePlayerFollowCall() const { return invokePlayerFollow; }

 private:
  // Delayed-call targets.
  void ResetAnimator();
  void InvokeThrow();
  void ResetFirstCollided();
  void ResetSecondCollided();
  void ResetCircleCollided();
  void ResetIsPerfect();
  void InvokePlayerFollow();
  void InvokeHumanWinAnimation();
  void InvokeResetWinAnimationState();
  void InvokeHumanLoseAnimation();
  void InvokeResetLoseAnimationState();

  DelayedCall resetAnimator{*this, "ResetAnimator", [this] { ResetAnimator(); }};
  DelayedCall invokeThrow{*this, "InvokeThrow", [this] { InvokeThrow(); }};
  DelayedCall resetFirstCollided{*this, "ResetFirstCollided", [this] { ResetFirstCollided(); }};
  DelayedCall resetSecondCollided{*this, "ResetSecondCollided", [this] { ResetSecondCollided(); }};
  DelayedCall resetCircleCollided{*this, "ResetCircleCollided", [this] { ResetCircleCollided(); }};
  DelayedCall invokePlayerFollow{*this, "InvokePlayerFollow", [this] { InvokePlayerFollow(); }};
  DelayedCall invokeHumanWinAnimation{*this, "InvokeHumanWinAnimation",
                                      [this] { InvokeHumanWinAnimation(); }};
  DelayedCall invokeResetWinAnimationState{*this, "InvokeResetWinAnimationState",
                                           [this] { InvokeResetWinAnimationState(); }};
  DelayedCall invokeHumanLoseAnimation{*this, "InvokeHumanLoseAnimation",
                                       [this] { InvokeHumanLoseAnimation(); }};
  DelayedCall invokeResetLoseAnimationState{*this, "InvokeResetLoseAnimationState",
                                            [this] { InvokeResetLoseAnimationState(); }};

  // The 150 or 300 of a score, shared by races and duels.
  void ScoreShot();
  void InstantiateCoins(const std::vector<Vec3>& positionsArray);
  // Diagnostic lines of a square across `normal` at `position`; drawn in the window only.
  void DrawPlane(const Vec3& normal, const Vec3& position);
  void DressBallTrails();

  int successfullThrowCount = 0;
  float touchTime = 0.0f;
  Vec3 speed{0.0f};
  Vec3 throwingSpeed{0.0f};
  int ballID = 0;
};

}  // namespace swish
