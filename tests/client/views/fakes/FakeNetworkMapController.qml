import QtQml

FakeObject {
    signal networkMapStarted
    signal networkMapCompleted(bool success)
    signal rateLimitError

    function reset() {
        calls = []
    }
}
