#pragma once

#include <bitset>
#include <vector>

#include "Game/Level/Limits.h"
#include "content/Assembly.h"

namespace Boltrix3D::Content {

using PartSet = std::bitset<kMostParts>;
using ScrewSet = std::bitset<kMostScrews>;

// A model reduced to what stands in the way of what.
class Puzzle {
 public:
  // What keeps one screw in.
  struct Obstacles {
    PartSet covers;              // parts on its way out
    ScrewSet screws;             // screws on its way out
    std::vector<PartSet> views;  // for each direction to look from, the parts that hide its head
  };

  explicit Puzzle(const Assembly& assembly);

  ScrewSet AllScrews() const { return ~ScrewSet() >> (kMostScrews - obstacles_.size()); }
  const Obstacles& ObstaclesOf(std::size_t screw) const { return obstacles_[screw]; }

  // The parts that still hang on one of the screws `left`.
  PartSet StandingParts(const ScrewSet& left) const;

  // Those of the screws `left` that can be seen, tapped and drawn out.
  ScrewSet FreeScrews(const ScrewSet& left) const;

  // The model taken apart in waves, each being all that is free after the one before. Stuck screws are in none.
  std::vector<ScrewSet> Layers() const;

  // The screws of each part.
  const std::vector<ScrewSet>& Holders() const { return holders_; }

 private:
  std::vector<Obstacles> obstacles_;
  std::vector<ScrewSet> holders_;
};

}  // namespace Boltrix3D::Content
