// Preparing, starting and watching a run.

#include <fmt/format.h>

#include <fstream>

#include "common/sight.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

// Makes a short-lived platform from the play's options, so it works before the first start as
// well.
const Command kPreference("preference KEY VALUE", "Stores a preference for the next start.",
                          [](Play& play, Words& words) {
                            // Read in a statement of its own, because C++ doesn't fix the order in
                            // which a call's arguments are evaluated. Two Next() calls in one
                            // argument list could swap key and value.
                            const std::string key = words.Next();
                            platform::Platform(play.Options().platform).GetPreferences().SetString(key, words.Next());
                          });

const Command kStandIn("stand-in PATH FILE", "From the next start, a file beside the script replaces one of content/.",
                       [](Play& play, Words& words) {
                         const std::string path = words.Next();
                         const auto name = play.ScriptFolder() / words.Next();
                         std::ifstream file(name);
                         if (!file) throw PlayFailure("can't read " + name.string());
                         play.Options().content[path].assign(std::istreambuf_iterator(file), {});
                       });

const Command kStart("start", "Starts the game; kills it first if it is running.",
                     [](Play& play, Words&) { play.Start(); });

const Command kSize("size WIDTH HEIGHT", "Resizes the screen.", [](Play& play, Words& words) {
  // A braced list is evaluated from left to right, so the width is surely read before the height.
  play.Options().screen = {words.Integer(), words.Integer()};
  // Before a start the options are enough, since Start builds the game from them. A running game
  // has to be told as well, and then gets 0.1 s of frames at the new size.
  if (!play.IsStarted()) return;
  Screen::SetSize(play.Options().screen);
  play.Game().RunFor(0.1);
});

const Command kAllow("allow-error TEXT", "Lets errors that contain the text pass.",
                     [](Play& play, Words& words) { play.AllowError(words.Next()); });

const Command kScreenshot("screenshot NAME", "Draws the screen, and checks that each text fits its box.",
                          [](Play& play, Words& words) {
                            const auto file = play.ShotsFolder() / (words.Next() + ".png");
                            // Written before the texts are checked, so that the picture is there
                            // to look at when the check fails.
                            if (!play.Game().SaveScreenshot(file)) throw PlayFailure("can't write " + file.string());
                            // Gathers all the texts first, so that one failure names them
                            // together.
                            std::string overflowing;
                            for (const std::string& text : Sight::OverflowingTexts()) overflowing += "\n  " + text;
                            if (!overflowing.empty()) throw PlayFailure("these texts overflow:" + overflowing);
                          });

const Command kList("list", "Prints the controls that a finger can reach, and the texts.", [](Play& play, Words&) {
  // Called for its check alone: it throws if the game isn't started.
  play.Game();
  for (const Control* control : Sight::ReachableControls()) fmt::print("control {}\n", control->GetEntity().Path());
  for (const Text* text : Sight::Texts()) fmt::print("text    {} \"{}\"\n", text->GetEntity().Path(), text->GetText());
});

const Command kPrint("print VALUE", "Prints a value.", [](Play& play, Words& words) {
  play.Game();
  const std::string name = words.Next();
  // The value takes its own arguments from the words that are left. For "print count Coin" the
  // name is count, and Coin is read by its run.
  fmt::print("{} is {}\n", name, Value::Named(name).run(words));
});

const Value kScene("scene", "The active scene's name.", [](Words&) { return Scenes::ActiveName(); });

const Value kSpeed("speed", "The time scale.", [](Words&) { return fmt::to_string(Time::Scale()); });

const Value kCount("count NAME", "How many such objects are shown.",
                   [](Words& words) { return fmt::to_string(Sight::FindAll(words.Next()).size()); });

}  // namespace
}  // namespace bk
