#include "platform/services/WindowSizeStore.h"

#include <algorithm>
#include <utility>

#include "platform/services/Log.h"

namespace swish {

namespace {

constexpr char kCreate[] =
    "CREATE TABLE IF NOT EXISTS window_size(id INTEGER PRIMARY KEY CHECK (id = 1), "
    "width INTEGER NOT NULL, height INTEGER NOT NULL)";
constexpr char kSelect[] = "SELECT width, height FROM window_size WHERE id = 1";
constexpr char kUpsert[] =
    "INSERT INTO window_size(id, width, height) VALUES(1, ?1, ?2) "
    "ON CONFLICT(id) DO UPDATE SET width = excluded.width, height = excluded.height";

}  // namespace

WindowSizeStore::WindowSizeStore(SqliteConnection db, Log* log) : db_(std::move(db)), log_(log) {}

std::unique_ptr<WindowSizeStore> WindowSizeStore::Open(const std::string& path, Log* log) {
  if (path.empty()) return nullptr;  // the progress itself is kept in memory only
  std::unique_ptr<WindowSizeStore> store(new WindowSizeStore(OpenSideConnection(path), log));
  if (!store->db_) {
    ReportError(log, "window size: cannot keep it in " + path +
                         " (out of memory); the window opens at its default size");
    return nullptr;
  }
  // The window waits for this read. A first run finds no table: it is made with the first size
  // kept, as the run ends, not on the way to the window.
  store->select_ = PreparePersistent(store->db_.get(), kSelect);
  return store;
}

std::optional<WindowSize> WindowSizeStore::Get() const {
  if (!select_) return std::nullopt;  // no table yet, or a file that cannot hold one
  StatementUse lookup(select_);
  if (sqlite3_step(lookup.get()) != SQLITE_ROW) return std::nullopt;
  for (int column : {0, 1})
    if (sqlite3_column_type(lookup.get(), column) != SQLITE_INTEGER) return std::nullopt;
  // Clamped before narrowing: a hand-edited row may hold any integer, and then does not fit.
  auto side = [&](int column) {
    return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(lookup.get(), column), 0,
                                                      WindowSize::kLargestSide + 1));
  };
  const WindowSize size{side(0), side(1)};
  if (!size.Fits()) return std::nullopt;
  return size;
}

void WindowSizeStore::Set(WindowSize size) {
  if (!size.Fits()) return;
  if (!upsert_ && !PrepareSideTable(db_.get(), kCreate, kSelect, kUpsert, select_, upsert_)) {
    ReportError(log_, std::string("window size: cannot keep it: ") + sqlite3_errmsg(db_.get()));
    return;
  }
  StatementUse write(upsert_);
  sqlite3_bind_int(write.get(), 1, size.width);
  sqlite3_bind_int(write.get(), 2, size.height);
  if (sqlite3_step(write.get()) != SQLITE_DONE)
    ReportError(log_, std::string("window size: could not save it: ") + sqlite3_errmsg(db_.get()));
}

}  // namespace swish
