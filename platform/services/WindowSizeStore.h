#pragma once
// WindowSizeStore: the size the player last left the game's window at, kept in the progress
// file in a table of its own, window_size(id INTEGER PRIMARY KEY CHECK (id = 1), width, height),
// beside the saved progress (whose prefs table holds a fixed set of keys). One row, in window
// units; a connection of its own to the file, writes durable on return like the store's.
#include <memory>
#include <optional>
#include <string>

#include "platform/services/SqliteHandles.h"
#include "platform/services/WindowSize.h"

namespace swish {

class Log;

class WindowSizeStore {
 public:
  // Opens the table in the SQLite file at `path`; null (reported through `log`) when SQLite
  // cannot even start. A file without the table (or that cannot hold one) remembers no size: the
  // window opens at its default size, and the table is made when a size is first kept.
  static std::unique_ptr<WindowSizeStore> Open(const std::string& path, Log* log);

  // The size last saved; none when never saved or when the row holds something no window can be.
  std::optional<WindowSize> Get() const;
  // Keeps `size`, making the table when missing (reported through the log when it cannot); a
  // size no window can be is not kept.
  void Set(WindowSize size);

 private:
  WindowSizeStore(SqliteConnection db, Log* log);

  SqliteConnection db_;
  Log* log_;
  SqliteStatement select_;  // null until the table is there
  SqliteStatement upsert_;  // null until the first size is kept
};

}  // namespace swish
