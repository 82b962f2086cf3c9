pragma Singleton
import QtQml

FakeObject {
    enum Status {
        Success,
        TooManyRequests,
        OtherError
    }

    signal requestCompleted(int status, string errorString)

    function reset() {
        calls = []
    }
    function startMonitor() {
        record("startMonitor", arguments)
    }
    function stopMonitor() {
        record("stopMonitor", arguments)
    }
}
