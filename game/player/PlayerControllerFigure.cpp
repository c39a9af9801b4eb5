// PlayerController: dressing the figure and its balls, the name label, the crown, the win and
// loss sequences, and the diagnostic plane.
#include "game/player/BallPoolingController.h"
#include "game/player/PlayerController.h"
#include "game/player/TrajectoryRenderer.h"
#include "game/progress/DataManager.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/DebugLines.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/InputField.h"

namespace swish {

namespace {
constexpr const char* kUnnamed = "You";
// A negative x scale flips the text left to right without turning or moving the label.
constexpr Vec3 kMirrored{-1.0f, 1.0f, 1.0f};  // the label as the menu's camera reads it
constexpr Vec3 kUnmirrored{1.0f, 1.0f, 1.0f};

// Seconds, each counted from the start of its sequence and not from the delay before it: the win
// flag is up from 1.0 to 1.3 s, the loss flag from 0.5 to 1.3 s.
constexpr float kWinAnimationDelay = 1.0f;
constexpr float kWinAnimationEnd = 1.3f;
constexpr float kLoseAnimationDelay = 0.5f;
constexpr float kLoseAnimationEnd = 1.3f;

// Changes one slot and keeps the others, by editing a copy of the list and handing it back whole.
// A list too short for the slot is first grown with empty entries.
void PutInSlot(MeshRenderer& renderer, std::size_t slot, std::shared_ptr<Material> material) {
  MaterialList materials = renderer.materials();
  if (materials.size() <= slot) materials.resize(slot + 1);
  materials[slot] = std::move(material);
  renderer.SetMaterials(std::move(materials));
}
}  // namespace

// Reads currentSkinId at the moment of the call, so the outfit must be chosen before it, and a
// later choice shows only after another call. The clothes, shoes and balls follow that id; the
// body material does not, and the trails follow the separate ball skin. The shop manager and the
// figure's mesh must be set.
void PlayerController::InitPlayer() {
  const KnifeShopManager& shop = *setup.shopManager;
  MaterialList body = setup.humanMesh->materials();
  // The three slots are written by index below, so a shorter list has to grow first; a longer one
  // keeps its further materials.
  if (body.size() < 3) body.resize(3);
  body[2] = shop.GetClothMaterial(currentSkinId);
  body[1] = shop.GetBodyMaterial();
  body[0] = shop.GetShoesMaterials(currentSkinId);
  setup.humanMesh->SetMaterials(std::move(body));

  CheckIfPlayerNameIsEmpty();

  for (const Ref<GameObject>& ball : setup.balls)
    if (auto* mesh = ball->GetComponent<MeshRenderer>())
      PutInSlot(*mesh, 0, shop.GetBallMaterial(currentSkinId));
  // The held ball gets the same material as the pool's balls, so the ball in the hands matches the
  // one that flies.
  if (setup.mainBallMesh) PutInSlot(*setup.mainBallMesh, 0, shop.GetBallMaterial(currentSkinId));
  DressBallTrails();
}

// The ball skin chosen in the ball-skin shop gives the player's balls their trail.
void PlayerController::DressBallTrails() {
  if (setup.ballSkinTrails.empty() || !setup.dataManager) return;
  const int skin = setup.dataManager->GetCurrentFruitskinId();
  // An id outside the list falls back to entry 0: with five trails, id 4 takes entry 4, while -1
  // and 5 both take entry 0.
  const std::size_t look = skin >= 0 && static_cast<std::size_t>(skin) < setup.ballSkinTrails.size()
                               ? static_cast<std::size_t>(skin)
                               : 0;
  // The whole particle setup is replaced, not just its look; a ball without a pool component or a
  // trail is passed over.
  for (const Ref<GameObject>& ball : setup.balls)
    if (auto* pool = ball->GetComponent<BallPoolingController>(); pool && pool->setup.ballParticles)
      pool->setup.ballParticles->setup = setup.ballSkinTrails[look];
}

// Also takes back what a won match leaves behind: the arc preview is switched on again, the finish
// particles go off and the label returns to its mirrored menu form. The score count restarts from
// zero here.
void PlayerController::ResetPlayer() {
  setup.Trajectory->gameObject().SetActive(true);
  setup.finishParticles->SetActive(false);
  setup.playerWrapper->transform().SetPosition(Vec3(0.0f));
  setup.playerName->transform().SetLocalScale(kMirrored);
  setup.humanAnimator->Play("standidle", 0);
  successfullThrowCount = 0;
}

std::string PlayerController::GetPlayerName() const {
  // A figure without a label gives an empty name.
  return setup.playerName ? setup.playerName->setup.text : std::string();
}

// A scene without the menu's name field reads as an empty field.
void PlayerController::CheckIfPlayerNameIsEmpty() {
  // Only the empty case is handled: a name typed into the field is not copied to the label here.
  if (!setup.nameInput || setup.nameInput->text().empty()) setup.playerName->setup.text = kUnnamed;
}

void PlayerController::RotatePlayerName() {
  setup.playerName->transform().SetLocalScale(kUnmirrored);
}

void PlayerController::RotatePlayerNameBack() {
  setup.playerName->transform().SetLocalScale(kMirrored);
}

void PlayerController::ShowHidePlayerCrown(bool isFirst) { setup.playerCrown->SetActive(isFirst); }

// The camera move and the particles start at once, while the figure joins in a second later. The
// arc preview is hidden here, and ResetPlayer shows it again.
void PlayerController::PlayerFinishAnimation() {
  setup.Trajectory->gameObject().SetActive(false);
  invokeHumanWinAnimation.After(kWinAnimationDelay);
  invokeResetWinAnimationState.After(kWinAnimationEnd);
  setup.cameraAnimator->Play("finish", 0);
  setup.finishParticles->SetActive(true);
}

// Shares the camera's "finish" state with the win, but starts no particles and leaves the arc
// preview as it is.
void PlayerController::PlayerGamOverAnimation() {
  invokeHumanLoseAnimation.After(kLoseAnimationDelay);
  invokeResetLoseAnimationState.After(kLoseAnimationEnd);
  setup.cameraAnimator->Play("finish", 0);
}

void PlayerController::InvokeHumanWinAnimation() { setup.humanAnimator->SetBool("iswin", true); }
// A bool parameter keeps its value until it is written again, so each sequence needs this second
// call to lower its flag.
void PlayerController::InvokeResetWinAnimationState() {
  setup.humanAnimator->SetBool("iswin", false);
}
void PlayerController::InvokeHumanLoseAnimation() { setup.humanAnimator->SetBool("islose", true); }
void PlayerController::InvokeResetLoseAnimationState() {
  setup.humanAnimator->SetBool("islose", false);
}

void PlayerController::DrawPlane(const Vec3& normal, const Vec3& position) {
  DebugLines::Of(scene()).DrawPlane(normal, position);
}

}  // namespace swish
