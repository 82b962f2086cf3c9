#include "platform/crash_reporter.h"

#include "platform/file_io.h"
#include "platform/posix_io.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <string_view>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

struct FatalSignal {
    int number;
    const char* name;
};

constexpr std::array<FatalSignal, 6> fatal_signals{{
    {SIGSEGV, "SIGSEGV"},
    {SIGBUS, "SIGBUS"},
    {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},
    {SIGABRT, "SIGABRT"},
    {SIGTRAP, "SIGTRAP"},
}};

constexpr int max_frames = 64;

// Text building that a signal handler may do: no allocation, no locks, no locale.
class FixedText {
public:
    void add(const char* text) noexcept {
        while (*text != '\0' && length < sizeof buffer) {
            buffer[length++] = *text++;
        }
    }
    void add(unsigned long long value, unsigned base = 10) noexcept {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0);
        while (count > 0 && length < sizeof buffer) {
            buffer[length++] = digits[--count];
        }
    }
    void add_signed(long long value) noexcept {
        if (value < 0) {
            add("-");
        }
        add(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                      : static_cast<unsigned long long>(value));
    }
    [[nodiscard]] const char* data() const noexcept { return buffer; }
    [[nodiscard]] std::size_t size() const noexcept { return length; }
    [[nodiscard]] const char* c_str() noexcept {
        buffer[length < sizeof buffer ? length : sizeof buffer - 1] = '\0';
        return buffer;
    }

private:
    char buffer[256];
    std::size_t length = 0;
};

const char* signal_name(int number) noexcept {
    for (const auto& known : fatal_signals) {
        if (known.number == number) {
            return known.name;
        }
    }
    return "signal";
}

// Annotation values come from settings: keep each on one line of the report.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = ' ';
        }
    }
    return text;
}

} // namespace

struct SignalCrashReporter::State {
    int database_fd = -1;
    std::string preamble; // annotations, formatted when the handler starts
    std::vector<char> alternate_stack;
    stack_t previous_stack{};
    bool stack_installed = false;
    std::array<struct sigaction, fatal_signals.size()> previous_actions{};
    bool handlers_installed = false;
};

namespace {

// The reporter whose handlers are installed; signal handlers can reach nothing else.
std::atomic<const SignalCrashReporter::State*> active_state{nullptr};

void write_report(const SignalCrashReporter::State& state, int number, const siginfo_t* info) noexcept {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto pid = static_cast<unsigned long long>(::getpid());
    const auto tid = static_cast<unsigned long long>(::syscall(SYS_gettid));

    FixedText name;
    name.add(crash_report_prefix);
    name.add(static_cast<unsigned long long>(now.tv_sec));
    name.add("-");
    name.add(pid);
    name.add("-");
    name.add(tid);
    name.add(".txt");
    const int fd =
        ::openat(state.database_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    FixedText head;
    head.add("signal: ");
    head.add(static_cast<unsigned long long>(number));
    head.add(" (");
    head.add(signal_name(number));
    head.add(")\ncode: ");
    head.add_signed(info != nullptr ? info->si_code : 0);
    // A positive code means the kernel raised it for a fault, and then the address is the fault's.
    if (info != nullptr && info->si_code > 0 && number != SIGABRT && number != SIGTRAP) {
        head.add("\naddress: 0x");
        head.add(reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
    }
    head.add("\nprocess: ");
    head.add(pid);
    head.add("\nthread: ");
    head.add(tid);
    head.add("\ntime: ");
    head.add(static_cast<unsigned long long>(now.tv_sec));
    head.add("\n");
    write_all(fd, std::string_view(head.data(), head.size()));
    write_all(fd, state.preamble);

    static constexpr char backtrace_title[] = "backtrace:\n";
    write_all(fd, std::string_view(backtrace_title, sizeof backtrace_title - 1));
    void* frames[max_frames];
    const int count = ::backtrace(frames, max_frames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void on_fatal_signal(int number, siginfo_t* info, void*) {
    const int saved_errno = errno;
    if (const auto* state = active_state.load(); state != nullptr && state->database_fd >= 0) {
        write_report(*state, number, info);
    }
    errno = saved_errno;
    // The handler was installed to reset itself on entry: the signal, raised again, takes its
    // default action (end the process, with a core dump where enabled) once this handler returns.
    ::raise(number);
}

void restore(SignalCrashReporter::State& state) noexcept {
    if (state.handlers_installed) {
        for (std::size_t i = 0; i < fatal_signals.size(); ++i) {
            ::sigaction(fatal_signals[i].number, &state.previous_actions[i], nullptr);
        }
        state.handlers_installed = false;
    }
    const SignalCrashReporter::State* expected = &state;
    active_state.compare_exchange_strong(expected, nullptr);
    if (state.stack_installed) {
        ::sigaltstack(&state.previous_stack, nullptr);
        state.stack_installed = false;
    }
}

} // namespace

SignalCrashReporter::SignalCrashReporter() : state(std::make_unique<State>()) {
}

SignalCrashReporter::~SignalCrashReporter() {
    restore(*state);
    if (state->database_fd >= 0) {
        ::close(state->database_fd);
    }
}

bool SignalCrashReporter::initialize_database(const std::filesystem::path& folder) {
    if (create_directories(folder, 0700) != 0) {
        return false;
    }
    // A link in the folder's place is refused: reports would land wherever it points.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    if (state->database_fd >= 0) {
        ::close(state->database_fd);
    }
    state->database_fd = fd;
    return true;
}

void SignalCrashReporter::enable_uploads() {
    // Reports stay on this machine: there is nothing to switch on.
}

bool SignalCrashReporter::start_handler(const CrashHandlerOptions& options) {
    if (state->database_fd < 0 || state->handlers_installed) {
        return false;
    }
    state->preamble = "annotations:\n";
    for (const auto& [key, value] : options.annotations) {
        state->preamble += "  " + one_line(key) + ": " + one_line(value) + "\n";
    }

    // The first backtrace loads the unwinder; a crashing process must not be the one to load it.
    void* warm_up[1];
    ::backtrace(warm_up, 1);

    // A stack overflow leaves no stack to run a handler on: give this thread a second one.
    state->alternate_stack.resize(std::max<std::size_t>(static_cast<std::size_t>(SIGSTKSZ), 64 * 1024));
    stack_t stack{};
    stack.ss_sp = state->alternate_stack.data();
    stack.ss_size = state->alternate_stack.size();
    if (::sigaltstack(&stack, &state->previous_stack) == 0) {
        state->stack_installed = true;
    }

    // Published before the handlers, so a handler that runs finds a complete state.
    if (const State* none = nullptr; !active_state.compare_exchange_strong(none, state.get())) {
        restore(*state);
        return false;
    }
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    ::sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < fatal_signals.size(); ++i) {
        if (::sigaction(fatal_signals[i].number, &action, &state->previous_actions[i]) != 0) {
            // Put back the ones already taken.
            for (std::size_t j = 0; j < i; ++j) {
                ::sigaction(fatal_signals[j].number, &state->previous_actions[j], nullptr);
            }
            restore(*state);
            return false;
        }
    }
    state->handlers_installed = true;
    return true;
}

bool SignalCrashReporter::wait_for_handler_start(std::chrono::milliseconds) {
    // The handlers are installed synchronously: started means ready.
    return state->handlers_installed;
}

} // namespace platform
