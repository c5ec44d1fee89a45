// Shadow camera: the shadow of both hands is rendered every frame, after the
// finger IK, so it must leave most of the frame to everything else.
// Guards: two hands (34 capsules) into the 64 × 114 picture the comparer reads
// and a soft-edged 270 × 480 picture stay well under 2 ms a frame (Release).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/render_texture.h"
#include "engine/runtime/runtime.h"
#include "engine/shadow/shadow_camera.h"

namespace {

using engine::Capsule;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// One hand as the rig builds it: a forearm, a palm and five fingers of three
// bones each, every bone its own object in a chain, fanned and bent a little.
// Returns the first bone of each finger, the ones the benchmark wiggles.
std::vector<Transform*> AddHand(float side) {
  GameObject& hand = GameObject::Create("Hand");
  hand.transform().localPosition({side * 0.09f, 0.0f, 0.3f});
  hand.transform().localEulerAngles({0.0f, 0.0f, side * 10.0f});
  hand.AddComponent<Capsule>(Vector3(0.0f, -0.32f, 0.0f), Vector3(0.0f, -0.09f, 0.0f), 0.03f);  // forearm
  GameObject& palm = GameObject::Create("Palm", hand.transform());
  palm.AddComponent<Capsule>(Vector3(0.0f, -0.06f, 0.0f), Vector3(0.0f, 0.02f, 0.0f), 0.028f);

  const float lengths[] = {0.045f, 0.03f, 0.022f};
  const float radii[] = {0.011f, 0.0095f, 0.008f};
  std::vector<Transform*> knuckles;
  for (int finger = 0; finger < 5; ++finger) {
    const bool thumb = finger == 0;
    Transform* parent = &palm.transform();
    for (int bone = 0; bone < 3; ++bone) {
      GameObject& joint = GameObject::Create("Bone", *parent);
      if (bone == 0) {
        joint.transform().localPosition(thumb ? Vector3(side * -0.03f, -0.03f, 0.0f)
                                              : Vector3(side * (-0.027f + 0.018f * finger), 0.03f, 0.0f));
        joint.transform().localEulerAngles({10.0f, 0.0f, thumb ? side * 50.0f : side * (12.0f - 6.0f * finger)});
        knuckles.push_back(&joint.transform());
      } else {
        joint.transform().localPosition({0.0f, lengths[bone - 1], 0.0f});
        joint.transform().localEulerAngles({15.0f, 0.0f, 0.0f});
      }
      joint.AddComponent<Capsule>(Vector3(0.0f), Vector3(0.0f, lengths[bone], 0.0f), radii[bone]);
      parent = &joint.transform();
    }
  }
  return knuckles;
}

struct TwoHandsScene {
  engine::RenderTexture lowRes;
  engine::RenderTexture display{"display", 270, 480};
  std::vector<Transform*> knuckles;

  explicit TwoHandsScene(bool withDisplay, int lowResWidth = 64, int lowResHeight = 114)
      : lowRes("lowRes", lowResWidth, lowResHeight) {
    engine::Runtime::Reset();
    GameObject& light = GameObject::Create("Light");
    light.transform().position({0.0f, 0.05f, 0.8f});
    GameObject& camera = GameObject::Create("Shadow Camera");
    camera.transform().localPosition({0.0f, 0.0f, 1.0f});
    camera.transform().localEulerAngles({0.0f, 180.0f, 0.0f});
    camera.AddComponent<engine::Camera>();
    engine::ShadowCamera& shadow = camera.AddComponent<engine::ShadowCamera>();
    shadow.light = &light.transform();
    shadow.wallZ = -0.6f;
    shadow.lowResTarget = &lowRes;
    if (withDisplay) shadow.displayTarget = &display;
    for (const float side : {-1.0f, 1.0f})
      for (Transform* knuckle : AddHand(side)) knuckles.push_back(knuckle);
  }
  ~TwoHandsScene() { engine::Runtime::Reset(); }

  // The player drags a circle: one finger bends a little each frame.
  void Wiggle(int frame) {
    Transform& knuckle = *knuckles[static_cast<std::size_t>(frame) % knuckles.size()];
    knuckle.localEulerAngles(knuckle.localEulerAngles() + Vector3((frame % 2 == 0) ? 3.0f : -3.0f, 0.0f, 0.0f));
  }
};

void BM_RenderShadowTwoHands(benchmark::State& state) {
  TwoHandsScene scene(/*withDisplay=*/true);
  int frame = 0;
  for (auto _ : state) {
    scene.Wiggle(++frame);
    engine::ShadowCamera::RenderAll();
    benchmark::DoNotOptimize(scene.lowRes.contents().pixels32().data());
    benchmark::DoNotOptimize(scene.display.contents().pixels32().data());
  }
}
BENCHMARK(BM_RenderShadowTwoHands)->Unit(benchmark::kMicrosecond);

// What the comparer alone needs each frame.
void BM_RenderShadowTwoHandsLowResOnly(benchmark::State& state) {
  TwoHandsScene scene(/*withDisplay=*/false);
  int frame = 0;
  for (auto _ : state) {
    scene.Wiggle(++frame);
    engine::ShadowCamera::RenderAll();
    benchmark::DoNotOptimize(scene.lowRes.contents().pixels32().data());
  }
}
BENCHMARK(BM_RenderShadowTwoHandsLowResOnly)->Unit(benchmark::kMicrosecond);

// Guards: an exact square render stays within 0.3 ms at 64 × 64 and 5 ms at 512 × 512.
void BM_RenderShadowSquare(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  TwoHandsScene scene(/*withDisplay=*/false, size, size);
  int frame = 0;
  for (auto _ : state) {
    scene.Wiggle(++frame);
    engine::ShadowCamera::RenderAll();
    benchmark::DoNotOptimize(scene.lowRes.contents().pixels32().data());
  }
}
BENCHMARK(BM_RenderShadowSquare)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

// Finding the capsules walks every active object of the loaded scenes; the
// game scene also holds the interface, so the walk is measured among 400
// objects that carry no capsule.
void BM_FindCapsulesAmongTheInterface(benchmark::State& state) {
  TwoHandsScene scene(/*withDisplay=*/false);
  for (int i = 0; i < 400; ++i) GameObject::Create("Interface").AddComponent<engine::Camera>().enabled(false);
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindObjectsOfType<Capsule>());
}
BENCHMARK(BM_FindCapsulesAmongTheInterface)->Unit(benchmark::kMicrosecond);

}  // namespace
