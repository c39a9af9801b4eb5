// What the game's camera shows, projected through the real camera of the real scene at the
// window sizes of a phone, a tall phone and a desktop: the arc of a charging throw bends and comes
// down inside the picture from every standing point; the four rivals and their names stand in the
// picture at a race start; the finish and loss moves keep the figure in the picture, pass through
// nothing, and end with every name label turned to the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/TrajectoryMarks.h"
#include "game/player/TrajectoryRenderer.h"
#include "game/ui/CameraAim.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/InputField.h"
#include "tests/content/GameSceneTest.h"

namespace swish::testing {
namespace {

struct Size {
  float width, height;
};
constexpr Size kPhone{540.0f, 960.0f}, kTallPhone{450.0f, 1000.0f}, kDesktop{1280.0f, 720.0f};

class CameraViewTest : public GameSceneTest {
 protected:
  CameraViewTest() { camera = Camera::Main(fx.scene); }

  // A race start, once the camera has swooped in and every rival has come out of its placeholder.
  void StartRace() {
    manager->StartGame();
    fx.Step(240);
  }
  // Where a world point shows in a picture of `size`, in pixels from the top left; z > 1 or
  // below -1 is off the depth range (behind the camera included).
  Vec3 Project(const Vec3& world, Size size) const {
    const Vec4 clip = camera->ProjectionMatrix(size.width / size.height) * camera->ViewMatrix() *
                      Vec4(world, 1.0f);
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * size.width, (1.0f - ndc.y) * 0.5f * size.height,
            clip.w > 0.0f ? ndc.z : 2.0f};
  }
  static bool Inside(const Vec3& pixel, Size size) {
    return pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x <= size.width && pixel.y <= size.height &&
           pixel.z >= -1.0f && pixel.z <= 1.0f;
  }

  Camera* camera = nullptr;
};

// The largest distance of a projected polyline's points from the straight line between its ends.
float Bend(const std::vector<Vec3>& pixels) {
  const Vec2 a(pixels.front()), b(pixels.back());
  const Vec2 across = glm::normalize(Vec2(-(b - a).y, (b - a).x));
  float most = 0.0f;
  for (const Vec3& p : pixels) most = std::max(most, std::abs(glm::dot(Vec2(p) - a, across)));
  return most;
}

TEST_F(CameraViewTest, FromEveryStandingPointTheChargingArcBendsAndComesDownInThePicture) {
  manager->StartGame();
  fx.Step(90);
  PutAwayOpponentsBalls();
  const TrajectoryRenderer& arc = *player->setup.Trajectory;
  for (std::size_t place = 0; place < 4; ++place) {
    SCOPED_TRACE("standing point " + std::to_string(place));
    player->setup.playerWrapper->transform().SetPosition(GameManager::playerPositions.at(place));
    fx.Step(150);  // the camera follows to the new place
    const float hoop = GameManager::currentBasketPositions.at(place).z;
    // Charged as a player charges: until the arc comes down at the hoop.
    Input& input = Input::Of(fx.scene);
    Press(input, {540, 1500});
    Vec3 landing(0.0f);
    for (int frame = 0; frame < 240; ++frame) {
      fx.Step();
      if (TrajectoryMarks::Landing(arc.DrawnPoints(), 3.0f, landing) && landing.z >= hoop) break;
    }
    ASSERT_GE(landing.z, hoop) << "the charge never reached the hoop";
    fx.Step(30);  // still charging, and the camera settled beside the throw
    for (const Size size : {kPhone, kTallPhone}) {
      SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
      std::vector<Vec3> pixels;
      for (const Vec3& p : arc.DrawnPoints()) pixels.push_back(Project(p, size));
      ASSERT_GE(pixels.size(), 8u);
      EXPECT_GE(Bend(pixels), 40.0f) << "pixels of bend";
      // Wide as well as tall: the arc is seen from the side, not as a hairpin.
      EXPECT_GE(std::abs(pixels.back().x - pixels.front().x), 0.15f * size.width);
      EXPECT_TRUE(Inside(pixels.back(), size))
          << "where it comes down: " << pixels.back().x << ", " << pixels.back().y;
      ASSERT_TRUE(TrajectoryMarks::Landing(arc.DrawnPoints(), 3.0f, landing));
      EXPECT_TRUE(Inside(Project(landing, size), size)) << "the landing mark at the hoop's height";
    }
    Release(input, {540, 1500});
    fx.Step(200);  // the ball flies, the camera swings back
  }
}

TEST_F(CameraViewTest, AtARaceStartTheFourRivalsAndTheirNamesAreInThePicture) {
  StartRace();
  const std::unique_ptr<FontAtlas> font = FontAtlas::Load(FontAtlas::FindSystemFont());
  ASSERT_NE(font, nullptr) << "the game's font";
  std::vector<std::string> names;
  for (std::size_t i = 0; i < 4; ++i) {
    const EnemyController& rival = *manager->setup.enemies[i]->GetComponent<EnemyController>();
    ASSERT_TRUE(rival.setup.humanMesh->gameObject().activeInHierarchy()) << "shown at the start";
    names.push_back(rival.setup.enemyName->setup.text);
  }
  for (const Size size : {kPhone, kTallPhone, kDesktop}) {
    SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
    RenderFrame frame;
    GatherRenderFrame(fx.scene, size.width / size.height, frame);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const auto drawn = std::find_if(frame.texts.begin(), frame.texts.end(),
                                      [&](const TextDraw& t) { return t.text == name; });
      ASSERT_NE(drawn, frame.texts.end());
      // The label's box as the renderer lays it out, centred on its object.
      std::vector<GlyphQuad> quads;
      const float width =
          font->LayoutLine(name, 48.0f, quads) * drawn->characterSize / font->LineHeight(48.0f);
      const float h = drawn->characterSize * 0.5f, w = width * 0.5f;
      for (const Vec2 corner : {Vec2(-w, -h), Vec2(w, -h), Vec2(-w, h), Vec2(w, h)}) {
        const Vec3 pixel = Project(Vec3(drawn->model * Vec4(corner, 0.0f, 1.0f)), size);
        EXPECT_TRUE(Inside(pixel, size)) << pixel.x << ", " << pixel.y;
      }
    }
    // The rivals' feet too.
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec3 feet = manager->setup.enemies[i]->transform().Position() * Vec3(1, 0, 1);
      EXPECT_TRUE(Inside(Project(feet, size), size)) << "rival " << i;
    }
  }
}

// The finish after a won race and the same move after a lost one: through the whole move the
// figure stays in the picture and the camera keeps clear of every figure and name label; at its
// end every name label reads left to right, upright, facing the camera.
TEST_F(CameraViewTest, TheFinishAndLossMovesKeepTheFigureInThePictureAndTheNamesReadable) {
  // A named player: an empty name field leaves the label blank once the level is over.
  player->setup.nameInput->SetText("Mira");
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    StartRace();
    if (won) {
      // As the fourth score does.
      manager->LevelPassed();
      player->PlayerFinishAnimation();
    } else {
      manager->FinishGameOver();
    }
    std::vector<const Transform*> figures{&player->setup.humanMesh->transform()};
    for (std::size_t i = 0; i < 4; ++i)
      figures.push_back(&manager->setup.enemies[i]
                             ->GetComponent<EnemyController>()
                             ->setup.humanMesh->transform());
    const Transform& figure = player->setup.playerWrapper->transform();
    float nearest = 1e9f;
    for (int frame = 0; frame < 110; ++frame) {
      fx.Step();
      const Vec3 eye = camera->transform().Position();
      for (const float height : {0.2f, 1.0f, 1.8f}) {
        const Vec3 at = figure.Position() + Vec3(0.0f, height, 0.0f);
        ASSERT_TRUE(Inside(Project(at, kPhone), kPhone)) << "frame " << frame << ", " << height;
        ASSERT_TRUE(Inside(Project(at, kTallPhone), kTallPhone)) << "frame " << frame;
      }
      for (const Transform* body : figures)
        for (const float height : {0.0f, 0.9f, 1.8f, 2.45f})  // feet, chest, head, name
          nearest = std::min(nearest, glm::distance(eye, body->Position() + Vec3(0, height, 0)));
    }
    EXPECT_GT(nearest, 1.5f) << "metres between the camera and the closest figure or name";

    RenderFrame frame;
    GatherRenderFrame(fx.scene, kPhone.width / kPhone.height, frame);
    const Mat4& view = frame.environment.view;
    int labels = 0;
    for (const TextDraw& text : frame.texts) {
      const bool isName =
          text.text == player->GetPlayerName() ||
          std::any_of(manager->setup.enemies.begin(), manager->setup.enemies.end(),
                      [&](const Ref<GameObject>& e) {
                        return e->GetComponent<EnemyController>()->setup.enemyName->setup.text ==
                               text.text;
                      });
      if (!isName) continue;
      SCOPED_TRACE(text.text);
      ++labels;
      const Vec3 across = glm::normalize(Vec3(view * text.model * Vec4(1, 0, 0, 0)));
      const Vec3 up = glm::normalize(Vec3(view * text.model * Vec4(0, 1, 0, 0)));
      EXPECT_GT(across.x, 0.99f) << "left to right across the picture, not mirrored";
      EXPECT_GT(up.y, 0.99f) << "upright";
    }
    EXPECT_GE(labels, 5) << "the player's name and the four rivals'";
    manager->GameOverGoToMenu();
    fx.Step();
  }
}

// The swing beside the throw: out while a charge lasts, held while the ball flies, back between
// throws; and back at once when the level ends, even with the pointer still down.
TEST_F(CameraViewTest, TheCameraSwingsBesideAChargeAndBackAfterTheFlightOrTheLevelsEnd) {
  const CameraAim& aim = *fx.scene.Find("CameraAim")->GetComponent<CameraAim>();
  manager->StartGame();
  PutAwayOpponentsBalls();
  fx.Step(120);
  EXPECT_EQ(aim.Swing(), 0.0f) << "at rest before any charge";
  const Vec3 rest = camera->transform().Position();

  Input& input = Input::Of(fx.scene);
  Press(input, {540, 1500});
  fx.Step(60);
  EXPECT_GT(aim.Swing(), 0.9f) << "a second into the charge";
  EXPECT_GT(glm::distance(camera->transform().Position(), rest), 3.0f);
  Release(input, {540, 1500});
  fx.Step(60);
  EXPECT_GT(aim.Swing(), 0.9f) << "the ball in flight";
  fx.Step(150);
  EXPECT_LT(aim.Swing(), 0.05f) << "back between throws";

  Press(input, {540, 1500});
  fx.Step(60);
  manager->FinishGameOver();  // a rival finishes while the player still holds
  fx.Step(30);
  EXPECT_LT(aim.Swing(), 0.05f) << "half a second after the level's end";
  Release(input, {540, 1500});
}

}  // namespace
}  // namespace swish::testing
