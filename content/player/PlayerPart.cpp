// The player's part of the scene: the thrower tagged "player", its holder with the worn figure,
// the throw point, the three pooled balls, the arc preview and the coin arc, the name label, the
// crown, the finish particles, the coin template and the screen effects of a score.
#include <glm/gtc/matrix_transform.hpp>

#include "content/figure/FigureModel.h"
#include "content/player/CoinTemplate.h"
#include "content/player/PlayerBalls.h"
#include "content/player/ScreenEffects.h"
#include "content/scene/SceneParts.h"
#include "content/shop/ShopCatalogue.h"
#include "content/track/TrackGeometry.h"
#include "game/player/KnockDownSensor.h"
#include "game/player/MissHint.h"
#include "game/player/PlayerController.h"
#include "game/player/TrajectoryMarks.h"
#include "game/player/TrajectoryRenderer.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {

// The throw point: straight above the holder, where the raised hands let the ball go.
constexpr Vec3 kThrowPoint{0.0f, 2.2f, 0.0f};
// Throw strength: a hold of about 1.3 s reaches the nearest basket (6 m) and about 1.7 s the
// farthest (10.5 m) under the scene's gravity of 19.62; one frame of charge changes the speed
// by about 1.25 %, which leaves a window of three to five frames that score from every
// standing point, the farthest included (measured by the throw's play tests). With 0.75 the
// far basket's window shrank to a frame or two.
constexpr float kPower = 0.6f;
constexpr Vec3 kNameLabelPlace{0.0f, 2.35f, 0.0f};  // just over the head

GameObject& BuildCrown(Scene& scene, Transform& head) {
  GameObject& crown = scene.CreateGameObject("Crown", &head);
  crown.transform().SetLocalPosition(Vec3(0.0f, 0.02f, 0.0f));
  Mesh mesh;
  mesh.Append(MakeCylinder(0.13f, 0.08f, 14), Mat4(1.0f), 0);
  for (int i = 0; i < 5; ++i) {
    const float angle = glm::radians(72.0f * static_cast<float>(i));
    const Vec3 at(0.11f * std::sin(angle), 0.09f, 0.11f * std::cos(angle));
    mesh.Append(MakeCone(0.04f, 0.1f, 6), glm::translate(Mat4(1.0f), at), 0);
    mesh.Append(MakeSphere(0.022f, 6, 4), glm::translate(Mat4(1.0f), at + Vec3(0, 0.06f, 0)), 1);
  }
  auto& renderer = crown.AddComponent<MeshRenderer>();
  renderer.setup.mesh = std::make_shared<const Mesh>(std::move(mesh));
  renderer.setup.materials = {MakeMaterial("crown gold", {255, 200, 30, 255}),
                              MakeMaterial("crown jewel", {230, 40, 70, 255})};
  crown.SetActive(false);  // shown while the player leads the race
  return crown;
}

TextMesh& BuildNameLabel(Scene& scene, Transform& holder) {
  GameObject& label = scene.CreateGameObject("PlayerName", &holder);
  label.transform().SetLocalPosition(kNameLabelPlace);
  label.transform().SetLocalScale(Vec3(-1.0f, 1.0f, 1.0f));  // mirrored until the match starts
  auto& text = label.AddComponent<TextMesh>();
  text.setup.characterSize = 0.3f;
  text.setup.color = {255, 255, 255, 255};
  text.setup.text = "You";
  text.setup.faceCamera = true;  // readable from behind, and from in front in the finish
  return text;
}

GameObject& BuildFinishParticles(Scene& scene, Transform& holder) {
  GameObject& finish = scene.CreateGameObject("FinishParticles", &holder);
  finish.transform().SetLocalPosition(Vec3(0.0f, 0.2f, 0.8f));
  const Color32 colours[] = {{255, 210, 40, 255}, {60, 200, 255, 255}, {255, 80, 140, 255}};
  for (int i = 0; i < 3; ++i) {
    GameObject& burst = scene.CreateGameObject("Confetti", &finish.transform());
    burst.transform().SetLocalPosition(Vec3(0.6f * static_cast<float>(i - 1), 0.0f, 0.0f));
    auto& confetti = burst.AddComponent<ParticleSystem>();
    confetti.setup.duration = 1.2f;
    confetti.setup.burstCount = 30;
    confetti.setup.ratePerSecond = 25.0f;
    confetti.setup.lifetime = 1.6f;
    confetti.setup.startSpeedMin = 5.0f;
    confetti.setup.startSpeedMax = 8.0f;
    confetti.setup.startSize = 0.14f;
    confetti.setup.endSize = 0.08f;
    confetti.setup.startColor = colours[i];
    confetti.setup.endColor = {colours[i].r, colours[i].g, colours[i].b, 0};
    confetti.setup.gravityModifier = 0.6f;
    confetti.setup.coneAngle = 30.0f;
  }
  finish.SetActive(false);
  return finish;
}

MissHint& BuildMissHint(Scene& scene, GameObject& player) {
  // A label of the interface over the hoop: bold by its thick outline, over any backdrop.
  GameObject& label = scene.CreateGameObject("MissHint");
  auto& text = label.AddComponent<Text>();
  text.setup.rect.sizeDelta = {520.0f, 170.0f};
  text.setup.fontSize = 116.0f;
  text.setup.outlineWidth = 12.0f;
  text.setup.shadowOffset = {0.0f, 10.0f};
  label.SetActive(false);
  auto& hint = player.AddComponent<MissHint>();
  hint.setup.label = RefTo(text);
  return hint;
}

LineRenderer& AddLine(Scene& scene, const char* name, Transform& parent, float width, Color32 color,
                      int order) {
  auto& line = scene.CreateGameObject(name, &parent).AddComponent<LineRenderer>();
  line.setup.width = width;
  line.setup.color = color;
  line.setup.sortingOrder = order;
  return line;
}

TrajectoryRenderer& BuildArc(Scene& scene, const char* name, bool drawn) {
  GameObject& arc = scene.CreateGameObject(name);
  auto& line = arc.AddComponent<LineRenderer>();
  // World widths: the arc thins with distance as it flies away from the camera.
  line.setup.width = 0.13f;
  line.setup.endWidth = 0.07f;
  line.setup.color = {255, 255, 255, 240};
  line.SetEnabled(drawn);
  auto& trajectory = arc.AddComponent<TrajectoryRenderer>();
  trajectory.setup.lineRendererComponent = RefTo(line);
  if (!drawn) return trajectory;

  // The marks that read the arc from the side: under the arc's object, so shown with it.
  auto& marks =
      scene.CreateGameObject("TrajectoryMarks", &arc.transform()).AddComponent<TrajectoryMarks>();
  marks.setup.arc = RefTo(trajectory);
  // A dark edge under the white line, so that it reads on a pale sky as on a dark street.
  marks.setup.glow =
      RefTo(AddLine(scene, "Outline", marks.transform(), 0.22f, {24, 32, 64, 130}, -1));
  marks.setup.shadow =
      RefTo(AddLine(scene, "Shadow", marks.transform(), 0.12f, {20, 24, 40, 80}, -2));
  marks.setup.landing =
      RefTo(AddLine(scene, "Landing", marks.transform(), 0.08f, {255, 64, 160, 255}, 1));
  marks.setup.markHeight = track::kRimHeight;
  marks.setup.ringRadius = track::kRimRadius;
  return trajectory;
}

}  // namespace

PlayerPart BuildPlayer(Scene& scene, const Ref<DataManager>& data,
                       const Ref<KnifeShopManager>& shop) {
  GameObject& root = scene.CreateGameObject("Player");
  root.SetTag("player");
  auto& controller = root.AddComponent<PlayerController>();
  PlayerController::Setup& s = controller.setup;
  s.Power = kPower;
  s.shopManager = shop;
  s.dataManager = data;

  GameObject& wrapper = scene.CreateGameObject("PlayerWrapper", &root.transform());
  GameObject& skins = scene.CreateGameObject("SkinWrapper", &wrapper.transform());
  const KnifeShopManager& catalogue = *shop;
  const FigureLook look{catalogue.GetShoesMaterials(0), catalogue.GetBodyMaterial(),
                        catalogue.GetClothMaterial(0)};
  const FigureParts figure = BuildFigure(scene, "WornFigure", &skins.transform(), look);
  s.playerWrapper = RefTo(wrapper);
  s.humanAnimator = RefTo(*figure.animator);
  s.humanMesh = RefTo(*figure.mesh);
  s.mainBallMesh =
      RefTo(*BuildHeldBall(scene, figure.hands->transform(), catalogue.GetBallMaterial(0))
                 .GetComponent<MeshRenderer>());
  s.playerCrown = RefTo(BuildCrown(scene, figure.head->transform()));
  auto& knockDown = scene.CreateGameObject("BodySensor", &figure.root->transform())
                        .AddComponent<KnockDownSensor>();
  knockDown.setup.bodyCenter = FigureBodyBox().center;
  knockDown.setup.bodySize = FigureBodyBox().size;

  GameObject& throwPoint = scene.CreateGameObject("BallThrowPosition", &wrapper.transform());
  throwPoint.transform().SetLocalPosition(kThrowPoint);
  s.ballThrowPosition = RefTo(throwPoint);

  PlayerPart part{RefTo(controller), RefTo(wrapper), RefTo(skins), {}, RefTo(knockDown)};
  for (int i = 0; i < kPlayerBallCount; ++i) {
    GameObject& ball = BuildPlayerBall(scene, i, catalogue.GetBallMaterial(0));
    s.balls.push_back(RefTo(ball));
    part.ballColliders.push_back(RefTo(*ball.GetComponent<SphereCollider>()));
  }
  for (const BallSkin& skin : MakeBallSkins())
    s.ballSkinTrails.push_back(BallTrail(skin.trailColors));

  s.Trajectory = RefTo(BuildArc(scene, "Trajectory", true));
  // The coin arc only places coins: its line is never drawn.
  s.CoinSpawnTrajectory = RefTo(BuildArc(scene, "CoinSpawnTrajectory", false));
  s.playerName = RefTo(BuildNameLabel(scene, wrapper.transform()));
  s.finishParticles = RefTo(BuildFinishParticles(scene, wrapper.transform()));
  s.coinTemplate = MakeCoinTemplate();
  MissHint& hint = BuildMissHint(scene, root);
  hint.setup.player = RefTo(controller);
  s.missHint = RefTo(hint);
  s.screenSplashAnimator = BuildScreenSplash(scene);
  s.swooshTextAnimator = BuildSwooshText(scene);
  return part;
}

}  // namespace swish
