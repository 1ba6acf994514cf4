#pragma once

#include "file_descriptor.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessadrive {

// A virtual port's liveness is a contract, not a guess. The program that offers a
// pseudo-terminal holds an exclusive flock on NAME.lock beside its link NAME for as long as it
// offers the port, taken before the link is made; the kernel drops the lock when that program
// ends, however it ends. So a link is live exactly while someone else holds its lock: a stale
// link, whose pseudo-terminal number the system may since have given to someone's terminal,
// needs no look into other processes to be told apart.

inline std::string offerLockPath(const std::string& link) {
    return link + ".lock";
}

// True while another open file (another program's, as a rule) holds the lock of `link`. Asked
// without waiting and without holding anything afterwards.
inline bool isOffered(const std::string& link) {
    // O_NONBLOCK: whatever stands at that path, opening it must not wait.
    const FileDescriptor lock(::open(offerLockPath(link).c_str(),
                                     O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!lock.isValid() || ::fstat(lock.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return ::flock(lock.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Makes `folder` and the folders above it that are missing, each private to this user (the
// panel trusts no ports folder that others may write to). 0 or an errno; `failed` names the
// folder that could not be made.
inline int makePrivateFolders(const std::string& folder, std::string& failed) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string path = folder.substr(0, slash);
        if (!path.empty() && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            failed = path;
            return errno;
        }
        if (slash == std::string::npos)
            return 0;
    }
}

inline std::optional<std::string> linkTarget(const std::string& link) {
    std::array<char, 4096> target{};
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
    if (length < 0)
        return std::nullopt;
    return std::string(target.data(), static_cast<std::size_t>(length));
}

// A device offered as a virtual port: the lock taken, then the link made. A link left by a
// program that has ended (its lock free) is taken over; a name whose lock is held is another
// program's. When it goes, the link goes (unless it was pointed elsewhere meanwhile), then the
// lock file, then the lock.
class PortOffer {
public:
    PortOffer() = default;
    PortOffer(std::string link, const std::string& device)
        : link_(std::move(link)) {
        if (!takeLock())
            return;
        if (::symlink(device.c_str(), link_.c_str()) != 0) {
            struct stat entry {};
            // Only a link may be taken over: anything else at that path is someone's file.
            if (errno != EEXIST || ::lstat(link_.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode) ||
                ::unlink(link_.c_str()) != 0 || ::symlink(device.c_str(), link_.c_str()) != 0) {
                error_ = errno == 0 ? EEXIST : errno;
                withdraw();
                return;
            }
        }
        device_ = device;
    }
    ~PortOffer() { withdraw(); }

    PortOffer(PortOffer&& other) noexcept
        : link_(std::move(other.link_))
        , device_(std::exchange(other.device_, {}))
        , lock_(std::move(other.lock_))
        , error_(other.error_) {}
    PortOffer& operator=(PortOffer&& other) noexcept {
        std::swap(link_, other.link_);
        std::swap(device_, other.device_);
        std::swap(lock_, other.lock_);
        std::swap(error_, other.error_);
        return *this;
    }
    PortOffer(const PortOffer&) = delete;
    PortOffer& operator=(const PortOffer&) = delete;

    bool isOffered() const { return !device_.empty(); }
    // Why not, as an errno.
    int error() const { return error_; }
    // Not offered because the name is someone else's: another program offers a port under it,
    // or keeps a file of its own there.
    bool isTaken() const { return error_ == EWOULDBLOCK || error_ == EEXIST; }
    const std::string& link() const { return link_; }

    // Ends the offer now, as if the program had ended: the link stays, stale.
    void abandon() {
        device_.clear();
        lock_ = FileDescriptor();
    }

private:
    bool takeLock() {
        const std::string path = offerLockPath(link_);
        // Another program may remove the lock file between our open and our lock; then the lock
        // is on a file nobody else will find, and it is taken again.
        for (int attempt = 0; attempt < 16; ++attempt) {
            FileDescriptor lock(
                ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
            if (!lock.isValid()) {
                error_ = errno;
                return false;
            }
            if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
                error_ = errno;
                return false;
            }
            struct stat held {};
            struct stat named {};
            if (::fstat(lock.get(), &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                lock_ = std::move(lock);
                return true;
            }
        }
        error_ = EAGAIN;
        return false;
    }

    void withdraw() {
        if (!lock_.isValid())
            return;
        if (!device_.empty() && linkTarget(link_) == device_)
            ::unlink(link_.c_str());
        ::unlink(offerLockPath(link_).c_str());
        device_.clear();
        lock_ = FileDescriptor();
    }

    std::string link_;
    std::string device_;
    FileDescriptor lock_;
    int error_ = 0;
};

} // namespace tessadrive
