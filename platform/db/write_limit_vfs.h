// The file layer every connection of the program opens the game database through: the system's
// own, except that a write the file-size limit (`ulimit -f`, RLIMIT_FSIZE) refuses counts as
// done where the file already holds exactly the bytes it would have written.
//
// Why: a transaction that fails on the limit is rolled back by writing the journal's pages back
// over the file. On a file larger than the limit, the pages past it could never be changed, yet
// the rollback writes them back too; each of those writes fails (EFBIG), the rollback stops half
// way, and the file is left with a hot journal, and with pages written before the failure. With
// such a write counted as done, which it is, since the file holds what it asks for, the rollback
// completes and the file is as it was before the transaction. A write that would change a byte
// still fails. A write it refuses is kept by how long it needed the file to be, so that a box can
// tell whether raising the soft limit to the hard one would let it pass.
#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// The layer's name for SQLite (sqlite3_open_v2's zVfs); registered on the first call, never as
// the default, on top of whatever layer is the default when a file is opened.
const char* WriteLimitVfs();

// How long the last write the file-size limit refused would have made its file (the database or
// its journal): its offset plus its length, or for a write of a commit's pages to the database,
// the size the commit gives the file. Nothing before a write is refused.
std::optional<uintmax_t> LastRefusedWriteEnd();

}  // namespace velmora
