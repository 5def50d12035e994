/*
 * Forks a child that writes into a pipe; the parent closes its own writing end so its reads can
 * end.
 */
#include "platform/data/ForkReporting.h"

#include <unistd.h>

pid_t forkReporting(int& reports, const std::function<void(int out)>& work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        work(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    reports = pipeFds[0];
    return child;
}
