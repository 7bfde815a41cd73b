#pragma once

// Where the program finds the data it ships with (the starter pages and their set).

#include <QString>

namespace zel {

// ../share/zelpages beside the executable when the program is installed; otherwise the build
// tree's share/zelpages. "" when neither exists.
QString DataFolder();

// The folder of the starter pages and of their set, "starter.zelset"; "" when there is none.
QString StarterFolder();

} // namespace zel
