#!/usr/bin/env bash
# Counts the build steps and compiles of what a fresh clone's first `./dev run` builds (the target
# run_programs) and of the whole preset, as README.md and docs/building.md state them. Reads
# ninja's graph of a build folder (`ninja -t commands`: every step a target needs, however much
# of it is built already), so it builds nothing and gives a fresh clone's counts from any build
# folder of that configuration. A compile is a step that runs the compiler on one source (an
# object, or a precompiled header).
#   build_step_counts.sh BUILD_DIR [NINJA]
#       prints "run_programs: STEPS steps, COMPILES compiles" and "all: STEPS steps, COMPILES compiles"
#   build_step_counts.sh --check SOURCE_DIR [NINJA] [CMAKE]
#       configures the `dev` preset afresh in a temporary folder, counts there and fails when a
#       count that README.md or docs/building.md states is not the one counted
set -euo pipefail

count() {
    local build=$1 ninja=$2 target commands
    for target in run_programs all; do
        commands=$("$ninja" -C "$build" -t commands "$target") || {
            echo "FAIL: ninja could not list the steps of $target in $build" >&2
            return 1
        }
        printf '%s: %d steps, %d compiles\n' "$target" "$(grep -c . <<<"$commands")" \
            "$(grep -cE ' -o [^ ]+ -c ' <<<"$commands" || true)"
    done
}

check() {
    local source ninja cmake counted
    source=$(realpath "${1:?source folder}")
    ninja=${2:-ninja}
    cmake=${3:-cmake}
    build=$(mktemp -d)
    trap 'rm -rf "$build" "$build.log"' EXIT
    (cd "$source" && "$cmake" --preset dev -B "$build" -DCMAKE_MAKE_PROGRAM="$ninja") >"$build.log" 2>&1 || {
        cat "$build.log" >&2
        rm -f "$build.log"
        echo "FAIL: the dev preset does not configure" >&2
        return 1
    }
    rm -f "$build.log"
    counted=$(count "$build" "$ninja")
    local run_steps run_compiles all_steps all_compiles
    read -r run_steps run_compiles < <(sed -n 's/^run_programs: \([0-9]*\) steps, \([0-9]*\) compiles$/\1 \2/p' <<<"$counted")
    read -r all_steps all_compiles < <(sed -n 's/^all: \([0-9]*\) steps, \([0-9]*\) compiles$/\1 \2/p' <<<"$counted")
    echo "counted: first run $run_steps of $all_steps steps, $run_compiles of $all_compiles compiles"

    # Each document states them as "A of the [`dev`] preset's B steps, [but] C of its D compiles".
    local failed=0 document text stated
    for document in README.md docs/building.md; do
        text=$(tr '\n' ' ' <"$source/$document" | tr -s ' ')
        stated=$(grep -oE "[0-9,]+ of the (\`dev\` )?preset's [0-9,]+ steps,( but)? [0-9,]+ of its [0-9,]+ compiles" \
            <<<"$text" | head -1 || true)
        if [ -z "$stated" ]; then
            echo "FAIL: $document states no count of the first run's steps (\"A of the preset's B steps, C of its D compiles\")" >&2
            failed=1
            continue
        fi
        local numbers
        numbers=$(grep -oE '[0-9][0-9,]*' <<<"$stated" | tr -d , | tr '\n' ' ')
        if [ "$numbers" != "$run_steps $all_steps $run_compiles $all_compiles " ]; then
            echo "FAIL: $document says \"$stated\"; counted $run_steps of $all_steps steps, $run_compiles of" \
                "$all_compiles compiles: take the counts again (tests/devrun/build_step_counts.sh build/dev)" >&2
            failed=1
        fi
    done
    [ "$failed" = 0 ] && echo "README.md and docs/building.md state these counts"
    return "$failed"
}

if [ "${1:-}" = --check ]; then
    shift
    check "$@"
else
    count "${1:?build folder}" "${2:-ninja}"
fi
