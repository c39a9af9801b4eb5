#pragma once
// EnemyController: one computer opponent. It throws its own three balls at the track's baskets
// on a rhythm of its own, hitting with a chance that grows with the level, and moves on one
// standing point after each score; in a race its fourth score loses the level for the player,
// in a duel every score is a point for the boss. The basket sensors decide whether a ball
// scored and tell its thrower through FirstCollided / SecondCollided / CheckIfBothCollided.
//
// The component sits on an object that moves with its holder (`playerWrapper`), about 0.17 m
// above it: it aims from its own position, and the balls leave from `ballThrowPosition`.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class Animator;
class GameManager;
class GameObject;
class KnifeShopManager;
class SkinnedMeshRenderer;
class TextMesh;

class EnemyController : public Component {
 public:
  // Shared by every opponent: an opponent ball has entered some basket's upper (first) or lower
  // (second) trigger volume. Set, never cleared, for the rest of the run.
  static bool isFirstCollided;
  static bool isSecondCollided;
  // Puts both back to their program-start values; for tests (through ResetGameStatics), whose
  // scenes share them.
  static void ResetStatics();

  struct Setup {
    Ref<GameObject> playerWrapper;  // the holder: moved along the track, switched off on reset
    // The match controller. Set by the scene: a duel opponent starts on a hidden holder, and a
    // lookup by tag at scene start would never run there. Found by tag when left unset.
    Ref<GameManager> gameManager;
    Ref<KnifeShopManager> shopManager;
    Ref<Animator> humanAnimator;
    Ref<SkinnedMeshRenderer> humanMesh;  // slots: 0 shoes, 1 body, 2 clothes
    Ref<GameObject> ballThrowPosition;
    std::vector<Ref<GameObject>> balls;  // three pooled balls tagged "enemyball"
    Vec3 enemyInitialPos{0.0f};          // world position the holder goes back to on reset
    Ref<TextMesh> enemyName;
  };
  Setup setup;

  void Start() override;

  // Starts the throw rhythm: "Prepare" after 2 s, then every 2 to 4 s (drawn once per call).
  void StartThrowing();
  void FirstCollided();
  void SecondCollided();
  // Scores for this opponent once both shared flags are set.
  void CheckIfBothCollided();
  // A catch-up step 2 to 4 s from now, when the player is more than 1 m ahead; the balls rest.
  void MoveEnemyToNextBasket();
  // At a race build: difficulty from the level last started, an outfit other than the
  // player's, a body colour and a nickname.
  void InitEnemy();
  // At every build: throwing stops, the holder is hidden and goes back to its start.
  void ResetEnemy();
  void ResetBalls();
  // A debug aid: the square centred on `position` across `normal`, corners at the length of
  // `normal`, in red with its diagonals, and `normal` as a green ray. Drawn in the window only.
  void DrawPlane(const Vec3& normal, const Vec3& position) const;

  int GetSuccessfullThrowCount() const { return successfullThrowCount; }
  int GetEnemyCurrentLevel() const { return enemyCurrentLevel; }
  int GetNextBallIndex() const { return ballID; }
  const Vec3& GetSpeed() const { return speed; }
  // The aiming rhythm, for tests.
  const DelayedCall& PrepareCall() const { return prepare; }

 private:
  // Delayed-call targets.
  void Prepare();
  void Throw();
  void ResetAnimator();
  void InvokeThrow();
  void InvokeMoveEnemyToNextBasket();

  DelayedCall prepare{*this, "Prepare", [this] { Prepare(); }};
  DelayedCall throwCall{*this, "Throw", [this] { Throw(); }};
  DelayedCall resetAnimator{*this, "ResetAnimator", [this] { ResetAnimator(); }};
  DelayedCall invokeThrow{*this, "InvokeThrow", [this] { InvokeThrow(); }};
  DelayedCall invokeMoveEnemyToNextBasket{*this, "InvokeMoveEnemyToNextBasket",
                                          [this] { InvokeMoveEnemyToNextBasket(); }};

  // Sets only the z of the holder's world position.
  void MoveHolderToZ(float z);
  void SetAnimatorBool(const char* name, bool value);

  int successfullThrowCount = 0;  // baskets passed this level; also the next target's index
  Vec3 shootVector{0.0f};
  Vec3 speed{0.0f};  // launch velocity of the next ball, metres per second
  int ballID = 0;    // next entry of `balls`; never reset, so the rotation runs across levels
  int enemyCurrentLevel = 0;
};

}  // namespace swish
