#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/ui/SaveNotice.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

void BuildSaveNotice(UiKit& kit) {
  GameObject& layer = kit.Screen("SaveNoticeLayer");
  layer.SetActive(true);  // always up; its banner shows only while saving fails
  // Just under the top bar, where it covers no control of any screen.
  Panel& banner =
      kit.Card("SaveNotice", &layer.transform(),
               RectTransform::At({0.5f, 0.0f}, {0.0f, 172.0f}, {1000.0f, 80.0f}), kRed, 40.0f);
  kit.Label("SaveNoticeText", &banner.transform(), RectTransform::Stretch(30, 6, 30, 6),
            "Progress can't be saved right now", 42.0f, kWhite);
  banner.gameObject().SetActive(false);
  layer.AddComponent<SaveNotice>().setup.notice = RefTo(banner.gameObject());
}

}  // namespace swish::ui
