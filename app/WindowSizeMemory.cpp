/*
 * Picks the desktop window's opening size and records its closing size through one store, which
 * stays null without settings, so then only the asked size or the fallback counts.
 */
#include "app/WindowSizeMemory.h"

#include <SDL.h>

#include "platform/services/SettingsStore.h"

namespace swish {

WindowSizeMemory::WindowSizeMemory(const SettingsStore* settings, Log* log)
    : store_(settings ? WindowSizeStore::Open(settings->Path(), log) : nullptr) {}

WindowSize WindowSizeMemory::OpeningSize(const std::optional<WindowSize>& asked,
                                         WindowSize fallback) const {
  if (asked) return *asked;
  if (store_)
    if (std::optional<WindowSize> last = store_->Get()) return *last;
  return fallback;
}

void WindowSizeMemory::Remember(SDL_Window* window) {
  if (store_ && window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) {
    WindowSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    store_->Set(size);
  }
  // Dropped even when nothing was written, so OpeningSize must be called before this to see the
  // stored size.
  store_.reset();
}

}  // namespace swish
