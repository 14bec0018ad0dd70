/*
 * Estimates how often a level is won by playing it with shuffled colours and boxes. Each turn
 * opens boxes, asks the puzzle which screws are free, and takes the one of most worth into a box
 * or a waiting hole. A game is won when no screw is left, and lost when none is free or the holes
 * are full.
 */
#include "content/Odds.h"

#include <algorithm>
#include <map>
#include <random>

namespace Boltrix3D::Content {
namespace {

constexpr std::size_t kOpenBoxes = 2;
constexpr std::size_t kWaitingHoles = 5;

// One game, with time and physics left out.
class Deal {
 public:
  Deal(const LevelData& record, const Puzzle& puzzle, unsigned seed) : puzzle_(puzzle), left_(puzzle.AllScrews()) {
    // A pair with a count of 2 adds two boxes to the reserve and two boxes' worth of screws, so
    // each colour comes out even.
    for (const BoxPair& pair : record.boxPairs) {
      reserve_.insert(reserve_.end(), pair.count, pair.color);
      colors_.insert(colors_.end(), pair.count * kScrewsPerBox, pair.color);
    }
    // The seed alone decides the deal, so a repeated run gives the same odds.
    std::mt19937 random(seed);
    std::ranges::shuffle(reserve_, random);
    std::ranges::shuffle(colors_, random);
  }

  bool Play() {
    while (left_.any()) {
      FillBoxes();
      const ScrewSet free = puzzle_.FreeScrews(left_);
      if (free.none()) return false;
      const std::size_t screw = Choose(free);
      left_.reset(screw);
      if (!Box(colors_[screw])) waiting_.push_back(colors_[screw]);
      // Filling the last hole loses at once, so no more than four screws can wait while play goes
      // on.
      if (waiting_.size() == kWaitingHoles) return false;
    }
    return true;
  }

 private:
  struct OpenBox {
    BucketColor color;
    int room = kScrewsPerBox;
  };

  bool Box(BucketColor color) {
    const auto box = std::ranges::find(open_, color, &OpenBox::color);
    if (box == open_.end()) return false;
    if (--box->room == 0) open_.erase(box);
    return true;
  }

  void FillBoxes() {
    while (open_.size() < kOpenBoxes && !reserve_.empty()) {
      open_.push_back({reserve_.back()});
      reserve_.pop_back();
      // Waiting screws go into the new box first. They may fill it, which closes it again, and so
      // the loop looks at the number of open boxes anew.
      std::erase_if(waiting_, [this](BucketColor color) { return Box(color); });
    }
  }

  // For each free screw, how many others come free per screw taken from its part.
  std::map<std::size_t, float> Gains(const ScrewSet& free) const {
    std::map<std::size_t, float> gains;
    for (const ScrewSet& holders : puzzle_.Holders()) {
      const ScrewSet holding = holders & left_, takeable = holding & free;
      if (takeable.none()) continue;
      // A part falls only when its last screw is out, so it uncovers nothing while one of its
      // screws is stuck. Screws that are free already do not count.
      const float uncovered = takeable == holding ? (puzzle_.FreeScrews(left_ & ~holding) & ~free).count() : 0;
      for (std::size_t screw = 0; screw < colors_.size(); ++screw) {
        // The 0.1 ranks parts that uncover nothing, those with fewer screws first: 0.05 each for
        // two screws, 0.025 for four. Uncovering three with two screws gives 1.55.
        if (takeable[screw]) gains[screw] = (uncovered + 0.1f) / holding.count();
      }
    }
    return gains;
  }

  std::size_t Choose(const ScrewSet& free) const {
    const auto worth = [this](const auto& gain) {
      // Pairs compare by their first member, so a screw that fits an open box beats one that must
      // wait, whatever they uncover.
      return std::pair(std::ranges::count(open_, colors_[gain.first], &OpenBox::color) > 0, gain.second);
    };
    const auto gains = Gains(free);
    return std::ranges::max_element(gains, {}, worth)->first;
  }

  const Puzzle& puzzle_;
  ScrewSet left_;
  std::vector<BucketColor> colors_;  // of each screw
  std::vector<BucketColor> reserve_;
  std::vector<BucketColor> waiting_;
  std::vector<OpenBox> open_;
};

}  // namespace

float WinRate(const LevelData& record, const Puzzle& puzzle, int deals) {
  int wins = 0;
  for (int seed = 0; seed < deals; ++seed) wins += Deal(record, puzzle, seed).Play();
  return static_cast<float>(wins) / deals;
}

}  // namespace Boltrix3D::Content
