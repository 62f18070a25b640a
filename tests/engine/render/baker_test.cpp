#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/bitmap.h"
#include "platform/paths.h"
#include "support/temporary_folder.h"

namespace bk {
namespace {

namespace fs = std::filesystem;

class Baker : public testing::Test {
 protected:
  bool Bake(const std::string& svg) {
    fs::create_directories(art);
    std::ofstream(art / "dot.svg") << svg;
    const std::string command =
        fmt::format("'{}' '{}' '{}'", (platform::ProgramDirectory() / "bake_art").string(), art.string(), out.string());
    return std::system(command.c_str()) == 0;
  }
  static std::string Square(const std::string& color) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox=\"0 0 8 8\"><path d='M0 0h8v8H0z' fill='" + color +
           "'/></svg>";
  }
  fs::path OnlyPage() const {
    const std::vector<fs::path> pages(fs::directory_iterator(out / "pages"), {});
    EXPECT_EQ(pages.size(), 1);
    return pages.at(0);
  }

  TemporaryFolder folder;
  fs::path art = folder.Path() / "art";
  fs::path out = folder.Path() / "out";
};

TEST_F(Baker, RedoesAPageExactlyWhenItsDrawingChanges) {
  ASSERT_TRUE(Bake(Square("#102030")));
  EXPECT_EQ(Bitmap::Load(OnlyPage()).At({8, 8}), 0xff302010);

  const auto longAgo = fs::last_write_time(OnlyPage()) - std::chrono::hours(1);
  fs::last_write_time(OnlyPage(), longAgo);
  ASSERT_TRUE(Bake(Square("#102030")));
  EXPECT_EQ(fs::last_write_time(OnlyPage()), longAgo);

  ASSERT_TRUE(Bake(Square("#405060")));
  EXPECT_EQ(Bitmap::Load(OnlyPage()).At({8, 8}), 0xff605040);
}

TEST_F(Baker, FailsOnABadDrawing) {
  for (const char* svg :
       {"", "<svg/>", R"(<svg viewBox="0 0 8 8"><g></svg>)", R"(<svg viewBox="0 0 8 8" data-pivot="1"/>)"}) {
    EXPECT_FALSE(Bake(svg)) << svg;
  }
}

}  // namespace
}  // namespace bk
