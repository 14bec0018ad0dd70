#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D::Kit {

// Buttons side by side read as a set, so a caption that has to shrink to fit takes the others of its row down with
// it. Only a row that lays its buttons out side by side asks for this; each caption shrinks from the size it has when
// the row is matched.
void MatchCaptions(Object& row, const std::vector<Ref<Label>>& captions);
// The captions of pill buttons that stand side by side in the first one's parent.
void MatchCaptions(std::initializer_list<Ref<Button>> pills);

}  // namespace Boltrix3D::Kit
