#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Held while a line is written, so that a sink sees one line at a time (the ad SDKs log from
// their own threads); recursive, so that a sink may itself log.
std::recursive_mutex& sinkMutex() {
    static std::recursive_mutex m;
    return m;
}

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

void defaultSink(LogLevel, std::string_view text) {
    std::fprintf(stderr, "log: %.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

}  // namespace

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(sinkMutex());
    Sink sink = currentSink();  // a copy: the sink may replace itself while it runs
    if (sink)
        sink(level, text);
    else
        defaultSink(level, text);
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
