// Text: a string drawn in its rectangle, in its colour, at a font size in
// canvas units, placed by its alignment. The look of the letters is the
// renderer's (the font kept in assets/fonts).
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() = default;
  Text(const Text& other) = default;

  std::string text;
  TextAnchor alignment = TextAnchor::UpperLeft;

  int fontSize() const { return fontSize_; }
  // Refused with an error unless positive.
  void fontSize(int size);

 private:
  int fontSize_ = 14;
};

}  // namespace engine
