#pragma once

// The views' module is linked in statically, and its types register only where a program imports
// it. In a header, so that a batch of test programs compiled as one file imports it once.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(quorvelPlugin)
