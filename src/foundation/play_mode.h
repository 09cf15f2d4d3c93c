#pragma once

/// The eight stages, the arena with its turning camera, or the endless levels of a timed event.
enum class PlayMode { Campaign = 0, Arena = 1, Event = 2 };
