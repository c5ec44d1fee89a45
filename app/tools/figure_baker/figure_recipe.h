// FigureRecipe: what an author writes for one figure (assets/recipes/README.md
// describes the files), and PackRecipe: a pack and its subjects. The baker
// turns them into the content the game loads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/content/hand_side.h"

namespace tools {

// How a recipe names the fingers, thumb first.
inline constexpr std::array<std::string_view, game::kFingerCount> kFingerKeys{"thumb", "index", "middle", "ring",
                                                                              "pinkie"};

// Where one fingertip is in one pose.
struct FingerPlacement {
  enum class Kind {
    Bend,   // the knuckle and middle joints turned by `bend` (flex) and `spread` degrees
    Tip,    // the tip at `tip`, hand-local, reached by the finger IK
    Shift,  // the target tip moved across the wall by `shift` metres, at its depth (start pose only)
  };
  Kind kind = Kind::Bend;
  engine::Vector2 bend{0.0f};  // knuckle, middle
  float spread = 0.0f;
  engine::Vector3 tip{0.0f};
  engine::Vector2 shift{0.0f};
  std::string field;  // where it is written in the recipe, for messages
};

struct FingerRecipe {
  bool control = false;
  float endBend = 0.0f;  // the end joint, in both poses: the IK never moves it
  FingerPlacement target;
  std::optional<FingerPlacement> start;  // controllable fingers only, and required for them
};

// Where a hand stands, in the frame of the picture on the wall: x to the
// right of the picture, y up, z toward the light and the camera. The arm's
// position and rotation are found from it.
struct HandPlacement {
  engine::Vector3 wrist{0.0f};    // a point
  engine::Vector3 fingers{0.0f};  // the way the fingers point, from the wrist
  engine::Vector3 palm{0.0f};     // the way the palm faces
  // The way the forearm runs from the wrist to the elbow, the wrist bending
  // as little as it can for it; straight on from the hand where left out.
  std::optional<engine::Vector3> forearm;
};

struct HandRecipe {
  // Instead of armPosition and armRotation.
  std::optional<HandPlacement> place;
  // The side's default arm setting where left out.
  engine::Vector3 armPosition{0.0f};
  engine::Vector3 armRotation{0.0f};
  engine::Vector3 forearmPosition{0.0f};
  engine::Vector3 forearmRotation{0.0f};
  engine::Vector3 wristRotation{0.0f};
  engine::Quaternion thumbRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::array<FingerRecipe, game::kFingerCount> fingers;  // thumb first
  std::string field;                                     // "left" or "right"
};

// One controllable finger, as a step of the one-by-one mode brings it in.
struct StepFinger {
  game::HandSide hand = game::HandSide::Left;
  int finger = 0;
  bool operator==(const StepFinger&) const = default;
};

struct FigureRecipe {
  std::string name;  // the file's stem, the figure's name
  std::string file;  // relative to the recipes folder, for messages
  std::string pack;
  std::string subject;
  HandRecipe left;
  HandRecipe right;
  std::optional<float> fingerPosTargetMatchingRate;
  std::optional<float> shadowFillTargetMatchingRate;
  std::string sound;  // the name of a generated sound
  // The shadow animation played once the figure is finished: a controller
  // file, relative to the shadow animations' folder; empty for none.
  std::string animation;
  // Every controllable finger once, in the order the one-by-one mode brings
  // them in.
  std::vector<StepFinger> steps;

  const HandRecipe& hand(game::HandSide side) const { return side == game::HandSide::Left ? left : right; }
};

struct SubjectRecipe {
  std::string name;
  engine::Color color;  // the sticker's
};

struct PackRecipe {
  std::string name;  // the file's stem, also the pack's id
  std::string file;
  std::string packName;
  int starsToUnlock = 0;
  engine::Color packColor;
  std::vector<SubjectRecipe> subjects;  // in the pack's order
};

}  // namespace tools
