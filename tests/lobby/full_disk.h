// While a FullDisk lives, every file SQLite writes fails as on a full disk (SQLITE_FULL, what
// SQLite reports when the disk has no space left); reading goes on as before. A test may free
// the disk and fill it again while it lives (Refusing), for the files opened meanwhile too.
#pragma once

#include <sqlite3.h>

namespace velmora {

class FullDisk {
 public:
  FullDisk() {
    Real() = sqlite3_vfs_find(nullptr);
    full_ = *Real();
    full_.zName = "velmora-full-disk";
    full_.xOpen = &Open;
    sqlite3_vfs_register(&full_, 1);
  }
  ~FullDisk() {
    Refusing() = true;
    sqlite3_vfs_register(Real(), 1);
    sqlite3_vfs_unregister(&full_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  static bool& Refusing() {
    static bool refusing = true;
    return refusing;
  }

 private:
  static sqlite3_vfs*& Real() {
    static sqlite3_vfs* real = nullptr;
    return real;
  }
  static sqlite3_io_methods& Own() {
    static sqlite3_io_methods own{};
    return own;
  }
  static sqlite3_io_methods& Methods() {
    static sqlite3_io_methods methods{};
    return methods;
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return Refusing() ? SQLITE_FULL : Own().xWrite(file, data, amount, offset);
  }
  // The real file, opened by the real system, with its write replaced.
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    const int result = Real()->xOpen(Real(), name, file, flags, outFlags);
    if (result == SQLITE_OK && file->pMethods != nullptr) {
      Own() = *file->pMethods;
      Methods() = Own();
      Methods().xWrite = &Write;
      file->pMethods = &Methods();
    }
    return result;
  }

  sqlite3_vfs full_{};
};

}  // namespace velmora
