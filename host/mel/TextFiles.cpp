/*
 * Reads and writes whole text files through POSIX calls, refusing anything that is not a regular
 * file. Each public call checks the path with stat, opens it non-blocking and close-on-exec, then
 * checks the open descriptor again with fstat before reading or writing, so both the named path
 * and the file actually opened must be regular. Outcomes are FileResult values, and
 * fileResultReason turns the not-regular case into a message suffix.
 */
#include "mel/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mayahost {

namespace {

// The type bits of what path names (links followed), or 0 when nothing is there.
mode_t fileType(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

bool existsAndIsNotRegular(const std::string& path)
{
    const mode_t type = fileType(path);
    // A missing path passes this check, so writing can create the file and reading fails later at
    // open.
    return type != 0 && !S_ISREG(type);
}

bool isOpenRegularFile(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Files are opened non-blocking, so a path replaced by a named pipe after the check cannot block
// the open either; the open file is checked again.
FileResult readAll(int fd, std::string& text)
{
    if (!isOpenRegularFile(fd)) return FileResult::kNotRegular;
    std::string content;
    char buffer[65536];
    // Reads until read returns 0; an interrupted read is retried, and any other error fails with
    // text left unchanged.
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return FileResult::kFailed;
        }
        content.append(buffer, static_cast<size_t>(count));
    }
    text = std::move(content);
    return FileResult::kDone;
}

FileResult writeAll(int fd, const std::string& text)
{
    if (!isOpenRegularFile(fd)) return FileResult::kNotRegular;
    // Without O_TRUNC on the open, the file is emptied only here, after its type was checked.
    if (::ftruncate(fd, 0) != 0) return FileResult::kFailed;
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        // A short write continues from where it stopped; an interrupted one is retried.
        if (count < 0) {
            if (errno == EINTR) continue;
            return FileResult::kFailed;
        }
        written += static_cast<size_t>(count);
    }
    return FileResult::kDone;
}

}  // namespace

bool isRegularFile(const std::string& path) { return S_ISREG(fileType(path)); }

FileResult readTextFile(const std::string& path, std::string& text)
{
    if (existsAndIsNotRegular(path)) return FileResult::kNotRegular;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileResult::kFailed;
    const FileResult result = readAll(fd, text);
    ::close(fd);
    return result;
}

FileResult writeTextFile(const std::string& path, const std::string& text)
{
    if (existsAndIsNotRegular(path)) return FileResult::kNotRegular;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return FileResult::kFailed;
    const FileResult result = writeAll(fd, text);
    const bool closed = ::close(fd) == 0;
    // A failed close after a complete write is reported as kFailed; an earlier failure keeps its
    // own result.
    if (result == FileResult::kDone && !closed) return FileResult::kFailed;
    return result;
}

std::string fileResultReason(FileResult result)
{
    // Every other result gives an empty suffix.
    return result == FileResult::kNotRegular ? ": it is not a regular file" : "";
}

}  // namespace mayahost
