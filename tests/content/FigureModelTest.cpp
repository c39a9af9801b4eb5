// The shared figure: one skinned mesh in three material slots, its bones moved by the shared
// controller, which answers the thrower's flags with the pose each one names.
#include <gtest/gtest.h>

#include "content/figure/FigureModel.h"
#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

FigureLook Look() {
  return {MakeMaterial("shoes", {}), MakeMaterial("skin", {}), MakeMaterial("clothes", {})};
}

TEST(FigureModelTest, OneSkinnedMeshWithShoesSkinAndClothesSlots) {
  SceneFixture fx;
  const FigureLook look = Look();
  const FigureParts figure = BuildFigure(fx.scene, "Figure", nullptr, look);
  ASSERT_TRUE(figure.mesh->setup.mesh->recipe) << "made when first drawn";
  const Mesh mesh = figure.mesh->setup.mesh->recipe();
  ASSERT_EQ(mesh.subMeshes.size(), 3u);
  for (const auto& part : mesh.subMeshes) EXPECT_FALSE(part.empty());
  EXPECT_EQ(figure.mesh->materials(), (MaterialList{look.shoes, look.body, look.clothes}));
  ASSERT_EQ(mesh.bones.size(), mesh.VertexCount());
  for (std::uint8_t bone : mesh.bones) ASSERT_LT(bone, figure.mesh->skin.bones.size());

  // The body box covers every vertex of the rest pose.
  const FigureBox box = FigureBodyBox();
  for (const Vec3& p : mesh.positions)
    ASSERT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p - box.center), box.size * 0.5f + 0.01f)))
        << p.x << " " << p.y << " " << p.z;
}

TEST(FigureModelTest, TheBossIsTheSameFigureScaledUp) {
  SceneFixture fx;
  const FigureParts boss = BuildFigure(fx.scene, "Boss", nullptr, Look(), 1.3f);
  fx.scene.Start();
  fx.Step();
  EXPECT_NEAR(boss.head->transform().Position().y, 1.3f * 1.8f, 0.1f);
}

// Each flag the thrower raises shows its own state; dropped again, the figure stands idle.
TEST(FigureModelTest, TheThrowersFlagsPlayTheirStates) {
  SceneFixture fx;
  const FigureParts figure = BuildFigure(fx.scene, "Figure", nullptr, Look());
  Animator& animator = *figure.animator;
  fx.scene.Start();
  fx.Step();
  EXPECT_EQ(animator.CurrentStateName(), "standidle");
  const float restingHands = figure.hands->transform().Position().y;

  animator.SetBool("ispreparingtothrow", true);
  fx.Advance(0.5);
  EXPECT_EQ(animator.CurrentStateName(), "preparing");
  EXPECT_GT(figure.hands->transform().Position().y, restingHands + 0.8f);

  // The release raises "isthrowing" and drops the charge in the same frame.
  animator.SetBool("isthrowing", true);
  animator.SetBool("ispreparingtothrow", false);
  fx.Step();
  EXPECT_EQ(animator.CurrentStateName(), "throwing");
  fx.Advance(0.6);
  animator.SetBool("isthrowing", false);
  fx.Step();
  EXPECT_EQ(animator.CurrentStateName(), "standidle");

  // A short pulse of "iswin" plays the whole celebration, then the figure stands again.
  for (const char* flag : {"iswin", "islose"}) {
    animator.SetBool(flag, true);
    fx.Step();
    const std::string state = animator.CurrentStateName();
    EXPECT_EQ(state, flag == std::string("iswin") ? "win" : "lose");
    fx.Advance(0.3);
    animator.SetBool(flag, false);
    fx.Advance(1.5);
    EXPECT_EQ(animator.CurrentStateName(), state);
    fx.Advance(3.0);
    EXPECT_EQ(animator.CurrentStateName(), "standidle");
  }
}

}  // namespace
}  // namespace swish::testing
