#pragma once

class Pilot;

/// Loads every prefab and scene, whose faults the loader logs, and prints the component classes that none of them uses.
void CheckAssets(Pilot& pilot);
