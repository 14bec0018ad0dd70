/*
 * Works out once, from the geometry, which parts and screws stand in the way of each screw, and
 * answers later questions with set operations alone. Screws are numbered in the assembly's order,
 * and this number is their bit in each set. A part stands while one of its screws is left, and
 * only standing parts block.
 */
#include "content/Puzzle.h"

#include <algorithm>

namespace Boltrix3D::Content {
namespace {

// A head is looked at from directions spread over a cone of 60 degrees about its axis. The share that must be open
// equals a window about 40 degrees wide, which a player finds without fiddling.
constexpr int kViews = 48;
// An eighth of the views. The cone's cap is 0.5 high, an eighth of that is 0.0625, and a cap of
// that height reaches acos(0.9375), about 20 degrees, to each side.
constexpr int kLeastOpenViews = 6;

Vec3 ViewDirection(const PlacedScrew& screw, int view) {
  constexpr float kGoldenAngle = 137.508f;
  // Equal steps in height cover equal areas of a sphere, so the views are spread evenly. They run
  // from 0.995 to 0.505, just short of the 0.5 at 60 degrees.
  const float height = 1 - 0.5f * (view + 0.5f) / kViews;
  return screw.At(height, glm::sqrt(1 - height * height), view * kGoldenAngle) - screw.seat;
}

Puzzle::Obstacles FindObstacles(const Assembly& assembly, const PlacedScrew& screw) {
  Puzzle::Obstacles obstacles{.views = std::vector<PartSet>(kViews)};
  const float reach = kScrewClearance - kScrewSink;
  const Vec3 top = screw.At(kScrewHeadHeight);
  for (std::size_t i = 0; i < assembly.parts.size(); ++i) {
    const PlacedPart& part = assembly.parts[i];
    // The screw's own part is left out here, since the screw sits in it, but it may still hide the
    // head in the views below.
    obstacles.covers[i] = i != screw.part && part.SolidMeets(screw.At(-kScrewSink), screw.At(reach));
    for (int view = 0; view < kViews; ++view) {
      const Vec3 eye = top + ViewDirection(screw, view) * (2 * kStageRadius);
      obstacles.views[view][i] = part.SolidMeets(top, eye) || part.SurfaceMeets(top, eye);
    }
  }
  for (std::size_t i = 0; i < assembly.screws.size(); ++i) {
    // Told apart by address, so `screw` must be an element of this assembly and not a copy.
    if (&assembly.screws[i] == &screw) continue;
    for (float height = 0; height <= reach; height += reach / 16) {
      if (assembly.screws[i].Contains(screw.seat + screw.axis * height)) obstacles.screws.set(i);
    }
  }
  return obstacles;
}

}  // namespace

Puzzle::Puzzle(const Assembly& assembly) : holders_(assembly.parts.size()) {
  for (const PlacedScrew& screw : assembly.screws) {
    // The size is the number of the screw about to be added, so this must come before the push.
    holders_[screw.part].set(obstacles_.size());
    obstacles_.push_back(FindObstacles(assembly, screw));
  }
}

PartSet Puzzle::StandingParts(const ScrewSet& left) const {
  PartSet standing;
  for (std::size_t part = 0; part < holders_.size(); ++part) standing[part] = (holders_[part] & left).any();
  return standing;
}

ScrewSet Puzzle::FreeScrews(const ScrewSet& left) const {
  const PartSet standing = StandingParts(left);
  const auto isClear = [&](const PartSet& parts) { return (parts & standing).none(); };
  ScrewSet free;
  for (std::size_t screw = 0; screw < obstacles_.size(); ++screw) {
    const Obstacles& obstacles = obstacles_[screw];
    free[screw] = left[screw] && isClear(obstacles.covers) && (obstacles.screws & left).none() &&
                  std::ranges::count_if(obstacles.views, isClear) >= kLeastOpenViews;
  }
  return free;
}

std::vector<ScrewSet> Puzzle::Layers() const {
  std::vector<ScrewSet> layers;
  ScrewSet left = AllScrews();
  // Each wave takes at least one screw out of `left`, so this ends, at the latest when all are
  // out.
  for (ScrewSet free = FreeScrews(left); free.any(); free = FreeScrews(left)) {
    layers.push_back(free);
    left &= ~free;
  }
  return layers;
}

}  // namespace Boltrix3D::Content
