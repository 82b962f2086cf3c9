#pragma once

// A text of the platform layer that the window shows to the user: the program's catalogues collect
// every text so marked (the catalogue tools read this name as Qt's QT_TRANSLATE_NOOP), and the
// window shows it translated in the context given here. Without Qt it stands for the text itself,
// which is also what the log keeps.
#define QUORVEL_TRANSLATABLE(context, text) text
