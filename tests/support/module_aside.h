#pragma once

#include <QString>

namespace zel::test {

// While it lives, the program looks for its modules in `folder` alone, where the module `name` is
// missing or, when broken, is a file that is no module.
class ModuleAside {
public:
    ModuleAside(const QString& folder, const QString& name, bool broken);
    ~ModuleAside();
    ModuleAside(const ModuleAside&) = delete;
    ModuleAside& operator=(const ModuleAside&) = delete;
};

} // namespace zel::test
