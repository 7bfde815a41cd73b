#pragma once

namespace zel {

// This program's own release, compared with the newest release named by the versions file and
// shown in the window's version label.
// The number comes from the project version in CMakeLists.txt.
inline constexpr char ProgramVersion[] = ZEL_PROGRAM_VERSION;

} // namespace zel
