/*
 * Waits once in a coroutine, then raises an event shared by all instances.
 */
#include "effects/activation/delayed_signal.h"

VELTRANE_COMPONENT(DelayedSignal);

void DelayedSignal::Describe(Schema& schema) { schema.Field("delay", delay); }

Routine DelayedSignal::Wait() {
    co_await WaitForSeconds{delay};
    OnElapsed.Raise();
}
