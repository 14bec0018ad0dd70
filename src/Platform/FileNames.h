#pragma once

#include <filesystem>

namespace Boltrix3D {

// The game's folder is the player's, so whatever stands at the name of one of its files may be something else: a link,
// a dangling link, a FIFO, a device or a folder. None of these may be written through, waited on, or stand in the way.

// Whether a regular file stands at `file` itself; a link to one does not count.
bool IsRegularFile(const std::filesystem::path& file);

// Leaves nothing at `file`. A folder is moved aside, beside it under a new name, so that nothing in it is lost and no
// link in it is followed; anything else is removed itself, never what it points to. False if something is left.
bool ClearName(const std::filesystem::path& file);

// Keeps a regular file at `file`, and clears anything else that stands there.
bool MakeWayForFile(const std::filesystem::path& file);

}  // namespace Boltrix3D
