#pragma once

namespace quorvel {

// Makes text in scripts that the views' own families (Inter, League Spartan: Latin, Inter with
// Cyrillic and Greek too) lack fall to proportional faces that have them, before whatever
// fontconfig would offer. Left to fontconfig, Arabic in a light weight lands on DejaVu Sans Mono:
// Qt matches "DejaVu Sans" Light to its ExtraLight face, which has no Arabic, and moves on down
// the list. A family named here with no light face of its own answers a light request with its
// nearest weight instead. Call before the views draw any text.
void add_script_fallbacks();

} // namespace quorvel
