/*
 * Turns three kinds of analytics event into LevelEvent records and forwards every event,
 * recognised or not. Records pile up until ClearFrame, so readers have to run before it, and
 * skipping it would make them see the same event again.
 */
#include "app/bot/LevelEvents.h"

#include <algorithm>
#include <charconv>

namespace swish {

namespace {

template <typename T>
const T* Field(const std::vector<AnalyticsField>& fields, std::string_view name) {
  for (const AnalyticsField& field : fields)
    if (field.name == name) return std::get_if<T>(&field.value);
  return nullptr;
}

int LevelOf(const std::vector<AnalyticsField>& fields) {
  int level = 0;
  // A missing or non-string field leaves 0; "00007" is read as decimal 7.
  if (const std::string* text = Field<std::string>(fields, "level"))
    std::from_chars(text->data(), text->data() + text->size(), level);
  return level;
}

}  // namespace

void LevelEvents::Send(std::string_view event, const std::vector<AnalyticsField>& fields) {
  if (event == "level_started") {
    frame_.push_back({LevelEvent::Kind::Started, LevelOf(fields)});
  } else if (event == "level_finished") {
    const bool* completed = Field<bool>(fields, "completed");
    frame_.push_back({LevelEvent::Kind::Finished, LevelOf(fields), completed && *completed});
  } else if (event == "progression_completed") {
    frame_.push_back({LevelEvent::Kind::ProgressionCompleted, LevelOf(fields), true});
  }
  if (next_) next_->Send(event, fields);
}

int LevelEvents::PassedThisFrame() const {
  return static_cast<int>(std::count_if(frame_.begin(), frame_.end(), [](const LevelEvent& e) {
    // A Finished event counts only if completed was true, while ProgressionCompleted is always
    // stored as true.
    return e.kind != LevelEvent::Kind::Started && e.completed;
  }));
}

}  // namespace swish
