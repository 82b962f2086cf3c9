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

// The popups declared inside a view's text rather than as its root: every element of one of
// `types` below the root, a combo box's drop-down (`popup: Popup {`) included, each named by its
// objectName, else its id, else the property it is assigned to; in the order they appear.
[[nodiscard]] QStringList inline_popups(const QString& text, const QStringList& types);

// `inline_popups` of every view file under `contentDir` that the module uses (another file names
// its type, or it is the main window), as "path#name" with the path relative to `contentDir`, sorted.
[[nodiscard]] QStringList inline_popup_declarations(const QString& contentDir, const QStringList& types);

} // namespace quorvel::testing
