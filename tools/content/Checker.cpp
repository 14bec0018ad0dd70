/*
 * Looks for faults that would make a level unwinnable, ugly or too heavy, and describes each in a
 * sentence. Counts are checked first, then the seat and surroundings of every screw, then whether
 * all screws can be taken out, and for level 1 also what the tutorial needs. Shapes are probed
 * with points and short segments against the assembled model, while the order of removal comes
 * from the puzzle. The checks add to one shared list and do not stop at the first fault.
 */
#include "content/Checker.h"

#include <fmt/format.h>

#include <algorithm>

#include "Game/Level/Winnable.h"

namespace Boltrix3D::Content {
namespace {

constexpr float kLargestGap = 0.055f;  // under the rim of a head, on a curved surface
constexpr float kHeadFoot = 0.04f;     // paint and a flush cover's underside lie below this height
constexpr float kTutorialTolerance = 0.08f;
constexpr int kLeastTutorialBoxes = 4;
// Keeps the heaviest model cheap to draw, with room above the richest that ship.
constexpr std::size_t kMostTriangles = 15'000;

// Eight points round the axis.
std::vector<Vec3> Ring(const PlacedScrew& screw, float height, float radius) {
  // Starts at 0 degrees and goes round in steps of 45, so neighbours in the list are neighbours on
  // the rim, and the last one adjoins the first.
  std::vector<Vec3> ring;
  for (float degrees = 0; degrees < 360; degrees += 45) ring.push_back(screw.At(height, radius, degrees));
  return ring;
}

bool CutsHead(const PlacedPart& part, const PlacedScrew& screw) {
  const auto foot = Ring(screw, kHeadFoot, kScrewHeadRadius), top = Ring(screw, kScrewHeadHeight, kScrewHeadRadius);
  const auto inside = [&](Vec3 point) { return part.Contains(point); };
  // A head that lies wholly inside a part is covered by it, not cut.
  if (std::ranges::all_of(foot, inside) && std::ranges::all_of(top, inside)) return false;
  for (std::size_t i = 0; i < foot.size(); ++i) {
    // From each point of the foot: up the side, along the rim to the next point, in to the axis,
    // and slantwise to the middle of the top. That is 32 segments for a head.
    for (const Vec3 end : {top[i], foot[(i + 1) % foot.size()], screw.At(kHeadFoot), screw.At(kScrewHeadHeight)}) {
      if (part.SurfaceMeets(foot[i], end)) return true;
    }
  }
  return false;
}

// Tests the head of `screw` against the head and shaft of `other`, but not the reverse, so callers
// must ask both ways round.
bool HeadTouches(const PlacedScrew& screw, const PlacedScrew& other) {
  // Screws this far apart cannot meet, which spares most pairs the 144 points below.
  if (glm::distance(screw.seat, other.seat) > kScrewShaftLength + 2 * kScrewHeadRadius) return false;
  // Just inside both faces of the head, so that mere contact at a face does not count.
  for (const float height : {0.01f, kScrewHeadHeight - 0.01f}) {
    for (const float radius : {0.0f, kScrewHeadRadius / 2, kScrewHeadRadius}) {
      for (float degrees = 0; degrees < 360; degrees += 15) {
        if (other.Contains(screw.At(height, radius, degrees))) return true;
      }
    }
  }
  return false;
}

// Whether the square collider that the game puts round a head reaches into a box.
bool HeadReaches(const PlacedScrew& screw, const Extent& box) {
  constexpr int kSteps = 5;  // from the centre to an edge
  const Quat rotation = screw.UprightRotation();
  for (const float height : {-kScrewSink, kScrewHeadHeight}) {
    for (int x = -kSteps; x <= kSteps; ++x) {
      for (int y = -kSteps; y <= kSteps; ++y) {
        Extent point;
        // An 11 x 11 grid over the square, on its lower and upper face. Each point becomes a box
        // of no size, so that `Touches` can compare it with the part's bounds.
        point.Add(screw.At(height) + rotation * Vec3(x, y, 0) * (kScrewHeadRadius / kSteps));
        if (box.Touches(point, 0.01f)) return true;
      }
    }
  }
  return false;
}

// Holds references only, so the level, assembly and puzzle must outlive it.
struct Checker {
  const LevelSource& level;
  const Assembly& assembly;
  const Puzzle& puzzle;
  std::vector<std::string> faults;

  template <typename... Args>
  void Report(fmt::format_string<Args...> text, Args&&... args) {
    faults.push_back(fmt::format(text, std::forward<Args>(args)...));
  }

  void CheckCounts() {
    // The game refuses a level for these too, so that none may ship.
    for (std::string& fault : WinFaults(level.record, static_cast<int>(assembly.screws.size())))
      faults.push_back(std::move(fault));
    const int total = level.record.totalScrews;
    if (std::ssize(assembly.screws) != total)
      Report("the model has {} screws, but totalScrews is {}", assembly.screws.size(), total);
    if (level.record.levelName.empty()) Report("the record has no levelName");
    int boxes = 0;
    for (const BoxPair& pair : level.record.boxPairs) boxes += pair.count;
    if (level.number == 1 && boxes < kLeastTutorialBoxes) Report("the tutorial needs {} boxes", kLeastTutorialBoxes);
    for (const PartBlueprint& part : level.model.parts) {
      if (part.screws.empty()) Report("{} has no screw", part.name);
    }
    // Counts each part's mesh but not the screws, which are no part of it.
    const std::size_t triangles = CountTriangles(level.model);
    if (triangles > kMostTriangles) Report("the model has {} triangles, more than {}", triangles, kMostTriangles);
  }

  void CheckSeat(const PlacedScrew& screw) {
    const PlacedPart& part = assembly.parts[screw.part];
    // The probe starts 0.04 above the seat and goes down 0.095, so the surface may lie at most
    // 0.055 below the seat.
    const Vec3 drop = screw.axis * (kHeadFoot + kLargestGap);
    const auto rests = [&](Vec3 point) { return part.SurfaceMeets(point, point - drop); };
    // Reports one fault at most for a screw. The direction comes first, because a screw turned
    // into its part could fail the other tests too and be reported for the wrong reason.
    if (part.Contains(screw.At(kScrewHeadHeight))) {
      Report("{} points the wrong way, into its own part", screw.name);
    } else if (!rests(screw.At(kHeadFoot)) ||
               !std::ranges::all_of(Ring(screw, kHeadFoot, kScrewHeadRadius * 0.8f), rests)) {
      // The ring is drawn in to 0.8 of the head's radius, so the outermost rim may overhang a
      // little.
      Report("{} floats: its head does not rest on its part (too near an edge, or too curved a surface)", screw.name);
    } else if (part.SurfaceMeets(screw.At(kScrewHeadHeight), screw.At(kScrewClearance + kScrewHeadHeight))) {
      Report("{} lies under an overhang of its own part", screw.name);
    }
  }

  void CheckRoom(const PlacedScrew& screw) {
    for (const PlacedPart& part : assembly.parts) {
      if (CutsHead(part, screw)) Report("{} is half sunk in {}, or pokes through it", screw.name, part.name);
      // Compares addresses, as the screw knows its part only by index. A screw naturally lies
      // against its own brick, so that one is passed over.
      const bool isOwn = &part == &assembly.parts[screw.part];
      if (level.model.isBrickLevel && !isOwn && HeadReaches(screw, part.solidExtent)) {
        Report("{} touches the bounds of the brick {}, which would hang on it too", screw.name, part.name);
      }
    }
    // Stops at the screw itself, so that each pair is looked at once. `screw` must therefore be an
    // element of `assembly.screws`: with a copy, the loop would run past the end.
    for (const PlacedScrew* other = assembly.screws.data(); other != &screw; ++other) {
      if (HeadTouches(screw, *other) || HeadTouches(*other, screw)) Report("{} overlaps {}", screw.name, other->name);
    }
  }

  std::vector<std::string> Names(const PartSet& parts) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < assembly.parts.size(); ++i) {
      if (parts[i]) names.push_back(assembly.parts[i].name);
    }
    return names;
  }

  // Taking a screw out never hinders another, so whatever is left after taking all that comes free is stuck for good.
  void CheckOrder() {
    ScrewSet stuck = puzzle.AllScrews();
    // Each layer holds screws that come free, so what remains after all of them can never be taken
    // out.
    for (const ScrewSet& layer : puzzle.Layers()) stuck &= ~layer;
    // Only parts that the stuck screws still hold can be to blame. A cover that has come off by
    // then is not named.
    const PartSet standing = puzzle.StandingParts(stuck);
    for (std::size_t i = 0; i < assembly.screws.size(); ++i) {
      if (!stuck[i]) continue;
      const Puzzle::Obstacles& obstacles = puzzle.ObstaclesOf(i);
      const std::string& name = assembly.screws[i].name;
      PartSet hiding;
      // The union serves the message alone: it names the parts that hide the screw from any of its
      // views.
      for (const PartSet& view : obstacles.views) hiding |= view;
      if ((obstacles.covers & standing).any()) {
        Report("{} can never be freed: it is blocked by {}", name, fmt::join(Names(obstacles.covers & standing), ", "));
      } else if ((obstacles.screws & stuck).any()) {
        Report("{} can never be freed: it is blocked by another screw", name);
      } else {
        Report("{} can never be reached: it is hidden by {}", name, fmt::join(Names(hiding & standing), ", "));
      }
    }
  }

  // The tutorial's hand points at the middle of the stage.
  void CheckTutorialScrew() {
    // Free at the very start, with every screw still in place.
    const ScrewSet free = puzzle.FreeScrews(puzzle.AllScrews());
    // Turns the direction to the camera into the model's space, where the screws and meshes are.
    const Vec3 toCamera = glm::inverse(level.model.pose) * -kForward;
    // Stands for no screw found yet. It lies beyond the tolerance, so a level without a fitting
    // screw is reported as well.
    Vec2 nearest(kStageRadius);
    for (std::size_t i = 0; i < assembly.screws.size(); ++i) {
      const Vec3 top = assembly.screws[i].At(kScrewHeadHeight);
      const auto hides = [&](const PlacedPart& part) {
        // Long enough to leave a model that fits the stage from any point within it.
        return part.SurfaceMeets(top, top + toCamera * (2 * kStageRadius));
      };
      // A dot product of 0.7 lets the screw lean about 45 degrees away from the camera.
      if (!free[i] || glm::dot(assembly.screws[i].axis, toCamera) < 0.7f || std::ranges::any_of(assembly.parts, hides))
        continue;
      // Back in the camera's space, where dropping z gives the place on the screen, with the
      // middle of the stage at (0, 0).
      const Vec2 drawn = level.model.pose * top;
      if (LengthSquared(drawn) < LengthSquared(nearest)) nearest = drawn;
    }
    if (glm::length(nearest) > kTutorialTolerance) {
      Report("the tutorial needs a free screw at the centre; the nearest is at ({:.2f}, {:.2f})", nearest.x, nearest.y);
    }
  }
};

}  // namespace

std::size_t CountTriangles(const ModelBlueprint& model) {
  std::size_t triangles = 0;
  // Three indices make a triangle.
  for (const PartBlueprint& part : model.parts) triangles += part.mesh.indices.size() / 3;
  return triangles;
}

// The assembly and the puzzle must both come from this level's model, since screws and parts are
// matched by index. An empty result means that no check found a fault.
std::vector<std::string> FindFaults(const LevelSource& level, const Assembly& assembly, const Puzzle& puzzle) {
  Checker checker{level, assembly, puzzle};
  checker.CheckCounts();
  // Must be a reference, because `CheckRoom` relies on the screw's address.
  for (const PlacedScrew& screw : assembly.screws) {
    checker.CheckSeat(screw);
    checker.CheckRoom(screw);
  }
  checker.CheckOrder();
  if (level.number == 1) checker.CheckTutorialScrew();
  return checker.faults;
}

}  // namespace Boltrix3D::Content
