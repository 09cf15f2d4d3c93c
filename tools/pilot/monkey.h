#pragma once

class Pilot;

/// Taps, drags, pinches and goes back at random for at least this much game time, or until the game quits.
/// Gives the seconds that are left.
float PlayAtRandom(Pilot& pilot, float seconds);
