#pragma once

// The treasure box and the free gift each start afresh once a calendar day. Older saved games have one date for both,
// so whichever was opened first hid the new day from the other; now each has its own, and still writes the shared one.

namespace Boltrix3D::DailyReset {

// True once for each change of the date, which it notes.
bool TreasureBoxHasNewDay();
bool FreeGiftHasNewDay();

}  // namespace Boltrix3D::DailyReset
