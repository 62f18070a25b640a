#pragma once

#include "common/headless_game.h"

// Each of these reports its figures, and wants a process in which no game has run yet.

namespace bk {

/// The step against the floor's, and its slowest against its usual.
void MeasureSteps(const HeadlessGame::Options& options);
/// The draw calls and the cost of a night frame.
void MeasureFrame(const HeadlessGame::Options& options);
/// The most that the battle holds on the heap, and its textures.
void MeasureMemory(const HeadlessGame::Options& options);
/// From the start of this process to the main menu's first picture, with the boot scene's wait skipped.
void MeasureBoot(const HeadlessGame::Options& options);
/// What going from the menu to a level and back leaves on the heap.
void MeasureGrowth(const HeadlessGame::Options& options);

}  // namespace bk
