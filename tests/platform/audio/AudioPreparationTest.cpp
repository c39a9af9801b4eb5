// The audio service's slow set-up kept off the first frame: sounds made and music loaded only
// for a listener, after the first frame, on a worker; what is asked for meanwhile is skipped
// (a sound) or started late (a song), never waited for.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSwitchStore.h"
#include "platform/audio/MusicSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/scene/Scene.h"
#include "tests/platform/audio/AudioProbe.h"

namespace swish {
namespace {

Sound Level(float level) {
  Sound sound;
  sound.samples.assign(kAudioSampleRate / 10, level);
  return sound;
}

// Plays a constant level for any song, and notes what it was asked to play.
struct FakeMusic : MusicSource {
  void Play(const SongTimeline* song) override { played.push_back(song); }
  bool Render(float* stereo, int frames) override {
    if (played.empty() || played.back() == nullptr) return false;
    std::fill_n(stereo, 2 * frames, 0.25f);
    return true;
  }
  std::vector<const SongTimeline*> played;
};

struct PreparedScene {
  std::atomic<int> made{0};
  std::atomic<int> loads{0};
  Audio audio{nullptr, nullptr};
  Scene scene{testing::ServicesWithAudio(audio)};

  PreparedScene() {
    audio.AddSound("tap", std::function<Sound()>([this] {
                     ++made;
                     return Level(0.3f);
                   }));
    Song song;
    song.lengthBeats = 4.0;
    audio.AddSong("song", song);
    audio.LoadMusicLater(
        [this](const std::optional<PlayedNotes>&, std::string&) -> std::unique_ptr<MusicSource> {
          ++loads;
          return std::make_unique<FakeMusic>();
        });
    SceneAudio::Of(scene);
    scene.Start();
  }
  // Frames until the worker is done, for at most a few seconds.
  bool FramesUntilPrepared() {
    for (int i = 0; i < 500 && !audio.Prepared(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      scene.Frame(1.0f / 60.0f);
    }
    return audio.Prepared();
  }
};

TEST(AudioPreparation, NothingIsMadeOrLoadedWithoutAListener) {
  PreparedScene s;
  for (int i = 0; i < 5; ++i) s.scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(s.made, 0);
  EXPECT_EQ(s.loads, 0);
  EXPECT_TRUE(s.audio.HasSound("tap"));
  EXPECT_EQ(s.audio.FindSound("tap"), nullptr);
  EXPECT_EQ(SceneAudio::Play(s.scene, "tap"), 0u) << "skipped, not waited for";
  EXPECT_THROW(s.audio.Play("no such sound"), std::logic_error) << "a wrong name is still wrong";
}

TEST(AudioPreparation, AfterTheFirstFrameTheWorkerMakesTheSoundsAndTheMusicStartsLate) {
  PreparedScene s;
  NullAudioDevice device(s.audio.mixer());
  s.audio.PrepareAfterFirstFrame();
  s.audio.PlayMusic("song");  // asked for before there is any music to play it
  s.scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(s.made, 0) << "the first frame is drawn before any sound is made";
  EXPECT_EQ(SceneAudio::Play(s.scene, "tap"), 0u);

  ASSERT_TRUE(s.FramesUntilPrepared());
  EXPECT_EQ(s.made, 1);
  EXPECT_EQ(s.loads, 1);
  const std::vector<float> music = device.Render(4800);
  EXPECT_GT(testing::Peak(music), 0.1f) << "the song asked for meanwhile plays";

  ASSERT_NE(SceneAudio::Play(s.scene, "tap"), 0u);
  EXPECT_GT(testing::Peak(device.Render(4800)), testing::Peak(music)) << "the sound plays too";
}

TEST(AudioPreparation, MusicThatCannotLoadIsReportedOnceOnTheGameThread) {
  Audio audio(nullptr, nullptr);
  std::vector<std::string> reports;
  audio.LoadMusicLater(
      [](const std::optional<PlayedNotes>&, std::string& why) -> std::unique_ptr<MusicSource> {
        why = "no soundfont";
        return nullptr;
      },
      [&](const std::string& why) { reports.push_back(why); });
  EXPECT_TRUE(audio.HasMusic()) << "on its way";
  audio.PrepareNow();
  audio.PrepareNow();
  EXPECT_EQ(reports, std::vector<std::string>{"no soundfont"});
  EXPECT_FALSE(audio.HasMusic());
  EXPECT_TRUE(audio.Prepared());
}

}  // namespace
}  // namespace swish
