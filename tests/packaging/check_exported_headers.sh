#!/bin/sh
# Fails unless everything the installed library exports is usable from the installed headers alone,
# as a user of the development package writes a program: with only <quorvel.h> included,
# - each namespace-scope name it exports (libquorvel::X, a QUORVEL_* record, a quorvel_* function
#   or variable) is declared: a using-declaration of it compiles;
# - each function it exports is reached: a probe calls each constructor and destructor and takes
#   the address of every other function, with the parameter types of its exported symbol, and the
#   probe's object must then refer to that very symbol. A class only declared forward, a missing
#   header or a signature that differs fails it, naming the function.
# Private members are reached as well (an explicit instantiation does not check access), since the
# inline code of the headers may call any of them. The few Boost.Asio objects the library shares
# with the program (libquorvel/exports.map) are Boost's own, declared by its headers.
# Usage: check_exported_headers.sh DEV_ROOT
# DEV_ROOT holds the library's and the development package's files under usr/ (unpacked, or
# `cmake --install`ed with the prefix DEV_ROOT/usr). CXX names the compiler.
set -eu
dev_root=$(cd "$1" && pwd)
fail() { echo "check_exported_headers.sh: $*" >&2; exit 1; }
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir="$dev_root/usr/lib/$arch"
library="$libdir/libquorvel.so.0"
[ -e "$library" ] || fail "no library at $library"

work=$(mktemp -d /tmp/quorvel-exported-headers.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM

# The owner of each exported name, from its mangled form: <length><identifier> after the namespace.
nm -D --defined-only "$library" | awk '{ sub(/@.*/, "", $NF); print $NF }' | sort -u >"$work/exported"
[ -s "$work/exported" ] || fail "$library exports nothing"
awk '
    function owner(rest, scope,    n) {
        if (!match(rest, /^[0-9]+/)) return ""
        n = substr(rest, 1, RLENGTH) + 0
        return scope substr(rest, RLENGTH + 1, n)
    }
    /^quorvel_/ { print "::" $0; next }
    /^_ZN5boost4asio/ || /^_ZGVN5boost4asio/ || /^_ZZN5boost4asio/ { next }
    match($0, /^_Z(N|NK|ZN|ZNK|T[ISV]N|GVN|GVZN)10libquorvel/) {
        name = owner(substr($0, RLENGTH + 1), "libquorvel::")
        if (name != "") { print name; next }
    }
    match($0, /^_Z(N|NK|T[ISV])/) && substr($0, RLENGTH + 3, 8) == "QUORVEL_" {
        name = owner(substr($0, RLENGTH + 1), "::")
        if (name != "") { print name; next }
    }
    { print "unknown " $0 }
' "$work/exported" | sort -u >"$work/owners"
if grep -q '^unknown ' "$work/owners"; then
    sed -n 's/^unknown /  /p' "$work/owners" >&2
    fail "the library exports names outside libquorvel/exports.map's patterns (above)"
fi

# One using-declaration per owner: it compiles only where the headers declare that name.
{
    echo "#include <quorvel.h>"
    echo "namespace exported_names {"
    sed 's/^\(.*\)$/using \1;/' "$work/owners"
    echo "}"
} >"$work/probe.cpp"
PKG_CONFIG_LIBDIR="$libdir/pkgconfig:/usr/lib/$arch/pkgconfig:/usr/share/pkgconfig"
export PKG_CONFIG_LIBDIR
cflags=$(pkg-config --cflags libquorvel) || fail "pkg-config knows no libquorvel under $dev_root"
# shellcheck disable=SC2086 # the flags are words
if ! ${CXX:-c++} $cflags -fsyntax-only "$work/probe.cpp" 2>"$work/errors"; then
    # The names the compiler could not find, each with the line of the probe that used it.
    grep -o 'probe.cpp:[0-9]*:[0-9]*: error' "$work/errors" | cut -d: -f2 | sort -un | while read -r line; do
        printf '  %s\n' "$(sed -n "${line}p" "$work/probe.cpp" | sed 's/^using \(.*\);$/\1/')"
    done >"$work/undeclared"
    [ -s "$work/undeclared" ] || cat "$work/errors" >&2
    cat "$work/undeclared" >&2
    fail "the library exports names that no installed header declares (above): install their headers (libquorvel/quorvel.h), or stop exporting them"
fi

# The exported functions (their mangled and demangled names), each reached by one line of a probe.
nm -D --defined-only "$library" | awk '$2 ~ /^[TWi]$/ { sub(/@.*/, "", $3); print $3 }' |
    grep -v '^_ZN5boost4asio' | sort -u >"$work/functions"
c++filt <"$work/functions" | paste "$work/functions" - >"$work/named_functions"
awk -F '\t' -v lines="$work/reaches" -v names="$work/function_names" '
    # The position of the "(" that opens the parameter list ending `text`.
    function parameters_start(text,    i, depth, c) {
        depth = 0
        for (i = length(text); i > 0; i--) {
            c = substr(text, i, 1)
            if (c == ")") depth++
            else if (c == "(" && --depth == 0) return i
        }
        return 0
    }
    # The position of the last "::" outside template arguments; 0 when none.
    function last_scope(text,    i, depth, c, found) {
        depth = 0; found = 0
        for (i = 1; i < length(text); i++) {
            c = substr(text, i, 1)
            if (c == "<") depth++
            else if (c == ">") depth--
            else if (depth == 0 && substr(text, i, 2) == "::") found = i
        }
        return found
    }
    function outside_templates(text,    i, depth, c, out) {
        depth = 0; out = ""
        for (i = 1; i <= length(text); i++) {
            c = substr(text, i, 1)
            if (c == "<") depth++
            else if (c == ">") depth--
            else if (depth == 0) out = out c
        }
        return out
    }
    {
        mangled = $1; shown = $2
        print shown "\t" mangled >names
        if (shown in reached) next
        reached[shown] = 1
        if (mangled == shown) {
            # A C function: one of its name only.
            line = "template struct Keep<decltype(&::" shown "), &::" shown ">;"
        } else {
            signature = shown
            constant = sub(/ const$/, "", signature)
            gsub(/\[abi:[A-Za-z0-9_]+\]/, "", signature)
            open = parameters_start(signature)
            name = substr(signature, 1, open - 1)
            arguments = substr(signature, open + 1, length(signature) - open - 1)
            split_at = last_scope(name)
            if (open == 0 || split_at == 0 || index(outside_templates(name), " ") > 0 || arguments ~ /\.\.\./) {
                print "unsupported " shown >lines
                next
            }
            scope = substr(name, 1, split_at - 1)
            last = substr(name, split_at + 2)
            class_name = outside_templates(substr(scope, last_scope(scope) == 0 ? 1 : last_scope(scope) + 2))
            if (last ~ /^~/) {
                line = "template struct Unbuild<" scope ">;"
            } else if (last == class_name) {
                line = "template struct Build<" scope (arguments == "" ? "" : ", " arguments) ">;"
            } else {
                line = "template struct Keep<decltype(" (constant ? "ConstSig" : "Sig") "<" arguments ">::pick(&" name ")), &" name ">;"
            }
        }
        print line "\t" shown >lines
    }
' "$work/named_functions"
if grep -q '^unsupported ' "$work/reaches"; then
    sed -n 's/^unsupported /  /p' "$work/reaches" >&2
    fail "the library exports functions this check cannot reach (above): a function template or a C-style variadic one"
fi
{
    cat <<'PROBE'
#include <quorvel.h>
// Picks one overload by its parameters; the result and the class are the function's own.
template <class... P> struct Sig {
    template <class R, class C> static auto pick(R (C::*f)(P...)) -> decltype(f);
    template <class R> static auto pick(R (*f)(P...)) -> decltype(f);
};
template <class... P> struct ConstSig {
    template <class R, class C> static auto pick(R (C::*f)(P...) const) -> decltype(f);
};
// Keeps the address of a function (or the member function) in an object, so the probe refers to it.
template <class T, T F> struct Keep { static T kept; };
template <class T, T F> T Keep<T, F>::kept = F;
template <class C, class... P> struct Build {
    static void make(void* where, P&&... arguments) { ::new (where) C(static_cast<P&&>(arguments)...); }
};
template <class C> struct Unbuild {
    static void unmake(C* object) { object->C::~C(); }
};
PROBE
    cut -f1 "$work/reaches"
} >"$work/reach.cpp"
# shellcheck disable=SC2086 # the flags are words
if ! ${CXX:-c++} -std=c++20 $cflags -c -o "$work/reach.o" "$work/reach.cpp" 2>"$work/reach_errors"; then
    header_lines=$(($(wc -l <"$work/reach.cpp") - $(wc -l <"$work/reaches")))
    grep -o 'reach.cpp:[0-9]*:[0-9]*: error' "$work/reach_errors" | cut -d: -f2 | sort -un | while read -r line; do
        [ "$line" -gt "$header_lines" ] && printf '  %s\n' "$(sed -n "$((line - header_lines))p" "$work/reaches" | cut -f2)"
    done | sort -u >"$work/unreached"
    [ -s "$work/unreached" ] || cat "$work/reach_errors" >&2
    cat "$work/unreached" >&2
    fail "the installed headers do not let a program reach these exported functions (above): a class declared only forward, a header left out, or another signature"
fi
# Each function counts as reached when the probe refers to one of its symbols (a constructor's or
# destructor's variants share one name).
nm -u "$work/reach.o" | awk '{ print $NF }' | sort -u >"$work/referenced"
awk -F '\t' 'NR == FNR { referenced[$1] = 1; next }
    { if ($2 in referenced) reached[$1] = 1; else names[$1] = 1 }
    END { for (name in names) if (!(name in reached)) print "  " name }' \
    "$work/referenced" "$work/function_names" | sort >"$work/unreferenced"
if [ -s "$work/unreferenced" ]; then
    cat "$work/unreferenced" >&2
    fail "the installed headers declare these exported functions under other symbols (above): another linkage, namespace or signature"
fi
echo "$(wc -l <"$work/exported") exported symbols of $(wc -l <"$work/owners") names, each declared by the installed headers, and $(wc -l <"$work/reaches") exported functions, each reached through them"
