#include "content/ui/GameUi.h"

#include "content/ui/EnvironmentPicture.h"
#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/ui/InputField.h"

namespace swish {

UiPart BuildUi(Scene& scene, GameManager& manager) {
  ui::UiKit kit(scene);
  manager.setup.levelPassedEnvironmentImages = ui::EnvironmentPictures();
  // Built in drawing order: the play panels first, the end-of-level panels over them, the top
  // bar and the save notice over everything.
  ui::BuildGamePanel(kit, manager);
  ui::BuildDuelPanel(kit, manager);
  UiPart part;
  part.nameInput = ui::BuildMenuPanel(kit, manager);
  ui::BuildTutorialPanel(kit, manager);
  ui::BuildGameOverPanel(kit, manager);
  ui::BuildLevelPassedPanel(kit, manager);
  ui::BuildLeaderBoardPanel(kit, manager);
  ui::BuildNewEnvironmentPanel(kit, manager);
  ui::BuildCoinPanel(kit, manager);
  ui::BuildSaveNotice(kit);
  return part;
}

}  // namespace swish
