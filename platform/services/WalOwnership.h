#pragma once
// Whether the write-ahead log beside a store file belongs to it, told before SQLite reads the
// log (which it would apply to whatever file stands beside it: a restored backup, say).
//
// The store numbers its commits: each one also writes the next number into the database
// header's user_version (offset 60 of page 1), starting from a random number in a new store. So
// the log's committed copies of page 1 carry a run of numbers, first to last, and the file they
// belong to holds the number just before the first (nothing of the log copied back yet) up to
// the last (a checkpoint that stopped part way). A file holding any other number is not the one
// the log was written on.
//
// Caught: a backup restored over the file beside a log written after it; a log copied from
// another store. Not told apart (the log is then applied, as SQLite would): a log without a
// committed copy of page 1 or a file that was never numbered (written before this check
// existed), and a backup taken exactly at the checkpoint the log starts from, which is the
// log's true base.
#include <string>

namespace swish {

enum class WalOwnership {
  Belongs,  // or cannot be told: the log is left for SQLite to apply
  Stray,    // written on another file, or on this one at another time
};

WalOwnership CheckWalOwnership(const std::string& dbPath);

}  // namespace swish
