// The audio service as the program sets it up: the sound and music switches kept in their own
// table of progress.db across restarts, and the program playing on without a soundfont or a
// sound card.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ServiceSet.h"
#include "platform/audio/Audio.h"
#include "tests/platform/audio/AudioProbe.h"
#include "tests/platform/render/GlTestDisplay.h"
#include "tests/platform/services/ScopedEnvironment.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace swish {
namespace {

// The rows of `sql` on the file, one "a|b" line each, read past the game's code.
std::string Query(const std::string& path, const std::string& sql) {
  // An SQL error or a file that cannot be opened leaves `rows` empty; the tests expect some text
  // from each query, so such a failure shows in their comparisons.
  sqlite3* db = nullptr;
  std::string rows;
  // Opened read-only, so that the query can neither create the file nor change what the services
  // stored.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int columns, char** values, char**) {
        // The lambda captures nothing, as SQLite takes a plain function pointer; `rows` comes in
        // through the `out` argument instead. A NULL column adds no text but keeps its separator.
        std::string& text = *static_cast<std::string*>(out);
        for (int i = 0; i < columns; ++i)
          text += std::string(i ? "|" : "") + (values[i] ? values[i] : "");
        text += "\n";
        // Anything but 0 would make SQLite stop after this row.
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

TEST(AudioSwitches, SurviveARestartInATableOfTheirOwn) {
  testing::TempDir dir;
  const std::string db = dir.File("progress.db");
  {
    // The inner scope ends this set before the file is read and a second set is made, so the
    // values checked below must have come through the file.
    ServiceSet first(dir.path().string());
    Audio& audio = *first.services().audio;
    EXPECT_TRUE(audio.SoundOn() && audio.MusicOn()) << "on at the first launch";
    // Music is switched three times, so the table must end with the last value and still hold one
    // row for each switch.
    audio.SetSoundOn(false);
    audio.SetMusicOn(false);
    audio.SetMusicOn(true);
    audio.SetMusicOn(false);
  }
  EXPECT_EQ(Query(db, "SELECT name, enabled FROM audio_switches ORDER BY name"),
            "music|0\nsound|0\n");
  EXPECT_EQ(Query(db, "SELECT count(*) FROM prefs"), "0\n") << "the progress keys stay as they are";

  // A new set on the same folder stands for the restart.
  ServiceSet again(dir.path().string());
  EXPECT_FALSE(again.services().audio->SoundOn());
  EXPECT_FALSE(again.services().audio->MusicOn());
  again.services().audio->SetSoundOn(true);
  // Read while `again` is still alive: a switch must reach the file when it is set, not when the
  // services close.
  EXPECT_EQ(Query(db, "SELECT enabled FROM audio_switches WHERE name = 'sound'"), "1\n");
}

TEST(AudioSwitches, ATableOfAnotherShapeIsLeftAloneAndTheSwitchesHoldForTheRun) {
  testing::TempDir dir;
  const std::string db = dir.File("progress.db");
  sqlite3* raw = nullptr;
  sqlite3_open(db.c_str(), &raw);
  // The table has the right name but neither a `name` nor an `enabled` column, and it must exist
  // before the ServiceSet first opens the file.
  sqlite3_exec(raw, "CREATE TABLE audio_switches(something); INSERT INTO audio_switches VALUES(7)",
               nullptr, nullptr, nullptr);
  sqlite3_close(raw);

  ServiceSet set(dir.path().string());
  Audio& audio = *set.services().audio;
  // Sound was on at a first launch in the test above, so turning it off shows that the switch
  // works from memory; the row with 7 must come through unchanged.
  audio.SetSoundOn(false);
  EXPECT_FALSE(audio.SoundOn());
  EXPECT_EQ(Query(db, "SELECT * FROM audio_switches"), "7\n");
}

TEST(AudioHosts, AHeadlessRunRendersSoundOnlyIntoAudioOut) {
  testing::TempDir dir;
  const std::string wav = dir.File("run.wav");
  const std::vector<std::string> run = {"--headless", "--frames", "120", "--data-dir",
                                        dir.path().string()};
  const testing::ProgramRun silent = testing::RunSwishline(run);
  ASSERT_EQ(silent.exitCode, 0) << silent.output;
  EXPECT_EQ(silent.output.find("audio"), std::string::npos)
      << "no soundfont is looked for when nobody listens: " << silent.output;

  // The same run with one more option, so that any difference comes from the recording.
  std::vector<std::string> recorded = run;
  recorded.insert(recorded.end(), {"--audio-out", wav});
  const testing::ProgramRun heard = testing::RunSwishline(recorded);
  ASSERT_EQ(heard.exitCode, 0) << heard.output;
  const std::vector<float> sound = testing::ReadWav(wav);
  // The 120 frames make two seconds at 60 a second, and each moment has one sample for the left
  // and one for the right.
  EXPECT_EQ(sound.size(), 2u * kAudioSampleRate * 2) << "two seconds of stereo";
  // Length alone would pass for a silent file; the loudness shows that something was played.
  EXPECT_GT(testing::Rms(sound), 0.005) << "the menu's music";
}

TEST(AudioHosts, AHeadlessRecordingPlaysOnWithoutASoundfont) {
  testing::TempDir dir;
  testing::ScopedEnvironment environment;
  // Set in this process's environment for the program started below to find; the path must not
  // exist.
  environment.Set("SWISHLINE_SOUNDFONT", "/no/such/font.sf2");
  const testing::ProgramRun run =
      testing::RunSwishline({"--headless", "--frames", "120", "--data-dir", dir.path().string(),
                             "--audio-out", dir.File("run.wav")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string line =
      "[info] audio: no General MIDI soundfont at /no/such/font.sf2; the game plays without "
      "music\n";
  const std::size_t at = run.output.find(line);
  EXPECT_NE(at, std::string::npos) << run.output;
  // Searching from one character past the first match finds a repeat. Were the line missing, `at +
  // 1` would wrap to 0, but the check above has then already failed.
  EXPECT_EQ(run.output.find(line, at + 1), std::string::npos) << "said once";
  // The recording keeps its full length even though the music is missing.
  EXPECT_EQ(testing::ReadWav(dir.File("run.wav")).size(), 2u * kAudioSampleRate * 2);

  // The WAV file's folder does not exist, so the program must refuse the option and exit with 2.
  const testing::ProgramRun unwritable =
      testing::RunSwishline({"--headless", "--frames", "1", "--data-dir", dir.path().string(),
                             "--audio-out", dir.File("no/such/folder/run.wav")});
  EXPECT_EQ(unwritable.exitCode, 2) << "refused before the run";
  EXPECT_NE(unwritable.output.find("--audio-out takes a WAV file name"), std::string::npos)
      << unwritable.output;
  // This run leaves out --headless, which --audio-out needs.
  const testing::ProgramRun windowed =
      testing::RunSwishline({"--frames", "1", "--audio-out", dir.File("run.wav")});
  EXPECT_EQ(windowed.exitCode, 2);
  EXPECT_NE(windowed.output.find("--audio-out records a headless run"), std::string::npos)
      << windowed.output;
}

TEST(AudioHosts, TheWindowPlaysSilentlyWhereNoSoundOutputOpens) {
  if (!testing::HaveXvfbRun()) GTEST_SKIP() << "no xvfb-run";
  testing::TempDir dir;
  const std::string log = dir.File("run.log");
  // An SDL driver name that does not exist makes opening the sound output fail on any machine. The
  // output goes to a file because this call hands back just the status; the quotes keep paths with
  // spaces whole.
  const int status = testing::RunUnderXvfb(
      "env SDL_AUDIODRIVER=no-such-driver '" + std::string(SWISHLINE_BINARY) +
      "' --frames 30 --data-dir '" + dir.path().string() + "' > '" + log + "' 2>&1");
  std::ifstream in(log);
  std::stringstream output;
  output << in.rdbuf();
  EXPECT_EQ(status, 0) << output.str();
  // The match stops at the bracket, so the reason given after it may vary.
  EXPECT_NE(output.str().find("[info] audio: no sound output ("), std::string::npos)
      << output.str();
  EXPECT_NE(output.str().find("the game plays silently"), std::string::npos);
}

}  // namespace
}  // namespace swish
