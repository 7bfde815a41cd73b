// The versions check run when the window is first shown.

#include "designer/main_window.h"

namespace zel {

void TSMain::CheckVersions() {}

} // namespace zel
