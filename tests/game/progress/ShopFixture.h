#pragma once
// The shops over a real settings file: a scene with the data manager and one shop whose panel
// is a row of plain objects (cover, outline, display object, name label per item), so tests read
// what the player would see. Restart() closes the scene and the store and opens both again on
// the same file, as a second launch of the game would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "platform/scene/Scene.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Text.h"
#include "tests/game/GameServices.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {

// One item's objects on the shop panel.
struct ShopSlot {
  GameObject* slot = nullptr;
  GameObject* cover = nullptr;
  GameObject* outline = nullptr;
  GameObject* display = nullptr;
  Text* name = nullptr;
};

// The slots of `count` items: a slot object whose children are, in order, the cover (shown), the
// outline (hidden), the display object (hidden), a price, and the name label (empty), so that
// the label is the slot's child 4.
inline std::vector<ShopSlot> MakeShopSlots(Scene& scene, int count) {
  std::vector<ShopSlot> slots;
  for (int id = 0; id < count; ++id) {
    ShopSlot s;
    s.slot = &scene.CreateGameObject("Slot" + std::to_string(id));
    Transform* parent = &s.slot->transform();
    s.cover = &scene.CreateGameObject("Cover", parent);
    s.outline = &scene.CreateGameObject("Outline", parent);
    s.outline->SetActive(false);
    s.display = &scene.CreateGameObject("Display", parent);
    s.display->SetActive(false);
    scene.CreateGameObject("Price", parent);
    s.name = &scene.CreateGameObject("Name", parent).AddComponent<Text>();
    slots.push_back(s);
  }
  return slots;
}

class ShopFixture : public ::testing::Test {
 protected:
  ShopFixture() { ResetGameStatics(); }
  ~ShopFixture() override { ResetGameStatics(); }

  // A new scene with the data manager; the shop is added by the test's own fixture.
  void OpenScene() {
    fixture = std::make_unique<SceneFixture>(services.services());
    GameObject& holder = fixture->scene.CreateGameObject("DataManager");
    holder.SetTag("datamanager");
    data = &holder.AddComponent<DataManager>();
    slots.clear();
  }
  // Closes the scene and the store, then opens the same file again; the program's static state
  // starts afresh.
  void ReopenStore() {
    fixture.reset();
    ResetGameStatics();
    services.store.reset();
    services.store = SettingsStore::Open(services.StorePath(), &services.log);
  }
  void StartScene() {
    fixture->scene.Start();
    fixture->Step();
  }

  void MakeSlots(int count) { slots = MakeShopSlots(fixture->scene, count); }

  std::vector<bool> Covered() const {
    return Each([](const ShopSlot& s) { return s.cover->activeSelf(); });
  }
  std::vector<bool> Outlined() const {
    return Each([](const ShopSlot& s) { return s.outline->activeSelf(); });
  }
  std::vector<bool> Displayed() const {
    return Each([](const ShopSlot& s) { return s.display->activeSelf(); });
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ShopSlot& s : slots) names.push_back(s.name->text());
    return names;
  }
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> errors;
    for (const auto& line : services.lines.lines)
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    return errors;
  }

  GameServices services;
  std::unique_ptr<SceneFixture> fixture;
  DataManager* data = nullptr;
  std::vector<ShopSlot> slots;

 private:
  template <typename F>
  std::vector<bool> Each(F f) const {
    std::vector<bool> out;
    for (const ShopSlot& s : slots) out.push_back(f(s));
    return out;
  }
};

}  // namespace swish::testing
