#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace test {

/// While it lives, nothing can be made, removed or renamed in the directory. Its permissions stop everyone but root;
/// for root the directory is also marked immutable, which only some file systems allow: `locked()` says whether it
/// took.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(std::string path) : path_(std::move(path))
    {
        ::chmod(path_.c_str(), S_IRUSR | S_IXUSR);
        if (::geteuid() == 0)
            immutable_ = setImmutable(true);
    }
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;
    ~ReadOnlyDirectory()
    {
        if (immutable_)
            setImmutable(false);
        ::chmod(path_.c_str(), S_IRWXU);
    }

    bool locked() const { return ::geteuid() != 0 || immutable_; }

private:
    bool setImmutable(bool on) const
    {
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(descriptor);
        return done;
    }

    std::string path_;
    bool immutable_ = false;
};

} // namespace test
