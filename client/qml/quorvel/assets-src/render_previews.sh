#!/usr/bin/env bash
# The view module's pictures: drawn here as SVG, rendered to the PNGs the views load, and looked at
# on contact sheets.
#
#   render_previews.sh [OUT]      one contact sheet per picture folder, each picture labelled with
#                                 its name and size (flags with their codes), written to OUT
#                                 (default: build/dev/test-artifacts/assets of the checkout)
#   render_previews.sh --assets   renders every source of this folder to its PNG (or GIF) in
#                                 content/assets/images at the size the views load it, then
#                                 optimises the files; run it after changing a source, look at the
#                                 sheets, and commit sources and pictures together
#
# Needs rsvg-convert (librsvg2-bin) and ImageMagick; --assets also pngquant and, for the flags,
# the public-domain flag set of the package iso-flags-svg.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
module=$(dirname "$here")
images="$module/content/assets/images"
fonts="$module/content/fonts"
root=$(git -C "$here" rev-parse --show-toplevel 2>/dev/null || (cd "$module/../../.." && pwd))

for tool in rsvg-convert convert montage identify; do
    command -v "$tool" >/dev/null || { echo "render_previews.sh: $tool is missing (apt-get install librsvg2-bin imagemagick)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Texts in the sources name the module's own faces; fontconfig finds them beside the system's.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$fonts</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
EOF
export FONTCONFIG_FILE="$work/fonts.conf"

# Every PNG this run wrote, to be optimised at the end; pictures from elsewhere stay untouched.
rendered=()

# An SVG to a PNG of exactly width × height.
render() {
    local source=$1 out=$2 width=$3 height=$4
    mkdir -p "$(dirname "$out")"
    rsvg-convert -w "$width" -h "$height" "$source" -o "$out"
    rendered+=("$out")
}

# A PNG made smaller without a visible change: a palette where it holds, compressed hard.
optimise() {
    local file=$1
    pngquant --force --skip-if-larger --quality 80-98 --speed 1 --strip --output "$file" "$file" || true
}

# One source, rendered wide and cut to the other sizes' width around its middle: the page heroes
# and the optimize card's artwork are stretched bands whose middle carries the picture.
render_cut() {
    local source=$1 out=$2 render_width=$3 render_height=$4 width=$5
    render "$source" "$work/cut.png" "$render_width" "$render_height"
    convert "$work/cut.png" -gravity center -crop "${width}x${render_height}+0+0" +repage "$out"
    rendered+=("$out")
}

# The hover variant of a picture: the same artwork, lighter.
lighten() {
    convert "$1" -modulate 118,105 "$2"
    rendered+=("$2")
}

render_assets() {
    command -v pngquant >/dev/null || { echo "render_previews.sh: --assets needs pngquant (apt-get install pngquant)" >&2; exit 2; }
    local flags=/usr/share/iso-flags-svg/country-squared
    [ -d "$flags" ] || { echo "render_previews.sh: --assets needs the flags of iso-flags-svg (apt-get install iso-flags-svg)" >&2; exit 2; }

    # Single pictures at the sizes the views draw them.
    local entry
    for entry in \
        loading-red-circle:56x56 spinner-dots:48x48 newfeatureicon:20x20 profile-pic-diagram:62x62 \
        serverUnavailableIcon:81x80 red-loader:240x240 logo-quorvel:117x27 loading-bday:1440x810 \
        diagnostics/watermark-scanner:1978x2356 \
        icons/bad_selected:28x28 icons/bad_gray:28x28 icons/regular_selected:28x28 icons/regular_gray:28x28 \
        icons/great_selected:28x28 icons/great_gray:28x28 icons/iconEmptyState:48x48 \
        popOverCSAT/bad:40x40 popOverCSAT/bad_hover:40x40 popOverCSAT/bad_selected:40x40 \
        popOverCSAT/regular:40x40 popOverCSAT/regular_hover:40x40 popOverCSAT/regular_selected:40x40 \
        popOverCSAT/great:40x40 popOverCSAT/great_hover:40x40 popOverCSAT/great_selected:40x40 \
        login/button-bg-hover:44x44 login/google-icon:24x24 login/discord-icon:24x24 \
        login/bg-image-login:1920x1080 start-tutorial-modal:566x221 \
        generalOnboarding/firstPage:1440x810 generalOnboarding/secondPage:1440x810 \
        generalOnboarding/thirdPage:1440x810 qrcode-helpcenter:94x94 gauge_needle:69x10 \
        loaders/mini-red-loading:22x22; do
        local name=${entry%%:*} size=${entry#*:}
        render "$here/$name.svg" "$images/$name.png" "${size%x*}" "${size#*x}"
    done

    # The page heroes: one band each, 1362 wide for the large window and 1022 for the small one.
    local hero
    for hero in "$here"/pageHeros/*.svg; do
        local name
        name=$(basename "$hero" .svg)
        mkdir -p "$images/pageHeros/1440x810" "$images/pageHeros/1080x608"
        render "$hero" "$images/pageHeros/1440x810/$name.png" 1362 195
        render_cut "$hero" "$images/pageHeros/1080x608/$name.png" 1362 195 1022
    done

    # The help page's backdrop, stretched to the whole page at either window size.
    render "$here/helpCenter/HelpCenter.svg" "$images/pageHeros/HelpCenter.png" 1362 740

    # The optimize card: full size and, for the connections page, the compact cut; each with its
    # hover variant.
    local card=$images/communityServers
    mkdir -p "$card"
    render "$here/communityServers/home.svg" "$card/home.png" 5160 352
    lighten "$card/home.png" "$card/home_hover.png"
    render "$here/communityServers/connections.svg" "$card/connections.png" 5160 352
    lighten "$card/connections.png" "$card/connections_hover.png"
    render_cut "$here/communityServers/connections.svg" "$card/connections_min.png" 1290 88 949
    lighten "$card/connections_min.png" "$card/connections_hover_min.png"
    # The picture of a community server without one, at the size its card decodes pictures.
    render "$here/communityServers/default_server.svg" "$card/default_server.png" 277 144

    # Flags: the public-domain set in its square cut, since the views draw flags in square boxes
    # (some stretched, some in circles), one size for every code, and our own where the set has
    # none or a wrong one.
    mkdir -p "$images/flags"
    local flag code
    for flag in "$flags"/??.svg "$here"/flags/*.svg; do
        code=$(basename "$flag" .svg | tr '[:lower:]' '[:upper:]')
        case "$code" in EU | EO | ZZ) continue ;; esac
        render "$flag" "$images/flags/$code.png" 48 48
    done

    # The network analyzer onboarding's banners: four steps in each of their eight languages.
    "$here/diagnosticOnboarding/onboarding.py" "$work/diagnosticOnboarding"
    local banner
    for banner in "$work"/diagnosticOnboarding/*.svg; do
        render "$banner" "$images/diagnosticOnboarding/$(basename "$banner" .svg).png" 512 236
    done

    # The home page's built-in banners, in each of their languages.
    "$here/home/banners.py" "$work/home"
    mkdir -p "$images/home"
    for banner in "$work"/home/*.svg; do
        render "$banner" "$images/home/$(basename "$banner" .svg).png" 1080 512
    done

    # The animation of the proxy-disabled dialog.
    "$here/modalProxyDisabled/proxyoff.py" "$work/proxyoff"
    mkdir -p "$images/modalProxyDisabled"
    local frame
    for frame in "$work"/proxyoff/frame-*.svg; do
        rsvg-convert -w 800 -h 242 "$frame" -o "${frame%.svg}.png"
    done
    convert -delay 10 -loop 0 "$work"/proxyoff/frame-*.png -layers OptimizeFrame -colors 64 \
        "$images/modalProxyDisabled/proxyoff.gif"

    local file
    for file in "${rendered[@]}"; do optimise "$file"; done
    echo "rendered into $images"
}

# A file name split into lines that fit a grid cell, broken after a "-", "_" or "." where the name
# has one, so that long names do not run into their neighbours' labels.
wrap_label() {
    local name=$1 max=24 wrapped=""
    while [ ${#name} -gt $max ]; do
        local head=${name:0:max} cut=$max
        local before=${head%[-_.]*}
        [ "$before" = "$head" ] || cut=$((${#before} + 1))
        wrapped+="${name:0:cut}\n"
        name=${name:cut}
    done
    printf '%s' "$wrapped$name"
}

# One contact sheet per folder of pictures, each picture labelled with its name and size: a
# folder of wide pictures in one column at most 700 wide; any other in a grid of 160-pixel cells,
# where a small picture is shown at a whole multiple of its size so its pixels can be judged (an
# SVG rendered at that scale); flags in a grid labelled with their codes; a GIF by its first frame.
render_sheets() {
    local out=$1 label_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    mkdir -p "$out"
    local style=(-pointsize 12 -fill '#EBECED' -background '#2B303A')
    [ -f "$label_font" ] && style+=(-font "$label_font")
    local folder
    while IFS= read -r -d '' folder; do
        local files=()
        mapfile -t files < <(find "$folder" -maxdepth 1 -type f \( -name '*.png' -o -name '*.svg' -o -name '*.gif' \) | sort)
        [ ${#files[@]} -gt 0 ] || continue
        local relative=${folder#"$images"}
        relative=${relative#/}
        local sheet_name=${relative:-images}
        sheet_name=${sheet_name//\//_}
        if [ "$(basename "$folder")" = flags ]; then
            montage "${style[@]}" -filter point -label '%t' "${files[@]}" -tile 16x -geometry 96x72+6+6 \
                "$out/$sheet_name.png"
            continue
        fi
        # One look at every file's size, first frames only.
        local sizes=() wide=true file
        mapfile -t sizes < <(for file in "${files[@]}"; do identify -format '%w %h\n' "${file}[0]"; done)
        local line
        for line in "${sizes[@]}"; do
            [ "${line%% *}" -gt 600 ] || wide=false
        done
        local tiles="$work/tiles/$sheet_name" montage_args=() n=0
        mkdir -p "$tiles"
        for file in "${files[@]}"; do
            local width height tile
            read -r width height <<<"${sizes[$n]}"
            tile="$tiles/$(printf '%04d' $n).png"
            n=$((n + 1))
            if $wide; then
                convert "${file}[0]" -resize '700x>' "$tile"
            else
                local scale=$((160 / (width > height ? width : height)))
                case "$file" in
                *.svg) rsvg-convert -z "$((scale > 1 ? scale : 1))" "$file" -o "$tile" ;;
                *) convert "${file}[0]" -filter point -resize "$((scale > 1 ? scale * 100 : 100))%" "$tile" ;;
                esac
                [ "$scale" -ge 1 ] || convert "$tile" -resize 160x160 "$tile"
            fi
            local label
            label=$(basename "$file")
            $wide || label=$(wrap_label "$label")
            montage_args+=(-label "$label\n$width×$height" "$tile")
        done
        local layout=(-tile 6x -geometry '160x160>+24+10')
        $wide && layout=(-tile 1x -geometry +10+10)
        montage "${style[@]}" "${montage_args[@]}" "${layout[@]}" "$out/$sheet_name.png"
    done < <(find "$images" -type d -print0 | sort -z)
    echo "contact sheets in $out"
}

case "${1:-}" in
--assets) render_assets ;;
-h | --help) sed -n '2,14p' "${BASH_SOURCE[0]}" ;;
*) render_sheets "${1:-$root/build/dev/test-artifacts/assets}" ;;
esac
