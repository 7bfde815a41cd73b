// The page file commands "Open", "Save" and "Clear".

#include "designer/main_window.h"

namespace zel {

void TSMain::pnopenClick() {}

void TSMain::pnsaveClick() {}

void TSMain::pnclearClick() {}

} // namespace zel
