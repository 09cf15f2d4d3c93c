/*
 * Counts errors, then hands each line to the sink or, without one, to standard error.
 */
#include "platform/core/debug.h"

#include <iostream>

namespace {

int errorCount = 0;
LogLevel leastShownLevel = LogLevel::Info;

// Never destroyed, since the destructors of other statics may still log.
Debug::Sink& GetSink() {
    static auto& sink = *new Debug::Sink;
    return sink;
}

std::string_view GetPrefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    // Counted before the line is routed, so errors count whatever the sink or the least shown
    // level.
    if (level == LogLevel::Error) ++errorCount;
    if (GetSink()) return GetSink()(level, message);
    Show(level, message);
}

// Neither counts nor consults the sink, so a sink may call it without recursion.
void Debug::Show(LogLevel level, std::string_view message) {
    if (level < leastShownLevel) return;
    std::cerr << Text::Format("{}{}\n", GetPrefix(level), message);
}

void Debug::SetSink(Sink sink) { GetSink() = std::move(sink); }

void Debug::SetLeastShownLevel(LogLevel level) { leastShownLevel = level; }

int Debug::GetErrorCount() { return errorCount; }
