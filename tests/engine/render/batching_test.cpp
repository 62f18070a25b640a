#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_map.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Rect Extent(const DrawList& list) {
  Rect extent{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const auto& vertex : list.Vertices()) {
    extent = {glm::min(extent.min, vertex.corner.position), glm::max(extent.max, vertex.corner.position)};
  }
  return extent;
}

class Drawing : public EngineFixture {
 protected:
  /// The sprites are told apart by the red of their colour.
  static std::vector<int> DrawnReds() {
    std::vector<int> reds;
    const auto vertices = Renderer::Instance().BuildFrame().world.Vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 4) reds.push_back(static_cast<int>(vertices[i].color & 0xff));
    return reds;
  }

  Camera& camera = SpawnYaml("Camera: {orthographicSize: 5}").Get<Camera>();
};

TEST_F(Drawing, SortsByLayerOrderAndHeightAndKeepsGroupsTogether) {
  Entity& scene = SpawnYaml(R"(
children:
  Cloud: {position: [0, 3], Sprite: {sprite: effects/shadow, color: "#070000", sortingLayer: Air}}
  Raised: {position: [0, 3], Sprite: {sprite: effects/shadow, color: "#060000", sortingOrder: 1}}
  Near: {position: [0, -1], Sprite: {sprite: effects/shadow, color: "#050000"}}
  Mount:
    SortingGroup: {}
    children:
      Rider: {position: [0, 2], Sprite: {sprite: effects/shadow, color: "#040000", sortingOrder: 5}}
      Body: {Sprite: {sprite: effects/shadow, color: "#030000"}}
      Shadow: {Sprite: {sprite: effects/shadow, color: "#010000", sortingLayer: Shadows}}
  Far: {position: [0, 1], Sprite: {sprite: effects/shadow, color: "#020000"}}
  OutOfSight: {position: [0, 6], Sprite: {sprite: effects/shadow}}
)");
  EXPECT_THAT(DrawnReds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

  scene.FindChild("Mount")->SetPosition({0, -2});
  scene.FindChild("Cloud")->Hide();
  scene.FindChild("Far")->Destroy();
  Frames();
  EXPECT_THAT(DrawnReds(), ElementsAre(1, 5, 3, 4, 6));
}

TEST_F(Drawing, AHordeWithEveryEffectTakesOneCallAndItsShadowsAnother) {
  const Template<> unit = MakeTemplate(R"(
SortingGroup: {}
Sprite: {sprite: enemies/marcher, night: 0.25}
children:
  Shadow: {Sprite: {sprite: effects/shadow, blend: Multiply, sortingLayer: Shadows}}
  Glow: {Sprite: {sprite: buildings/tower-1, blend: Additive}}
)");
  const std::array effects{"_Outline", "_FreezeEffect", "_FlashAmount"};
  for (int i = 0; i < 500; ++i) {
    Entity& spawned = unit.Spawn();
    spawned.SetPosition(Random::InsideUnitCircle() * 4.0F);
    spawned.Get<Sprite>().GetMaterial().SetFloat(effects[i % 3], 1);
  }
  Renderer::Instance().BuildFrame();
  EXPECT_EQ(Renderer::Instance().Statistics().drawCalls, 2);
  EXPECT_GT(Renderer::Instance().Statistics().triangles, 3000);
}

TEST_F(Drawing, ClippingCutsThePictureAlongWithTheShape) {
  DrawList list;
  list.SetClip(Rect{{5, 0}, {20, 20}});
  list.AddQuad(nullptr, {{0, 0}, {10, 10}}, {{0, 0}, {1, 1}}, {});
  list.AddQuad(nullptr, {{30, 0}, {40, 10}}, {{0, 0}, {1, 1}}, {});
  EXPECT_EQ(Extent(list), (Rect{{5, 0}, {10, 10}}));
  for (const auto& vertex : list.Vertices()) EXPECT_EQ(vertex.corner.uv, vertex.corner.position / 10.0F);
}

TEST_F(Drawing, SlicedBordersKeepTheirSizeUntilThereIsNoRoom) {
  const Picture panel = Picture::Find("ui/panel");
  ASSERT_TRUE(panel.IsSliced());
  const auto columns = [&](Vec2 size) {
    DrawList list;
    list.AddSliced(panel, {{0, 0}, size}, 1, {});
    std::set<float> xs;
    for (const auto& vertex : list.Vertices()) xs.insert(std::round(vertex.corner.position.x));
    return xs;
  };
  EXPECT_THAT(columns({1000, 500}), testing::IsSupersetOf({panel.GetSlices().left, 1000 - panel.GetSlices().right}));
  EXPECT_THAT(columns({20, 500}), testing::Each(AllOf(testing::Ge(0), testing::Le(20))));
}

TEST_F(Drawing, ASpriteHangsOnItsPivotAndFlipsAboutIt) {
  Entity& club = SpawnYaml("{position: [1, 1], scale: 64, Sprite: {sprite: weapons/club}}");
  const Picture picture = club.Get<Sprite>().GetSprite();
  const Vec2 size = picture.Size();
  const Vec2 pivot = picture.Pivot();
  ASSERT_LT(pivot.y, size.y / 2);
  EXPECT_EQ(club.Get<Sprite>().Bounds(), (Rect{1.0F - pivot, 1.0F - pivot + size}));
  club.Get<Sprite>().SetFlipY(true);
  EXPECT_EQ(club.Get<Sprite>().Bounds().max.y, 1 + pivot.y);
}

TEST_F(Drawing, FaultsInContentNameTheirPlace) {
  EXPECT_THAT([&] { SpawnYaml("Sprite:\n  sprite: weapons/spoon"); },
              ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:2"), HasSubstr("weapons/spoon"))));
  EXPECT_THAT([&] { SpawnYaml("TileMap: {grid: {rows: ['..', '.?']}}"); },
              ThrowsMessage<ContentError>(HasSubstr("row 2, column 2")));
}

TEST_F(Drawing, TheCameraMapsTheScreenOntoTheWorld) {
  Screen::SetSize({800, 400});
  camera.GetEntity().SetPosition({3, 1});
  EXPECT_EQ(camera.ScreenToWorld({0, 400}), Vec2(-7, 6));
  EXPECT_EQ(camera.WorldToScreen({8, -4}), Vec2(600, 0));
}

TEST_F(Drawing, ATileMapIsWrittenFromTheTopAndCountedFromTheBottom) {
  const TileMap& map = SpawnYaml(R"(
position: [-10, 0]
TileMap:
  grid:
    legend: {T: Ground}
    rows: |
      ~~~~~
      ~T=B
      ~#
)")
                           .Get<TileMap>();
  EXPECT_EQ(map.UsedBounds(), (Rect{{-9, 0}, {-6, 2}}));
  EXPECT_EQ(map.TerrainAt({-8.5F, 0.5F}), Terrain::Plaza);
  EXPECT_EQ(map.TerrainAt({-6.5F, 1.5F}), Terrain::Bridge);
  EXPECT_EQ(map.TerrainAt({-7.5F, 0.5F}), Terrain::Surround);
  EXPECT_EQ(map.TerrainAt({-8.5F, -0.5F}), Terrain::Surround);
}

TEST_F(Drawing, ParticlesRunForTheDurationSetBeforePlayingAndLeaveTheGamesDiceAlone) {
  const Ref<ParticleSystem> particles = SpawnYaml(R"(
ParticleSystem: {sprites: [effects/spark], playOnEnable: false, destroyWhenDone: true, burst: 5, rate: 10, lifetime: 3}
)")
                                            .Get<ParticleSystem>();
  RunFor(1);
  ASSERT_TRUE(particles);
  particles->SetDuration(2.05F);
  particles->Play();
  RunFor(2.9);
  EXPECT_EQ(particles->ParticleCount(), 25);
  RunFor(2.3);
  EXPECT_FALSE(particles);
  EXPECT_EQ(Random::Range(0, 1), RandomStream(EngineOptions().seed).Range(0, 1));
}

}  // namespace
}  // namespace bk
