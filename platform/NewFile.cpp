#include "platform/NewFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr mode_t kFileMode = 0644;

// Writes every byte, through short writes and interruptions; false with
// errno set when the system refuses the rest.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}
} // namespace

NewFile::Outcome NewFile::write(const std::string& path, const std::string& data, std::string& why)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd < 0)
    {
        if (errno == EEXIST)
            return Outcome::NameTaken;
        why = std::strerror(errno);
        return Outcome::Failed;
    }
    bool whole = writeAll(fd, data.data(), data.size());
    int error = whole ? 0 : errno;
    // Some file systems report a write that did not fit only when the
    // file is closed.
    if (::close(fd) != 0 && whole)
    {
        whole = false;
        error = errno;
    }
    if (whole)
        return Outcome::Written;
    ::unlink(path.c_str());
    why = std::strerror(error);
    return Outcome::Failed;
}
