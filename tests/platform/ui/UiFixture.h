#pragma once
// A scene with a Canvas (system font, 540x960 window) and helpers to build widgets in it.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {

class UiFixture : public ::testing::Test, public SceneFixture {
 public:
  UiFixture() : canvas(Canvas::Of(scene)), input(*scene.GetSystem<Input>()) {}

  // A widget of type T on a new object under `parent`, laid out by `rect`.
  template <typename T>
  T& Make(const std::string& name, const RectTransform& rect, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    T& widget = object.AddComponent<T>();
    widget.setup.rect = rect;
    return widget;
  }

  // Wakes everything built so far and runs a frame so that the canvas has drawn it.
  void Begin() {
    scene.Start();
    Step();
  }

  void Tap(Vec2 at, std::int64_t finger = -1) {
    Press(input, at, finger);
    Step();
    Release(input, at, finger);
    Step();
  }

  // Every index points at a vertex; the commands cover the indices in order, whole triangles.
  static void ExpectWellFormed(const UiDrawList& list) {
    std::uint32_t next = 0;
    for (const UiDrawCommand& command : list.commands) {
      EXPECT_EQ(command.firstIndex, next);
      EXPECT_EQ(command.indexCount % 3, 0u);
      next += command.indexCount;
    }
    EXPECT_EQ(next, list.indices.size());
    for (std::uint32_t index : list.indices) ASSERT_LT(index, list.vertices.size());
  }

  Canvas& canvas;
  Input& input;
};

}  // namespace swish::testing
