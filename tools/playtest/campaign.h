#pragma once

#include <vector>

namespace bk {

class ChapterLevelData;
class Play;

/// The levels of all released chapters, in order.
std::vector<ChapterLevelData*> CampaignLevels();

/// Has the bot play from a first start to the last level, and prints a row for each. After a defeat it replays the
/// level before for coins. Throws a `PlayFailure` if it gets stuck, or needs more replays than a player would put up
/// with.
void PlayCampaign(Play& play);

}  // namespace bk
