#pragma once

#include <QString>
#include <QStringList>

namespace quorvel::testing {

// The view files under `contentDir` (the module's resource folder of views) whose root element is
// one of `types`, directly or through another such file used as their root type: paths relative
// to `contentDir`, sorted.
[[nodiscard]] QStringList files_built_on(const QString& contentDir, const QStringList& types);

// The files built on a popup, a dialog, a drawer or a menu.
[[nodiscard]] QStringList popup_files(const QString& contentDir);

// The type of a view file's root element ("Popup", "ModalComponent"), without a module
// qualifier; "" when the text holds none.
[[nodiscard]] QString root_type(const QString& text);

// The popups declared inside a view's text rather than as its root: every element of one of
// `types` below the root, a combo box's drop-down (`popup: Popup {`) included, each named by its
// objectName, else its id, else (a loader's `sourceComponent`) its loader's objectName or id, else
// the property it is assigned to; in the order they appear.
[[nodiscard]] QStringList inline_popups(const QString& text, const QStringList& types);

// `inline_popups` of every view file under `contentDir` that the module uses (another file names
// its type, or it is the main window), as "path#name" with the path relative to `contentDir`, sorted.
[[nodiscard]] QStringList inline_popup_declarations(const QString& contentDir, const QStringList& types);

} // namespace quorvel::testing
