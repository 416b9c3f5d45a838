#!/usr/bin/python3
"""A card that does not keep what is written to it, for the device tests.

lying_card.py BACKING_FOLDER MOUNT_POINT SIZE [DELAY [SUBTYPE]]

Mounts BACKING_FOLDER at MOUNT_POINT (FUSE, in the foreground). Every file
passes through as it is, except that a read of a file of exactly SIZE bytes
returns its first byte changed: as a fake or failing card returns other bytes
than it was given. With DELAY, every call waits that many seconds first, as
a slow card answers; SUBTYPE names the file system (fuse.SUBTYPE in the
table of mounts; "fusefat" makes it a FAT device). Ends when unmounted.
"""

import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations


class LyingCard(Operations):
    def __init__(self, root, lie_size, delay):
        self.root = root
        self.lie_size = lie_size
        self.delay = delay

    def __call__(self, op, *args):
        if self.delay:
            time.sleep(self.delay)
        return super().__call__(op, *args)

    def _path(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._path(path))
        except OSError as error:
            raise FuseOSError(error.errno)
        return {key: getattr(st, key) for key in (
            "st_atime", "st_ctime", "st_gid", "st_mode", "st_mtime", "st_nlink", "st_size",
            "st_uid")}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._path(path))

    def statfs(self, path):
        st = os.statvfs(self._path(path))
        return {key: getattr(st, key) for key in (
            "f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files",
            "f_flag", "f_frsize", "f_namemax")}

    def chmod(self, path, mode):
        raise FuseOSError(errno.EPERM)

    def chown(self, path, uid, gid):
        raise FuseOSError(errno.EPERM)

    def utimens(self, path, times=None):
        os.utime(self._path(path), times)

    def mkdir(self, path, mode):
        os.mkdir(self._path(path), mode)

    def rmdir(self, path):
        os.rmdir(self._path(path))

    def unlink(self, path):
        os.unlink(self._path(path))

    def rename(self, old, new):
        os.rename(self._path(old), self._path(new))

    def open(self, path, flags):
        return os.open(self._path(path), flags & ~os.O_NOFOLLOW)

    def create(self, path, mode, fi=None):
        return os.open(self._path(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, size, offset, fh):
        os.lseek(fh, offset, os.SEEK_SET)
        data = os.read(fh, size)
        if offset == 0 and data and os.fstat(fh).st_size == self.lie_size:
            data = bytes([data[0] ^ 0xFF]) + data[1:]
        return data

    def write(self, path, data, offset, fh):
        os.lseek(fh, offset, os.SEEK_SET)
        return os.write(fh, data)

    def truncate(self, path, length, fh=None):
        with open(self._path(path), "r+b") as f:
            f.truncate(length)

    def flush(self, path, fh):
        return 0

    def release(self, path, fh):
        os.close(fh)
        return 0

    def fsync(self, path, datasync, fh):
        os.fsync(fh)
        return 0


if __name__ == "__main__":
    delay = float(sys.argv[4]) if len(sys.argv) > 4 else 0.0
    subtype = sys.argv[5] if len(sys.argv) > 5 else "lyingcard"
    FUSE(LyingCard(sys.argv[1], int(sys.argv[3]), delay), sys.argv[2], foreground=True,
         direct_io=True, subtype=subtype, nothreads=False)
