#pragma once
// A writer killed at an arbitrary moment: a forked child writes over and over, reporting each
// finished write through a pipe, and is killed with SIGKILL a given time after its first one.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

// `writeForever(wrote)` runs in the child and never returns; it calls `wrote()` after every
// whole write. Returns false when the child died before finishing its first write.
template <class WriteForever>
bool KillWriterAfterFirstWrite(int delayMicroseconds, WriteForever writeForever) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(ready[0]);
        writeForever([&] {
            if (::write(ready[1], "w", 1) != 1) ::_exit(1);
        });
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    const bool wrote = ::read(ready[0], &c, 1) == 1;
    ::usleep(static_cast<useconds_t>(delayMicroseconds));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    return wrote;
}
