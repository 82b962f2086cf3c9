#!/usr/bin/env python3
"""Writes the network analyzer onboarding's banners as SVG: one per step subject and language.

    onboarding.py OUT_DIR

Each banner is 512 x 236: a dark red ground, blurred shapes standing for game artwork, a tilted
view of the analyzer tool the step presents and a caption in capitals, in the banner's language,
at the lower right.
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

WIDTH, HEIGHT = 512, 236
LANGUAGES = ["en_US", "pt_BR", "es_ES", "ru_RU", "ar_SA", "vi_VN", "zh_CN", "zh_TW"]

# Two lines per caption, broken where the language reads well.
CAPTIONS = {
    "get_to_know_": {
        "en_US": ["HOW DOES YOUR INTERNET", "PERFORM WITHOUT QUORVEL?"],
        "pt_BR": ["COMO SUA INTERNET SE", "SAI SEM O QUORVEL?"],
        "es_ES": ["¿CÓMO RINDE TU", "INTERNET SIN QUORVEL?"],
        "ru_RU": ["КАК РАБОТАЕТ ВАШ", "ИНТЕРНЕТ БЕЗ QUORVEL?"],
        "ar_SA": ["كيف يعمل الإنترنت لديك", "بدون Quorvel؟"],
        "vi_VN": ["INTERNET CỦA BẠN RA SAO", "KHI KHÔNG CÓ QUORVEL?"],
        "zh_CN": ["没有 QUORVEL，", "你的网络表现如何？"],
        "zh_TW": ["沒有 QUORVEL，", "你的網路表現如何？"],
    },
    "scanner_": {
        "en_US": ["SCAN YOUR NETWORK FOR ISSUES", "AND PERFORMANCE ANALYSIS"],
        "pt_BR": ["ESCANEIE SUA REDE: PROBLEMAS", "E ANÁLISE DE DESEMPENHO"],
        "es_ES": ["ESCANEA TU RED: PROBLEMAS", "Y ANÁLISIS DE RENDIMIENTO"],
        "ru_RU": ["ПРОВЕРЬТЕ СЕТЬ НА ПРОБЛЕМЫ", "И АНАЛИЗ ПРОИЗВОДИТЕЛЬНОСТИ"],
        "ar_SA": ["افحص شبكتك بحثًا عن المشكلات", "وتحليل الأداء"],
        "vi_VN": ["QUÉT MẠNG ĐỂ TÌM SỰ CỐ", "VÀ PHÂN TÍCH HIỆU SUẤT"],
        "zh_CN": ["扫描你的网络，", "发现问题并分析性能"],
        "zh_TW": ["掃描你的網路，", "找出問題並分析效能"],
    },
    "real_time_": {
        "en_US": ["TRACK YOUR SERVER", "CONNECTION LIVE"],
        "pt_BR": ["ACOMPANHE A CONEXÃO", "COM O SERVIDOR AO VIVO"],
        "es_ES": ["SIGUE EN VIVO TU", "CONEXIÓN AL SERVIDOR"],
        "ru_RU": ["СЛЕДИТЕ ЗА СВЯЗЬЮ", "С СЕРВЕРОМ В РЕАЛЬНОМ ВРЕМЕНИ"],
        "ar_SA": ["تابع اتصالك بالخادم", "مباشرةً"],
        "vi_VN": ["THEO DÕI KẾT NỐI", "MÁY CHỦ TRỰC TIẾP"],
        "zh_CN": ["实时追踪", "你的服务器连接"],
        "zh_TW": ["即時追蹤", "你的伺服器連線"],
    },
    "ping_check_": {
        "en_US": ["SEE THE PING OF MANY", "GAME SERVERS BY REGION"],
        "pt_BR": ["VEJA O PING DE VÁRIOS", "SERVIDORES POR REGIÃO"],
        "es_ES": ["MIRA EL PING DE MUCHOS", "SERVIDORES POR REGIÓN"],
        "ru_RU": ["ПИНГ МНОЖЕСТВА ИГРОВЫХ", "СЕРВЕРОВ ПО РЕГИОНАМ"],
        "ar_SA": ["اطّلع على زمن استجابة خوادم", "الألعاب حسب المنطقة"],
        "vi_VN": ["XEM PING CỦA NHIỀU", "MÁY CHỦ GAME THEO KHU VỰC"],
        "zh_CN": ["按地区查看", "众多游戏服务器的延迟"],
        "zh_TW": ["依地區查看", "眾多遊戲伺服器的延遲"],
    },
}

PANEL = 'fill="#15181F" stroke="#313741" stroke-width="1"'


def grade_card(x, y):
    return (f'<rect x="{x}" y="{y}" width="70" height="84" rx="6" {PANEL}/>'
            f'<circle cx="{x + 35}" cy="{y + 36}" r="22" fill="none" stroke="#22EBA3" stroke-width="6"/>'
            f'<text x="{x + 35}" y="{y + 44}" text-anchor="middle" font-family="Inter" font-weight="bold" '
            f'font-size="22" fill="#EBECED">A</text>'
            f'<rect x="{x + 12}" y="{y + 68}" width="46" height="6" rx="3" fill="#313741"/>')


def chart(x, y, w, h, series):
    parts = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" {PANEL}/>']
    for row in range(1, 4):
        parts.append(f'<line x1="{x + 8}" y1="{y + row * h / 4}" x2="{x + w - 8}" y2="{y + row * h / 4}" '
                     'stroke="#242933" stroke-width="1"/>')
    for colour, values in series:
        step = (w - 16) / (len(values) - 1)
        points = " ".join(f"{x + 8 + i * step:.1f},{y + h - 8 - v * (h - 16):.1f}" for i, v in enumerate(values))
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
    return "".join(parts)


def bars(x, y, w, rows):
    parts = []
    for i, (label_w, value_w, colour) in enumerate(rows):
        ry = y + i * 16
        parts.append(f'<rect x="{x}" y="{ry}" width="{label_w}" height="6" rx="3" fill="#878D97"/>')
        parts.append(f'<rect x="{x + w - value_w}" y="{ry}" width="{value_w}" height="6" rx="3" fill="{colour}"/>')
    return "".join(parts)


def tool_view(subject):
    """The analyzer's screen for the subject, drawn flat; the caller tilts it."""
    if subject == "get_to_know_":
        return (grade_card(12, 12)
                + chart(92, 12, 176, 84, [("#EB229B", [.3, .5, .4, .7, .5, .6, .4]),
                                          ("#22EBDF", [.2, .25, .3, .2, .35, .3, .25])])
                + f'<rect x="12" y="106" width="256" height="58" rx="6" {PANEL}/>'
                + bars(24, 118, 232, [(60, 90, "#22EBA3"), (48, 140, "#F5C629"), (70, 60, "#EC4046")]))
    if subject == "scanner_":
        return (f'<rect x="12" y="12" width="180" height="152" rx="6" {PANEL}/>'
                + bars(24, 28, 156, [(50, 70, "#22EBA3"), (64, 40, "#22EBA3"), (40, 96, "#F5C629"),
                                     (56, 30, "#22EBA3"), (46, 80, "#EC4046"), (60, 50, "#22EBA3"),
                                     (36, 64, "#F5C629"), (52, 44, "#22EBA3")])
                + grade_card(202, 12)
                + f'<rect x="202" y="106" width="70" height="58" rx="6" {PANEL}/>'
                + f'<rect x="214" y="122" width="46" height="8" rx="4" fill="#F52929"/>'
                + f'<rect x="214" y="140" width="30" height="6" rx="3" fill="#313741"/>')
    if subject == "real_time_":
        return (chart(12, 12, 260, 116, [("#EB229B", [.5, .55, .45, .6, .5, .8, .5, .55, .5]),
                                         ("#22EBDF", [.3, .32, .28, .35, .3, .33, .29, .3, .31]),
                                         ("#9F22EB", [.1, .1, .15, .1, .4, .1, .1, .12, .1])])
                + "".join(f'<rect x="{12 + i * 88}" y="136" width="80" height="28" rx="6" {PANEL}/>'
                          f'<circle cx="{26 + i * 88}" cy="150" r="4" fill="{c}"/>'
                          f'<rect x="{36 + i * 88}" y="147" width="44" height="6" rx="3" fill="#878D97"/>'
                          for i, c in enumerate(["#EB229B", "#22EBDF", "#9F22EB"])))
    # ping_check_: a ping table grouped by region.
    parts = [f'<rect x="12" y="12" width="260" height="152" rx="6" {PANEL}/>']
    y = 24
    for region, rows in (("#EBECED", [(50, "#22EBA3"), (64, "#22EBA3"), (44, "#F5C629")]),
                         ("#EBECED", [(58, "#F5C629"), (40, "#EC4046")])):
        parts.append(f'<rect x="24" y="{y}" width="70" height="8" rx="4" fill="{region}"/>')
        y += 18
        for label_w, colour in rows:
            parts.append(f'<rect x="36" y="{y}" width="{label_w}" height="6" rx="3" fill="#878D97"/>')
            parts.append(f'<rect x="222" y="{y - 2}" width="36" height="10" rx="5" fill="{colour}"/>')
            y += 16
        y += 6
    return "".join(parts)


def banner(subject, language):
    lines = CAPTIONS[subject][language]
    rtl = language == "ar_SA"
    caption = "".join(
        f'<text x="{WIDTH - 18}" y="{HEIGHT - 44 + i * 24}" text-anchor="{"start" if rtl else "end"}" '
        f'direction="{"rtl" if rtl else "ltr"}" font-family="Inter, DejaVu Sans, WenQuanYi Micro Hei" '
        f'font-weight="bold" font-size="19" fill="#FFFFFF">{escape(line)}</text>'
        for i, line in enumerate(lines))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <defs>
    <linearGradient id="ground" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#4A0B12"/>
      <stop offset="1" stop-color="#16040A"/>
    </linearGradient>
    <filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="18"/></filter>
    <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0.45" stop-color="#16040A" stop-opacity="0"/>
      <stop offset="1" stop-color="#16040A" stop-opacity="0.85"/>
    </linearGradient>
  </defs>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#ground)"/>
  <g filter="url(#blur)" opacity="0.7">
    <circle cx="70" cy="60" r="48" fill="#F52929"/>
    <ellipse cx="420" cy="70" rx="70" ry="40" fill="#FF8A3D"/>
    <circle cx="300" cy="200" r="44" fill="#7A1FA2"/>
    <rect x="150" y="20" width="90" height="60" fill="#2A6F97"/>
  </g>
  <g transform="translate(36 34) rotate(-8) skewX(12) scale(0.92)" opacity="0.95">
    <rect x="0" y="0" width="284" height="176" rx="10" fill="#0B0C0F" stroke="#313741"/>
    {tool_view(subject)}
  </g>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#shade)"/>
  {caption}
</svg>
'''


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for subject in CAPTIONS:
        for language in LANGUAGES:
            (out / f"{subject}{language}.svg").write_text(banner(subject, language), encoding="utf-8")


if __name__ == "__main__":
    main()
