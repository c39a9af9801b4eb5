/*
 * Writes a run's input as lines of text and reads such a file back into a Recording.
 * RecordingWriter puts out a header, then lines starting with '@' and a frame number for what
 * differed or happened in that frame, and at last an end line. Parser takes the same lines in the
 * same order and gives up at the first one it cannot accept, so a caller gets a whole Recording or
 * a reason. A change to a line's form has to be made on both sides, and QuoteText and UnquoteText
 * must stay each other's inverse.
 */
#include "app/bot/Recording.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/services/FloatText.h"

namespace swish {

namespace {

constexpr const char* kMagic = "swishline-recording";
constexpr int kVersion = 1;

// Largest window side and finger id a recording may name; anything larger is damage.
constexpr int kMaxScreenSide = 1 << 15;
constexpr std::int64_t kMaxFingerId = std::int64_t{1} << 48;

std::string Number(float value) { return ShortestText(value); }

// The whole word has to be the number: for "12x" from_chars stops at the 'x', short of `end`, and
// the answer is false. A number too large for T fails through `ec`. `value` may have changed even
// when the answer is false.
template <typename T>
bool ReadNumber(const std::string& word, T& value) {
  if (word.empty()) return false;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

bool ReadFinite(const std::string& word, float& value) {
  const std::optional<float> read = ReadFloat(word);
  if (!read || !std::isfinite(*read)) return false;
  value = *read;
  return true;
}

const char* KindName(PointerEvent::Kind kind) {
  switch (kind) {
    case PointerEvent::Kind::Down:
      return "down";
    case PointerEvent::Kind::Move:
      return "move";
    case PointerEvent::Kind::Up:
      return "up";
    case PointerEvent::Kind::Cancel:
      return "cancel";
  }
  return "?";
}

// Compares with KindName, so the words written and read cannot drift apart. A new kind must also
// join this list, or its lines are refused on reading.
std::optional<PointerEvent::Kind> KindNamed(const std::string& name) {
  for (auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Move, PointerEvent::Kind::Up,
                    PointerEvent::Kind::Cancel})
    if (name == KindName(kind)) return kind;
  return std::nullopt;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool ReadScreen(const std::string& w, const std::string& h, ScreenSize& screen) {
  return ReadNumber(w, screen.width) && ReadNumber(h, screen.height) && screen.width > 0 &&
         screen.height > 0 && screen.width <= kMaxScreenSide && screen.height <= kMaxScreenSide;
}

// Reads the file line by line, keeping the line number for the reason it gives.
class Parser {
 public:
  explicit Parser(std::istream& in) : in_(in) {}

  // The first line must name the format and version; the three header lines may follow in any
  // order, but all must come before the first frame. A missing end line is accepted and leaves
  // frameCount empty, which marks a run that was cut short.
  ParsedRecording Parse() {
    std::string line;
    if (!NextLine(line)) {
      if (!error_.empty()) return Damaged(error_);
      return Fail("the file is empty: it is not a swishline recording");
    }
    const std::vector<std::string> first = Words(line);
    if (first.size() != 2 || first[0] != kMagic) return Fail("not a swishline recording");
    if (int version = 0; !ReadNumber(first[1], version) || version != kVersion)
      return Fail("recording format " + first[1] + " is not one this version reads (" +
                  std::to_string(kVersion) + ")");

    bool seed = false, frameSeconds = false, screen = false;
    while (NextLine(line)) {
      if (line.empty() || line[0] == '#') continue;
      // Blank lines and '#' lines were skipped above, so they may still follow the end line.
      if (recording_.frameCount) return Damaged("a line after the end line");
      std::string error;
      if (line[0] == '@') {
        if (!seed || !frameSeconds || !screen)
          return Damaged("frames before the seed, frame-seconds and screen lines");
        error = FrameLine(line);
      } else {
        error = HeaderLine(Words(line), seed, frameSeconds, screen);
      }
      if (!error.empty()) return Damaged(error);
    }
    // NextLine answers false both at a proper end and at a bad line, so only error_ tells them
    // apart here.
    if (!error_.empty()) return Damaged(error_);
    if (in_.bad()) return Fail("the file could not be read");
    if (!seed || !frameSeconds || !screen)
      return Damaged("the seed, frame-seconds or screen line is missing");
    return {std::move(recording_), {}};
  }

 private:
  // Reads the next whole line, at most kMaxRecordingLine bytes; false at the end of the file or
  // at a line that is too long or cut mid-line (error_ then says which).
  bool NextLine(std::string& line) {
    line.clear();
    for (int c; (c = in_.get()) != std::char_traits<char>::eof();) {
      if (c == '\n') {
        ++lineNumber_;
        return true;
      }
      if (line.size() == kMaxRecordingLine) {
        ++lineNumber_;
        error_ = "the line is longer than any a recording has";
        return false;
      }
      line.push_back(static_cast<char>(c));
    }
    // A last line without its newline is refused even if it would parse: "@60 up 0 12.5 30" may be
    // the start of a line ending in 30.25, and would replay at the wrong point.
    if (line.empty()) return false;
    ++lineNumber_;
    error_ = "the line is cut short (the file ends inside it)";
    return false;
  }

  // Each flag is part of its line's condition, so a repeated or out-of-range line falls through to
  // the refusal at the bottom. As frames need all three flags, no header line can follow a frame.
  std::string HeaderLine(const std::vector<std::string>& words, bool& seed, bool& frameSeconds,
                         bool& screen) {
    const std::string& key = words[0];
    if (key == "seed" && words.size() == 2 && !seed && ReadNumber(words[1], recording_.seed)) {
      seed = true;
      return {};
    }
    if (key == "frame-seconds" && words.size() == 2 && !frameSeconds &&
        ReadFinite(words[1], recording_.frameSeconds) && recording_.frameSeconds > 0.0f &&
        recording_.frameSeconds <= kMaxFrameSeconds) {
      frameSeconds = true;
      return {};
    }
    if (key == "screen" && words.size() == 3 && !screen &&
        ReadScreen(words[1], words[2], recording_.screen)) {
      screen = true;
      return {};
    }
    if (key == "end" && words.size() == 2) {
      // Frames count from 0, so the count must exceed the last frame number: after frame 59 the
      // smallest end line accepted is "end 60".
      long long count = 0;
      if (!ReadNumber(words[1], count) || count <= recording_.lastFrame ||
          count > kMaxRecordedFrames)
        return "the end line does not cover the frames recorded";
      recording_.frameCount = count;
      return {};
    }
    return "\"" + key + "\" is not a line a recording has here";
  }

  std::string FrameLine(const std::string& line) {
    const std::size_t space = line.find(' ');
    long long frame = 0;
    // Takes what lies between '@' and the first space: in "@12 up" the space is at 3, so two
    // characters from index 1 give "12". For "@ up" the piece is empty and ReadNumber refuses it.
    if (!ReadNumber(line.substr(1, space == std::string::npos ? space : space - 1), frame) ||
        frame < 0 || frame >= kMaxRecordedFrames)
      return "a frame number must follow '@'";
    // An equal number is fine, since one frame may have several lines. A smaller one would break
    // the ascending order that the replay relies on as it steps through the frames once.
    if (frame < recording_.lastFrame) return "frame " + std::to_string(frame) + " comes too late";
    recording_.lastFrame = frame;
    // A mark adds no entry; it only moves lastFrame on, which shows how far a run without an end
    // line got.
    if (space == std::string::npos) return {};  // a mark

    RecordedFrame& entry = FrameEntry(frame);
    // `rest` keeps the exact spacing that Words drops; typed text can hold several spaces in a
    // row.
    const std::string rest = line.substr(space + 1);
    const std::vector<std::string> words = Words(rest);
    if (words.empty()) return {};
    const std::string& what = words[0];
    if (what == "text") {
      const std::optional<std::string> text = UnquoteText(rest.substr(rest.find("text") + 5));
      if (!text) return "the typed text is not a well-formed quoted text";
      // Several text lines for one frame join up in file order.
      entry.text += *text;
      return {};
    }
    if (what == "strike" && words.size() == 1) {
      entry.strike = true;
      return {};
    }
    if (what == "seconds") {
      float seconds = 0.0f;
      if (words.size() != 2 || !ReadFinite(words[1], seconds) || seconds < 0.0f ||
          seconds > kMaxFrameSeconds)
        return "a frame's seconds must be a number from 0 to 1";
      entry.seconds = seconds;
      return {};
    }
    if (what == "screen") {
      ScreenSize screen;
      if (words.size() != 3 || !ReadScreen(words[1], words[2], screen))
        return "a screen size must be two whole numbers of pixels";
      entry.screen = screen;
      return {};
    }
    const std::optional<PointerEvent::Kind> kind = KindNamed(what);
    if (!kind) return "\"" + what + "\" is not something a frame gets";
    PointerEvent event;
    event.kind = *kind;
    if (words.size() != 4 || !ReadNumber(words[1], event.fingerId) ||
        !ReadFinite(words[2], event.position.x) || !ReadFinite(words[3], event.position.y) ||
        event.fingerId < -1 || event.fingerId > kMaxFingerId)
      return "a pointer event needs a finger id of -1 or more and a finite position";
    entry.events.push_back(event);
    return {};
  }

  // Frame numbers never go down, so comparing with the last entry is enough to keep one entry a
  // frame, in ascending order.
  RecordedFrame& FrameEntry(long long frame) {
    if (recording_.frames.empty() || recording_.frames.back().frame != frame) {
      recording_.frames.emplace_back();
      recording_.frames.back().frame = frame;
    }
    return recording_.frames.back();
  }

  ParsedRecording Fail(const std::string& reason) const { return {std::nullopt, reason}; }
  // Names the line read last, so for a missing header line it is the end of the file that is
  // reported.
  ParsedRecording Damaged(const std::string& reason) const {
    return Fail("damaged recording, line " + std::to_string(lineNumber_) + ": " + reason);
  }

  std::istream& in_;
  Recording recording_;
  int lineNumber_ = 0;
  std::string error_;  // why reading lines stopped early
};

}  // namespace

ParsedRecording ParseRecording(std::istream& in) { return Parser(in).Parse(); }

ParsedRecording ReadRecordingFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {std::nullopt, path + " is no file"};
  // When the size cannot be found, file_size answers the largest value its type holds, so that
  // case is refused here too.
  if (std::filesystem::file_size(path, error) > kMaxRecordingBytes)
    return {std::nullopt, path + " is larger than any recording"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "cannot open " + path};
  ParsedRecording parsed = ParseRecording(in);
  if (!parsed.recording) parsed.error = path + ": " + parsed.error;
  return parsed;
}

// Escapes line breaks and other control characters so that typed text stays on one line of the
// recording; byte 0x01 becomes \x01.
std::string QuoteText(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\b':
        quoted += "\\b";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, count as below 0x20 and be escaped.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          constexpr char kHex[] = "0123456789abcdef";
          quoted += "\\x";
          quoted += kHex[static_cast<unsigned char>(c) >> 4];
          quoted += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
          quoted += c;  // UTF-8 bytes stand as they are
        }
    }
  }
  return quoted + "\"";
}

std::optional<std::string> UnquoteText(const std::string& quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      text += c;
      continue;
    }
    // Steps onto the character after the backslash and refuses the text if that is the closing
    // quote, as in "\" where nothing is left to escape.
    if (++i + 1 >= quoted.size()) return std::nullopt;
    switch (quoted[i]) {
      case '\\':
        text += '\\';
        break;
      case '"':
        text += '"';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 'b':
        text += '\b';
        break;
      case 't':
        text += '\t';
        break;
      case 'x': {
        // Two digits must fit before the closing quote: in "\x0" the 'x' is at 2 and the size is
        // 5, so 2 + 3 reaches the end and the text is refused.
        if (i + 3 >= quoted.size()) return std::nullopt;
        unsigned value = 0;
        const char* first = quoted.data() + i + 1;
        const auto result = std::from_chars(first, first + 2, value, 16);
        if (result.ec != std::errc() || result.ptr != first + 2) return std::nullopt;
        text += static_cast<char>(value);
        // Stops on the second digit; the loop's own step moves past it.
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return text;
}

// Keeps `out` by reference, so the stream must outlive the writer. The frame time and size written
// here are what Frame compares with, and the flush gets the header out before any frame runs.
RecordingWriter::RecordingWriter(std::ostream& out, std::uint64_t seed, float frameSeconds,
                                 ScreenSize screen)
    : out_(out), frameSeconds_(frameSeconds), screen_(screen) {
  out_ << kMagic << ' ' << kVersion << "\n"
       << "# Input of one run of swishline; replay it with: swishline --replay FILE\n"
       << "seed " << seed << "\n"
       << "frame-seconds " << Number(frameSeconds) << "\n"
       << "screen " << screen.width << ' ' << screen.height << "\n";
  out_.flush();
}

// Frame time is compared with the header's every time, because a seconds line holds for its own
// frame only. A size holds until the next one, so screen_ is updated: two slow frames in a row
// give two seconds lines, while a resize gives one screen line.
void RecordingWriter::Frame(long long frame, float seconds, ScreenSize screen,
                            const std::vector<PointerEvent>& events, const std::string& text,
                            bool strike) {
  const std::string at = "@" + std::to_string(frame);
  bool said = false;
  if (seconds != frameSeconds_) {
    out_ << at << " seconds " << Number(seconds) << "\n";
    said = true;
  }
  if (screen != screen_) {
    out_ << at << " screen " << screen.width << ' ' << screen.height << "\n";
    screen_ = screen;
    said = true;
  }
  for (const PointerEvent& e : events) {
    out_ << at << ' ' << KindName(e.kind) << ' ' << e.fingerId << ' ' << Number(e.position.x) << ' '
         << Number(e.position.y) << "\n";
    said = true;
  }
  if (!text.empty()) {
    out_ << at << " text " << QuoteText(text) << "\n";
    said = true;
  }
  if (strike) {
    out_ << at << " strike\n";
    said = true;
  }
  // If kMarkEvery were 60, frames 59, 119 and so on would be marks. A frame that already wrote a
  // line needs no bare one, and the flush limits what is lost when a run breaks off.
  if ((frame + 1) % kMarkEvery == 0) {
    if (!said) out_ << at << "\n";
    out_.flush();
  }
}

// Takes the number of frames, not the last frame's number; the parser refuses a count that does
// not exceed the last frame recorded.
void RecordingWriter::End(long long frameCount) {
  out_ << "end " << frameCount << "\n";
  out_.flush();
}

}  // namespace swish
