#include "content/track/Track.h"

#include <memory>

#include "content/track/BlockerPair.h"
#include "content/track/Environments.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace swish {

namespace {
constexpr int kSegmentsInARace = 4;  // a race ends at the fourth scoring throw
}  // namespace

void SetUpTrack(Scene& scene, GameManager::Setup& setup, const TrackOptions& options) {
  auto basket = std::make_shared<const BasketBuilder>(options.fitBasketSensors);
  // By environment number, 1 to 5.
  const TrackEnvironment environments[] = {MakeCityStreets(basket), MakeIsland(basket),
                                           MakeRooftops(basket), MakeBoulevard(basket),
                                           MakeBeach(basket)};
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
