/*
 * Starts new settings off with the updater's default loop and update types.
 */
#include "tween/timeline_config.h"

#include "tween/tween_updater.h"

TimelineSettings::TimelineSettings()
    : loopType(TweenUpdater::DefaultLoopType), updateType(TweenUpdater::DefaultUpdateType) {}
