#include "platform/helper_supervisor.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

void split_off_supervisor(HelperRecord& record, int program_socket, const RecordUndo& undo) {
    sigset_t watched;
    sigemptyset(&watched);
    for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        sigaddset(&watched, signal);
    }
    // Blocked before the fork: a server that ends at once is still seen.
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &watched, &before);
    const pid_t supervisor = ::getpid();
    const pid_t server = ::fork();
    if (server <= 0) {
        if (server == 0) {
            // The supervisor's end is a stop asked; one that ended before this line is seen too.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != supervisor) {
                ::raise(SIGTERM);
            }
        }
        // No fork, no supervisor: the next start undoes what this one leaves.
        sigset_t child = before;
        sigdelset(&child, SIGCHLD);
        ::pthread_sigmask(SIG_SETMASK, &child, nullptr);
        return;
    }
    ::close(program_socket);
    int status = 0;
    for (;;) {
        siginfo_t info{};
        const int signal = ::sigwaitinfo(&watched, &info);
        if (signal == SIGCHLD) {
            if (::waitpid(server, &status, WNOHANG) == server) {
                break;
            }
        } else if (signal > 0) {
            (void)::kill(server, SIGTERM);
        }
    }
    if (record.exists()) {
        if (const auto changes = record.read(); changes && undo(*changes).empty()) {
            record.remove();
        }
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
}

} // namespace platform
