#include <memory>

#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/audio/AudioSwitchButton.h"
#include "game/flow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

namespace {

// The haptics switch: a phone between two buzz marks, crossed out by its disabler while off.
void BuildTapticButton(UiKit& kit, Transform* menu, GameManager& manager) {
  Ref<GameManager> target = RefTo(manager);
  // The bottom row: the haptics switch on the left, the sound and music switches beside it.
  Button& button = kit.PushButton("TapticButton", menu,
                                  RectTransform::At({0.5f, 0.0f}, {-170.0f, 1740.0f}, {136, 136}),
                                  "", kTeal, kTealDark, [target] { target->TapticButtonClick(); });
  Transform* face = &UiKit::Face(button);
  kit.Card("Phone", face, RectTransform::At({0.5f, 0.5f}, {0, 0}, {44, 72}), kWhite, 10);
  kit.Card("Screen", face, RectTransform::At({0.5f, 0.5f}, {0, -4}, {32, 50}), kTeal, 4);
  for (const float side : {-40.0f, 40.0f})
    kit.Card("Buzz", face, RectTransform::At({0.5f, 0.5f}, {side, 0}, {8, 40}), kWhite, 4);
  Image& disabler =
      kit.Picture("TapticButtonDisabler", face, RectTransform::Stretch(18, 18, 18, 18),
                  Sprite::Gradient(kRed, kRed, Sprite::Shape::Cross));
  disabler.setup.sprite.thickness = 0.16f;
  disabler.gameObject().SetActive(false);  // haptics start on
  manager.setup.tapticButtonDisabler = RefTo(disabler.gameObject());
}

// The sound and the music switch beside it, in its look: a speaker with its waves, a note.
void BuildAudioSwitchButton(UiKit& kit, Transform* menu, AudioSwitchButton::Switch which) {
  const bool sound = which == AudioSwitchButton::Switch::Sound;
  // The switch lives on the button's object, made after it.
  auto target = std::make_shared<Ref<AudioSwitchButton>>();
  Button& button =
      kit.PushButton(sound ? "SoundButton" : "MusicButton", menu,
                     RectTransform::At({0.5f, 0.0f}, {sound ? 0.0f : 170.0f, 1740.0f}, {136, 136}),
                     "", kTeal, kTealDark, [target] {
                       if (AudioSwitchButton* toggle = target->get()) toggle->Toggle();
                     });
  AudioSwitchButton& toggle = button.gameObject().AddComponent<AudioSwitchButton>();
  *target = RefTo(toggle);
  Transform* face = &UiKit::Face(button);
  if (sound) {
    kit.Card("SpeakerBody", face, RectTransform::At({0.5f, 0.5f}, {-22, 0}, {20, 30}), kWhite, 4);
    kit.Card("SpeakerCone", face, RectTransform::At({0.5f, 0.5f}, {-6, 0}, {16, 60}), kWhite, 6);
    kit.Card("Wave", face, RectTransform::At({0.5f, 0.5f}, {18, 0}, {8, 28}), kWhite, 4);
    kit.Card("Wave", face, RectTransform::At({0.5f, 0.5f}, {34, 0}, {8, 48}), kWhite, 4);
  } else {
    kit.Picture("NoteHead", face, RectTransform::At({0.5f, 0.5f}, {-10, 22}, {34, 26}),
                Sprite::Gradient(kWhite, kWhite, Sprite::Shape::Circle));
    kit.Card("NoteStem", face, RectTransform::At({0.5f, 0.5f}, {5, -8}, {8, 64}), kWhite, 3);
    kit.Card("NoteFlag", face, RectTransform::At({0.5f, 0.5f}, {17, -34}, {26, 12}), kWhite, 4);
  }
  Image& disabler = kit.Picture(sound ? "SoundButtonDisabler" : "MusicButtonDisabler", face,
                                RectTransform::Stretch(18, 18, 18, 18),
                                Sprite::Gradient(kRed, kRed, Sprite::Shape::Cross));
  disabler.setup.sprite.thickness = 0.16f;
  disabler.gameObject().SetActive(false);  // the switch shows its saved state when it starts
  toggle.setup.which = which;
  toggle.setup.disabler = RefTo(disabler.gameObject());
}

}  // namespace

Ref<InputField> BuildMenuPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("MenuCanvas");
  Transform* in = &panel.transform();
  Ref<GameManager> target = RefTo(manager);

  Text& title =
      kit.HeadLabel("Title", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 250.0f}, {1000.0f, 200.0f}),
                    "SWISHLINE", 170.0f);
  title.setup.color = kGold;
  kit.HeadLabel("Tagline", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 450.0f}, {900.0f, 70.0f}),
                "hold, aim, swish!", 56.0f);

  // The figure stands in the middle of the screen, between the title and the controls.
  Panel& nameCard =
      kit.Card("NameCard", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1130.0f}, {720.0f, 130.0f}),
               kCard, 40.0f);
  auto& field = kit.scene()
                    .CreateGameObject("NameInputField", &nameCard.transform())
                    .AddComponent<InputField>();
  field.setup.rect = RectTransform::Stretch(40.0f, 10.0f, 40.0f, 10.0f);
  field.setup.fontSize = 60.0f;
  field.setup.color = kInk;
  field.setup.placeholder = "Tap to enter your name";
  field.setup.placeholderColor = kSoftInk;
  field.setup.caretColor = kInk;
  field.setup.characterLimit = 12;

  kit.PushButton(
      "StartButton", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1300.0f}, {680.0f, 190.0f}), "PLAY",
      kOrange, kOrangeDark, [target] { target->ShowTutorial(); }, 104.0f);
  // A shop's button opens its panel, and so is there when the scene has that shop (its panel is
  // built after the rest of the UI, to be drawn over the top bar).
  if (manager.setup.knifeShopManager)
    kit.PushButton(
        "KnifeShopButton", in,
        RectTransform::At({0.5f, 0.0f}, {-175.0f, 1540.0f}, {330.0f, 150.0f}), "OUTFITS", kTeal,
        kTealDark, [target] { target->GoToKnifeShopUI(); }, 60.0f);
  if (manager.setup.fruitShopManager)
    kit.PushButton(
        "FruitShopButton", in, RectTransform::At({0.5f, 0.0f}, {175.0f, 1540.0f}, {330.0f, 150.0f}),
        "BALLS", kTeal, kTealDark, [target] { target->GoToFruitShopUI(); }, 60.0f);
  BuildTapticButton(kit, in, manager);
  BuildAudioSwitchButton(kit, in, AudioSwitchButton::Switch::Sound);
  BuildAudioSwitchButton(kit, in, AudioSwitchButton::Switch::Music);

  panel.SetActive(true);  // the scene starts at the menu
  manager.setup.menuCanvas = RefTo(panel);
  return RefTo(field);
}

}  // namespace swish::ui
