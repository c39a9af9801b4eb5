// One frame of the UI during a race, at 1080x1920: a game panel with a score bar, a combo bar
// whose fill moves every frame, a level slider, a coin counter, five standings rows whose
// labels change every frame, and a menu of buttons, hidden, behind it; the canvas routes a
// held pointer and, with argument 1, fills its draw list as a window does (a headless host, 0,
// never asks for it).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace swish {
namespace {

// Builds the widget tree once, then runs one simulated 1/60 s scene frame per benchmark iteration.
// Add makes each game object with its widget and rectangle, under a parent's transform or under
// none when the parent is null. Looks and links go in through setup before the scene starts; after
// that the loop drives the widgets through their setters, lets the scene run its frame, and only
// then reads the draw list.
template <typename T>
T& Add(Scene& scene, const char* name, const RectTransform& rect, GameObject* parent) {
  T& widget =
      scene.CreateGameObject(name, parent ? &parent->transform() : nullptr).AddComponent<T>();
  widget.setup.rect = rect;
  return widget;
}

void BM_UiFrame(benchmark::State& state) {
  Scene scene;
  Canvas& canvas = Canvas::Of(scene);
  // The benchmark opens no window, so the canvas gets its size here.
  canvas.SetScreenSize(1080, 1920);

  Panel& menu = Add<Panel>(scene, "menu", RectTransform::Stretch(), nullptr);
  menu.setup.color = {20, 30, 60, 200};
  // Steps of 200 with buttons 160 high leave a gap of 40 between neighbours.
  for (int i = 0; i < 6; ++i) {
    Image& graphic =
        Add<Image>(scene, "button", RectTransform::At({0.5f, 0.3f}, {0, 200.0f * i}, {600, 160}),
                   &menu.gameObject());
    graphic.setup.sprite = Sprite::Of(Sprite::Shape::RoundedRect);
    graphic.gameObject().AddComponent<Button>();
    Add<Text>(scene, "label", RectTransform::Stretch(), &graphic.gameObject()).SetText("PLAY");
  }
  // Switched off once its children are built and before the scene starts, so no measured frame has
  // the menu showing.
  menu.gameObject().SetActive(false);

  Panel& game = Add<Panel>(scene, "game", RectTransform::Stretch(), nullptr);
  game.setup.color = {0, 0, 0, 0};
  Text& score = Add<Text>(scene, "score", RectTransform::At({0.5f, 0}, {0, 60}, {600, 120}),
                          &game.gameObject());
  score.setup.outlineColor = {0, 0, 0, 255};
  Image& combo = Add<Image>(scene, "combo", RectTransform::At({0.5f, 0}, {0, 200}, {700, 50}),
                            &game.gameObject());
  combo.setup.fillMethod = FillMethod::Horizontal;
  Image& ring = Add<Image>(scene, "ring", RectTransform::At({1, 0}, {-40, 40}, {160, 160}),
                           &game.gameObject());
  ring.setup.sprite = Sprite::Of(Sprite::Shape::Ring);
  ring.setup.fillMethod = FillMethod::Radial360;
  Slider& level = Add<Slider>(scene, "level", RectTransform::At({0.5f, 0}, {0, 300}, {800, 40}),
                              &game.gameObject());
  Image& fill = Add<Image>(scene, "fill", RectTransform::Stretch(), &level.gameObject());
  // The loop feeds frame % 4, so the level steps through 0, 1, 2 and 3 and ends on this maximum.
  level.setup.maxValue = 3.0f;
  level.setup.fillRect = RefTo<Widget>(fill);
  Add<Image>(scene, "coin", RectTransform::At({0, 0}, {40, 40}, {90, 90}), &game.gameObject())
      .setup.sprite = Sprite::Of(Sprite::Shape::Coin);
  Text& coins = Add<Text>(scene, "coins", RectTransform::At({0, 0}, {150, 40}, {300, 90}),
                          &game.gameObject());
  std::vector<Text*> rows;
  for (int i = 0; i < 5; ++i) {
    Panel& row =
        Add<Panel>(scene, "row", RectTransform::At({0.5f, 0.5f}, {0, 130.0f * i}, {900, 110}),
                   &game.gameObject());
    row.setup.cornerRadius = 30.0f;
    rows.push_back(
        &Add<Text>(scene, "name", RectTransform::Stretch(30, 0, 30, 0), &row.gameObject()));
  }
  scene.Start();

  // The script holds a press and no release, so the pointer stays down for the whole run.
  InputScript hold;
  hold.Down(0, {540, 1500});
  Input::Of(scene).AddSource(hold);

  int frame = 0;
  for (auto _ : state) {
    // Counts on across iterations, so the values below come from the frame number alone and each
    // run goes through the same sequence.
    ++frame;
    score.SetText(std::to_string(150 * (frame % 40)));
    coins.SetText(std::to_string(1000 + frame % 100));
    // Frame 45 fills half the bar; the fill climbs to 89/90 and then drops back to 0.
    combo.SetFillAmount(float(frame % 90) / 90.0f);
    ring.SetFillAmount(float(frame % 60) / 60.0f);
    level.SetValue(float(frame % 4));
    // At frame 50 the first row reads "Player 50  150" and the third wraps round to "Player 0
    // 150".
    for (std::size_t i = 0; i < rows.size(); ++i)
      rows[i]->SetText("Player " + std::to_string((frame + int(i)) % 52) + "  " +
                       std::to_string(frame % 7 * 150));
    scene.Frame(1.0f / 60.0f);
    if (state.range(0) == 1) benchmark::DoNotOptimize(canvas.drawList().indices.data());
  }
  // Taken after the timed loop, so with argument 0 asking for the list here adds nothing to the
  // measured time.
  state.counters["vertices"] = double(canvas.drawList().vertices.size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(0);

}  // namespace
}  // namespace swish
