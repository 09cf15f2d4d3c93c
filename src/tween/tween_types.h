#pragma once

enum class TweenState { Running, Paused, Complete, Destroyed };

/// Whether every iteration runs from its start, or every second one runs back.
enum class LoopType { Restart, PingPong };

/// The clock that steps a tween. Only RealTime ignores the time scale.
enum class UpdateType { Update, LateUpdate, FixedUpdate, RealTime };
