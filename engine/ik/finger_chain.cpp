#include "engine/ik/finger_chain.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// A few candidate values, in the order they were found.
template <typename T, std::size_t Capacity = 2>
struct Candidates {
  std::array<T, Capacity> values{};
  std::size_t count = 0;
  void Add(const T& value) {
    assert(count < Capacity);
    values[count++] = value;
  }
  const T* begin() const { return values.data(); }
  const T* end() const { return values.data() + count; }
};

// `angle` brought into [-π, π]; every angle here is within a turn of that already.
float Wrapped(float angle) {
  if (angle > Pi) return angle - 2.0f * Pi;
  if (angle < -Pi) return angle + 2.0f * Pi;
  return angle;
}

// How far apart two angles in [-π, π] lie going round the shorter way.
float AngleBetween(float a, float b) {
  const float apart = std::abs(a - b);
  return std::min(apart, 2.0f * Pi - apart);
}

// A joint's allowed turn, in radians.
struct AngleRange {
  float min;
  float max;
  AngleRange(float minDegrees, float maxDegrees) : min(minDegrees * Deg2Rad), max(maxDegrees * Deg2Rad) {}

  // `angle` itself when allowed, else the nearer end going round the circle,
  // so a turn of 350° counts as -10°.
  float Clamp(float angle) const {
    const float wrapped = Wrapped(angle);
    if (wrapped >= min && wrapped <= max) return wrapped;
    return AngleBetween(wrapped, min) <= AngleBetween(wrapped, max) ? min : max;
  }
};

// Bone 1's turn that points the bent chain at the goal.
struct Aim {
  float flex1;
  float spread;
};

// `v` turned by `angle` radians about the unit `axis`, in the same sense as glm's quaternions.
Vector3 Rotate(const Vector3& v, const Vector3& axis, float angle) {
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  return v * cosine + glm::cross(axis, v) * sine + axis * (glm::dot(axis, v) * (1.0f - cosine));
}

// The signed turn about the unit `axis` that carries `from` onto `to`, seen
// across the axis; 0 when either has no extent there (atan2 of two zeros
// would otherwise answer π for a mere sign of zero).
float AngleAbout(const Vector3& axis, const Vector3& from, const Vector3& to) {
  const Vector3 across = from - axis * glm::dot(axis, from);
  const Vector3 acrossTo = to - axis * glm::dot(axis, to);
  if (glm::dot(across, across) == 0.0f || glm::dot(acrossTo, acrossTo) == 0.0f) return 0.0f;
  return std::atan2(glm::dot(axis, glm::cross(across, acrossTo)), glm::dot(across, acrossTo));
}

// The tip with bone 2 turned by `flex2`, bone 1 at its default.
Vector3 TipAfterFlex2(const FingerChain& chain, float flex2) {
  return chain.joint2 + Rotate(chain.tip - chain.joint2, chain.flexAxis2, flex2);
}

// Bone 2's flexes that put the tip `reachSquared` away from the knuckle (squared):
// two when that distance can be met, else the one that comes nearest. Turning
// the tip about bone 2's hinge, its squared distance to the knuckle is
// C + A cos θ + B sin θ, the law of cosines written for any hinge placement.
Candidates<float> Flex2ForReach(const FingerChain& chain, float reachSquared) {
  const Vector3 link = chain.tip - chain.joint2;
  const Vector3 along = chain.flexAxis2 * glm::dot(chain.flexAxis2, link);
  const Vector3 across = link - along;
  const float a = 2.0f * glm::dot(chain.joint2, across);
  const float b = 2.0f * glm::dot(chain.joint2, glm::cross(chain.flexAxis2, link));
  const float c = glm::dot(chain.joint2, chain.joint2) + glm::dot(link, link) + 2.0f * glm::dot(chain.joint2, along);
  const float swing = std::hypot(a, b);

  Candidates<float> flexes;
  // A hinge through the knuckle, or a link along its own hinge: the reach
  // does not change with the flex, so bone 2 keeps its default.
  if (swing <= 1e-6f * (glm::dot(chain.joint2, chain.joint2) + glm::dot(link, link))) {
    flexes.Add(0.0f);
    return flexes;
  }
  const float phase = std::atan2(b, a);
  const float cosine = (reachSquared - c) / swing;
  if (cosine >= 1.0f) {
    flexes.Add(phase);  // out of reach: stretched as far as it goes
  } else if (cosine <= -1.0f) {
    flexes.Add(phase + Pi);  // nearer than the finger can curl: curled as far as it goes
  } else {
    const float offset = std::acos(cosine);
    flexes.Add(phase + offset);
    flexes.Add(phase - offset);
  }
  return flexes;
}

// Bone 1's flex (applied first) and spread that point `bent` along `goal`:
// the direction reached lies on two circles, one about each axis, and where
// they cross gives up to two answers; when they miss, the nearest point.
Candidates<Aim> AimAt(const FingerChain& chain, const Vector3& bent, const Vector3& goal) {
  Candidates<Aim> aims;
  const float reach = glm::length(bent);
  const float distance = glm::length(goal);
  if (reach == 0.0f || distance == 0.0f) {
    aims.Add({0.0f, 0.0f});  // no direction to aim at or with
    return aims;
  }
  const Vector3 aimed = goal * (reach / distance);
  const Vector3& inner = chain.flexAxis1;
  const Vector3& outer = chain.spreadAxis;
  const float cosine = glm::dot(outer, inner);
  const float crossSquared = 1.0f - cosine * cosine;
  if (crossSquared < 1e-6f) {
    aims.Add({AngleAbout(inner, bent, aimed), 0.0f});  // both axes are one: only the flex aims
    return aims;
  }
  const float outerPart = (glm::dot(outer, aimed) - cosine * glm::dot(inner, bent)) / crossSquared;
  const float innerPart = (glm::dot(inner, bent) - cosine * glm::dot(outer, aimed)) / crossSquared;
  const float normalSquared =
      (glm::dot(bent, bent) - outerPart * outerPart - innerPart * innerPart - 2.0f * outerPart * innerPart * cosine) /
      crossSquared;
  const float normalPart = std::sqrt(std::max(normalSquared, 0.0f));
  const Vector3 base = outer * outerPart + inner * innerPart;
  const Vector3 normal = glm::cross(outer, inner);
  for (const float side : {1.0f, -1.0f}) {
    const Vector3 between = base + normal * (side * normalPart);
    aims.Add({AngleAbout(inner, bent, between), AngleAbout(outer, between, aimed)});
    if (normalPart == 0.0f) break;
  }
  return aims;
}

// The angles, of those offered, whose tip ends nearest the goal; the first on a tie.
struct Nearest {
  FingerAngles angles;
  float error = std::numeric_limits<float>::infinity();  // squared distance
  void Keep(const FingerChain& chain, const Vector3& goal, const FingerAngles& offered) {
    const float offeredError = SqrMagnitude(chain.TipAt(offered) - goal);
    if (offeredError < error) {
      angles = offered;
      error = offeredError;
    }
  }
};

// The allowed turns of the three solved joints.
struct JointRanges {
  AngleRange spread;
  AngleRange flex1;
  AngleRange flex2;
};

// Passes that each turn one joint at a time to the best it can do within its
// range, the others held. A goal the joints meet exactly stays met; one they
// cannot meet (outside the directions the limits allow) comes as near as the
// joints together can, which clamping each joint once does not. The distance
// to the goal while one joint turns is a single valley round the circle, so
// the best allowed turn is the free best clamped to the nearer end.
constexpr int kSettlingPasses = 3;

FingerAngles Settle(const FingerChain& chain, const Vector3& goal, const JointRanges& ranges, FingerAngles angles) {
  for (int pass = 0; pass < kSettlingPasses; ++pass) {
    const Vector3 beforeSpread = Rotate(TipAfterFlex2(chain, angles.flex2), chain.flexAxis1, angles.flex1);
    angles.spread = ranges.spread.Clamp(AngleAbout(chain.spreadAxis, beforeSpread, goal));
    const Vector3 goalBeforeSpread = Rotate(goal, chain.spreadAxis, -angles.spread);
    angles.flex1 =
        ranges.flex1.Clamp(AngleAbout(chain.flexAxis1, TipAfterFlex2(chain, angles.flex2), goalBeforeSpread));
    const Vector3 goalBeforeFlex1 = Rotate(goalBeforeSpread, chain.flexAxis1, -angles.flex1);
    angles.flex2 =
        ranges.flex2.Clamp(AngleAbout(chain.flexAxis2, chain.tip - chain.joint2, goalBeforeFlex1 - chain.joint2));
  }
  return angles;
}

}  // namespace

FingerAngles FingerChain::Solve(const Vector3& goal, const FingerJointLimits& limits) const {
  const JointRanges ranges{{limits.spreadMin, limits.spreadMax},
                           {limits.bone1FlexMin, limits.bone1FlexMax},
                           {limits.bone2FlexMin, limits.bone2FlexMax}};
  Candidates<FingerAngles, 5> starts;
  Nearest aimed;
  for (const float flex2 : Flex2ForReach(*this, glm::dot(goal, goal))) {
    const float clampedFlex2 = ranges.flex2.Clamp(flex2);
    for (const Aim& aim : AimAt(*this, TipAfterFlex2(*this, clampedFlex2), goal)) {
      const FingerAngles clamped{ranges.spread.Clamp(aim.spread), ranges.flex1.Clamp(aim.flex1), clampedFlex2};
      starts.Add(clamped);
      aimed.Keep(*this, goal, clamped);
    }
  }
  // Within a hundredth of a millimetre on a finger of ten centimetres.
  const float metSquared = 1e-8f * glm::dot(tip, tip);
  if (aimed.error <= metSquared) return aimed.angles;

  // Out of reach. A goal behind the back of the finger is nearest a finger
  // curled in, a pose that none of the aimed answers settles into.
  starts.Add({0.0f, ranges.flex1.max, ranges.flex2.max});
  Nearest settled;
  for (const FingerAngles& start : starts) settled.Keep(*this, goal, Settle(*this, goal, ranges, start));
  return settled.angles;
}

Vector3 FingerChain::TipAt(const FingerAngles& angles) const {
  const Vector3 flexed = Rotate(TipAfterFlex2(*this, angles.flex2), flexAxis1, angles.flex1);
  return Rotate(flexed, spreadAxis, angles.spread);
}

}  // namespace engine
