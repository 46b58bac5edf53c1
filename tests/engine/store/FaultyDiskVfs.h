#pragma once

// An SQLite VFS over the default one that can play a read-only file or a full disk, for the store's
// tests of both (the tests run as a user that permissions do not stop, on a disk they cannot fill).
// Register once with Install(); open a store on it with Options{.vfs = FaultyDiskVfs::kName}.

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace qvtest {

class FaultyDiskVfs {
public:
    static constexpr const char* kName = "faulty-disk";
    // Files opened while set open read-only, as with a file without write permission.
    static inline bool readOnly = false;
    // Writes fail with a full disk, and the shared index of the log cannot grow.
    static inline bool full = false;

    static void Install() {
        static bool installed = false;
        if (installed) return;
        installed = true;
        base() = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs = *base();
        vfs.zName = kName;
        vfs.szOsFile = static_cast<int>(sizeof(File)) + base()->szOsFile;
        vfs.xOpen = &Open;
        vfs.xGetLastError = [](sqlite3_vfs*, int, char*) { return full ? ENOSPC : 0; };
        sqlite3_vfs_register(&vfs, 0);
    }

private:
    struct File {
        sqlite3_file base;           // this file's methods
        sqlite3_file* real = nullptr; // the default VFS's file, right after this struct
    };

    static sqlite3_vfs*& base() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* own = reinterpret_cast<File*>(file);
        own->real = reinterpret_cast<sqlite3_file*>(own + 1);
        if (readOnly && (flags & SQLITE_OPEN_MAIN_DB)) flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int rc = base()->xOpen(base(), name, own->real, flags, outFlags);
        if (rc != SQLITE_OK || own->real->pMethods == nullptr) {
            own->base.pMethods = nullptr;
            return rc;
        }
        static sqlite3_io_methods methods = [] {
            sqlite3_io_methods m{};
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
            m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); };
            m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                return full ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), b, n, o);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); };
            m.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); };
            m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
            m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); };
            m.xFileControl = [](sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); };
            m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
            m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
                if (full) return SQLITE_IOERR_SHMSIZE;
                return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, p);
            };
            m.xShmLock = [](sqlite3_file* f, int o, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), o, n, flags); };
            m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); };
            return m;
        }();
        own->base.pMethods = &methods;
        return SQLITE_OK;
    }
};

} // namespace qvtest
