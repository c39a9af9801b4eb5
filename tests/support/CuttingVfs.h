#pragma once
// A SQLite file layer over the system's own that ends the process just before its Nth write to
// any file, as a kill at that moment would: whatever was written before is in the files, nothing
// after. Installed as the default for every connection opened after Install(), in a child
// process of a test.
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <limits>

namespace swish::testing::cutting_vfs {

// The exit code of a process that was cut.
inline constexpr int kCutExitCode = 77;

inline std::atomic<std::int64_t>& WritesLeft() {
  static std::atomic<std::int64_t> left{std::numeric_limits<std::int64_t>::max()};
  return left;
}

// From now on, the process ends before its `writes + 1`th write (0: before the first one).
inline void CutAfter(std::int64_t writes) { WritesLeft() = writes; }
inline void NeverCut() { WritesLeft() = std::numeric_limits<std::int64_t>::max(); }

namespace detail {

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // lives right after this struct, in the same allocation
};

inline sqlite3_vfs*& System() {
  static sqlite3_vfs* system = nullptr;
  return system;
}

inline sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

inline int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (WritesLeft().fetch_sub(1) <= 0) _exit(kCutExitCode);
  return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}

inline int Close(sqlite3_file* file) {
  const int result = Real(file)->pMethods->xClose(Real(file));
  file->pMethods = nullptr;
  return result;
}

// Every other call goes straight to the system's file.
template <auto Member, typename... Args>
int Forward(sqlite3_file* file, Args... args) {
  return (Real(file)->pMethods->*Member)(Real(file), args...);
}

inline void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }

inline const sqlite3_io_methods kMethods = {
    3,
    Close,
    Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    Write,
    Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    Forward<&sqlite3_io_methods::xSync, int>,
    Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    Forward<&sqlite3_io_methods::xLock, int>,
    Forward<&sqlite3_io_methods::xUnlock, int>,
    Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    Forward<&sqlite3_io_methods::xSectorSize>,
    Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    ShmBarrier,
    Forward<&sqlite3_io_methods::xShmUnmap, int>,
    Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* cut = reinterpret_cast<File*>(file);
  cut->real = reinterpret_cast<sqlite3_file*>(cut + 1);
  const int result = System()->xOpen(System(), name, cut->real, flags, outFlags);
  file->pMethods = cut->real->pMethods != nullptr ? &kMethods : nullptr;
  return result;
}

}  // namespace detail

// Makes the cutting layer the default; call once per process, before opening the store.
inline void Install() {
  static sqlite3_vfs vfs = [] {
    detail::System() = sqlite3_vfs_find(nullptr);
    sqlite3_vfs copy = *detail::System();
    copy.szOsFile = static_cast<int>(sizeof(detail::File)) + detail::System()->szOsFile;
    copy.zName = "cutting";
    copy.pNext = nullptr;
    copy.xOpen = detail::Open;
    return copy;
  }();
  sqlite3_vfs_register(&vfs, 1);
}

}  // namespace swish::testing::cutting_vfs
