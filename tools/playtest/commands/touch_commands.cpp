// Fingers and keys.

#include <fmt/format.h>

#include "common/sight.h"
#include "engine/content/enum_names.h"
#include "engine/render/camera.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

// Reads text such as "0.5,0.25". Without a comma, comma + 1 wraps round to 0, so both calls to
// substr stay valid and the test for npos below rejects the text.
Vec2 ParsePair(std::string_view text) {
  const std::size_t comma = text.find(',');
  const auto x = ParseNumber(text.substr(0, comma));
  const auto y = ParseNumber(text.substr(comma + 1));
  if (comma == std::string_view::npos || !x || !y) throw PlayFailure("expected two numbers parted by a comma");
  return {*x, *y};
}

/// For a named object, waits until a finger could reach it and it has come to rest.
Vec2 ReadPoint(Play& play, Words& words) {
  play.Game();
  const std::string word = words.Next();
  // These are fractions of the screen, not hundredths: "%0.5,0.5" on 1280 by 720 is the point
  // 640,360.
  if (word.starts_with('%')) return ParsePair(word.substr(1)) * Screen::Size();
  // A place in the world, turned into a screen point with the camera as it stands now.
  if (word.starts_with('@')) {
    if (!Camera::Main()) throw PlayFailure("there is no camera");
    return Camera::Main()->WorldToScreen(ParsePair(word.substr(1)));
  }
  std::optional<Vec2> point;
  const auto isReady = [&] {
    Entity* entity = Sight::Find(word);
    // Stores the newest point and hands back the one from the test before. The first test
    // therefore never passes. For x of 100, 110 and 111 at the same height, the steps are 10 and
    // 1, so the third test is the first to pass.
    const auto before = std::exchange(point, entity ? Sight::Reach(*entity) : std::nullopt);
    return point && before && Distance(*point, *before) < 2;
  };
  play.Await(isReady, Play::kPatienceSeconds, [&] {
    // Looked up afresh, so that the message tells how things stand when time runs out.
    Entity* entity = Sight::Find(word);
    return entity ? fmt::format("{} is out of reach: {}", entity->Path(), Sight::WhyOutOfReach(*entity))
                  : word + " isn't shown";
  });
  // Await throws unless the condition held, so there is a point here.
  return *point;
}

const Command kTap("tap POINT", "Taps.", [](Play& play, Words& words) { play.GetHands().Tap(ReadPoint(play, words)); });

const Command kDrag("drag FROM TO SECONDS", "Drags one finger and lifts it.", [](Play& play, Words& words) {
  const Vec2 from = ReadPoint(play, words);
  // Found before the finger goes down, so the drag heads for where the target was then, even if it
  // moves meanwhile.
  const Vec2 to = ReadPoint(play, words);
  // Turns seconds into whole frames, rounding down but never below one, so that a drag of 0
  // seconds still takes a frame.
  play.GetHands().Drag(from, to, std::max(1, static_cast<int>(words.Number() / HeadlessGame::kFrame)));
});

const Command kDown("down FINGER POINT", "Puts a finger down and holds it.", [](Play& play, Words& words) {
  // The finger is read before the point because that is their order in the script.
  const int finger = words.Integer();
  play.GetHands().Down(finger, ReadPoint(play, words));
});

const Command kMove("move FINGER POINT", "Moves a held finger.", [](Play& play, Words& words) {
  const int finger = words.Integer();
  play.GetHands().Move(finger, ReadPoint(play, words));
});

const Command kUp("up FINGER", "Lifts a held finger.",
                  [](Play& play, Words& words) { play.GetHands().Up(words.Integer()); });

const Command kType("type TEXT", "Types into the focused field.",
                    [](Play& play, Words& words) { play.GetHands().Type(words.Next()); });

const Command kKey("key NAME", "Presses a key, such as Enter or Backspace.", [](Play& play, Words& words) {
  const auto& names = kEnumNames<Key>;
  const auto* const found = std::ranges::find(names, words.Next());
  if (found == names.end()) throw PlayFailure("there is no such key");
  // The position in the name table is taken as the key's value, so the table has to follow the
  // enum's order from 0 without gaps.
  play.GetHands().Press(static_cast<Key>(found - names.begin()));
});

}  // namespace
}  // namespace bk
