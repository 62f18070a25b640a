#pragma once

namespace bk::bot {

class Driver;

/// Taps away what the steward says, if he is speaking and lets it.
bool DismissSteward(Driver& driver);
/// Builds where an arrow points, or posts the soldiers on their ring. False if nothing is pointed at.
bool FollowHint(Driver& driver);
/// Does what the steward says and the arrows point at, and no more, until the night is offered.
void FollowTutorialDay(Driver& driver);
/// Follows the arrows to the first chest and its gear, if the menu's tutorial is on.
void FollowMenuTutorial(Driver& driver);

}  // namespace bk::bot
