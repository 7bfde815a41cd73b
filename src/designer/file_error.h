#pragma once

#include <QString>
#include <stdexcept>

namespace zel {

// A file or folder of the designer could not be written or created. Raised inside a window
// handler, it becomes the error box "FileError error raised, with message : ...".
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace zel
