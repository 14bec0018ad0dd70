#pragma once

#include <optional>
#include <string>

#include "driver/Driver.h"

namespace Boltrix3D {

// A part of the game that is measured.
struct Subject {
  std::string name, scene;
  std::string button;  // leads there from the menu
  int level = 2;
  int storyLevel = 0;
};

struct SubjectFigures {
  double readySeconds = 0;       // from the scene's load until its level is set up, drawing included
  FrameTimes loading;            // the scene change and the level's start
  FrameTimes steady;             // left alone, and drawn
  double medianAllocations = 0;  // left alone; a frame in which a stone or a drop appears does allocate
  FrameTimes playing;            // to the end of the level
  // A story level left to its danger: every frame from a second after it starts until its loss, that frame excepted.
  std::optional<double> allocationsToTheLoss;
};

// At 120 frames a second and 540x960.
SubjectFigures MeasureSubject(const Subject& subject);

// The mean update of a generated level that turns idly.
double UpdateMsWithScrews(int screws);

}  // namespace Boltrix3D
