#include <GLES3/gl3.h>

#include "engine/content/register.h"
#include "engine/render/atlas_page.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_map.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

MATCHER_P(LooksLike, expected, expected.ToHexRgb()) {
  const Color off = arg - expected;
  *result_listener << "which is " << arg.ToHexRgb();
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.04F;
}

/// Fills the view with a page of its own.
class PageView : public Drawable {
 public:
  void Draw(DrawList& list) override {
    list.AddQuad(&page, list.View(), {{0, 1}, {1, 0}}, {.color = {0.2F, 0.4F, 0.8F}});
  }

  CoveragePage page;

  AUTHORED(PageView, Drawable)
};

REGISTER_TYPE(PageView)

class Painting : public EngineFixture {
 protected:
  static constexpr glm::ivec2 kSize{512, 512};

  Painting() {
    platform.OpenWindow({.size = kSize, .offscreen = true});
    Screen::SetSize(kSize);
    SpawnYaml("Camera: {orthographicSize: 4, background: '#ffffff'}");
  }

  static std::vector<Color> Paint() {
    Renderer::Instance().Draw();
    std::vector<std::array<std::uint8_t, 4>> bytes(std::size_t{kSize.x} * kSize.y);
    glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    std::vector<Color> pixels;
    pixels.reserve(bytes.size());
    for (const auto& [r, g, b, a] : bytes) pixels.push_back({r / 255.0F, g / 255.0F, b / 255.0F});
    return pixels;
  }
  static Color ColorAt(Vec2 point) {
    const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
    return Paint()[pixel.y * kSize.x + pixel.x];
  }
  void FallNight() {
    Content::Instance().Provide("data/dark.yaml", "{type: VolumeProfile, ambient: [0.2, 0.4, 0.8]}");
    SpawnYaml("Volume: {profile: dark}");
  }
  /// A blob of one flat colour.
  Sprite& SpawnBlob(const std::string& fields = {}) {
    return SpawnYaml("Sprite: {sprite: effects/shadow, " + fields + "}").Get<Sprite>();
  }

  const Color blob = *Color::Parse("#b4bce0");
  const Color dark{0.2F, 0.4F, 0.8F};
};

TEST_F(Painting, TheNightDarkensEachSpriteByItsShareUnlessALightLooksLike) {
  FallNight();
  SpawnBlob();
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(blob * dark));
  SpawnBlob("night: 0.25").GetEntity().SetPosition({0, 3});
  EXPECT_THAT(ColorAt({0, 3}), LooksLike(blob * (kWhite * 0.75F + dark * 0.25F)));
  SpawnYaml("Light2D: {color: '#ffffff', radius: 1}");
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(blob));
}

TEST_F(Painting, WindowsStayLitAtNight) {
  FallNight();
  SpawnYaml("{position: [0, -3], Sprite: {sprite: buildings/town-hall-1}}");
  EXPECT_GT(std::ranges::count_if(Paint(), testing::Matches(LooksLike(*Color::Parse("#fff08c")))), 50);
}

TEST_F(Painting, BlendsAndMaterialsChangeTheColour) {
  SpawnBlob();
  Sprite& shadow = SpawnBlob("blend: Multiply");
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(blob * blob));
  shadow.SetAlpha(0.5F);
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(blob * (blob + kWhite) * 0.5F));

  Material& material = SpawnBlob().GetMaterial();
  material.SetColor("_FlashColor", {1.5F, 0, 0, 1.5F});
  material.SetFloat("_FlashAmount", 1);
  material.SetColor("_OutlineColor", {0, 1, 0});
  material.SetFloat("_Outline", 1);
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(Color{1, 0, 0}));
  EXPECT_THAT(ColorAt({1.01F, 0}), LooksLike(Color{0, 1, 0}));
}

TEST_F(Painting, PicturesStayRightWhenTheirPageHasBeenPushedOut) {
  Sprite& sprite = SpawnBlob();
  const Picture first = sprite.GetSprite();
  Paint();
  const std::size_t bytes = Renderer::Instance().Statistics().textureBytes;

  std::set<const AtlasPage*> seen;
  for (const std::string& name : Content::Instance().List("art", ".svg")) {
    sprite.SetSprite(Picture::Find(name));
    if (seen.insert(sprite.GetSprite().GetData().page).second) Renderer::Instance().Draw();
  }
  sprite.SetSprite(first);
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(blob));
  EXPECT_EQ(Renderer::Instance().Statistics().textureBytes, bytes);
}

TEST_F(Painting, ShapesWrittenToAPageThatIsAlreadyShownAppearBesideTheEarlierOnes) {
  CoveragePage& page = SpawnYaml("PageView: {}").Get<PageView>().page;
  const std::vector<std::uint8_t> square(std::size_t{50} * 50, 255);
  page.Write({103, 103}, {50, 50}, square);
  EXPECT_THAT(ColorAt({-3, 3}), LooksLike(dark));
  EXPECT_THAT(ColorAt({1, -2}), LooksLike(kWhite));

  page.Write({615, 743}, {50, 50}, square);
  page.Write({615, 487}, {50, 50}, square);
  for (const Vec2 point : {Vec2(-3, 3), Vec2(1, -2), Vec2(1, 0)}) EXPECT_THAT(ColorAt(point), LooksLike(dark));
  page.Clear();
  EXPECT_THAT(ColorAt({-3, 3}), LooksLike(kWhite));
}

TEST_F(Painting, TheGroundCoversTheViewWithEachTerrainInItsPlace) {
  const GroundLook& look = *SpawnYaml(R"(
position: [-4, 1]
TileMap: {look: looks/grass, grid: {rows: ["...==", "...==", "...=="]}}
)")
                                .Get<TileMap>()
                                .Look();
  const auto tone = [](Color color) {
    return color.g > color.r && color.g > color.b ? 'g' : color.r > color.b ? 'r' : 'b';
  };
  EXPECT_EQ(tone(ColorAt({-2.5F, 2.5F})), tone(look.ground));
  EXPECT_THAT(ColorAt({0, 2.5F}), LooksLike(look.path));
  EXPECT_EQ(tone(ColorAt({-2.5F, 0.4F})), tone(look.cliff[1]));
  EXPECT_EQ(tone(ColorAt({3.5F, -3.5F})), tone(look.surround));

  const Color background{1, 0, 1};
  SpawnYaml("Camera: {orthographicSize: 12, background: '#ff00ff'}");
  EXPECT_EQ(std::ranges::count(Paint(), background), 0) << "the background shows through";
}

}  // namespace
}  // namespace bk
