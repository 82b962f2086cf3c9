pragma Singleton
import QtQml

FakeObject {
    function reset() {
        calls = []
    }
    function restartComputer() {
        record("restartComputer", arguments)
        return true
    }
}
