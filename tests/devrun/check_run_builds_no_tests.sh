#!/usr/bin/env bash
# Fails when building what `./dev run` starts (the target run_programs) would build any test,
# benchmark or fuzz target, or compile any of their sources: a new user's first run waits for the
# program and its stand-ins alone. Asks ninja for the target's whole dependency closure, every
# input of every step however it is reached (order-only target dependencies among them), so it
# builds nothing and holds whether or not the build folder has been built.
#   check_run_builds_no_tests.sh BUILD_DIR SOURCE_DIR [NINJA]
set -euo pipefail

build=${1:?build folder}
source=${2:?source folder}
ninja=${3:-ninja}

inputs=$("$ninja" -C "$build" -t inputs run_programs) || {
    echo "FAIL: ninja could not list the inputs of run_programs in $build" >&2
    exit 1
}
# Without the programs' own objects the target would have lost them, and the check below would
# pass on nothing. (ninja lists the inputs of the steps, so a program shows by its objects.)
for program in client/CMakeFiles/Quorvel.dir helper/CMakeFiles/quorvel-capture-helper.dir \
    testing/CMakeFiles/quorvel-service.dir testing/CMakeFiles/qv_test_game.dir; do
    if ! grep -q "^$program/" <<<"$inputs"; then
        name=${program##*/}
        echo "FAIL: run_programs does not build ${name%.dir}" >&2
        exit 1
    fi
done

# Outputs of the test, benchmark and fuzz folders are named relative to the build folder; their
# sources by their absolute paths.
source=$(realpath "$source")
offending=$(grep -E "^(tests|bench|fuzz)/|^${source//./\\.}/(tests|bench|fuzz)/" <<<"$inputs" || true)
if [ -n "$offending" ]; then
    echo "FAIL: building what ./dev run starts builds tests, benchmarks or fuzz targets:" >&2
    head -20 <<<"$offending" >&2
    echo "($(wc -l <<<"$offending") such inputs in all)" >&2
    exit 1
fi
echo "run_programs: $(wc -l <<<"$inputs") inputs, none of a test, benchmark or fuzz target"
