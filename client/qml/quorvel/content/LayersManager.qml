pragma Singleton
import QtQml

// Keeps track of the layers stacked over the pages; the shell fills it in.
QtObject {
}
