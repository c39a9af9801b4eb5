#include "content/track/Track.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/track/BlockerPair.h"
#include "content/track/Environments.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace swish {

namespace {

constexpr int kSegmentsInARace = 4;  // a race ends at the fourth scoring throw

// An environment made the first time a level builds one of its templates: its meshes are most of
// the track's set-up, so a start makes only the environment its menu shows, and a run only those
// it visits.
class LazyEnvironment {
 public:
  explicit LazyEnvironment(std::function<TrackEnvironment()> make) : make_(std::move(make)) {}
  const TrackEnvironment& Get() {
    if (!made_) {
      made_ = make_();
      make_ = nullptr;
    }
    return *made_;
  }

 private:
  std::function<TrackEnvironment()> make_;
  std::optional<TrackEnvironment> made_;
};

// What one environment gives the level build, each template making the environment when first
// built.
TrackEnvironment MadeWhenBuilt(std::function<TrackEnvironment()> make) {
  auto lazy = std::make_shared<LazyEnvironment>(std::move(make));
  using Set = std::vector<ObjectTemplate> TrackEnvironment::*;
  // Template `variant` of the ground set `set`; the scenery when `set` is null.
  const auto later = [&lazy](Set set, std::size_t variant) -> ObjectTemplate {
    return [lazy, set, variant](Scene& scene) -> GameObject& {
      const TrackEnvironment& made = lazy->Get();
      return (set != nullptr ? (made.*set).at(variant) : made.environment)(scene);
    };
  };
  TrackEnvironment templates;
  templates.environment = later(nullptr, 0);
  for (std::size_t variant = 0; variant < kGroundVariants; ++variant) {
    templates.firstGrounds.push_back(later(&TrackEnvironment::firstGrounds, variant));
    templates.secondGrounds.push_back(later(&TrackEnvironment::secondGrounds, variant));
  }
  return templates;
}

}  // namespace

void SetUpTrack(Scene& scene, GameManager::Setup& setup, const TrackOptions& options) {
  auto basket = std::make_shared<const BasketBuilder>(options.fitBasketSensors);
  using Make = TrackEnvironment (*)(const std::shared_ptr<const BasketBuilder>&);
  // By environment number, 1 to 5.
  std::vector<TrackEnvironment> environments;
  for (Make make : {MakeCityStreets, MakeIsland, MakeRooftops, MakeBoulevard, MakeBeach})
    environments.push_back(MadeWhenBuilt([make, basket] { return make(basket); }));
  setup.environmentTemplates = {nullptr};  // entry 0 stands for no environment
  for (const TrackEnvironment& environment : environments)
    setup.environmentTemplates.push_back(environment.environment);
  setup.nygrounds_1 = environments[0].firstGrounds;
  setup.nygrounds_2 = environments[0].secondGrounds;
  setup.islandgrounds_1 = environments[1].firstGrounds;
  setup.islandgrounds_2 = environments[1].secondGrounds;
  setup.roofgrounds_1 = environments[2].firstGrounds;
  setup.roofgrounds_2 = environments[2].secondGrounds;
  setup.miamigrounds_1 = environments[3].firstGrounds;
  setup.miamigrounds_2 = environments[3].secondGrounds;
  setup.beachgrounds_1 = environments[4].firstGrounds;
  setup.beachgrounds_2 = environments[4].secondGrounds;
  setup.humanBlockersTemplate = MakeBlockerPairTemplate();
  setup.numberOfExteriorTemplates = kSegmentsInARace;

  if (GameObject* eye = scene.FindWithTag("MainCamera"))
    if (Camera* camera = eye->GetComponent<Camera>()) setup.cam = RefTo(*camera);
  FogSettings& fog = RenderSettings::Of(scene).fog;
  fog.enabled = true;
  fog.mode = FogMode::Linear;
  fog.start = kFogStart;
  fog.end = kFogEnd;
}

}  // namespace swish
