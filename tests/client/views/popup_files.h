#pragma once

#include <QString>
#include <QStringList>

namespace quorvel::testing {

// The view files under `contentDir` (the module's resource folder of views) whose root element is
// a popup, a dialog, a drawer or a menu, directly or through another such file used as their root
// type: paths relative to `contentDir`, sorted.
[[nodiscard]] QStringList popup_files(const QString& contentDir);

// The type of a view file's root element ("Popup", "ModalComponent"), without a module
// qualifier; "" when the text holds none.
[[nodiscard]] QString root_type(const QString& text);

} // namespace quorvel::testing
