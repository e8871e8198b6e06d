// SPDX-License-Identifier: MIT
#pragma once
// What a test uses to see that showing a text reads no file the text names:
// a named pipe that tells whether anyone opened it for reading, and a limit
// on the process's memory that ends a read of /dev/zero quickly instead of
// when the machine runs out. Linux only.

#if defined(__linux__)

#include <atomic>
#include <cerrno>
#include <fstream>
#include <string>
#include <thread>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane::uitest
{

// A named pipe at Path, watched from a thread of its own that waits in
// open() for its write end, which returns once a reader opens it (a reader
// that would otherwise wait in open() for good, as QTextDocument's image
// loading does). The watch then lets go at once, so that such a reader reads
// an end of file and its test goes on to fail rather than hang, and waits
// for the next.
class TPipeWatch
{
public:
    explicit TPipeWatch(const QString& Path) : FPath(QFile::encodeName(Path))
    {
        Ok = mkfifo(FPath.constData(), 0600) == 0;
        if (Ok)
            FWatch = std::thread(
                [this]
                {
                    while (!FStopping)
                    {
                        const int Writer = open(FPath.constData(), O_WRONLY | O_CLOEXEC);
                        if (!FStopping)
                            FOpened = true;
                        if (Writer >= 0)
                            close(Writer);
                    }
                });
    }
    ~TPipeWatch()
    {
        if (!FWatch.joinable())
            return;
        FStopping = true;
        // A reader of its own, without waiting, lets the watch's open return;
        // open until the watch has ended.
        const int Reader = open(FPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        FWatch.join();
        if (Reader >= 0)
            close(Reader);
        unlink(FPath.constData());
    }
    TPipeWatch(const TPipeWatch&) = delete;
    TPipeWatch& operator=(const TPipeWatch&) = delete;

    // Whether anyone has opened the pipe for reading.
    bool Opened() const { return FOpened; }
    // Whether a reader has it open now: a write end opened without waiting
    // fails with ENXIO where none has.
    bool ReaderNow() const
    {
        const int Writer = open(FPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (Writer < 0)
            return errno != ENXIO;
        close(Writer);
        return true;
    }

    bool Ok = false;

private:
    QByteArray FPath;
    std::atomic<bool> FStopping{false};
    std::atomic<bool> FOpened{false};
    std::thread FWatch;
};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kMemoryCanBeLimited = false; // the sanitizers map terabytes
#else
inline constexpr bool kMemoryCanBeLimited = true;
#endif

// Lets the process map at most Bytes more than it has mapped now, for the
// object's lifetime: beyond that an allocation fails (std::bad_alloc).
class TMemoryLimit
{
public:
    explicit TMemoryLimit(rlim_t Bytes)
    {
        std::ifstream Status("/proc/self/statm");
        unsigned long long Pages = 0;
        Ok = kMemoryCanBeLimited && (Status >> Pages) && getrlimit(RLIMIT_AS, &FSaved) == 0;
        rlimit Lowered = FSaved;
        Lowered.rlim_cur = Pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + Bytes;
        Ok = Ok && setrlimit(RLIMIT_AS, &Lowered) == 0;
    }
    ~TMemoryLimit()
    {
        if (Ok)
            setrlimit(RLIMIT_AS, &FSaved);
    }
    TMemoryLimit(const TMemoryLimit&) = delete;
    TMemoryLimit& operator=(const TMemoryLimit&) = delete;

    bool Ok = false;

private:
    rlimit FSaved{};
};

} // namespace vorlane::uitest

#endif
