#!/usr/bin/env python3
"""Writes the world maps (content/art/menu/map0..2.svg) and world cards (world0..2.svg).

Each world's art shows its items' world: 0 the sweet kitchen, 1 nature through the seasons,
2 people and the city. Every map carries the same winding road (the points below, the ones
the game spaces its level pins along), kept clear of scenery. Output is deterministic.
Run from the repository root: python3 tools/art/world_maps.py
"""
import math
import os
import random

W, H = 1080, 3840
ROAD = [(540, 150), (760, 330), (800, 600), (420, 800), (260, 1080), (560, 1280), (820, 1500), (700, 1800),
        (330, 1950), (260, 2250), (560, 2450), (840, 2680), (720, 2980), (360, 3120), (280, 3400), (540, 3700)]
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "menu")


def catmull(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def road_samples():
    pts = []
    n = len(ROAD)
    for k in range(n - 1):
        p0, p1, p2, p3 = ROAD[max(k - 1, 0)], ROAD[k], ROAD[k + 1], ROAD[min(k + 2, n - 1)]
        for s in range(48):
            pts.append(catmull(p0, p1, p2, p3, s / 48))
    pts.append(ROAD[-1])
    return pts


SAMPLES = road_samples()
# The road continues off both ends of the picture so it never stops in the open.
ROAD_PATH = "M540,-60 L540,150 " + " ".join("L%.1f,%.1f" % p for p in SAMPLES) + " L540,3900"


def road_distance(x, y):
    return min(math.hypot(x - px, y - py) for px, py in SAMPLES[::3])


class Scatter:
    """Places things at random spots clear of the road and of each other."""

    def __init__(self, seed, clearance=110):
        self.rng = random.Random(seed)
        self.taken = []
        self.clearance = clearance

    def spot(self, radius, y0=0, y1=H, tries=60):
        for _ in range(tries):
            x = self.rng.uniform(30, W - 30)
            y = self.rng.uniform(y0 + 30, y1 - 30)
            if road_distance(x, y) < self.clearance + radius:
                continue
            if any(math.hypot(x - tx, y - ty) < radius + tr + 8 for tx, ty, tr in self.taken):
                continue
            self.taken.append((x, y, radius))
            return x, y
        return None


def shadow(x, y, rx, ry, opacity=0.18):
    return '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#000" opacity="%.2f"/>' % (x, y, rx, ry, opacity)


def svg(width, height, comment, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s -->\n'
            '<defs>\n%s\n</defs>\n%s\n</svg>\n' % (width, height, width, height, comment, defs, body))


def road(outline, fill, dash, width=92, dash_pattern="26 20"):
    return "\n".join([
        '<path d="%s" fill="none" stroke="#000" stroke-opacity=".18" stroke-width="%d" stroke-linecap="round" '
        'stroke-linejoin="round" transform="translate(0,10)" filter="url(#soft)"/>' % (ROAD_PATH, width + 14),
        '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>'
        % (ROAD_PATH, outline, width + 14),
        '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>'
        % (ROAD_PATH, fill, width),
        '<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-dasharray="%s" stroke-linecap="round"/>'
        % (ROAD_PATH, dash, dash_pattern),
    ])


SOFT = '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="7"/></filter>'

# ---------------------------------------------------------------- kitchen


def cupcake(x, y, s, frosting):
    return "\n".join([
        shadow(x, y + 40 * s, 38 * s, 10 * s),
        '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#e98a5c" stroke="#a4522c" stroke-width="3"/>'
        % (x - 32 * s, y, x + 32 * s, y, x + 24 * s, y + 40 * s, x - 24 * s, y + 40 * s),
        '<path d="M%.0f,%.0f L%.0f,%.0f M%.0f,%.0f L%.0f,%.0f M%.0f,%.0f L%.0f,%.0f" stroke="#a4522c" stroke-width="3"/>'
        % (x - 12 * s, y, x - 9 * s, y + 40 * s, x, y, x, y + 40 * s, x + 12 * s, y, x + 9 * s, y + 40 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x - 16 * s, y - 6 * s, 20 * s, frosting),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x + 16 * s, y - 6 * s, 20 * s, frosting),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x, y - 20 * s, 22 * s, frosting),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#fff" opacity=".35"/>' % (x - 7 * s, y - 28 * s, 7 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#e0283c"/>' % (x, y - 44 * s, 9 * s),
    ])


def donut(x, y, s, icing, rng):
    parts = [shadow(x + 4, y + 8, 46 * s, 40 * s, 0.15),
             '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#d99a4e"/>' % (x, y, 44 * s),
             '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x, y, 37 * s, icing),
             '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#f6e7c8" stroke="#d99a4e" stroke-width="%.0f"/>'
             % (x, y, 13 * s, 6 * s)]
    for _ in range(9):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(20, 31) * s
        c = rng.choice(["#fff", "#5ec8f0", "#ffe14d", "#7ad36b"])
        cx, cy = x + r * math.cos(a), y + r * math.sin(a)
        b = a + rng.uniform(-1, 1)
        parts.append('<line x1="%.0f" y1="%.0f" x2="%.0f" y2="%.0f" stroke="%s" stroke-width="%.0f" '
                     'stroke-linecap="round"/>' % (cx, cy, cx + 7 * s * math.cos(b), cy + 7 * s * math.sin(b), c, 4 * s))
    return "\n".join(parts)


def cookie(x, y, s, rng):
    parts = [shadow(x + 3, y + 6, 36 * s, 32 * s, 0.15),
             '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#e2a957" stroke="#b87a32" stroke-width="3"/>' % (x, y, 34 * s)]
    for _ in range(6):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 24) * s
        parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#5a331b"/>'
                     % (x + r * math.cos(a), y + r * math.sin(a), rng.uniform(4, 6.5) * s))
    return "\n".join(parts)


def mug(x, y, s, colour):
    return "\n".join([
        shadow(x + 4, y + 8, 40 * s, 36 * s, 0.15),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="none" stroke="%s" stroke-width="%.0f"/>'
        % (x + 38 * s, y, 14 * s, colour, 8 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x, y, 36 * s, colour),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#6b3b1f"/>' % (x, y, 28 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#fff" opacity=".55"/>' % (x - 6 * s, y - 5 * s, 10 * s),
    ])


def pot(x, y, s):
    return "\n".join([
        shadow(x + 5, y + 9, 60 * s, 52 * s, 0.18),
        '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="%.0f" fill="#3b3f4a"/>'
        % (x - 78 * s, y - 9 * s, 156 * s, 18 * s, 9 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#9aa3b2" stroke="#5d6472" stroke-width="4"/>' % (x, y, 56 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#c3cad6"/>' % (x, y, 44 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#3b3f4a"/>' % (x, y, 11 * s),
        '<path d="M%.0f,%.0f A%.0f,%.0f 0 0 1 %.0f,%.0f" fill="none" stroke="#fff" stroke-opacity=".6" '
        'stroke-width="%.0f" stroke-linecap="round"/>' % (x - 30 * s, y - 18 * s, 36 * s, 36 * s, x - 6 * s, y - 34 * s, 5 * s),
    ])


def strawberry(x, y, s):
    return "\n".join([
        shadow(x + 2, y + 26 * s, 22 * s, 7 * s),
        '<path d="M%.0f,%.0f C%.0f,%.0f %.0f,%.0f %.0f,%.0f C%.0f,%.0f %.0f,%.0f %.0f,%.0f Z" fill="#e8313f"/>'
        % (x, y + 30 * s, x - 34 * s, y + 4 * s, x - 26 * s, y - 22 * s, x, y - 18 * s,
           x + 26 * s, y - 22 * s, x + 34 * s, y + 4 * s, x, y + 30 * s),
        '<path d="M%.0f,%.0f l%.0f,%.0f l%.0f,%.0f l%.0f,%.0f l%.0f,%.0f Z" fill="#3aa34a"/>'
        % (x - 16 * s, y - 20 * s, 8 * s, -10 * s, 8 * s, 6 * s, 8 * s, -6 * s, 8 * s, 10 * s),
        "".join('<ellipse cx="%.0f" cy="%.0f" rx="%.1f" ry="%.1f" fill="#ffe27a"/>' % (x + dx * s, y + dy * s, 2 * s, 3 * s)
                for dx, dy in [(-10, -4), (4, -6), (12, 4), (-4, 8), (6, 16), (-14, 10)]),
    ])


def cake_plate(x, y, s):
    return "\n".join([
        shadow(x + 4, y + 8, 58 * s, 52 * s, 0.15),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#fdfcf7" stroke="#d8cfbd" stroke-width="4"/>' % (x, y, 56 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="none" stroke="#9fd3ea" stroke-width="3"/>' % (x, y, 44 * s),
        '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#f7d9a6" stroke="#b77a3c" stroke-width="3"/>'
        % (x - 30 * s, y + 22 * s, x + 34 * s, y + 18 * s, x + 4 * s, y - 34 * s),
        '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#ff9fbf"/>'
        % (x - 12 * s, y - 4 * s, x + 18 * s, y - 6 * s, x + 4 * s, y - 34 * s),
        '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#e0283c"/>' % (x + 4 * s, y - 30 * s, 7 * s),
    ])


def spoon(x, y, s, angle):
    return ('<g transform="translate(%.0f,%.0f) rotate(%.0f)">%s'
            '<rect x="-6" y="-10" width="%.0f" height="12" rx="6" fill="#c98d4f" stroke="#8c5a2b" stroke-width="2"/>'
            '<ellipse cx="%.0f" cy="-4" rx="%.0f" ry="%.0f" fill="#d9a066" stroke="#8c5a2b" stroke-width="3"/></g>'
            % (x, y, angle, shadow(40 * s, 10, 60 * s, 10, 0.12), 90 * s, 100 * s, 24 * s, 17 * s))


def rolling_pin(x, y, s, angle):
    return ('<g transform="translate(%.0f,%.0f) rotate(%.0f)">%s'
            '<rect x="%.0f" y="-7" width="%.0f" height="14" rx="7" fill="#a56a34"/>'
            '<rect x="%.0f" y="-18" width="%.0f" height="36" rx="14" fill="#e8bf82" stroke="#a56a34" stroke-width="3"/>'
            '<rect x="%.0f" y="-12" width="%.0f" height="6" rx="3" fill="#fff" opacity=".4"/></g>'
            % (x, y, angle, shadow(0, 20, 90 * s, 10, 0.12), -100 * s, 200 * s, -66 * s, 132 * s, -56 * s, 100 * s))


def kitchen_map():
    rng = random.Random(11)
    tile = 120
    body = ['<rect width="%d" height="%d" fill="#f4e2c2"/>' % (W, H)]
    for ty in range(0, H, tile):
        for tx in range(0, W, tile):
            if (tx // tile + ty // tile) % 2 == 0:
                body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#e9c99b"/>' % (tx, ty, tile, tile))
    body.append('<rect width="%d" height="%d" fill="url(#warm)"/>' % (W, H))
    # Flour dust and crumbs.
    for _ in range(160):
        body.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#fffaf0" opacity="%.2f"/>'
                    % (rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 6), rng.uniform(0.3, 0.7)))
    # Two rugs under the road's bends and a checked tea towel.
    body.append('<rect x="60" y="1180" width="360" height="240" rx="30" fill="#d85c4f" opacity=".85"/>')
    body.append('<rect x="80" y="1200" width="320" height="200" rx="22" fill="none" stroke="#fff4dc" '
                'stroke-width="6" stroke-dasharray="18 12"/>')
    body.append('<g opacity=".9"><rect x="700" y="2080" width="300" height="230" rx="18" fill="#fff"/>')
    for i in range(6):
        body.append('<rect x="%d" y="2080" width="25" height="230" fill="#5c9bd6" opacity=".55"/>' % (712 + i * 50))
        body.append('<rect x="700" y="%d" width="300" height="19" fill="#5c9bd6" opacity=".45"/>' % (2092 + i * 38))
    body.append('</g>')
    body.append(road("#9a5526", "#f6c987", "#fff3d6"))
    scatter = Scatter(7)
    makers = [
        (62, lambda x, y: cupcake(x, y, 1.1, rng.choice(["#ffb3c8", "#fff0f5", "#c9a4ff", "#9fe0ff"]))),
        (52, lambda x, y: donut(x, y, 1.1, rng.choice(["#ff8fb8", "#7a4a2a", "#ffe6f0"]), rng)),
        (42, lambda x, y: cookie(x, y, 1.1, rng)),
        (52, lambda x, y: mug(x, y, 1.0, rng.choice(["#5c9bd6", "#e8594a", "#f2c14e", "#7bc67b"]))),
        (70, lambda x, y: pot(x, y, 1.0)),
        (36, lambda x, y: strawberry(x, y, 1.2)),
        (64, lambda x, y: cake_plate(x, y, 1.0)),
        (80, lambda x, y: spoon(x, y, 1.0, rng.uniform(-60, 60))),
        (100, lambda x, y: rolling_pin(x, y, 0.9, rng.uniform(-40, 40))),
    ]
    for i in range(70):
        radius, make = makers[i % len(makers)]
        at = scatter.spot(radius)
        if at:
            body.append(make(*at))
    defs = SOFT + ('<radialGradient id="warm" cx="0.5" cy="0.5" r="0.8"><stop offset="0.5" stop-color="#fff6e0" '
                   'stop-opacity="0"/><stop offset="1" stop-color="#8a4b1f" stop-opacity=".28"/></radialGradient>')
    return svg(W, H, "world 0 map (the sweet kitchen: tiled floor, cakes, pots and mugs), tall scroll content; the "
               "road runs from the top (level 1) down to the bottom; see README for pin points", defs, "\n".join(body))

# ---------------------------------------------------------------- nature through the seasons

# The road runs through the year: spring and summer meadows, then autumn, then winter.
AUTUMN_TOP, WINTER_TOP = 2300, 3250


def tree(x, y, s, leaf, rng):
    parts = [shadow(x, y + 40 * s, 44 * s, 12 * s, 0.2),
             '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="4" fill="#7a4a22"/>'
             % (x - 7 * s, y + 4 * s, 14 * s, 38 * s)]
    blobs = [(-20, 0, 26), (20, 0, 26), (0, -22, 30), (0, 4, 27)]
    for dx, dy, r in blobs:
        parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#1d3b14" opacity=".35"/>' % (x + dx * s, y + dy * s + 4, r * s))
    for dx, dy, r in blobs:
        parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x + dx * s, y + dy * s, r * s, leaf))
    parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#fff" opacity=".22"/>' % (x - 9 * s, y - 32 * s, 10 * s))
    if rng.random() < 0.3:
        for _ in range(3):
            parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#e8413a"/>'
                         % (x + rng.uniform(-26, 26) * s, y + rng.uniform(-30, 10) * s, 5 * s))
    return "\n".join(parts)


def flower(x, y, s, petal):
    parts = ['<line x1="%.0f" y1="%.0f" x2="%.0f" y2="%.0f" stroke="#3c8a36" stroke-width="3"/>' % (x, y, x, y + 22 * s)]
    for k in range(5):
        a = k * 2 * math.pi / 5
        parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + 7 * s * math.cos(a), y + 7 * s * math.sin(a), 6 * s, petal))
    parts.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#ffd23f"/>' % (x, y, 4.5 * s))
    return "\n".join(parts)


def pond(x, y, rx, ry):
    return "\n".join([
        '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#3f8f4a"/>' % (x, y + 6, rx + 12, ry + 10),
        '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#5cc0ea"/>' % (x, y, rx, ry),
        '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#9fe2ff" opacity=".7"/>' % (x - rx * 0.25, y - ry * 0.3, rx * 0.45, ry * 0.3),
        '<ellipse cx="%.0f" cy="%.0f" rx="18" ry="11" fill="#4fb04a"/>' % (x + rx * 0.4, y + ry * 0.2),
        '<circle cx="%.0f" cy="%.0f" r="6" fill="#ff9fc0"/>' % (x + rx * 0.4 + 4, y + ry * 0.2 - 3),
    ])


def leaf(x, y, s, colour, angle):
    return ('<g transform="translate(%.0f,%.0f) rotate(%.0f)"><path d="M0,%.0f C%.0f,%.0f %.0f,%.0f 0,%.0f '
            'C%.0f,%.0f %.0f,%.0f 0,%.0f Z" fill="%s"/><line x1="0" y1="%.0f" x2="0" y2="%.0f" stroke="#000" '
            'stroke-opacity=".2" stroke-width="2"/></g>'
            % (x, y, angle, -20 * s, 16 * s, -14 * s, 14 * s, 10 * s, 22 * s, -14 * s, 10 * s, -16 * s, -14 * s, -20 * s,
               colour, -18 * s, 22 * s))


def season_leaf(y, rng):
    if y < AUTUMN_TOP:
        return rng.choice(["#55b447", "#3d9b3e", "#7bc95a", "#2f8a3a"])
    if y < WINTER_TOP:
        return rng.choice(["#e2892f", "#c4432b", "#e8c33a", "#d0702a"])
    return rng.choice(["#e6eef5", "#d4e2ee", "#f4f8fb"])


def nature_map():
    rng = random.Random(23)
    body = ['<rect width="%d" height="%d" fill="url(#seasons)"/>' % (W, H)]
    for _ in range(110):
        y = rng.uniform(0, H)
        tint = "#3f9a4a" if y < AUTUMN_TOP else ("#b5722a" if y < WINTER_TOP else "#ffffff")
        body.append('<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="%s" opacity=".18" filter="url(#soft)"/>'
                    % (rng.uniform(0, W), y, rng.uniform(40, 160), rng.uniform(20, 60), tint))
    body.append(pond(170, 1180, 120, 70))
    body.append(pond(880, 560, 90, 55))
    body.append(pond(860, 2150, 110, 60))
    body.append(road("#7a5a3a", "#f5ecd6", "#c9b38d"))
    scatter = Scatter(5)
    scatter.taken += [(170, 1180, 140), (880, 560, 110), (860, 2150, 130)]
    for i in range(64):
        at = scatter.spot(54, 0, H - 40)
        if at:
            body.append(tree(*at, rng.uniform(0.9, 1.2), season_leaf(at[1], rng), rng))
    for _ in range(60):
        at = scatter.spot(10, 0, AUTUMN_TOP - 40)
        if at:
            body.append(flower(*at, 1.1, rng.choice(["#ff8fb8", "#fff", "#c9a4ff", "#ffb347"])))
    for _ in range(40):
        at = scatter.spot(20, AUTUMN_TOP, WINTER_TOP - 20)
        if at:
            body.append(leaf(*at, rng.uniform(1.0, 1.4), rng.choice(["#e2892f", "#c4432b", "#e8c33a"]), rng.uniform(0, 360)))
    for _ in range(90):
        body.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#fff" opacity=".85"/>'
                    % (rng.uniform(0, W), rng.uniform(WINTER_TOP, H), rng.uniform(3, 7)))
    defs = SOFT + ('<linearGradient id="seasons" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a6e07f"/>'
                   '<stop offset="0.5" stop-color="#5cb450"/><stop offset="0.62" stop-color="#c9b04a"/>'
                   '<stop offset="0.82" stop-color="#c98a3a"/><stop offset="0.88" stop-color="#dfeaf2"/>'
                   '<stop offset="1" stop-color="#f4f8fb"/></linearGradient>')
    return svg(W, H, "world 1 map (nature through the seasons: spring and summer meadows with trees, flowers and "
               "ponds, then autumn trees and fallen leaves, then a snowy winter), tall scroll content; the road runs "
               "from the top (level 1) down to the bottom; see README for pin points", defs, "\n".join(body))

# ---------------------------------------------------------------- people and the city


def building(x, y, w, h, roof, rng):
    parts = ['<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="6" fill="#000" opacity=".22" filter="url(#soft)"/>'
             % (x + 10, y + 14, w, h),
             '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="6" fill="%s"/>' % (x, y, w, h, roof),
             '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="4" fill="#fff" opacity=".14"/>'
             % (x + 8, y + 8, w - 16, h - 16)]
    kind = rng.random()
    if kind < 0.4:  # rooftop unit and vents
        parts.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="4" fill="#c3cad6" stroke="#7d8594" '
                     'stroke-width="2"/>' % (x + w * 0.2, y + h * 0.25, w * 0.3, h * 0.25))
        parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#7d8594"/>' % (x + w * 0.7, y + h * 0.65, min(w, h) * 0.1))
    elif kind < 0.7:  # roof garden
        parts.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="8" fill="#6cc45a"/>'
                     % (x + w * 0.18, y + h * 0.18, w * 0.64, h * 0.64))
        for _ in range(3):
            parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#3d9b3e"/>'
                         % (x + rng.uniform(0.3, 0.7) * w, y + rng.uniform(0.3, 0.7) * h, min(w, h) * 0.1))
    else:  # pitched roof
        parts.append('<line x1="%.0f" y1="%.0f" x2="%.0f" y2="%.0f" stroke="#000" stroke-opacity=".25" stroke-width="4"/>'
                     % (x + 6, y + h / 2, x + w - 6, y + h / 2))
    return "\n".join(parts)


def car(x, y, colour, angle):
    return ('<g transform="translate(%.0f,%.0f) rotate(%.0f)"><rect x="-28" y="-15" width="56" height="30" rx="9" '
            'fill="#000" opacity=".2" transform="translate(3,5)"/><rect x="-28" y="-15" width="56" height="30" rx="9" '
            'fill="%s"/><rect x="-12" y="-12" width="24" height="24" rx="5" fill="#2a3344" opacity=".75"/>'
            '<rect x="-26" y="-10" width="5" height="6" rx="2" fill="#fff6a0"/><rect x="-26" y="4" width="5" height="6" '
            'rx="2" fill="#fff6a0"/></g>' % (x, y, angle, colour))


def person(x, y, shirt, skin):
    return ('%s<circle cx="%.0f" cy="%.0f" r="13" fill="%s"/><circle cx="%.0f" cy="%.0f" r="8" fill="%s"/>'
            '<circle cx="%.0f" cy="%.0f" r="8" fill="#3a2a1a" opacity=".75"/>'
            % (shadow(x + 2, y + 12, 14, 5), x, y, shirt, x, y - 1, skin, x, y - 3))


def city_map():
    rng = random.Random(31)
    body = ['<rect width="%d" height="%d" fill="#cfd5dd"/>' % (W, H)]
    block = 300
    street = 44
    # Streets of the grid (the route is drawn over them).
    for gy in range(0, H + block, block):
        body.append('<rect x="0" y="%d" width="%d" height="%d" fill="#9aa3b2"/>' % (gy - street // 2, W, street))
        body.append('<line x1="0" y1="%d" x2="%d" y2="%d" stroke="#fff" stroke-width="3" stroke-dasharray="18 16" '
                    'opacity=".7"/>' % (gy, W, gy))
    for gx in range(60, W + block, block):
        body.append('<rect x="%d" y="0" width="%d" height="%d" fill="#9aa3b2"/>' % (gx - street // 2, street, H))
        body.append('<line x1="%d" y1="0" x2="%d" y2="%d" stroke="#fff" stroke-width="3" stroke-dasharray="18 16" '
                    'opacity=".7"/>' % (gx, gx, H))
    # Blocks: pavements, then parks or houses.
    roofs = ["#e8594a", "#f2c14e", "#5c9bd6", "#8e6cc9", "#e88a3c", "#4fb0a0", "#d86c9a", "#7d8ca3"]
    for by in range(0, H, block):
        for bx in range(60 - block, W, block):
            x0, y0 = bx + street / 2, by + street / 2
            size = block - street
            body.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="10" fill="#e9e4da"/>' % (x0, y0, size, size))
            if rng.random() < 0.28:
                body.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="18" fill="#7bc95a"/>'
                            % (x0 + 12, y0 + 12, size - 24, size - 24))
                for _ in range(4):
                    tx, ty = x0 + rng.uniform(50, size - 50), y0 + rng.uniform(50, size - 50)
                    if road_distance(tx, ty) > 90:
                        body.append(tree(tx, ty, 0.8, rng.choice(["#3d9b3e", "#55b447"]), rng))
                continue
            for qx in range(2):
                for qy in range(2):
                    w = rng.uniform(90, 118)
                    h = rng.uniform(90, 118)
                    x = x0 + 12 + qx * (size / 2 - 6) + rng.uniform(0, size / 2 - 18 - w + 4)
                    y = y0 + 12 + qy * (size / 2 - 6) + rng.uniform(0, size / 2 - 18 - h + 4)
                    cx, cy = x + w / 2, y + h / 2
                    if road_distance(cx, cy) < 80 + max(w, h) / 2:
                        continue
                    body.append(building(x, y, w, h, rng.choice(roofs), rng))
    # Cars on the streets, people on the pavements, away from the route.
    for _ in range(60):
        if rng.random() < 0.5:
            gy = rng.randrange(0, H + block, block)
            x, y, a = rng.uniform(30, W - 30), gy + rng.choice([-11, 11]), 0
        else:
            gx = rng.randrange(60, W + block, block)
            x, y, a = gx + rng.choice([-11, 11]), rng.uniform(30, H - 30), 90
        if road_distance(x, y) > 90:
            body.append(car(x, y, rng.choice(["#e8413a", "#f2c14e", "#3a7bd5", "#fff", "#5cb85c", "#ff8a3c"]), a))
    for _ in range(70):
        x, y = rng.uniform(20, W - 20), rng.uniform(20, H - 20)
        if road_distance(x, y) > 80:
            body.append(person(x, y, rng.choice(["#e8594a", "#5c9bd6", "#f2c14e", "#8e6cc9", "#4fb0a0"]),
                               rng.choice(["#f2c9a0", "#c68a5a", "#8d5a3b", "#ffd9b8"])))
    body.append(road("#2f323b", "#4a4f5c", "#ffd23f", 96, "30 22"))
    return svg(W, H, "world 2 map (people and the city: streets, houses and parks seen from above, cars and walkers), "
               "tall scroll content; the road runs from the top (level 1) down to the bottom; see README for pin points",
               SOFT, "\n".join(body))

# ---------------------------------------------------------------- world cards


CARD_DEFS = ('<linearGradient id="cb" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1a1233" '
             'stop-opacity="0"/><stop offset="1" stop-color="#1a1233" stop-opacity="0.85"/></linearGradient>'
             '<filter id="cf" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>'
             '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="4"/></filter>'
             '<clipPath id="cc"><rect x="20" y="16" width="560" height="196" rx="28"/></clipPath>')


def card(comment, extra_defs, scene):
    body = ('<rect x="24" y="26" width="552" height="200" rx="30" fill="#000" opacity=".45" filter="url(#cf)"/>\n'
            '<rect x="12" y="8" width="576" height="212" rx="36" fill="#5a3516"/>\n'
            '<rect x="16" y="12" width="568" height="204" rx="32" fill="#e2b04e"/>\n'
            '<g clip-path="url(#cc)">\n%s\n<rect x="20" y="110" width="560" height="110" fill="url(#cb)"/>\n</g>\n'
            '<rect x="20" y="16" width="560" height="196" rx="28" fill="none" stroke="#5a3516" stroke-width="4"/>\n'
            '<rect x="22" y="18" width="556" height="40" rx="20" fill="#fff" opacity=".12"/>' % scene)
    return svg(600, 240, comment, CARD_DEFS + extra_defs, body)


def kitchen_card():
    rng = random.Random(3)
    s = ['<rect width="600" height="240" fill="#f4d9b0"/>']
    for ty in range(0, 140, 34):
        for tx in range(0, 600, 34):
            if (tx // 34 + ty // 34) % 2 == 0:
                s.append('<rect x="%d" y="%d" width="34" height="34" fill="#eec48f"/>' % (tx, ty))
    s.append('<rect x="0" y="118" width="600" height="122" fill="#9a5a2e"/><rect x="0" y="112" width="600" height="12" fill="#c27a3f"/>')
    s.append(cupcake(110, 78, 0.95, "#ffb3c8"))
    s.append(mug(210, 96, 0.6, "#5c9bd6"))
    s.append('<g transform="translate(0,-6)">%s</g>' % cake_plate(320, 86, 0.75))
    s.append(donut(430, 92, 0.55, "#ff8fb8", rng))
    s.append(cupcake(515, 80, 0.85, "#c9a4ff"))
    return card("world 0 selection card (the sweet kitchen: cupcakes, cake and a mug on a counter); dark band "
                "y 120..212 holds the name, bar and done/count", "", "\n".join(s))


def nature_card():
    rng = random.Random(4)
    s = ['<rect width="600" height="240" fill="url(#sky)"/>',
         '<circle cx="120" cy="50" r="26" fill="#fff6a0"/>',
         '<path d="M0,140 Q160,84 330,118 Q470,140 600,104 L600,240 L0,240 Z" fill="#5cb450"/>',
         '<path d="M330,240 Q380,126 600,104 L600,240 Z" fill="#c98a3a"/>',
         tree(70, 96, 0.8, "#55b447", rng), tree(190, 88, 0.9, "#3d9b3e", rng),
         flower(130, 128, 0.9, "#ff8fb8"), flower(250, 124, 0.9, "#fff"), flower(330, 120, 0.8, "#c9a4ff"),
         pond(380, 150, 42, 16),
         tree(490, 92, 0.85, "#e2892f", rng), tree(565, 86, 0.8, "#c4432b", rng),
         leaf(450, 120, 0.9, "#e8c33a", 40), leaf(530, 130, 0.8, "#c4432b", 200)]
    return card("world 1 selection card (nature: a spring meadow with trees, flowers and a pond turning to autumn "
                "on the right); dark band y 120..212 holds the name, bar and done/count",
                '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd8ff"/>'
                '<stop offset="1" stop-color="#e0f6ff"/></linearGradient>', "\n".join(s))


def city_card():
    rng = random.Random(5)
    s = ['<rect width="600" height="240" fill="url(#dusk)"/>', '<circle cx="470" cy="52" r="24" fill="#ffe9a8"/>']
    x = 24
    while x < 590:
        w = rng.randint(46, 78)
        h = rng.randint(70, 150)
        colour = rng.choice(["#5a4a8a", "#6d5aa0", "#4a3f78", "#7a5aa6", "#3f3a6a"])
        s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, 200 - h, w, h, colour))
        for wy in range(200 - h + 12, 190, 20):
            for wx in range(x + 8, x + w - 10, 16):
                if rng.random() < 0.6:
                    s.append('<rect x="%d" y="%d" width="8" height="10" rx="1" fill="#ffd86b" opacity=".9"/>' % (wx, wy))
        x += w + rng.randint(2, 10)
    return card("world 2 selection card (people and the city: a lit skyline at dusk); dark band "
                "y 120..212 holds the name, bar and done/count",
                '<linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff9a6b"/>'
                '<stop offset="0.6" stop-color="#ffc7a0"/><stop offset="1" stop-color="#e7d0ff"/></linearGradient>',
                "\n".join(s))


def main():
    files = {"map0.svg": kitchen_map(), "map1.svg": nature_map(), "map2.svg": city_map(),
             "world0.svg": kitchen_card(), "world1.svg": nature_card(), "world2.svg": city_card()}
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
        print("wrote", name, len(text), "bytes")


if __name__ == "__main__":
    main()
