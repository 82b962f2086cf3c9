pragma Singleton
import QtQml

FakeObject {
    signal displayBlur(string initialStatusText, string initialStatusProgress)
    signal hideBlur
    signal updateProgress(string newStatusProgress, bool isFinished)

    function reset() {
        calls = []
    }
}
