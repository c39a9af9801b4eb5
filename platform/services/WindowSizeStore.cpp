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

bool WindowSizeStore::Prepare() {
  return PrepareSideTable(db_.get(), kCreate, kSelect, kUpsert, select_, upsert_);
}

std::unique_ptr<WindowSizeStore> WindowSizeStore::Open(const std::string& path, Log* log) {
  if (path.empty()) return nullptr;  // the progress itself is kept in memory only
  std::unique_ptr<WindowSizeStore> store(new WindowSizeStore(OpenSideConnection(path), log));
  if (store->db_ && store->Prepare()) return store;
  ReportError(log, "window size: cannot keep it in " + path + " (" +
                       (store->db_ ? sqlite3_errmsg(store->db_.get()) : "out of memory") +
                       "); the window opens at its default size");
  return nullptr;
}

std::optional<WindowSize> WindowSizeStore::Get() const {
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
  StatementUse write(upsert_);
  sqlite3_bind_int(write.get(), 1, size.width);
  sqlite3_bind_int(write.get(), 2, size.height);
  if (sqlite3_step(write.get()) != SQLITE_DONE)
    ReportError(log_, std::string("window size: could not save it: ") + sqlite3_errmsg(db_.get()));
}

}  // namespace swish
