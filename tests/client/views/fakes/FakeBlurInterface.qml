pragma Singleton
import QtQml

FakeObject {
    signal displayBlur(string statusText)
    signal hideBlur
    signal updateProgress(string statusProgress)

    function reset() {
        calls = []
    }
}
