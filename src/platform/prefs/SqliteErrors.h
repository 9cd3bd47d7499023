#pragma once
// Reading SQLite's failures: the kind of a failure for one-per-kind messages, and whether it means
// that the disk had no room.
#include "platform/prefs/SqliteHandles.h"

#include <cerrno>
#include <string>

namespace s30 {

inline std::string ErrorKind(int resultCode) {
    return std::string("sqlite:") + sqlite3_errstr(resultCode & 0xff);
}

// Out of space, or past the size the system lets this process write: to the player, a full disk.
inline bool NoRoom(int resultCode, int systemErrno) {
    return (resultCode & 0xff) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EFBIG ||
           systemErrno == EDQUOT;
}

// The system's error code of the last failed write to the database file or its log (SQLite reports
// a full disk as SQLITE_FULL, but a file-size limit or a quota only as an I/O error).
inline int LastErrno(sqlite3* db) {
    int code = 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &code);
    sqlite3_file* log = nullptr;
    if (code == 0 && sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK &&
        log && log->pMethods) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &code);
    }
    return code;
}

} // namespace s30
