#!/usr/bin/env python3
"""Writes the frames of proxyoff.gif as SVG files into the folder given as the only argument.

The animation shows the top-left corner of the main window: the view zooms in on the navigation
bar's switch, a pointer clicks it, the switch turns from "Quorvel OFF" to a green "Quorvel ON",
and the view zooms out again. 53 frames of 100 ms, 800 x 242 pixels; render_previews.sh renders
and joins them.
"""
import os
import sys

WIDTH, HEIGHT = 800, 242
FRAMES = 53
# The switch's track in scene coordinates, and the point the camera zooms to.
TRACK_X, TRACK_Y, TRACK_W, TRACK_H = 140, 41, 36, 20
FOCUS = (TRACK_X + 62, TRACK_Y + TRACK_H / 2)
ZOOM = 2.6


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def span(frame, start, end):
    """How far the frame is through [start, end], eased."""
    return smooth((frame - start) / (end - start))


def mix(a, b, t):
    return a + (b - a) * t


def colour_mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(mix(x, y, t)):02X}" for x, y in zip(ca, cb))


def scene(on):
    """The window corner; `on` runs from 0 (off) to 1 (on) while the switch moves."""
    knob_x = TRACK_X + mix(2, TRACK_W - 18, on)
    fill = colour_mix("#242933", "#22EBA3", on)
    border = colour_mix("#313741", "#22EBA3", on)
    label = "Quorvel ON" if on >= 0.5 else "Quorvel OFF"
    sidebar_icons = "\n".join(
        f'    <rect x="49" y="{112 + i * 44}" width="24" height="24" rx="6" '
        f'fill="{"#EC4046" if i == 0 else "#3A404B"}" opacity="{1 if i == 0 else 0.8}"/>'
        for i in range(3))
    return f'''  <rect width="{WIDTH}" height="{HEIGHT}" fill="#1A1D23"/>
  <rect x="16" y="16" width="{WIDTH + 40}" height="{HEIGHT + 40}" rx="12" fill="#0B0C0F" stroke="#212630"/>
  <g>
    <path d="M28 16H106V{HEIGHT + 40}H16V28A12 12 0 0 1 28 16Z" fill="#111317"/>
    <g transform="translate(43 38) scale(0.9)">
      <path d="M24.5 30.8A13 13 0 1 1 30.8 24.5" fill="none" stroke="#EC4046" stroke-width="5" stroke-linecap="round"/>
      <path d="M24 24L34.5 34.5" fill="none" stroke="#EC4046" stroke-width="5" stroke-linecap="round"/>
      <circle cx="19" cy="19" r="4" fill="#EBECED"/>
    </g>
{sidebar_icons}
  </g>
  <rect x="{TRACK_X}" y="{TRACK_Y}" width="{TRACK_W}" height="{TRACK_H}" rx="10" fill="{fill}" stroke="{border}"/>
  <circle cx="{knob_x + 8:.2f}" cy="{TRACK_Y + TRACK_H / 2}" r="8" fill="#FFFFFF"/>
  <text x="{TRACK_X + TRACK_W + 10}" y="{TRACK_Y + 15}" font-family="Inter" font-weight="600" font-size="14" fill="#FFFFFF">{label}</text>
  <rect x="330" y="31" width="310" height="40" rx="6" fill="#191D24"/>
  <circle cx="352" cy="49" r="6" fill="none" stroke="#EBECED" stroke-width="2"/>
  <path d="M356.5 53.5L361 58" stroke="#EBECED" stroke-width="2" stroke-linecap="round"/>
  <text x="374" y="56" font-family="Inter" font-size="14" fill="#555C68">Search games</text>
  <path d="M724 52H738" stroke="#EBECED" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M762 44L774 56M774 44L762 56" stroke="#EBECED" stroke-width="2.5" stroke-linecap="round"/>
  <rect x="106" y="86" width="{WIDTH}" height="1" fill="#191D24"/>
  <text x="142" y="128" font-family="Inter" font-weight="bold" font-size="22" fill="#EBECED">Home</text>
  <rect x="142" y="150" width="300" height="120" rx="8" fill="#111317"/>
  <rect x="458" y="150" width="300" height="120" rx="8" fill="#111317"/>
'''


def pointer(x, y, pressed):
    scale = 0.88 if pressed else 1.0
    ripple = (f'  <circle cx="{x:.2f}" cy="{y:.2f}" r="9" fill="none" stroke="#EBECED" stroke-width="1.5" '
              f'opacity="0.7"/>\n') if pressed else ""
    return (f'{ripple}  <path transform="translate({x:.2f} {y:.2f}) scale({scale})" '
            'd="M0 0V17L4.2 13L7.2 19.6L10 18.4L7.1 11.9H12.8Z" fill="#FFFFFF" stroke="#0B0C0F" '
            'stroke-width="1.4" stroke-linejoin="round"/>\n')


def frame_svg(n):
    zoom_in = span(n, 8, 19)
    zoom_out = span(n, 42, 52)
    zoom = mix(1.0, ZOOM, zoom_in) if n < 42 else mix(ZOOM, 1.0, zoom_out)
    t = zoom_in if n < 42 else 1 - zoom_out
    fx = mix(WIDTH / 2, FOCUS[0], t)
    fy = mix(HEIGHT / 2, FOCUS[1], t)
    on = span(n, 27, 31)
    # The pointer comes in from the lower right, presses on the track and leaves again.
    target = (TRACK_X + 24, TRACK_Y + 12)
    come = span(n, 18, 25)
    leave = span(n, 34, 41)
    px = mix(target[0] + 140, target[0], come) + 120 * leave
    py = mix(target[1] + 60, target[1], come) + 50 * leave
    cursor = pointer(px, py, 26 <= n <= 27) if 18 <= n <= 41 else ""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
<g transform="translate({WIDTH / 2} {HEIGHT / 2}) scale({zoom:.4f}) translate({-fx:.2f} {-fy:.2f})">
{scene(on)}{cursor}</g>
</svg>
'''


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: proxyoff.py OUTPUT_FOLDER")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for n in range(FRAMES):
        with open(os.path.join(out, f"frame-{n:02d}.svg"), "w", encoding="utf-8") as file:
            file.write(frame_svg(n))


if __name__ == "__main__":
    main()
