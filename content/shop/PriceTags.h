#pragma once
// PriceTags: on a shop panel, tells what the coins reach. The cover of an item the player can
// buy now is light, with its price in gold; the cover of one still out of reach is dark, with a
// lock and its price greyed. Checked every frame while the panel is up, against the coins in the
// store, so a purchase shows at once on every other item.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class DataManager;
class Panel;
class Text;

class PriceTags : public Component {
 public:
  static constexpr Color32 kReachableCover{12, 18, 40, 120};
  static constexpr Color32 kLockedCover{12, 18, 40, 205};

  struct Tag {
    int price = 0;
    Ref<Panel> cover;
    Ref<Text> priceText;
    Ref<GameObject> lock;
  };
  struct Setup {
    Ref<DataManager> dataManager;
    std::vector<Tag> tags;  // by item id
  };
  Setup setup;

  void OnEnable() override;
  void Update() override;

 private:
  void Show(int coins);
  int shownCoins_ = -1;
  bool shown_ = false;
};

}  // namespace swish
