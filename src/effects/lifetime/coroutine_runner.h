#pragma once

#include "foundation/singleton_behaviour.h"

/// Runs routines for code that has no script of its own to run them on, or whose script may go first. Start and stop
/// them through the instance: `CoroutineRunner::GetInstance().StartCoroutine(...)`.
class CoroutineRunner : public SingletonBehaviour<CoroutineRunner> {};
