pragma Singleton
import QtQml

FakeObject {
    signal requestCompleted(int status, string errorString)

    function reset() {
        calls = []
    }
}
