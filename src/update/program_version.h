#pragma once

namespace zel {

// This program's own release, compared with the newest release named by the versions file and
// shown in the window's version label.
inline constexpr char ProgramVersion[] = "1.2.0";

} // namespace zel
