#!/usr/bin/env python3
"""Writes the home page's built-in banners as SVG: one per banner and language.

    banners.py OUT_DIR

Each banner is 1080 x 512, about the shape of the home page's banner card at either window size.
The card's control bar covers the lowest 150 pixels (scaled), so the headline and the artwork sit
in the upper part and the ground fades to the bar's colour below them.
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

WIDTH, HEIGHT = 1080, 512
FONTS = "League Spartan, Inter, DejaVu Sans, WenQuanYi Micro Hei"
BODY_FONTS = "Inter, DejaVu Sans, WenQuanYi Micro Hei"

# Per banner: its languages, a headline of up to two lines and a line beneath it.
TEXTS = {
    "getting-started-": {
        "en_US": (["GET STARTED", "WITH QUORVEL"], "A short tour of routes and regions"),
        "pt_BR": (["COMECE A USAR", "O QUORVEL"], "Um tour rápido por rotas e regiões"),
        "es_ES": (["EMPIEZA CON", "QUORVEL"], "Un recorrido por rutas y regiones"),
        "vi_VN": (["BẮT ĐẦU VỚI", "QUORVEL"], "Làm quen với tuyến và khu vực"),
        "ru_RU": (["НАЧНИТЕ РАБОТУ", "С QUORVEL"], "Краткий обзор маршрутов и регионов"),
        "zh_CN": (["开始使用", "QUORVEL"], "快速了解线路和地区"),
        "zh_TW": (["開始使用", "QUORVEL"], "快速認識線路與地區"),
        "ar_SA": (["ابدأ مع", "QUORVEL"], "جولة قصيرة في المسارات والمناطق"),
    },
    "tournament-cup-quorvel-": {
        "en_US": (["QUORVEL CUP"], "A community tournament for your team"),
        "pt_BR": (["COPA QUORVEL"], "Um torneio da comunidade para seu time"),
        "es_ES": (["COPA QUORVEL"], "Un torneo de la comunidad para tu equipo"),
    },
    "member-get-member-": {
        "en_US": (["INVITE FRIENDS,", "UNLOCK REWARDS"], "Share your link with your friends"),
        "pt_BR": (["CONVIDE AMIGOS,", "GANHE RECOMPENSAS"], "Compartilhe seu link com amigos"),
        "es_ES": (["INVITA AMIGOS,", "OBTÉN RECOMPENSAS"], "Comparte tu enlace con amigos"),
        "ru_RU": (["ПРИГЛАШАЙТЕ ДРУЗЕЙ,", "ПОЛУЧАЙТЕ НАГРАДЫ"], "Поделитесь ссылкой с друзьями"),
        "zh_TW": (["邀請好友，", "解鎖獎勵"], "分享你的連結並查看獎勵"),
        "vi_VN": (["MỜI BẠN BÈ,", "NHẬN PHẦN THƯỞNG"], "Chia sẻ liên kết với bạn bè"),
        "zh_CN": (["邀请好友，", "解锁奖励"], "分享你的链接并查看奖励"),
        "ar_SA": (["ادعُ أصدقاءك", "واحصل على مكافآت"], "شارك رابطك مع أصدقائك"),
    },
}

# Each banner's ground colours and artwork, drawn in the right half.
GROUNDS = {
    "getting-started-": ("#0E2A4A", "#0A0F1A", "#4083FF"),
    "tournament-cup-quorvel-": ("#3A2A08", "#120E06", "#F5C629"),
    "member-get-member-": ("#123A2C", "#08120F", "#22EBA3"),
}


def route_art(accent):
    """A route through three relays, as the routing view draws it."""
    nodes = [(690, 250), (800, 140), (910, 220), (1010, 110)]
    parts = [f'<polyline points="{" ".join(f"{x},{y}" for x, y in nodes)}" fill="none" stroke="{accent}" '
             'stroke-width="6" stroke-linecap="round" stroke-linejoin="round" stroke-dasharray="2 16"/>']
    for i, (x, y) in enumerate(nodes):
        radius = 26 if i in (0, len(nodes) - 1) else 18
        parts.append(f'<circle cx="{x}" cy="{y}" r="{radius + 14}" fill="{accent}" opacity="0.15"/>')
        parts.append(f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#0B0C0F" stroke="{accent}" stroke-width="5"/>')
    parts.append(f'<path d="M 680 238 l 22 12 l -22 12 z" fill="{accent}"/>')
    return "".join(parts)


def cup_art(accent):
    """A trophy on a stand."""
    return (f'<circle cx="850" cy="190" r="150" fill="{accent}" opacity="0.10"/>'
            f'<path d="M 770 80 h 160 v 60 a 80 80 0 0 1 -160 0 z" fill="{accent}"/>'
            f'<path d="M 770 96 h -36 a 36 36 0 0 0 36 64" fill="none" stroke="{accent}" stroke-width="12"/>'
            f'<path d="M 930 96 h 36 a 36 36 0 0 1 -36 64" fill="none" stroke="{accent}" stroke-width="12"/>'
            f'<rect x="836" y="218" width="28" height="40" fill="{accent}"/>'
            f'<rect x="790" y="258" width="120" height="28" rx="6" fill="{accent}"/>'
            '<path d="M 850 110 l 9 19 l 21 3 l -15 15 l 4 21 l -19 -10 l -19 10 l 4 -21 l -15 -15 l 21 -3 z" '
            'fill="#3A2A08"/>')


def friends_art(accent):
    """Three players linked to each other."""
    parts = [f'<line x1="720" y1="200" x2="870" y2="120" stroke="{accent}" stroke-width="5" opacity="0.6"/>',
             f'<line x1="870" y1="120" x2="1000" y2="220" stroke="{accent}" stroke-width="5" opacity="0.6"/>',
             f'<line x1="720" y1="200" x2="1000" y2="220" stroke="{accent}" stroke-width="5" opacity="0.6"/>']
    for x, y, r in ((720, 200, 48), (870, 120, 58), (1000, 220, 44)):
        parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#0B0C0F" stroke="{accent}" stroke-width="5"/>')
        parts.append(f'<circle cx="{x}" cy="{y - r * 0.25}" r="{r * 0.3}" fill="{accent}"/>')
        parts.append(f'<path d="M {x - r * 0.55} {y + r * 0.6} a {r * 0.55} {r * 0.5} 0 0 1 {r * 1.1} 0 z" '
                     f'fill="{accent}"/>')
    return "".join(parts)


ART = {"getting-started-": route_art, "tournament-cup-quorvel-": cup_art, "member-get-member-": friends_art}


def banner(name, language):
    lines, subline = TEXTS[name][language]
    top, bottom, accent = GROUNDS[name]
    rtl = language == "ar_SA"
    x = 560 if rtl else 64
    # Right to left, "start" is the right edge.
    anchor = "start"
    direction = "rtl" if rtl else "ltr"
    # The longest headlines get a smaller face so that they stay left of the artwork.
    size = 56 if max(len(line) for line in lines) <= 15 else 46
    text = "".join(
        f'<text x="{x}" y="{96 + i * (size + 8)}" text-anchor="{anchor}" direction="{direction}" '
        f'font-family="{FONTS}" font-weight="800" font-size="{size}" fill="#FFFFFF">{escape(line)}</text>'
        for i, line in enumerate(lines))
    sub_y = 96 + len(lines) * (size + 8) + 6
    text += (f'<text x="{x}" y="{sub_y}" text-anchor="{anchor}" direction="{direction}" font-family="{BODY_FONTS}" '
             f'font-size="26" fill="#DADCDD">{escape(subline)}</text>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <defs>
    <linearGradient id="ground" x1="0" y1="0" x2="1" y2="0.6">
      <stop offset="0" stop-color="{bottom}"/>
      <stop offset="1" stop-color="{top}"/>
    </linearGradient>
    <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0.56" stop-color="#111317" stop-opacity="0"/>
      <stop offset="0.74" stop-color="#111317" stop-opacity="1"/>
    </linearGradient>
  </defs>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#ground)"/>
  {ART[name](accent)}
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#shade)"/>
  {text}
</svg>
'''


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, languages in TEXTS.items():
        for language in languages:
            (out / f"{name}{language}.svg").write_text(banner(name, language), encoding="utf-8")


if __name__ == "__main__":
    main()
