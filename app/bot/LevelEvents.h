#pragma once
// LevelEvents: the game's analytics events seen on their way to the real service, so that the
// level report and the invariants know in which frame a level started, was passed or lost.
// Every event goes on to the service unchanged.
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace swish {

struct LevelEvent {
  enum class Kind { Started, Finished, ProgressionCompleted };
  Kind kind;
  int level = 0;           // from the level number text ("00007")
  bool completed = false;  // Finished only
};

class LevelEvents : public Analytics {
 public:
  // Where the events go on to; null: they are only seen.
  void SetNext(Analytics* next) { next_ = next; }

  void Send(std::string_view event, const std::vector<AnalyticsField>& fields) override;

  // The events of the frame so far; the session clears them after each frame.
  const std::vector<LevelEvent>& ThisFrame() const { return frame_; }
  void ClearFrame() { frame_.clear(); }
  // Passed levels in this frame: a passed race's event and a won duel's.
  int PassedThisFrame() const;

 private:
  Analytics* next_ = nullptr;
  std::vector<LevelEvent> frame_;
};

}  // namespace swish
