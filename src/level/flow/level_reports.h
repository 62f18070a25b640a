#pragma once

// What analytics hears of a win: the level, and the gear, training and town that it was won with.

namespace bk {

void ReportFirstWin(int chapterIndex, int levelIndex, int seconds);
void ReportGoldRushWin(int levelIndex, int seconds);

}  // namespace bk
