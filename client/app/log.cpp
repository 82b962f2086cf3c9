#include "client/app/log.h"

namespace quorvel {

namespace {

// The owner of the process-wide log is never destroyed, so threads still logging while the
// process ends never see a writer being torn down; the pointer is what callers test.
std::shared_ptr<Log>& process_log_owner() {
    static auto* const owner = new std::shared_ptr<Log>;
    return *owner;
}
std::atomic<const Log*> process_log{nullptr};

} // namespace

const char* log_level_name(LogLevel level) noexcept {
    switch (level) {
    case LogLevel::error:
        return "Error";
    case LogLevel::warning:
        return "Warning";
    case LogLevel::notice:
        return "Notice";
    case LogLevel::info:
        return "Info ";
    case LogLevel::debug:
        return "Debug";
    }
    return "???";
}

Log::~Log() {
    for (Node* node = writers.load(std::memory_order_relaxed); node != nullptr;) {
        Node* const next = node->next;
        delete node;
        node = next;
    }
}

std::shared_ptr<Log> Log::create() {
    std::shared_ptr<Log>& owner = process_log_owner();
    if (owner) {
        log_write(LogLevel::error, "Log has been already created");
        return owner;
    }
    owner = std::make_shared<Log>();
    process_log.store(owner.get(), std::memory_order_release);
    return owner;
}

void Log::add_writer(std::shared_ptr<Writer> writer) {
    // Nodes are immutable once published, so readers walk the list without a lock.
    auto* const node = new Node{std::move(writer), writers.load(std::memory_order_relaxed)};
    writers.store(node, std::memory_order_release);
}

void Log::write(LogLevel level, const std::string& text, bool flush) const noexcept {
    try {
        const std::lock_guard lock(one_line_at_a_time);
        for (const Node* node = writers.load(std::memory_order_acquire); node != nullptr; node = node->next) {
            node->writer->write(level, text);
            if (flush) {
                node->writer->flush();
            }
        }
    } catch (...) {
        // A log line is never worth failing the caller for; the writers after the failing one
        // miss this message only.
    }
}

bool logging_enabled() noexcept {
    return process_log.load(std::memory_order_acquire) != nullptr;
}

void log_write(LogLevel level, const std::string& text, bool flush) noexcept {
    if (static_cast<int>(level) > static_cast<int>(log_max_level)) {
        return;
    }
    if (const Log* log = process_log.load(std::memory_order_acquire)) {
        log->write(level, text, flush);
    }
}

} // namespace quorvel
