#pragma once
// Recording: a run of the game kept as its seed and every frame's input, so that replaying it
// plays the run again exactly. The file is plain text, one item a line:
//
//   swishline-recording 1              first line: what the file is, and the format's version
//   seed 42                            the random generator's seed
//   frame-seconds 0.0166666675         real time of a frame, unless a frame says otherwise
//   screen 540 960                     window size in pixels at the start
//   @120 down -1 270 480.5             from here on, what frame 120 (the first frame is 0) got:
//   @121 move 3 100 200                  pointer events (kind, finger id with -1 the mouse,
//   @125 up -1 270 480.5                 window pixels), in the order they came,
//   @130 text "Ann\b"                    text typed (quoted; \\ \" \n \r \b \t \xHH escapes),
//   @131 seconds 0.021                   a frame of another length,
//   @131 screen 1080 1920                a new window size from that frame on,
//   @400 strike                          the figure was knocked down after the frame (the
//                                          scripted strike of --knock-down-at),
//   @180                                 or only that the run reached this frame
//   end 36000                          last line: the run's length in frames
//
// Lines starting with '#' and blank lines are ignored. Frames only grow down the file. Numbers
// are written with enough digits to read back exactly. The recorder marks a frame every second
// of frames, so a run that stopped without its end line (a crash) still says how far it got.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace swish {

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

// What one frame was given.
struct RecordedFrame {
  long long frame = 0;
  std::vector<PointerEvent> events;
  std::string text;
  bool strike = false;               // the figure was knocked down after this frame
  std::optional<float> seconds;      // unset: the recording's frame-seconds
  std::optional<ScreenSize> screen;  // unset: the size stays as it was
};

struct Recording {
  std::uint64_t seed = 0;
  float frameSeconds = 1.0f / 60.0f;
  ScreenSize screen{540, 960};
  // Frames that got something, in order; frames in between got nothing.
  std::vector<RecordedFrame> frames;
  // The run's length when it ended normally; unset when the end line is missing.
  std::optional<long long> frameCount;
  // The last frame the file speaks of (an event or a mark); -1 for none.
  long long lastFrame = -1;
};

// Bounds of what a recording holds; past them a file is damage, never read on without end.
inline constexpr std::uintmax_t kMaxRecordingBytes = 64u << 20;
inline constexpr std::size_t kMaxRecordingLine = 4096;  // bytes, a typed text's line included
inline constexpr float kMaxFrameSeconds = 1.0f;         // a frame of a second is a stall already
inline constexpr long long kMaxRecordedFrames = 60LL * 3600 * 24 * 365;  // a year at 60 a second

// Reads a recording; a file that is none, or is damaged, gives a one-line reason instead. A
// last line without its line end was cut mid-line, and is refused with its number.
struct ParsedRecording {
  std::optional<Recording> recording;
  std::string error;
};
ParsedRecording ParseRecording(std::istream& in);
ParsedRecording ReadRecordingFile(const std::string& path);

// Writes a recording as the run goes: the header at once, each frame's input after the frame,
// and the end line when the run is over. Flushed at every mark, so a crash loses at most a
// second of frames.
class RecordingWriter {
 public:
  RecordingWriter(std::ostream& out, std::uint64_t seed, float frameSeconds, ScreenSize screen);
  // After frame `frame` (counted from 0) ran with this input (and ended with a strike).
  void Frame(long long frame, float seconds, ScreenSize screen,
             const std::vector<PointerEvent>& events, const std::string& text, bool strike = false);
  void End(long long frameCount);

  // A mark is written (and the file flushed) every this many frames.
  static constexpr long long kMarkEvery = 60;

 private:
  std::ostream& out_;
  float frameSeconds_;
  ScreenSize screen_;
};

// Text in the recording's quoted form, and back (nullopt for a malformed quote).
std::string QuoteText(const std::string& text);
std::optional<std::string> UnquoteText(const std::string& quoted);

}  // namespace swish
