#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

namespace forms {

// Reads a bitmap file, named relative to the working folder, anew at every call; none when the
// file is missing or holds no readable bitmap.
std::optional<QPixmap> loadPicture(const QString &fileName);

} // namespace forms
