#pragma once

#include <functional>
#include <string>

#include "platform/core/text.h"

enum class LogLevel { Info, Warning, Error };

/// The log. With further arguments the message is a Text::Format pattern; alone it is written as it stands.
namespace Debug {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Write(LogLevel level, std::string_view pattern, const Args&... arguments) {
    Write(level, Text::Format(pattern, arguments...));
}
template <class... Args>
void Log(std::string_view message, const Args&... arguments) {
    Write(LogLevel::Info, message, arguments...);
}
template <class... Args>
void LogWarning(std::string_view message, const Args&... arguments) {
    Write(LogLevel::Warning, message, arguments...);
}
template <class... Args>
void LogError(std::string_view message, const Args&... arguments) {
    Write(LogLevel::Error, message, arguments...);
}

using Sink = std::function<void(LogLevel, std::string_view)>;
/// Sends every line to `sink`; an empty one restores standard error.
void SetSink(Sink sink);
/// Writes a line to standard error as the log does when no sink is set.
void Show(LogLevel level, std::string_view message);
/// Standard error leaves out the lines below this level; a sink still gets them all. Info at first.
void SetLeastShownLevel(LogLevel level);
/// Errors logged since the process began.
int GetErrorCount();

}  // namespace Debug
