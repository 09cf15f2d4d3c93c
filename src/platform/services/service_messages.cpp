/*
 * Holds waiting answers as closures in one process-wide queue, emptied after the network has been
 * polled.
 */
#include "platform/services/service_messages.h"

#include <utility>

#include "platform/net/http.h"

namespace {

std::vector<std::function<void()>> queue;

}  // namespace

void ServiceMessages::Post(std::function<void()> message) { queue.push_back(std::move(message)); }

void ServiceMessages::Deliver() {
    Http::Poll();
    // The queue is emptied before the first message runs, so a handler's post can neither disturb
    // this loop nor extend it.
    for (const auto& message : std::exchange(queue, {})) RunGuarded(nullptr, message);
}
