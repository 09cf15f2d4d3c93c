/*
 * Registers the component; its behaviour comes from the singleton base.
 */
#include "effects/lifetime/coroutine_runner.h"

VELTRANE_COMPONENT(CoroutineRunner);
