/*
 * Builds the duel's screen: a scoreboard with a coloured count at each end and the time between
 * them, and a banner below it that an animator scales in and out. BuildDuelPanel makes the parts
 * and stores references to the two counts, the timer, the animator and the screen in the manager's
 * setup, which is how later code reaches them. The texts set here are only starting values.
 */
#include <memory>

#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

namespace {

// The banner waits unseen, then "bossfightanimation" pops it up, holds it and shrinks it away.
std::shared_ptr<AnimatorController> BannerController() {
  // A single key holds the scale at zero in x and y, so the banner keeps its place in the scene
  // but has no visible size.
  auto hidden = std::make_shared<AnimationClip>(0.1f);
  hidden->Scale("", {{0.0f, {0, 0, 1}}});
  auto pop = std::make_shared<AnimationClip>(2.2f);
  // The banner overshoots to 1.15 at 0.3 s, settles to full size at 0.45, holds until 1.9 and is
  // back at zero at 2.2, so it ends as unseen as it began.
  pop->Scale("",
             {{0.0f, {0, 0, 1}},
              {0.3f, {1.15f, 1.15f, 1}},
              {0.45f, {1, 1, 1}},
              {1.9f, {1, 1, 1}},
              {2.2f, {0, 0, 1}}},
             Ease::SmoothStep);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("hidden", hidden).AddState("bossfightanimation", pop);
  return controller;
}

// One side of the scoreboard: a caption over a big count.
Text& Side(UiKit& kit, Transform* board, const char* name, const char* caption, float x,
           Color32 colour) {
  Panel& box =
      kit.Card(name, board, RectTransform::At({0.5f, 0.0f}, {x, 24.0f}, {300, 200}), colour, 32.0f);
  kit.Label("Caption", &box.transform(), RectTransform::At({0.5f, 0.0f}, {0, 12}, {280, 56}),
            caption, 44.0f, kWhite);
  return kit.Label("Score", &box.transform(), RectTransform::At({0.5f, 0.0f}, {0, 72}, {280, 116}),
                   "0", 110.0f, kWhite);
}

}  // namespace

void BuildDuelPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("BossFightCanvas");
  Transform* in = &panel.transform();
  GameManager::Setup& s = manager.setup;

  Panel& board =
      kit.Card("ScoreBoard", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 40.0f}, {1000.0f, 250.0f}),
               kCard, 48.0f);
  // Each side is 300 wide and centred 330 from the middle, so it covers 180 to 480 of the board's
  // half width of 500. That leaves 360 between the sides for the 320 wide timer.
  s.bossFightYourScore = RefTo(Side(kit, &board.transform(), "You", "YOU", -330.0f, kTeal));
  s.bossFightBossScore = RefTo(Side(kit, &board.transform(), "Boss", "BOSS", 330.0f, kRed));
  kit.Label("TimerCaption", &board.transform(), RectTransform::At({0.5f, 0.0f}, {0, 40}, {300, 50}),
            "TIME", 40.0f, kSoftInk);
  s.timerText =
      RefTo(kit.Label("TimerText", &board.transform(),
                      RectTransform::At({0.5f, 0.0f}, {0, 96}, {320, 110}), "30.00", 84.0f, kInk));

  Text& banner = kit.HeadLabel("BossFightBanner", in,
                               RectTransform::At({0.5f, 0.0f}, {0.0f, 420.0f}, {980.0f, 200.0f}),
                               "BOSS FIGHT!", 150.0f);
  banner.setup.color = {255, 90, 80, 255};
  auto& animator = banner.gameObject().AddComponent<Animator>();
  animator.setup.controller = BannerController();
  // The animator sits on the banner's own object, and the clips' empty path scales that object.
  s.bossFightTextAnimator = RefTo(animator);
  s.bossFightCanvas = RefTo(panel);
}

}  // namespace swish::ui
