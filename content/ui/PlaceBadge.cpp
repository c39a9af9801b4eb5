#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "game/ui/RacePlace.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

void BuildPlaceBadge(UiKit& kit, GameManager& manager, Transform& panel) {
  // To the right of the score's box (520 wide, room for five digits), level with its digits.
  const RectTransform rect = RectTransform::At({0.5f, 0.0f}, {370.0f, 318.0f}, {190.0f, 96.0f});
  Transform& badge = kit.Card("PlaceBadge", &panel, rect, {27, 38, 74, 150}, 48.0f).transform();
  Text& label = kit.HeadLabel("PlaceText", &badge,
                              RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {190.0f, 96.0f}),
                              RacePlace::PlaceText(1), 64.0f);
  auto& place = badge.gameObject().AddComponent<RacePlace>();
  place.setup.gameManager = RefTo(manager);
  place.setup.label = RefTo(label);
  place.setup.leadingColor = kGold;
}

}  // namespace swish::ui
