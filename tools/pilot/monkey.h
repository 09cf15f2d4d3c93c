#pragma once

class Pilot;

/// Taps, drags, pinches and goes back at random for at least this much game time.
void PlayAtRandom(Pilot& pilot, float seconds);
