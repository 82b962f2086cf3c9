#!/usr/bin/env python3
"""Writes the scanner flow's pictures as SVG, for rsvg-convert to turn into the module's PNGs.

    scanner_pictures.py OUT_DIR

- bannerScanner_<language>.svg, 268 x 460: a dark blue ground with a few stars, a speedometer and,
  in the banner's language, a headline asking how the user's internet is and a line inviting a
  free check of the network.
- finishModalBanner.svg, 600 x 600: a dark blue-tinted ground with sparkles and a speedometer in
  the lower right corner, behind the finish popup's texts.
- loading-gray-fail.svg, 48 x 49: a plain dark-grey ring, the still ring of an ended scan.
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

LANGUAGES = ["en_US", "pt_BR", "es_ES", "ru_RU", "ar_SA", "vi_VN", "zh_CN", "zh_TW"]

# The headline in two lines and the invitation in two, broken where the language reads well.
TEXTS = {
    "en_US": (["HOW IS YOUR", "INTERNET?"], ["Check and measure your", "network for free."]),
    "pt_BR": (["COMO ESTÁ SUA", "INTERNET?"], ["Verifique e meça sua", "rede de graça."]),
    "es_ES": (["¿CÓMO ESTÁ TU", "INTERNET?"], ["Revisa y mide tu", "red gratis."]),
    "ru_RU": (["КАК ВАШ", "ИНТЕРНЕТ?"], ["Проверьте и измерьте", "свою сеть бесплатно."]),
    "ar_SA": (["كيف حال", "الإنترنت لديك؟"], ["افحص شبكتك", "وقِسها مجانًا."]),
    "vi_VN": (["INTERNET CỦA", "BẠN THẾ NÀO?"], ["Kiểm tra và đo mạng", "của bạn miễn phí."]),
    "zh_CN": (["你的网络", "怎么样？"], ["免费检查并测量", "你的网络。"]),
    "zh_TW": (["你的網路", "怎麼樣？"], ["免費檢查並測量", "你的網路。"]),
}

FONTS = "Inter, DejaVu Sans, WenQuanYi Micro Hei, sans-serif"
# None near the headline's last line: a star beside its question mark reads as a full stop.
STARS = [(32, 40, 1.6), (220, 28, 1.2), (238, 132, 1.0), (60, 150, 1.1), (240, 190, 1.5),
         (24, 250, 0.9), (140, 60, 0.8), (250, 300, 1.0)]


def speedometer(cx, cy, r, needle_deg):
    """An arc of three rating colours, its ticks and a needle, centred on (cx, cy)."""
    import math
    parts = []
    colours = ["#22EBA3", "#EED80E", "#F52929"]
    for i, colour in enumerate(colours):
        a0 = math.radians(180 + i * 60)
        a1 = math.radians(180 + (i + 1) * 60 - 4)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        parts.append(f'<path d="M{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" '
                     f'stroke="{colour}" stroke-width="{r * 0.12:.1f}" stroke-linecap="round"/>')
    for k in range(11):
        a = math.radians(180 + k * 18)
        x0, y0 = cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a)
        x1, y1 = cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a)
        parts.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" '
                     f'stroke="#878D97" stroke-width="2"/>')
    a = math.radians(needle_deg)
    nx, ny = cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a)
    parts.append(f'<line x1="{cx}" y1="{cy}" x2="{nx:.1f}" y2="{ny:.1f}" stroke="#EBECED" '
                 f'stroke-width="{r * 0.05:.1f}" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.08:.1f}" fill="#EBECED"/>')
    return "\n".join(parts)


def stars(points, colour="#FFFFFF"):
    return "\n".join(f'<circle cx="{x}" cy="{y}" r="{s}" fill="{colour}" opacity="0.8"/>' for x, y, s in points)


def backdrop(width, height, radius, direction, ground, glow):
    """The opening of a picture: its dark ground, running along `direction`, and a blue glow at
    (cx, cy) of radius r and opacity a, given as `glow`."""
    cx, cy, r, a = glow
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">
<defs>
  <linearGradient id="ground" x1="0" y1="0" x2="{direction[0]}" y2="{direction[1]}">
    <stop offset="0" stop-color="{ground[0]}"/><stop offset="1" stop-color="{ground[1]}"/>
  </linearGradient>
  <radialGradient id="glow" cx="{cx}" cy="{cy}" r="{r}">
    <stop offset="0" stop-color="#2B4AA8" stop-opacity="{a}"/><stop offset="1" stop-color="#2B4AA8" stop-opacity="0"/>
  </radialGradient>
</defs>
<rect width="{width}" height="{height}" rx="{radius}" fill="url(#ground)"/>
<rect width="{width}" height="{height}" rx="{radius}" fill="url(#glow)"/>"""


def banner(language):
    headline, invitation = TEXTS[language]
    rtl = language == "ar_SA"
    anchor, x = ("end", 244) if rtl else ("start", 24)
    lines = [f'<text x="{x}" y="{84 + i * 31}" text-anchor="{anchor}" font-family="{FONTS}" '
             f'font-size="25" font-weight="800" fill="#FFFFFF">{escape(line)}</text>'
             for i, line in enumerate(headline)]
    lines += [f'<text x="{x}" y="{176 + i * 22}" text-anchor="{anchor}" font-family="{FONTS}" '
              f'font-size="16" fill="#B7C3E0">{escape(line)}</text>' for i, line in enumerate(invitation)]
    return f"""{backdrop(268, 460, 6, (0, 1), ("#0E1A3A", "#060A18"), (0.5, 0.8, 0.6, 0.55))}
{stars(STARS)}
{chr(10).join(lines)}
{speedometer(134, 390, 92, 300)}
</svg>
"""


def finish_banner():
    sparkles = [(420, 80, 2.2), (520, 140, 1.6), (80, 520, 1.4), (300, 40, 1.2), (560, 300, 1.8),
                (360, 560, 1.3), (40, 60, 1.0), (480, 40, 1.1)]
    return f"""{backdrop(600, 600, 0, (1, 1), ("#0D1222", "#0A1430"), (0.85, 0.9, 0.55, 0.6))}
{stars(sparkles)}
<g opacity="0.9">{speedometer(470, 530, 100, 310)}</g>
</svg>
"""


GRAY_RING = """<svg xmlns="http://www.w3.org/2000/svg" width="48" height="49" viewBox="0 0 48 49">
  <circle cx="24" cy="24.5" r="20.5" fill="none" stroke="#313741" stroke-width="4"/>
</svg>
"""


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for language in LANGUAGES:
        (out / f"bannerScanner_{language}.svg").write_text(banner(language), encoding="utf-8")
    (out / "finishModalBanner.svg").write_text(finish_banner(), encoding="utf-8")
    (out / "loading-gray-fail.svg").write_text(GRAY_RING, encoding="utf-8")


if __name__ == "__main__":
    main()
