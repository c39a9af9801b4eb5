#pragma once
// WindowSizeMemory: the desktop window opens at the size asked for with --window, else at the
// size the player last left it at (kept in progress.db, see WindowSizeStore), else at the
// portrait default; when the run ends, the size it was left at is kept for the next one.
#include <memory>
#include <optional>

#include "platform/services/WindowSize.h"
#include "platform/services/WindowSizeStore.h"

struct SDL_Window;

namespace swish {

class Log;
class SettingsStore;

class WindowSizeMemory {
 public:
  // Nothing is remembered when the progress itself is kept in memory only.
  WindowSizeMemory(const SettingsStore* settings, Log* log);

  WindowSize OpeningSize(const std::optional<WindowSize>& asked, WindowSize fallback) const;
  // Keeps the size `window` is at now; a minimised window keeps the size from before. The run's
  // last word on it: the connection to the file is closed after.
  void Remember(SDL_Window* window);

 private:
  std::unique_ptr<WindowSizeStore> store_;
};

}  // namespace swish
